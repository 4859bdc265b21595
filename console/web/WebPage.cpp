#include "console/web/WebPage.h"

#include <emscripten.h>

#include <array>

// The page's side of these calls is thymewisePage in page.js.

EM_JS(int, takePageKey, (char* key, char* code, int size),
      { return thymewisePage.takeKey(key, code, size); });
EM_JS(int, takePageAddress, (char* address, int size),
      { return thymewisePage.takeAddress(address, size); });
EM_JS(void, showPage,
      (const char* rows, int cursorRow, int cursorColumn, int cursor, int newControls),
      { thymewisePage.show(UTF8ToString(rows), cursorRow, cursorColumn, cursor, newControls); });
EM_JS(void, beginPageControls, (), { thymewisePage.controls.begin(); });
EM_JS(void, offerPageKey,
      (const char* label, int labelSize, const char* name, int nameSize, const int* keys,
       int keyCount, int row, int column, int width),
      {
          thymewisePage.controls.offer(
              UTF8ToString(label, labelSize), UTF8ToString(name, nameSize),
              Array.from(HEAP32.subarray(keys >> 2, (keys >> 2) + keyCount)), row, column, width);
      });
EM_JS(void, askOnPage, (const char* prompt, const char* typed, int row, int column),
      { thymewisePage.controls.ask(UTF8ToString(prompt), UTF8ToString(typed), row, column); });
EM_JS(void, addPageAddress, (const char* part, int size),
      { thymewisePage.controls.address(UTF8ToString(part, size)); });
EM_JS(void, addPageNote, (const char* note, int size),
      { thymewisePage.controls.note(UTF8ToString(note, size)); });
EM_ASYNC_JS(void, waitForPageKey, (), { await thymewisePage.keyPressed(); });
EM_ASYNC_JS(void, pausePage, (), { await thymewisePage.pause(); });
EM_JS(void, flashPage, (int bells), { thymewisePage.bell(bells); });
EM_JS(void, endPage, (), { thymewisePage.ended(); });

namespace thymewise::webPage {

namespace {

// The modifier bits page.js sends with a key; from offeredBit up, a key offered, as offered.
enum Modifier { ctrlBit = 1, altBit = 2, shiftBit = 4, altGraphBit = 8, offeredBit = 16 };

// A key offered as one number for the page to keep: its value, then its kind in two bits.
int keyNumber(const Key& key) {
    return static_cast<int>(key.value << 2) | static_cast<int>(key.kind);
}
Key keyOfNumber(int number) {
    return {static_cast<Key::Kind>(number & 3), static_cast<char32_t>(number >> 2)};
}

}  // namespace

WebKeyEvent PressedKey::event() const {
    return {
        .key = key, .code = code, .ctrl = ctrl, .alt = alt, .shift = shift, .altGraph = altGraph};
}

void showRows(const std::string& rows, int cursorRow, int cursorColumn, CursorForm cursor,
              bool newControls) {
    showPage(rows.c_str(), cursorRow, cursorColumn, static_cast<int>(cursor), newControls);
}

void beginControls() { beginPageControls(); }

void offerKey(const KeyOffer& offer) {
    std::array<int, KeyOffer::maxKeys> keys{};
    for (std::size_t i = 0; i < offer.keyCount; ++i) keys[i] = keyNumber(offer.keys[i]);
    offerPageKey(offer.label.data(), static_cast<int>(offer.label.size()), offer.name.data(),
                 static_cast<int>(offer.name.size()), keys.data(), static_cast<int>(offer.keyCount),
                 offer.row, offer.column, offer.width);
}

void askFor(const std::string& prompt, const std::string& typed, int row, int column) {
    askOnPage(prompt.c_str(), typed.c_str(), row, column);
}

void addAddress(std::string_view part) {
    addPageAddress(part.data(), static_cast<int>(part.size()));
}

void addNote(std::string_view note) { addPageNote(note.data(), static_cast<int>(note.size())); }

std::optional<PressedKey> takeKey(bool& addressWaits) {
    std::array<char, 64> key{};
    std::array<char, 64> code{};
    const int modifiers = takePageKey(key.data(), code.data(), static_cast<int>(key.size()));
    addressWaits = modifiers == -2;
    if (modifiers < 0) return std::nullopt;
    if (modifiers >= offeredBit) return PressedKey{.offered = keyOfNumber(modifiers - offeredBit)};
    return PressedKey{.key = key.data(),
                      .code = code.data(),
                      .ctrl = (modifiers & ctrlBit) != 0,
                      .alt = (modifiers & altBit) != 0,
                      .shift = (modifiers & shiftBit) != 0,
                      .altGraph = (modifiers & altGraphBit) != 0};
}

std::optional<std::string> takeAddress() {
    // Longer ones the page drops; a search's, of at most 500 characters, fits.
    std::array<char, 4096> address{};
    if (takePageAddress(address.data(), static_cast<int>(address.size())) < 0) return std::nullopt;
    return std::string(address.data());
}

void waitForKey() { waitForPageKey(); }
void giveTurn() { pausePage(); }
double now() { return emscripten_get_now(); }
void flash(int bells) { flashPage(bells); }
void sayEnded() { endPage(); }

}  // namespace thymewise::webPage
