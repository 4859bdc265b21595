#include <csignal>
#include <cstdio>
#include <exception>

#include "console/Console.h"
#include "console/ProgramEnd.h"
#include "console/StartupError.h"
#include "flow/ScreenLoop.h"
#include "lookup/Lookup.h"

// The chosen backend's terminal: console_terminal's own header, each backend's alike.
#include "PlatformTerminal.h"

namespace {

// Ends the program as the signal would; where whoever started it ignores that signal, with the
// status a shell gives a program that signal ended.
int endBy(int signal) {
    if (std::signal(signal, SIG_DFL) != SIG_IGN) std::raise(signal);
    return 128 + signal;
}

// A message on standard error, after the program's name. Put, not formatted: printf's
// formatting would be the largest piece of the C library in the web page.
void say(const char* lead, const char* what) {
    for (const char* part : {"thymewise: ", lead, what, "\n"}) std::fputs(part, stderr);
}

int run() {
    thymewise::PlatformTerminal terminal;
    thymewise::Console console(terminal);
    thymewise::runScreenLoop(console);
    console.present();  // the cleared screen is the last the terminal shows
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    // With arguments, a look-up that prints and returns; without, the full-screen program.
    if constexpr (thymewise::PlatformTerminal::hasCommandLine) {
        if (argc > 1)
            return thymewise::runLookup(argc, argv, thymewise::PlatformTerminal::outputColumns());
    }
    using thymewise::ProgramEnd;
    try {
        return run();
    } catch (const thymewise::StartupError& error) {
        say("", error.what());
        return 1;
    } catch (const ProgramEnd& end) {
        // The terminal is restored by now.
        bool lost = end.reason == ProgramEnd::Reason::TerminalLost;
        if (lost) say("", "the terminal went away");
        if (end.signal != 0) return endBy(end.signal);
        return lost ? 1 : 0;
    } catch (const std::exception& fault) {
        // Any other fault: the terminal is restored by now, and the fault named.
        say("internal error: ", fault.what());
        return 1;
    } catch (...) {
        say("internal error of an unknown kind", "");
        return 1;
    }
}
