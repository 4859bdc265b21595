#pragma once

#include <memory>

#include "console/CursesScreen.h"
#include "console/KeyDecoder.h"
#include "console/StartupError.h"
#include "console/Terminal.h"
#include "console/TerminalChoice.h"

namespace thymewise {

// The real terminal: ncursesw for the screen, raw bytes from standard input for keys,
// and signals taken as events. Building one takes the terminal over; destroying it, or
// any signal or crash that ends the program, gives it back as it was found.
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
    bool readAvailable();
    void dropHiddenKeys();
    void handleSignals();
    void suspend();

    TerminalChoice choice_;  // the description drawn with
    std::unique_ptr<CursesScreen> screen_;
    KeyDecoder decoder_;
    bool suspendPending_ = false;
};

}  // namespace thymewise
