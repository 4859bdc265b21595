/*
 * Tests the decoder that turns a terminal's raw bytes into keys. Bytes go in through feed, and
 * next is called until it gives nothing; a sequence that could still grow is held until more bytes
 * arrive or flush ends the wait. Most cases are tables run through decode, which does all of this
 * in one go, while the later tests feed bytes piecemeal to check the holding itself. Characters
 * come out as code page 437 codes, special keys as scan codes.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "console/KeyDecoder.h"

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
    // Keys that are complete without the wait are collected first. After flush, a held Escape
    // becomes a key, while an unfinished sequence yields nothing.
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

// GoogleTest finds this overload by argument-dependent lookup and prints the case's name instead
// of its raw contents.
void PrintTo(const Decoding& d, std::ostream* os) { *os << d.name; }

class Decode : public ::testing::TestWithParam<Decoding> {};

TEST_P(Decode, GivesTheKeys) { EXPECT_EQ(decode(GetParam().bytes), GetParam().keys); }

// é is U+00E9 in UTF-8 but 130 as a key, and a character without a glyph there keeps its Unicode
// value as a foreign key. A bad byte becomes U+FFFD and decoding goes on with the next one. "\xff"
// and "a" are separate literals because the escape would otherwise take the a as another hex
// digit.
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

// Several sequences lead to one key, as terminals differ: Home has three here. Modifiers are
// dropped, so Ctrl with the right arrow is plain 77, and Escape before a letter stays two keys.
INSTANTIATE_TEST_SUITE_P(
    Escapes, Decode,
    ::testing::Values(
        Decoding{"lone escape", "\x1b", {ch(27)}},
        Decoding{"two escapes", "\x1b\x1b", {ch(27), ch(27)}},
        Decoding{"escape then enter", "\x1b\r", {ch(27), ch(13)}},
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
        Decoding{"escape then a letter", "\x1bh", {ch(27), ch('h')}}, Decoding{"keypad enter", "\x1bOM", {ch(13)}},
        Decoding{"keypad digit", "\x1bOq", {ch('1')}}));

// Unwanted sequences must be consumed to their very end, or their tail would show up as typing.
// The x10 mouse report has three more bytes after the M, here " !!", so only the a is left. Paste
// markers go but the pasted text stays.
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
                      Decoding{"unfinished csi", "\x1b[12", {}}));

TEST(KeyDecoder, HoldsEscapeUntilMoreBytesOrTheWaitRunsOut) {
    KeyDecoder decoder;
    decoder.feed("\x1b");
    // A lone Escape byte may be the key or the start of a sequence, so nothing is given out yet.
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

TEST(KeyDecoder, SplitUtf8WaitsForItsLastByte) {
    KeyDecoder decoder;
    decoder.feed("\xc3");
    EXPECT_EQ(decoder.next(), std::nullopt);
    decoder.feed("\xbc");
    EXPECT_EQ(decoder.next(), ch(129));
}

TEST(KeyDecoder, Latin1TerminalBytesAreCharacters) {
    KeyDecoder decoder(KeyDecoder::Encoding::Latin1);
    // The single byte E9 gives the same key, 130, as the two UTF-8 bytes C3 A9.
    decoder.feed("\xe9");
    EXPECT_EQ(decoder.next(), ch(130));
}

TEST(KeyDecoder, TakesTheTerminalsOwnSequences) {
    KeyDecoder decoder;
    // "\x1b[Z" would be a complete sequence by itself; adding a longer one with the same start
    // makes the decoder wait for the q.
    decoder.addSequence("\x1b[Zq", sc(scan::f12));
    decoder.feed("\x1b[Z");
    EXPECT_EQ(decoder.next(), std::nullopt);  // could still be the longer one
    decoder.feed("q");
    EXPECT_EQ(decoder.next(), sc(scan::f12));
}

TEST(KeyText, IsTheKeyPollForm) {
    EXPECT_EQ(keyText(ch(27)), "\x1b");
    EXPECT_EQ(keyText(ch(3)), "\x03");
    // A scan code becomes a NUL followed by the code as a character, and 72 is H. The explicit
    // length keeps the string from ending at the NUL.
    EXPECT_EQ(keyText(sc(72)), std::string("\0H", 2));
    EXPECT_EQ(keyText(sc(134)), std::string("\0\x86", 2));
    EXPECT_EQ(keyText(Key::foreign(0x4E2D)), "\xe4\xb8\xad");
    EXPECT_EQ(keyText(Key::ctrlBreak()), "");
}

}  // namespace
}  // namespace thymewise
