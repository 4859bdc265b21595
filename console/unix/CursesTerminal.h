#pragma once

#include <chrono>
#include <memory>
#include <optional>
#include <string>

#include "console/StartupError.h"
#include "console/Terminal.h"
#include "console/TerminalOwner.h"
#include "console/keys/KeyDecoder.h"
#include "console/unix/AnswerPatience.h"
#include "console/unix/CursesScreen.h"
#include "console/unix/SignalEvents.h"
#include "console/unix/TerminalChoice.h"

namespace thymewise {

// The real terminal: ncursesw for the screen, raw bytes from standard input for keys,
// and signals taken as events. Building one takes the terminal over, each step recorded
// with its owner; destroying it, or any signal or crash that ends the program, gives it
// back as it was found. A second one while the first lives is refused (StartupError).
class CursesTerminal : public Terminal {
public:
    CursesTerminal();
    ~CursesTerminal() override;
    CursesTerminal(const CursesTerminal&) = delete;
    CursesTerminal& operator=(const CursesTerminal&) = delete;

    WindowSize size() override { return screen_->size(); }
    std::optional<Key> readKey() override;
    void present(const ScreenUpdate& update) override;
    void waitForInput() override;
    void bell() override { screen_->bell(); }
    bool suspend() override;
    // A terminal has no addresses: nothing is ever opened.
    std::optional<std::string> takeAddress() override { return std::nullopt; }

    // The width of standard output when it is a terminal.
    static std::optional<int> outputColumns();
    static constexpr bool hasCommandLine = true;

private:
    std::unique_ptr<CursesScreen> openScreen(Encoding encoding);
    bool readAvailable();
    void handleSignals();
    void takePositionReports();
    // Until when the answers the terminal was asked for are still waited for, if they are.
    std::optional<std::chrono::steady_clock::time_point> answersAwaitedUntil() const;
    int inputWaitMs() const;
    void collectOwedAnswers();
    void dropHeldKeys();

    TerminalChoice choice_;      // the description drawn with
    bool sizeSignalled_ = true;  // false without a controlling terminal: no SIGWINCH comes
    std::optional<SignalEvents> signals_;
    std::unique_ptr<CursesScreen> screen_;
    KeyDecoder decoder_;
    AnswerPatience patience_;  // for the answers to the first update's questions
    // Last, so that it gives the terminal back before the members its steps use are gone.
    TerminalOwner owner_;
};

}  // namespace thymewise
