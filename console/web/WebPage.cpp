#include "console/web/WebPage.h"

#include <emscripten.h>

#include <array>

// The page's side of these calls is thymewisePage in page.js.

EM_JS(int, takePageKey, (char* key, char* code, int size),
      { return thymewisePage.takeKey(key, code, size); });
EM_JS(void, showPage, (const char* rows, int cursorRow, int cursorColumn, int cursor),
      { thymewisePage.show(UTF8ToString(rows), cursorRow, cursorColumn, cursor); });
EM_ASYNC_JS(void, waitForPageKey, (), { await thymewisePage.keyPressed(); });
EM_ASYNC_JS(void, pausePage, (), { await thymewisePage.pause(); });
EM_JS(void, flashPage, (int bells), { thymewisePage.bell(bells); });
EM_JS(void, endPage, (), { thymewisePage.ended(); });

namespace thymewise::webPage {

namespace {

// The modifier bits page.js sends with a key.
enum Modifier { ctrlBit = 1, altBit = 2, shiftBit = 4, altGraphBit = 8 };

}  // namespace

WebKeyEvent PressedKey::event() const {
    return {
        .key = key, .code = code, .ctrl = ctrl, .alt = alt, .shift = shift, .altGraph = altGraph};
}

void showRows(const std::string& rows, int cursorRow, int cursorColumn, CursorForm cursor) {
    showPage(rows.c_str(), cursorRow, cursorColumn, static_cast<int>(cursor));
}

std::optional<PressedKey> takeKey() {
    std::array<char, 64> key{};
    std::array<char, 64> code{};
    const int modifiers = takePageKey(key.data(), code.data(), static_cast<int>(key.size()));
    if (modifiers < 0) return std::nullopt;
    return PressedKey{.key = key.data(),
                      .code = code.data(),
                      .ctrl = (modifiers & ctrlBit) != 0,
                      .alt = (modifiers & altBit) != 0,
                      .shift = (modifiers & shiftBit) != 0,
                      .altGraph = (modifiers & altGraphBit) != 0};
}

void waitForKey() { waitForPageKey(); }
void giveTurn() { pausePage(); }
double now() { return emscripten_get_now(); }
void flash(int bells) { flashPage(bells); }
void sayEnded() { endPage(); }

}  // namespace thymewise::webPage
