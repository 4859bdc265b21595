#pragma once

#include "console/KeyDecoder.h"
#include "console/StartupError.h"
#include "console/Terminal.h"

struct screen;

namespace thymewise {

// The real terminal, through ncursesw for output and raw bytes for keys. Building one
// takes the terminal over; destroying it gives the terminal back as it was found.
class CursesTerminal : public Terminal {
public:
    CursesTerminal();
    ~CursesTerminal() override;
    CursesTerminal(const CursesTerminal&) = delete;
    CursesTerminal& operator=(const CursesTerminal&) = delete;

    std::optional<Key> readKey() override;
    void waitForInput(const Display& display) override;
    void bell() override;

private:
    void present(const Display& display);
    void drawCell(int row, int column, std::uint8_t code);
    bool readAvailable();
    void handleSignals();
    void addTerminfoKeys();

    struct screen* screen_ = nullptr;
    KeyDecoder decoder_;
    bool unicode_ = false;
    bool resized_ = false;
    int cursorState_ = -1;
};

}  // namespace thymewise
