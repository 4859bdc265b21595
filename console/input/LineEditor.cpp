#include "console/input/LineEditor.h"

namespace thymewise {

EditResult LineEditor::apply(const Key& key) {
    switch (key.kind) {
        case Key::Kind::Break: return EditResult::Break;
        case Key::Kind::Foreign: return EditResult::Bell;  // no glyph to echo
        case Key::Kind::Scan: return applyScan(static_cast<std::uint8_t>(key.value));
        case Key::Kind::Char: break;
    }
    if (key.value >= 32) return type(static_cast<char>(key.value));
    return applyControl(key.value);
}

EditResult LineEditor::type(char code) {
    bool overwriting = !inserting_ && cursor_ < text_.size();
    if (overwriting) {
        text_[cursor_++] = code;
        return EditResult::Continue;
    }
    if (text_.size() >= maxLength) return EditResult::Bell;
    text_.insert(cursor_++, 1, code);
    return EditResult::Continue;
}

EditResult LineEditor::applyControl(char32_t code) {
    switch (code) {
        // A line feed too: Enter typed before we set the terminal's modes arrives as one.
        case keycode::enter:
        case keycode::lineFeed: return EditResult::Done;
        case keycode::ctrlC: return EditResult::Break;
        case keycode::escape:
            text_.clear();
            cursor_ = 0;
            break;
        case keycode::backspace:
            if (cursor_ > 0) text_.erase(--cursor_, 1);
            break;
        default: break;  // other control keys do nothing here
    }
    return EditResult::Continue;
}

EditResult LineEditor::applyScan(std::uint8_t scanCode) {
    switch (scanCode) {
        case scan::left:
            if (cursor_ > 0) --cursor_;
            break;
        case scan::right:
            if (cursor_ < text_.size()) ++cursor_;
            break;
        case scan::home: cursor_ = 0; break;
        case scan::end: cursor_ = text_.size(); break;
        case scan::insert: inserting_ = !inserting_; break;
        case scan::del:
            if (cursor_ < text_.size()) text_.erase(cursor_, 1);
            break;
        case scan::up:
        case scan::down:
        case scan::pageUp:
        case scan::pageDown: return EditResult::Bell;
        default: break;
    }
    return EditResult::Continue;
}

}  // namespace thymewise
