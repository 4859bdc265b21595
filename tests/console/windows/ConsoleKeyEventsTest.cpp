/*
 * Drives ConsoleKeyTranslator with the key records of a Windows console and checks the full list
 * of keys that comes out. One translator takes all of a case's events in order, because some keys
 * span several events: a character beyond 16 bits comes in two halves, and a code typed on the
 * keypad is complete when Alt is released. Each case starts with a new translator, so no state
 * passes between cases.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "console/windows/ConsoleKeyEvents.h"

namespace thymewise {
namespace {

namespace ck = controlKey;

// The character is a single UTF-16 unit, 0 where the key types none. U+1F600 therefore takes two
// presses, 0xD83D and then 0xDE00, and the second half without the first must give nothing.
ConsoleKeyEvent press(std::uint16_t vk, std::uint16_t scanCode, char16_t ch = 0,
                      std::uint32_t state = 0) {
    return {true, 1, vk, scanCode, ch, state};
}

// A release normally gives no key. The exception tested is Alt, 0x12, released with a character:
// it ends a code typed on the keypad, and é comes out as 130. Alt released with character 0 gives
// nothing.
ConsoleKeyEvent release(std::uint16_t vk, std::uint16_t scanCode, char16_t ch = 0,
                        std::uint32_t state = 0) {
    return {false, 1, vk, scanCode, ch, state};
}

// A held key can arrive as one record with a count, and a count of 3 is expected to give the key
// three times. The event is taken by value, so the caller's stays as it was.
ConsoleKeyEvent repeated(ConsoleKeyEvent event, std::uint16_t count) {
    event.repeatCount = count;
    return event;
}

// Takes a code page 437 code, so U+2550 is expected as 205, while U+4E2D, which the page lacks, is
// expected as Key::foreign.
Key ch(char32_t code) { return Key::character(code); }
// Takes the code the console's key carries, which can differ from the one in the event: with Alt,
// the 1 key goes from 2 to 120 and Up from 72 to 152, while H stays 35.
Key sc(std::uint8_t code) { return Key::scanCode(code); }

struct Translation {
    std::string name;
    std::vector<ConsoleKeyEvent> events;
    // The keys of all the events joined in order; empty means that none of them may yield a key.
    std::vector<Key> keys;
};

// The names contain spaces, which gtest does not accept in test names, so the tests are numbered
// and this text tells which case failed.
void PrintTo(const Translation& translation, std::ostream* os) { *os << translation.name; }

class ConsoleKeyEventsTest : public ::testing::TestWithParam<Translation> {};

TEST_P(ConsoleKeyEventsTest, EventsGiveTheConsolesKeys) {
    ConsoleKeyTranslator translator;
    std::vector<Key> keys;
    for (const ConsoleKeyEvent& event : GetParam().events) {
        for (const Key& key : translator.translate(event)) keys.push_back(key);
    }
    EXPECT_EQ(keys, GetParam().keys);
}

// Tells a grey key from its keypad twin: both Up keys have virtual key 0x26 and scan code 72, and
// both must give keys::up.
constexpr std::uint32_t enhanced = ck::enhanced;

// The cases fix which part of an event wins. Left Alt with H gives a scan code although the event
// carries 'h', but right Alt with left Ctrl is AltGr and gives its character. Scan code 72 is Up
// when no character comes with it, and '8' when Num Lock supplies one.
INSTANTIATE_TEST_SUITE_P(
    Keys, ConsoleKeyEventsTest,
    ::testing::Values(
        Translation{"letter", {press('A', 30, 'a'), release('A', 30, 'a')}, {ch('a')}},
        Translation{"shifted letter", {press('A', 30, 'A', ck::shift)}, {ch('A')}},
        Translation{
            "held key repeats", {repeated(press('7', 8, '7'), 3)}, {ch('7'), ch('7'), ch('7')}},
        Translation{"enter", {press(0x0D, 28, 13)}, {keys::enter}},
        Translation{"keypad enter", {press(0x0D, 28, 13, enhanced)}, {keys::enter}},
        Translation{"escape", {press(0x1B, 1, 27)}, {keys::escape}},
        Translation{
            "escape without its character, as wine gives it", {press(0x1B, 1)}, {keys::escape}},
        Translation{"alt with escape", {press(0x1B, 1, 27, ck::leftAlt)}, {sc(1)}},
        Translation{"backspace", {press(0x08, 14, 8)}, {keys::backspace}},
        Translation{"ctrl-backspace", {press(0x08, 14, 127, ck::leftCtrl)}, {ch(127)}},
        Translation{"ctrl-c is a key", {press('C', 46, 3, ck::leftCtrl)}, {keys::ctrlC}},
        Translation{"ctrl-break is the break",
                    {press(0x03, 70, 0, ck::rightCtrl), release(0x03, 70, 0, ck::rightCtrl)},
                    {keys::ctrlBreak}},
        Translation{"ctrl-2 is ctrl-at", {press('2', 3, 0, ck::leftCtrl)}, {sc(scan::ctrlAt)}},
        Translation{"grey up", {press(0x26, 72, 0, enhanced)}, {keys::up}},
        Translation{"keypad up without num lock", {press(0x26, 72)}, {keys::up}},
        Translation{"keypad 8 with num lock", {press(0x68, 72, '8', ck::numLock)}, {ch('8')}},
        Translation{"grey delete", {press(0x2E, 83, 0, enhanced)}, {keys::del}},
        Translation{"insert", {press(0x2D, 82, 0, enhanced)}, {keys::insert}},
        Translation{"page down", {press(0x22, 81, 0, enhanced)}, {keys::pageDown}},
        Translation{"f1", {press(0x70, 59)}, {keys::f1}},
        Translation{"shifted f1 stays f1", {press(0x70, 59, 0, ck::shift)}, {keys::f1}},
        Translation{"f10", {press(0x79, 68)}, {sc(68)}},
        Translation{"f11 and f12 as the pc keyboard reports them",
                    {press(0x7A, 87), press(0x7B, 88)},
                    {sc(scan::f11), keys::f12}},
        Translation{"shift-tab", {press(0x09, 15, 9, ck::shift)}, {sc(scan::backTab)}},
        Translation{"tab", {press(0x09, 15, 9)}, {ch(9)}},
        Translation{"latin letter through code page 437", {press(0xDE, 40, u'\u00e9')}, {ch(130)}},
        Translation{"box character typed as a packet", {press(0xE7, 0, u'\u2550')}, {ch(205)}},
        Translation{
            "character code page 437 lacks", {press(0xE7, 0, u'\u4e2d')}, {Key::foreign(0x4E2D)}},
        Translation{"character beyond 16 bits",
                    {press(0xE7, 0, 0xD83D), press(0xE7, 0, 0xDE00)},
                    {Key::foreign(0x1F600)}},
        Translation{"half a character", {press(0xE7, 0, 0xDE00)}, {}},
        Translation{"alt with a letter", {press('H', 35, 'h', ck::leftAlt)}, {sc(35)}},
        Translation{"alt with a digit", {press('1', 2, '1', ck::rightAlt)}, {sc(120)}},
        Translation{"alt with up", {press(0x26, 72, 0, ck::leftAlt | enhanced)}, {sc(152)}},
        Translation{"altgr types its character",
                    {press('Q', 16, '@', ck::rightAlt | ck::leftCtrl)},
                    {ch('@')}},
        Translation{"alt code typed on the keypad",
                    {press(0x12, 56, 0, ck::leftAlt), press(0x2D, 82, 0, ck::leftAlt),
                     release(0x2D, 82, 0, ck::leftAlt),
                     press(0x61, 79, 0, ck::leftAlt | ck::numLock), press(0x22, 81, 0, ck::leftAlt),
                     press(0x2D, 82, 0, ck::leftAlt), release(0x12, 56, u'\u00e9')},
                    {ch(130)}},
        Translation{"modifiers and locks alone",
                    {press(0x10, 42, 0, ck::shift), press(0x11, 29, 0, ck::leftCtrl),
                     press(0x12, 56, 0, ck::leftAlt), press(0x14, 58), press(0x90, 69, 0, enhanced),
                     press(0x5B, 91, 0, enhanced), press(0x13, 69), release(0x12, 56)},
                    {}},
        Translation{"keys without a code", {press(0xFF, 0)}, {}}));

}  // namespace
}  // namespace thymewise
