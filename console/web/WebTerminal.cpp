#include "console/web/WebTerminal.h"

#include <string>

#include "console/Cp437.h"
#include "console/Utf8.h"
#include "console/web/WebKeyEvents.h"
#include "console/web/WebPage.h"

// The console's terminal over the page: this file alone knows both.

namespace thymewise {

namespace {

std::string pageRows(const Display& display) {
    std::string rows;
    rows.reserve(Display::rows * (Display::columns * 3 + 1));
    for (int row = 1; row <= Display::rows; ++row) {
        for (int column = 1; column <= Display::columns; ++column) {
            const std::uint8_t code = display.cell(row, column);
            appendUtf8(rows, code == 0 ? U' ' : cp437ToUnicode(code));
        }
        rows += '\n';
    }
    return rows;
}

}  // namespace

WebTerminal::~WebTerminal() { webPage::sayEnded(); }

std::optional<Key> WebTerminal::readKey() {
    while (std::optional<webPage::PressedKey> pressed = webPage::takeKey()) {
        if (std::optional<Key> key = translateWebKey(pressed->event())) return key;
    }
    return std::nullopt;
}

void WebTerminal::show(const Display& display) {
    using webPage::CursorForm;
    CursorForm cursor = CursorForm::Hidden;
    if (display.cursorShown())
        cursor = display.cursorLarge() ? CursorForm::Block : CursorForm::Line;
    webPage::showRows(pageRows(display), display.cursorRow(), display.cursorColumn(), cursor);
}

void WebTerminal::waitForInput(const Display& display) {
    show(display);
    webPage::waitForKey();
}

void WebTerminal::bell() { webPage::flash(); }

}  // namespace thymewise
