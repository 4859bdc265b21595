#include "harness/screens/ScreenRows.h"

#include <algorithm>

#include "console/display/Cp437.h"
#include "text/Utf8.h"

namespace thymewise::testing {

namespace {

std::string rowUtf8(const Display& display, int row) {
    std::string text;
    // The unsigned type keeps codes from 128 up positive for the conversion.
    for (unsigned char code : display.rowText(row)) appendUtf8(text, cp437ToUnicode(code));
    text.erase(text.find_last_not_of(' ') + 1);
    return text;
}

// Expects valid UTF-8; the result has one element for each code point, so an index is a column
// less one.
std::u32string decode(const std::string& utf8) {
    std::u32string text;
    for (std::string_view rest = utf8; !rest.empty();) {
        auto step = decodeUtf8(rest);
        text.push_back(step->codePoint);
        rest.remove_prefix(step->length);
    }
    return text;
}

std::string encode(const std::u32string& text) {
    std::string utf8;
    for (char32_t c : text) appendUtf8(utf8, c);
    return utf8;
}

}  // namespace

std::vector<std::string> screenRows(const Display& display) {
    std::vector<std::string> rows;
    for (int row = 1; row <= Display::rows; ++row) rows.push_back(rowUtf8(display, row));
    return rows;
}

std::vector<std::string> trimmed(std::vector<std::string> rows) {
    for (std::string& row : rows) row.erase(row.find_last_not_of(' ') + 1);
    return rows;
}

std::string rowDifferences(const std::vector<std::string>& actual,
                           const std::vector<std::string>& expected) {
    const std::vector<std::string> have = trimmed(actual);
    const std::vector<std::string> want = trimmed(expected);
    // Appended piece by piece: GCC 12 at -O3 warns falsely (-Wrestrict, GCC bug 105329) on
    // chains of operator+ here.
    std::string differences;
    if (have.size() != want.size()) {
        differences.append("\n").append(std::to_string(have.size()));
        differences.append(" rows, not ").append(std::to_string(want.size()));
    }
    // Runs to the longer screen's end and treats a missing row as empty, so surplus blank rows
    // show only in the count above.
    for (std::size_t i = 0; i < std::max(have.size(), want.size()); ++i) {
        const std::string a = i < have.size() ? have[i] : "";
        const std::string w = i < want.size() ? want[i] : "";
        if (a != w) {
            differences.append("\nrow ").append(std::to_string(i + 1));
            differences.append("\n  actual:   [").append(a);
            differences.append("]\n  expected: [").append(w).append("]");
        }
    }
    return differences;
}

std::vector<std::string> blankScreen() { return std::vector<std::string>(Display::rows); }

void overlay(std::vector<std::string>& rows, int row, int column, const std::string& utf8Text) {
    // at() throws when the row is not on the screen; the column must be at least 1.
    std::u32string line = decode(rows.at(static_cast<std::size_t>(row - 1)));
    std::u32string text = decode(utf8Text);
    std::size_t start = static_cast<std::size_t>(column - 1);
    // For 25 characters at column 27 of an empty row, start is 26 and the row grows to 51, blanks
    // first.
    if (line.size() < start + text.size()) line.resize(start + text.size(), U' ');
    line.replace(start, text.size(), text);
    rows[static_cast<std::size_t>(row - 1)] = encode(line);
}

std::vector<std::string> framedScreen() {
    std::vector<std::string> rows = blankScreen();
    std::string horizontal;
    // 78 glyphs and two corners make 80 columns.
    for (int i = 0; i < 78; ++i) horizontal += "═";
    rows[0] = "╔" + horizontal + "╗";
    for (int row = 2; row <= 21; ++row)
        rows[static_cast<std::size_t>(row - 1)] = "║" + std::string(78, ' ') + "║";
    rows[21] = "╚" + horizontal + "╝";
    return rows;
}

}  // namespace thymewise::testing
