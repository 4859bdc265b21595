#pragma once

#include <optional>

#include "console/Terminal.h"

namespace thymewise {

// The terminal of a web page: the display drawn as the page's grid of text, keys from the
// page's keyboard events. Waiting for a key gives the page back its thread until one comes.
// When it goes, the page says that the program has ended.
class WebTerminal : public Terminal {
public:
    WebTerminal() = default;
    WebTerminal(const WebTerminal&) = delete;
    WebTerminal& operator=(const WebTerminal&) = delete;
    ~WebTerminal() override;

    std::optional<Key> readKey() override;
    void show(const Display& display) override;
    void waitForInput(const Display& display) override;
    void bell() override;
};

}  // namespace thymewise
