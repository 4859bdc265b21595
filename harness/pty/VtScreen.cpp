#include "harness/pty/VtScreen.h"

#include <cstdio>
#include <stdexcept>
#include <tuple>

#include "text/Utf8.h"

namespace thymewise::pty {

namespace {

// libvterm's mark for the right half of a wide glyph.
constexpr std::uint32_t rightHalf = 0xFFFFFFFF;

// A colour as one number: the terminal's default apart from every palette entry and RGB value.
std::uint64_t colourKey(const VTermColor& colour) {
    // Tested first, since a default colour also carries an indexed or RGB type and would pass for
    // one. RGB values stay below 1 << 24, palette entry 7 gives 16777223, and both defaults give 1
    // << 25.
    if (VTERM_COLOR_IS_DEFAULT_FG(&colour) || VTERM_COLOR_IS_DEFAULT_BG(&colour)) return 1U << 25;
    if (VTERM_COLOR_IS_INDEXED(&colour)) return (1U << 24) | colour.indexed.idx;
    return (std::uint64_t{colour.rgb.red} << 16) | (std::uint64_t{colour.rgb.green} << 8) |
           colour.rgb.blue;
}

// A default colour may hold a palette index underneath, so both default flags are ruled out before
// the index counts.
bool isPaletteColour(const VTermColor& colour, int index) {
    return VTERM_COLOR_IS_INDEXED(&colour) && !VTERM_COLOR_IS_DEFAULT_FG(&colour) &&
           !VTERM_COLOR_IS_DEFAULT_BG(&colour) && colour.indexed.idx == index;
}

// Box drawing and block elements: the ambiguous-width characters a frame is drawn with.
bool ambiguousWidth(std::uint32_t cp) { return cp >= 0x2500 && cp <= 0x259F; }

}  // namespace

VtScreen::VtScreen(int rows, int columns) : rows_(rows), columns_(columns) {
    vt_.reset(vterm_new(rows, columns));
    if (!vt_) throw std::runtime_error("vterm_new failed");
    vterm_set_utf8(vt_.get(), 1);
    vterm_output_set_callback(vt_.get(), &VtScreen::onOutput, this);
    screen_ = vterm_obtain_screen(vt_.get());
    callbacks_.settermprop = &VtScreen::onTermProp;
    callbacks_.bell = &VtScreen::onBell;
    // libvterm keeps this pointer rather than a copy of the table, so callbacks_ is a member and
    // lives as long as the object.
    vterm_screen_set_callbacks(screen_, &callbacks_, this);
    // Without this libvterm has no second buffer and refuses a program's switch to the alternate
    // screen.
    vterm_screen_enable_altscreen(screen_, 1);
    // libvterm needs a reset before its first input; the 1 makes it a hard one.
    vterm_screen_reset(screen_, 1);
}

void VtScreen::feed(std::string_view bytes) {
    // The callbacks run inside this call, so bells, flags and answers are current when it returns.
    // An escape sequence may be split between two calls, as libvterm keeps its parsing state.
    vterm_input_write(vt_.get(), bytes.data(), bytes.size());
}

std::string VtScreen::takeAnswers() {
    std::string answers;
    // The swap leaves answers_ empty, so an answer is handed out once.
    answers.swap(answers_);
    return answers;
}

void VtScreen::resize(int rows, int columns) {
    // rows_ and columns_ bound the loops over the grid, so they must change together with
    // libvterm's own size.
    vterm_set_size(vt_.get(), rows, columns);
    rows_ = rows;
    columns_ = columns;
}

VTermScreenCell VtScreen::cellAt(int row0, int column0) const {
    // Zeroed because libvterm leaves it untouched for a position outside the grid, which then
    // reads as a blank.
    VTermScreenCell cell{};
    vterm_screen_get_cell(screen_, VTermPos{row0, column0}, &cell);
    return cell;
}

std::string VtScreen::cellText(int row0, int column0) const {
    const VTermScreenCell cell = cellAt(row0, column0);
    // The wide glyph's text comes from its left cell; a blank here would put a gap after it.
    if (cell.chars[0] == rightHalf) return "";
    if (cell.chars[0] == 0) return " ";
    std::string text;
    // A cell holds a base character and any combining marks, ended by 0 unless the array is full.
    for (std::uint32_t cp : cell.chars) {
        if (cp == 0) break;
        appendUtf8(text, cp);
    }
    return text;
}

std::uint64_t VtScreen::cellLook(int row0, int column0) const {
    const VTermScreenCell cell = cellAt(row0, column0);
    const VTermScreenCellAttrs& a = cell.attrs;
    std::uint64_t attributes = a.bold | (a.underline << 1) | (a.italic << 3) | (a.blink << 4) |
                               (a.reverse << 5) | (a.strike << 6);
    return (colourKey(cell.fg) << 32) | (colourKey(cell.bg) << 6) | attributes;
}

std::string VtScreen::row(int row) const {
    if (row < 1 || row > rows_) throw std::out_of_range("VtScreen::row");
    std::string text;
    for (int c = 0; c < columns_; ++c) text += cellText(row - 1, c);
    // On a blank row the search gives npos, and npos + 1 is 0, so the whole row goes.
    text.erase(text.find_last_not_of(' ') + 1);
    return text;
}

std::vector<std::string> VtScreen::rows() const {
    std::vector<std::string> result;
    for (int r = 1; r <= rows_; ++r) result.push_back(row(r));
    return result;
}

std::string VtScreen::text() const {
    std::string text;
    for (const std::string& line : rows()) text += line + "\n";
    return text;
}

bool VtScreen::contains(std::string_view text) const {
    for (int r = 1; r <= rows_; ++r) {
        // Rows are already trimmed here, so blanks at the end of the sought text can fail to
        // match.
        if (row(r).find(text) != std::string::npos) return true;
    }
    return false;
}

std::pair<int, int> VtScreen::cursor() const {
    VTermPos pos{};
    vterm_state_get_cursorpos(vterm_obtain_state(vt_.get()), &pos);
    return {pos.row + 1, pos.col + 1};
}

int VtScreen::cellsNotIn(int foreground, int background) const {
    int off = 0;
    for (int r = 0; r < rows_; ++r) {
        for (int c = 0; c < columns_; ++c) {
            const VTermScreenCell cell = cellAt(r, c);
            off += !(isPaletteColour(cell.fg, foreground) && isPaletteColour(cell.bg, background));
        }
    }
    return off;
}

std::vector<std::pair<int, int>> VtScreen::reversedCells() const {
    std::vector<std::pair<int, int>> reversed;
    for (int r = 0; r < rows_; ++r) {
        for (int c = 0; c < columns_; ++c) {
            if (cellAt(r, c).attrs.reverse) reversed.emplace_back(r + 1, c + 1);
        }
    }
    return reversed;
}

ScreenShot VtScreen::shot() const {
    ScreenShot shot;
    shot.rows = rows_;
    shot.columns = columns_;
    shot.cells.reserve(static_cast<std::size_t>(rows_ * columns_));
    shot.looks.reserve(static_cast<std::size_t>(rows_ * columns_));
    // Both vectors fill in the row-major order that ScreenShot indexes: with 80 columns, row 2,
    // column 3 is element 82.
    for (int r = 0; r < rows_; ++r) {
        for (int c = 0; c < columns_; ++c) {
            shot.cells.push_back(cellText(r, c));
            shot.looks.push_back(cellLook(r, c));
        }
    }
    std::tie(shot.cursorRow, shot.cursorColumn) = cursor();
    shot.cursorVisible = cursorVisible_;
    shot.bells = bells_;
    return shot;
}

int VtScreen::onTermProp(VTermProp prop, VTermValue* value, void* user) {
    auto* self = static_cast<VtScreen*>(user);
    switch (prop) {
        case VTERM_PROP_CURSORVISIBLE: self->cursorVisible_ = value->boolean != 0; break;
        case VTERM_PROP_ALTSCREEN: self->altScreen_ = value->boolean != 0; break;
        default: break;
    }
    return 1;  // 0 would make libvterm refuse the change
}

int VtScreen::onBell(void* user) {
    ++static_cast<VtScreen*>(user)->bells_;
    return 1;
}

void VtScreen::onOutput(const char* bytes, std::size_t length, void* user) {
    auto* self = static_cast<VtScreen*>(user);
    // Appended first, because answerPositionAsAsked looks for the report at the end of answers_.
    self->answers_.append(bytes, length);
    if (self->positionAnswers_ != PositionAnswers::Narrow) self->answerPositionAsAsked();
}

// Called while libvterm answers, so that its cursor still stands where the query found it.
void VtScreen::answerPositionAsAsked() {
    const std::size_t start = answers_.rfind("\x1b[");
    int row = 0;
    int column = 0;
    char end = 0;
    // Only a complete report such as ESC [ 5 ; 10 R goes on; other answers stay as they are.
    // Testing npos first also keeps back() off an empty string.
    if (start == std::string::npos || answers_.back() != 'R' ||
        std::sscanf(answers_.c_str() + start, "\x1b[%d;%d%c", &row, &column, &end) != 3 ||
        end != 'R')
        return;
    // Earlier answers still waiting in front of the report are kept.
    answers_.erase(start);
    if (positionAnswers_ == PositionAnswers::None) return;
    int wide = 0;
    // Looks only at cells left of the cursor. With three box characters before it, a reported
    // column 10 becomes 13.
    for (int c = 0; c < column - 1 && c < columns_; ++c)
        wide += ambiguousWidth(cellAt(row - 1, c).chars[0]) ? 1 : 0;
    answers_ += "\x1b[" + std::to_string(row) + ";" + std::to_string(column + wide) + "R";
}

}  // namespace thymewise::pty
