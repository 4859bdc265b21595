#include "console/web/WebTerminal.h"

#include <emscripten.h>

#include <array>
#include <string>

#include "console/Cp437.h"
#include "console/Utf8.h"
#include "console/web/WebKeyEvents.h"

// The page's side of these calls is in page.js.

// The next key pressed as its key value, its place and its modifiers (WebKeyModifier bits), or
// -1 for none.
EM_JS(int, takePageKey, (char* key, char* code, int size),
      { return thymewisePage.takeKey(key, code, size); });
EM_JS(void, showPage, (const char* rows, int cursorRow, int cursorColumn, int cursor),
      { thymewisePage.show(UTF8ToString(rows), cursorRow, cursorColumn, cursor); });
EM_ASYNC_JS(void, waitForPageKey, (), { await thymewisePage.keyPressed(); });
EM_JS(void, flashPage, (), { thymewisePage.bell(); });
EM_JS(void, endPage, (), { thymewisePage.ended(); });

namespace thymewise {

namespace {

// The modifier bits page.js sends with a key.
enum WebKeyModifier { ctrl = 1, alt = 2, shift = 4, altGraph = 8 };
enum CursorForm { hidden = 0, line = 1, block = 2 };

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

WebTerminal::~WebTerminal() { endPage(); }

std::optional<Key> WebTerminal::readKey() {
    std::array<char, 64> name{};
    std::array<char, 64> place{};
    for (;;) {
        const int modifiers = takePageKey(name.data(), place.data(), static_cast<int>(name.size()));
        if (modifiers < 0) return std::nullopt;
        const WebKeyEvent event{.key = name.data(),
                                .code = place.data(),
                                .ctrl = (modifiers & ctrl) != 0,
                                .alt = (modifiers & alt) != 0,
                                .shift = (modifiers & shift) != 0,
                                .altGraph = (modifiers & altGraph) != 0};
        if (std::optional<Key> key = translateWebKey(event)) return key;
    }
}

void WebTerminal::show(const Display& display) {
    int cursor = hidden;
    if (display.cursorShown()) cursor = display.cursorLarge() ? block : line;
    showPage(pageRows(display).c_str(), display.cursorRow(), display.cursorColumn(), cursor);
}

void WebTerminal::waitForInput(const Display& display) {
    show(display);
    waitForPageKey();
}

void WebTerminal::bell() { flashPage(); }

}  // namespace thymewise
