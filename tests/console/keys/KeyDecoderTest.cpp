#include <gtest/gtest.h>

#include <cctype>
#include <map>
#include <string>
#include <vector>

#include "console/keys/KeyDecoder.h"

namespace thymewise {
namespace {

std::vector<Key> decodeAll(KeyDecoder& decoder) {
    std::vector<Key> keys;
    while (auto key = decoder.next()) keys.push_back(*key);
    return keys;
}

// Feeds the bytes, then lets the escape wait run out, as a quiet terminal would.
std::vector<Key> decode(const std::string& bytes) {
    KeyDecoder decoder;
    decoder.feed(bytes);
    std::vector<Key> keys = decodeAll(decoder);
    decoder.flush();
    for (const Key& key : decodeAll(decoder)) keys.push_back(key);
    return keys;
}

Key ch(char32_t code) { return Key::character(code); }
Key sc(std::uint8_t code) { return Key::scanCode(code); }

struct Decoding {
    const char* name;
    std::string bytes;
    std::vector<Key> keys;
};

void PrintTo(const Decoding& d, std::ostream* os) { *os << d.name; }

class Decode : public ::testing::TestWithParam<Decoding> {};

TEST_P(Decode, GivesTheKeys) { EXPECT_EQ(decode(GetParam().bytes), GetParam().keys); }

INSTANTIATE_TEST_SUITE_P(
    Characters, Decode,
    ::testing::Values(Decoding{"letters", "aH", {ch('a'), ch('H')}},
                      Decoding{"enter", "\r", {ch(13)}}, Decoding{"ctrl-c", "\x03", {ch(3)}},
                      Decoding{"delete byte is backspace", "\x7f", {ch(8)}},
                      Decoding{"ctrl-h is backspace", "\b", {ch(8)}},
                      Decoding{"nul is ctrl-@", std::string(1, '\0'), {sc(3)}},
                      Decoding{"utf-8 with a glyph", "\xc3\xa9", {ch(130)}},
                      Decoding{"box drawing typed", "\xe2\x95\x90", {ch(205)}},
                      Decoding{"utf-8 without a glyph", "\xe4\xb8\xad", {Key::foreign(0x4E2D)}},
                      Decoding{"emoji", "\xf0\x9f\x8c\xbf", {Key::foreign(0x1F33F)}},
                      Decoding{"malformed utf-8",
                               "\xff"
                               "a",
                               {Key::foreign(0xFFFD), ch('a')}},
                      Decoding{"truncated utf-8 dropped", "\xe2\x95", {}}));

INSTANTIATE_TEST_SUITE_P(
    Escapes, Decode,
    ::testing::Values(
        Decoding{"lone escape", "\x1b", {ch(27)}},
        Decoding{"arrows", "\x1b[A\x1b[B\x1b[C\x1b[D", {sc(72), sc(80), sc(77), sc(75)}},
        Decoding{"application arrows", "\x1bOA\x1bOD", {sc(72), sc(75)}},
        Decoding{"home end",
                 "\x1b[H\x1b[F\x1bOH\x1b[1~\x1b[4~",
                 {sc(71), sc(79), sc(71), sc(71), sc(79)}},
        Decoding{"editing block", "\x1b[2~\x1b[3~\x1b[5~\x1b[6~", {sc(82), sc(83), sc(73), sc(81)}},
        Decoding{"function keys",
                 "\x1bOP\x1bOS\x1b[15~\x1b[21~\x1b[23~\x1b[24~",
                 {sc(59), sc(62), sc(63), sc(68), sc(133), sc(134)}},
        Decoding{"linux console f1", "\x1b[[A", {sc(59)}},
        Decoding{"modified arrow", "\x1b[1;5C", {sc(77)}},
        Decoding{"modified arrows", "\x1b[1;2A\x1b[1;3B\x1b[1;8D", {sc(72), sc(80), sc(75)}},
        Decoding{"modified function keys",
                 "\x1b[1;2P\x1b[1;5S\x1b[15;3~\x1b[24;2~",
                 {sc(59), sc(62), sc(63), sc(134)}},
        Decoding{"modified editing keys", "\x1b[3;5~\x1b[5;2~", {sc(83), sc(73)}},
        Decoding{"ss3 with a modifier", "\x1bO2P\x1bO5A\x1bO1;2S", {sc(59), sc(72), sc(62)}},
        Decoding{"keypad enter", "\x1bOM", {ch(13)}}, Decoding{"keypad digit", "\x1bOq", {ch('1')}},
        Decoding{"ss3 cut short by a key", "\x1bO\r", {ch(13)}},
        Decoding{"parameters read whole",
                 "\x1b[03~\x1b[3;5:1~\x1b[1;;5A\x1b[24;2;9~",
                 {sc(83), sc(83), sc(72), sc(134)}},
        Decoding{"back tab", "\x1b[Z", {sc(15)}}));

// Escape with whatever came along with it is one key: Alt with it, code 0 and a scan code.
INSTANTIATE_TEST_SUITE_P(
    Alt, Decode,
    ::testing::Values(
        Decoding{"letters either case", "\x1bh\x1bH\x1bq\x1bm", {sc(35), sc(35), sc(16), sc(50)}},
        Decoding{"digits",
                 "\x1b"
                 "1\x1b"
                 "5\x1b"
                 "0",
                 {sc(120), sc(124), sc(129)}},
        Decoding{"shifted digit is its key", "\x1b!", {sc(120)}},
        Decoding{"punctuation",
                 "\x1b-\x1b=\x1b;\x1b,\x1b/\x1b\\",
                 {sc(130), sc(131), sc(39), sc(51), sc(53), sc(43)}},
        Decoding{"space", "\x1b ", {sc(57)}}, Decoding{"enter", "\x1b\r", {sc(28)}},
        Decoding{"backspace", "\x1b\x7f", {sc(14)}}, Decoding{"tab", "\x1b\t", {sc(165)}},
        Decoding{"ctrl with a letter", "\x1b\x01", {sc(30)}},
        Decoding{"escape", "\x1b\x1b", {sc(1)}},
        Decoding{"three escapes", "\x1b\x1b\x1b", {sc(1), ch(27)}},
        Decoding{"arrow", "\x1b\x1b[A", {sc(152)}},
        Decoding{"function keys", "\x1b\x1bOP\x1b\x1b[24~", {sc(104), sc(140)}},
        Decoding{"only the next key", "\x1bhx", {sc(35), ch('x')}},
        Decoding{"a character the keyboard has no key for",
                 "\x1b\xc3\xa9\x1b\xe4\xb8\xad",
                 {sc(56), sc(56)}},
        Decoding{"with a dropped sequence", "\x1b\x1b[99x", {}}));

// Terminal answers and other control strings never reach a screen, however they end.
INSTANTIATE_TEST_SUITE_P(
    Strings, Decode,
    ::testing::Values(Decoding{"osc colour answer", "\x1b]11;rgb:0000/0000/0000\x1b\\a", {ch('a')}},
                      Decoding{"osc ended by bel",
                               "\x1b]0;title\x07"
                               "a",
                               {ch('a')}},
                      Decoding{"dcs", "\x1bP1$r0m\x1b\\a", {ch('a')}},
                      Decoding{"apc", "\x1b_Gi=31;OK\x1b\\a", {ch('a')}},
                      Decoding{"pm", "\x1b^note\x1b\\a", {ch('a')}},
                      Decoding{"sos", "\x1bXtext\x1b\\a", {ch('a')}},
                      Decoding{"keys inside are part of it",
                               "\x1bP\r\x03\x7f"
                               "5\x07",
                               {}},
                      Decoding{"ended by another escape sequence", "\x1b]11;rgb\x1b[A", {sc(72)}},
                      Decoding{"unterminated", "\x1b]11;rgb:00", {}},
                      Decoding{"with an escape before it",
                               "\x1b\x1b]0;t\x07"
                               "a",
                               {ch('a')}}));

INSTANTIATE_TEST_SUITE_P(
    Dropped, Decode,
    ::testing::Values(Decoding{"unknown csi", "\x1b[99xq", {ch('q')}},
                      Decoding{"bracketed paste", "\x1b[200~12\x1b[201~", {ch('1'), ch('2')}},
                      Decoding{"sgr mouse",
                               "\x1b[<0;10;5M"
                               "a",
                               {ch('a')}},
                      Decoding{"x10 mouse", "\x1b[M !!a", {ch('a')}},
                      Decoding{"focus report", "\x1b[I", {}},
                      Decoding{"unfinished csi", "\x1b[12", {}},
                      Decoding{"a private report is no key", "\x1b[?1A\x1b[>5~", {}},
                      Decoding{"intermediate bytes", "\x1b[2 ~\x1b[1$A", {}},
                      Decoding{"a number no key has", "\x1b[99999999999~\x1b[16~", {}},
                      Decoding{"linux console beyond f5", "\x1b[[F", {}}));

TEST(KeyDecoder, HoldsEscapeUntilMoreBytesOrTheWaitRunsOut) {
    KeyDecoder decoder;
    decoder.feed("\x1b");
    EXPECT_EQ(decoder.next(), std::nullopt);
    EXPECT_TRUE(decoder.holding());
    decoder.feed("[");
    EXPECT_EQ(decoder.next(), std::nullopt);
    decoder.feed("A");  // the rest came in time: one key
    EXPECT_EQ(decoder.next(), sc(scan::up));
    EXPECT_FALSE(decoder.holding());

    decoder.feed("\x1b");
    decoder.flush();
    EXPECT_EQ(decoder.next(), ch(27));
    EXPECT_FALSE(decoder.holding());
}

TEST(KeyDecoder, EscapeAndAKeyInPiecesBeforeTheWaitRunsOutAreAlt) {
    KeyDecoder decoder;
    decoder.feed("\x1b");
    EXPECT_EQ(decoder.next(), std::nullopt);
    decoder.feed("x");
    EXPECT_EQ(decoder.next(), sc(45));
}

TEST(KeyDecoder, SkipsAControlStringSentInPiecesUntilItEndsOrTheWaitRunsOut) {
    KeyDecoder decoder;
    for (const char* piece : {"\x1b", "]11;rgb:", "ffff/ffff/ffff\x1b"}) {
        decoder.feed(piece);
        EXPECT_EQ(decoder.next(), std::nullopt);
        EXPECT_TRUE(decoder.holding());
    }
    decoder.feed("\\h");
    EXPECT_EQ(decoder.next(), ch('h'));

    decoder.feed("\x1bP1$r");  // never ended: whatever comes after the wait is keys again
    EXPECT_EQ(decoder.next(), std::nullopt);
    decoder.flush();
    EXPECT_EQ(decoder.next(), std::nullopt);
    EXPECT_FALSE(decoder.holding());
    decoder.feed("5");
    EXPECT_EQ(decoder.next(), ch('5'));
}

TEST(KeyDecoder, APositionReportIsKeptAndNoKeyWhileF3WithModifiersStaysAKey) {
    KeyDecoder decoder;
    decoder.feed("1\x1b[2;3");
    EXPECT_EQ(decoder.next(), ch('1'));
    EXPECT_EQ(decoder.next(), std::nullopt);
    decoder.feed("R\x1b\x1b[12;80R\x1b[1;2R2");
    EXPECT_EQ(decodeAll(decoder), (std::vector<Key>{ch(27), sc(scan::f1 + 2), ch('2')}));
    auto reports = decoder.takePositionReports();
    ASSERT_EQ(reports.size(), 2U);
    EXPECT_EQ(std::make_pair(reports[0].row, reports[0].column), std::make_pair(2, 3));
    EXPECT_EQ(std::make_pair(reports[1].row, reports[1].column), std::make_pair(12, 80));
    EXPECT_TRUE(decoder.takePositionReports().empty());
}

struct Held {
    const char* name;
    std::string bytes;
    bool reportStart;
};

void PrintTo(const Held& held, std::ostream* os) { *os << held.name; }

class HeldBytes : public ::testing::TestWithParam<Held> {};

// What the terminal must keep waiting for while an answer to its question is still to come.
TEST_P(HeldBytes, AreAReportsStartOrNot) {
    KeyDecoder decoder;
    decoder.feed(GetParam().bytes);
    decodeAll(decoder);
    EXPECT_EQ(decoder.holdsReportStart(), GetParam().reportStart);
}

INSTANTIATE_TEST_SUITE_P(
    KeyDecoder, HeldBytes,
    ::testing::Values(
        Held{"nothing", "", false}, Held{"escape", "\x1b", true}, Held{"introducer", "\x1b[", true},
        Held{"row", "\x1b[2", true}, Held{"row and separator", "\x1b[2;", true},
        Held{"part of the column", "\x1b[12;8", true}, Held{"after a key", "a\x1b[2;", true},
        Held{"after an escape", "\x1b\x1b[2;", true}, Held{"two separators", "\x1b[2;3;", false},
        Held{"no row", "\x1b[;", false}, Held{"private marker", "\x1b[?1", false},
        Held{"ss3", "\x1bO", false}, Held{"control string", "\x1b]11;rgb", false},
        Held{"split utf-8", "\xc3", false}),
    [](const auto& info) {
        std::string name = info.param.name;
        for (char& c : name) c = std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
        return name;
    });

TEST(KeyDecoder, SplitUtf8WaitsForItsLastByte) {
    KeyDecoder decoder;
    decoder.feed("\xc3");
    EXPECT_EQ(decoder.next(), std::nullopt);
    decoder.feed("\xbc");
    EXPECT_EQ(decoder.next(), ch(129));
}

TEST(KeyDecoder, Latin1TerminalBytesAreCharacters) {
    KeyDecoder decoder(Encoding::Latin1);
    decoder.feed("\xe9");
    EXPECT_EQ(decoder.next(), ch(130));
}

TEST(KeyDecoder, TakesTheTerminalsOwnSequences) {
    KeyDecoder decoder;
    decoder.addSequence("\x1b[Zq", sc(scan::f12));
    decoder.feed("\x1b[Z");
    EXPECT_EQ(decoder.next(), std::nullopt);  // could still be the longer one
    decoder.feed("q");
    EXPECT_EQ(decoder.next(), sc(scan::f12));
}

TEST(KeyDecoder, TakesTheKeysTheDescriptionNames) {
    const std::map<std::string, std::string> description = {
        {"kdch1", "\x1b[99x"}, {"kf10", "\x1bOz"}, {"kcuu1", "\x1b[A"}};
    KeyDecoder decoder;
    decoder.addTerminfoKeys([&](const std::string& name) -> std::optional<std::string> {
        auto found = description.find(name);
        if (found == description.end()) return std::nullopt;
        return found->second;
    });
    decoder.feed("\x1b[99x\x1bOz\x1b[A\x1b[98x");
    EXPECT_EQ(decodeAll(decoder), (std::vector{keys::del, sc(68), keys::up}));
}

TEST(Key, PcCodesAreOneCharacterOrZeroAndTheScanCodeAndNothingForCtrlBreak) {
    EXPECT_EQ(ch(27).pcCodes(), "\x1b");
    EXPECT_EQ(ch(3).pcCodes(), "\x03");
    EXPECT_EQ(sc(72).pcCodes(), std::string("\0H", 2));
    EXPECT_EQ(sc(134).pcCodes(), std::string("\0\x86", 2));
    EXPECT_EQ(Key::foreign(0x4E2D).pcCodes(), "\xe4\xb8\xad");
    EXPECT_EQ(keys::ctrlBreak.pcCodes(), "");
}

}  // namespace
}  // namespace thymewise
