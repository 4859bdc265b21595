#include "console/web/WebTerminal.h"

#include <algorithm>
#include <string>

#include "console/display/Cp437.h"
#include "console/web/WebKeyEvents.h"
#include "console/web/WebPage.h"
#include "text/Utf8.h"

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

// A text of the program's, code page 437, as UTF-8.
std::string utf8Of(std::string_view text) {
    std::string out;
    for (char c : text) appendUtf8(out, cp437ToUnicode(static_cast<std::uint8_t>(c)));
    return out;
}

// Gives the page a screen's controls, to show with the rows that follow.
void giveControls(const ScreenControls& controls) {
    webPage::beginControls();
    for (const KeyOffer& offer : controls.keys) webPage::offerKey(offer);
    if (const std::optional<Answering>& line = controls.answering)
        webPage::askFor(utf8Of(line->prompt), utf8Of(line->typed), line->row, line->column);
    for (const std::string& part : controls.address) webPage::addAddress(part);
    for (const std::string& note : controls.notes) webPage::addNote(note);
}

}  // namespace

WebTerminal::WebTerminal() {
    owner_.record([] { webPage::sayEnded(); });
}

std::optional<Key> WebTerminal::readKey() {
    if (shown_ != nullptr && webPage::now() - lastTurn_ >= turnInterval) giveTurn();
    while (std::optional<webPage::PressedKey> pressed = webPage::takeKey(addressWaits_)) {
        if (pressed->offered) return pressed->offered;
        if (std::optional<Key> key = translateWebKey(pressed->event())) return key;
    }
    return std::nullopt;
}

// The grid is the display's own size, so the whole display always fits it.
void WebTerminal::present(const ScreenUpdate& update) {
    shown_ = &update.display;
    controls_ = &update.controls;
    show(update.display);
}

// The page is asked only when it has said that an address waits, and once at the start.
std::optional<std::string> WebTerminal::takeAddress() {
    if (!addressWaits_) return std::nullopt;
    addressWaits_ = false;
    return webPage::takeAddress();
}

void WebTerminal::show(const Display& display) {
    using webPage::CursorForm;
    CursorForm cursor = CursorForm::Hidden;
    if (display.cursorShown())
        cursor = display.cursorLarge() ? CursorForm::Block : CursorForm::Line;
    const bool newControls = controls_ && controls_->changes != controlsShown_;
    if (newControls) {
        giveControls(*controls_);
        controlsShown_ = controls_->changes;
    }
    webPage::showRows(pageRows(display), display.cursorRow(), display.cursorColumn(), cursor,
                      newControls);
    // One flash shows however many bells rang since the last update.
    if (bells_ > 0) webPage::flash(std::min(bells_, maxBellsPerUpdate));
    bells_ = 0;
}

void WebTerminal::giveTurn() {
    show(*shown_);
    webPage::giveTurn();
    lastTurn_ = webPage::now();
}

void WebTerminal::waitForInput() {
    webPage::waitForKey();
    lastTurn_ = webPage::now();
}

}  // namespace thymewise
