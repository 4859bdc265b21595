// Keys into the line editor shown on the display: the line stays within bounds and the
// display keeps its cursor inside it, wherever typing starts.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "console/display/Display.h"
#include "console/input/LineEditor.h"
#include "console/input/LineView.h"

namespace {

thymewise::Key keyFrom(std::uint8_t kind, std::uint8_t value) {
    switch (kind % 4) {
        case 0: return thymewise::Key::character(value == 0 ? 1 : value);
        case 1: return thymewise::Key::scanCode(value);
        case 2: return thymewise::Key::foreign(0x100 + value);
        default: return thymewise::keys::ctrlBreak;
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 2) return 0;
    thymewise::Display display;
    display.locate(1 + data[0] % thymewise::Display::rows,
                   1 + data[1] % (thymewise::Display::columns + 1));
    thymewise::LineEditor editor;
    thymewise::LineView view(display);
    for (std::size_t i = 2; i + 1 < size; i += 2) {
        editor.apply(keyFrom(data[i], data[i + 1]));
        view.show(editor);
        if (editor.text().size() > thymewise::LineEditor::maxLength) std::abort();
        if (editor.cursor() > editor.text().size()) std::abort();
        if (display.cursorRow() < 1 || display.cursorRow() > thymewise::Display::rows) std::abort();
        if (display.cursorColumn() < 1 || display.cursorColumn() > thymewise::Display::columns + 1)
            std::abort();
    }
    view.placeCursorAtEnd(editor);
    display.newline();
    return 0;
}
