#pragma once

#include <memory>

#include "console/CursesScreen.h"
#include "console/KeyDecoder.h"
#include "console/SignalEvents.h"
#include "console/StartupError.h"
#include "console/Terminal.h"
#include "console/TerminalChoice.h"
#include "console/TerminalOwner.h"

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

    std::optional<Key> readKey() override;
    void show(const Display& display) override;
    void waitForInput(const Display& display) override;
    void bell() override { screen_->bell(); }

private:
    std::unique_ptr<CursesScreen> openScreen(Encoding encoding);
    bool readAvailable();
    void dropHiddenKeys();
    void handleSignals();
    void suspend();

    TerminalChoice choice_;  // the description drawn with
    std::optional<SignalEvents> signals_;
    std::unique_ptr<CursesScreen> screen_;
    KeyDecoder decoder_;
    bool suspendPending_ = false;
    // Last, so that it gives the terminal back before the members its steps use are gone.
    TerminalOwner owner_;
};

}  // namespace thymewise
