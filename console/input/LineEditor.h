#pragma once

#include <cstddef>
#include <string>

#include "console/keys/Key.h"

namespace thymewise {

enum class EditResult { Continue, Bell, Done, Break };

// The typed line of a number prompt: code page 437 text, a cursor and the insert mode.
// Keys overwrite until Ins turns inserting on.
class LineEditor {
public:
    static constexpr std::size_t maxLength = 255;

    EditResult apply(const Key& key);

    const std::string& text() const { return text_; }
    std::size_t cursor() const { return cursor_; }
    bool inserting() const { return inserting_; }

private:
    EditResult type(char code);
    EditResult applyScan(std::uint8_t scanCode);
    EditResult applyControl(char32_t code);

    std::string text_;
    std::size_t cursor_ = 0;
    bool inserting_ = false;
};

}  // namespace thymewise
