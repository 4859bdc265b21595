/*
 * Maps terminal key sequences to keys from two constant tables. The first is searched by
 * keyOfSequence once the decoder has split a sequence into its introducer, first parameter and
 * final byte. The second pairs terminfo capability names with keys; forEachTerminfoKey looks each
 * name up in the terminal's description and hands over the bytes found, which the decoder stores
 * and tries before it parses a sequence by its general form. Nothing here changes at run time, so
 * the two functions depend on no order of calls.
 */
#include "console/keys/KeySequences.h"

#include <string_view>

namespace thymewise {

namespace {

// Cannot be mistaken for a number in a sequence: the decoder accepts only digits there, so what it
// passes is 0 or more.
constexpr int anyNumber = -1;

// One sequence a terminal sends for a key, and the terminals that send it.
struct KeySequence {
    // Part of the match because one final byte can mean different keys: 'A' is up after Csi or
    // Ss3, but F1 after LinuxConsole.
    Introducer introducer;
    int number;  // the first parameter; anyNumber where it only carries modifiers
    char final;
    Key key;
    std::string_view from;
};

using enum Introducer;

// The first matching row wins, so an anyNumber row for Csi '~' placed above the numbered ones
// would hide them all. The '~' rows need their number, as it alone tells those keys apart;
// LinuxConsole rows need anyNumber, as the decoder passes no parameters for them and the number is
// then 0. F1 to F10 count up from scan::f1, so F10 is scan::f1 + 9, while F11 and F12 have
// constants of their own. Csi 'R' gets here only when the decoder has not taken it as a position
// report: ESC [ 1 ; 2 R is F3, ESC [ 5 ; 2 R is not.
constexpr KeySequence sequences[] = {
    {Csi, anyNumber, 'A', keys::up, "cursor keys, normal mode: VT100, xterm, Linux console"},
    {Csi, anyNumber, 'B', keys::down, "cursor keys, normal mode: VT100, xterm, Linux console"},
    {Csi, anyNumber, 'C', keys::right, "cursor keys, normal mode: VT100, xterm, Linux console"},
    {Csi, anyNumber, 'D', keys::left, "cursor keys, normal mode: VT100, xterm, Linux console"},
    {Csi, anyNumber, 'H', keys::home, "xterm, normal mode"},
    {Csi, anyNumber, 'F', keys::end, "xterm, normal mode"},
    {Csi, anyNumber, 'P', keys::f1, "xterm, F1 with modifiers"},
    {Csi, anyNumber, 'Q', Key::scanCode(scan::f1 + 1), "xterm, F2 with modifiers"},
    {Csi, anyNumber, 'R', Key::scanCode(scan::f1 + 2), "xterm, F3 with modifiers"},
    {Csi, anyNumber, 'S', Key::scanCode(scan::f1 + 3), "xterm, F4 with modifiers"},
    {Csi, anyNumber, 'Z', Key::scanCode(scan::backTab), "xterm, Shift-Tab"},
    {Ss3, anyNumber, 'A', keys::up, "cursor keys, application mode: VT100, xterm, screen"},
    {Ss3, anyNumber, 'B', keys::down, "cursor keys, application mode: VT100, xterm, screen"},
    {Ss3, anyNumber, 'C', keys::right, "cursor keys, application mode: VT100, xterm, screen"},
    {Ss3, anyNumber, 'D', keys::left, "cursor keys, application mode: VT100, xterm, screen"},
    {Ss3, anyNumber, 'H', keys::home, "xterm, application mode"},
    {Ss3, anyNumber, 'F', keys::end, "xterm, application mode"},
    {Ss3, anyNumber, 'P', keys::f1, "VT100 PF1, xterm F1"},
    {Ss3, anyNumber, 'Q', Key::scanCode(scan::f1 + 1), "VT100 PF2, xterm F2"},
    {Ss3, anyNumber, 'R', Key::scanCode(scan::f1 + 2), "VT100 PF3, xterm F3"},
    {Ss3, anyNumber, 'S', Key::scanCode(scan::f1 + 3), "VT100 PF4, xterm F4"},
    {Ss3, anyNumber, 'Z', Key::scanCode(scan::backTab), "Shift-Tab in application mode"},
    {Ss3, anyNumber, 'M', keys::enter, "VT100 keypad, application mode"},
    {Ss3, anyNumber, 'j', Key::character('*'), "VT100 keypad, application mode"},
    {Ss3, anyNumber, 'k', Key::character('+'), "VT100 keypad, application mode"},
    {Ss3, anyNumber, 'l', Key::character(','), "VT100 keypad, application mode"},
    {Ss3, anyNumber, 'm', Key::character('-'), "VT100 keypad, application mode"},
    {Ss3, anyNumber, 'n', Key::character('.'), "VT100 keypad, application mode"},
    {Ss3, anyNumber, 'o', Key::character('/'), "VT100 keypad, application mode"},
    {Ss3, anyNumber, 'p', Key::character('0'), "VT100 keypad, application mode"},
    {Ss3, anyNumber, 'q', Key::character('1'), "VT100 keypad, application mode"},
    {Ss3, anyNumber, 'r', Key::character('2'), "VT100 keypad, application mode"},
    {Ss3, anyNumber, 's', Key::character('3'), "VT100 keypad, application mode"},
    {Ss3, anyNumber, 't', Key::character('4'), "VT100 keypad, application mode"},
    {Ss3, anyNumber, 'u', Key::character('5'), "VT100 keypad, application mode"},
    {Ss3, anyNumber, 'v', Key::character('6'), "VT100 keypad, application mode"},
    {Ss3, anyNumber, 'w', Key::character('7'), "VT100 keypad, application mode"},
    {Ss3, anyNumber, 'x', Key::character('8'), "VT100 keypad, application mode"},
    {Ss3, anyNumber, 'y', Key::character('9'), "VT100 keypad, application mode"},
    {Csi, 1, '~', keys::home, "VT220 Find: Linux console, screen, tmux"},
    {Csi, 2, '~', keys::insert, "VT220 editing keypad"},
    {Csi, 3, '~', keys::del, "VT220 editing keypad"},
    {Csi, 4, '~', keys::end, "VT220 Select: Linux console, screen, tmux"},
    {Csi, 5, '~', keys::pageUp, "VT220 editing keypad"},
    {Csi, 6, '~', keys::pageDown, "VT220 editing keypad"},
    {Csi, 7, '~', keys::home, "rxvt"},
    {Csi, 8, '~', keys::end, "rxvt"},
    {Csi, 11, '~', keys::f1, "rxvt, PuTTY"},
    {Csi, 12, '~', Key::scanCode(scan::f1 + 1), "rxvt, PuTTY"},
    {Csi, 13, '~', Key::scanCode(scan::f1 + 2), "rxvt, PuTTY"},
    {Csi, 14, '~', Key::scanCode(scan::f1 + 3), "rxvt, PuTTY"},
    {Csi, 15, '~', Key::scanCode(scan::f1 + 4), "VT220 F5 and on: xterm and all"},
    {Csi, 17, '~', Key::scanCode(scan::f1 + 5), "VT220 F6"},
    {Csi, 18, '~', Key::scanCode(scan::f1 + 6), "VT220 F7"},
    {Csi, 19, '~', Key::scanCode(scan::f1 + 7), "VT220 F8"},
    {Csi, 20, '~', Key::scanCode(scan::f1 + 8), "VT220 F9"},
    {Csi, 21, '~', Key::scanCode(scan::f1 + 9), "VT220 F10"},
    {Csi, 23, '~', Key::scanCode(scan::f11), "VT220 F11"},
    {Csi, 24, '~', keys::f12, "VT220 F12"},
    {LinuxConsole, anyNumber, 'A', keys::f1, "Linux console"},
    {LinuxConsole, anyNumber, 'B', Key::scanCode(scan::f1 + 1), "Linux console"},
    {LinuxConsole, anyNumber, 'C', Key::scanCode(scan::f1 + 2), "Linux console"},
    {LinuxConsole, anyNumber, 'D', Key::scanCode(scan::f1 + 3), "Linux console"},
    {LinuxConsole, anyNumber, 'E', Key::scanCode(scan::f1 + 4), "Linux console"},
};

// The terminfo capabilities of the keys the program takes.
struct TerminfoKey {
    const char* capability;
    Key key;
};

// The order counts when two capabilities give the same bytes, or one gives the beginning of
// another's: the decoder keeps the sequences in this order and takes the first that fits.
constexpr TerminfoKey terminfoKeys[] = {
    {"kcuu1", keys::up},
    {"kcud1", keys::down},
    {"kcub1", keys::left},
    {"kcuf1", keys::right},
    {"khome", keys::home},
    {"kend", keys::end},
    {"kpp", keys::pageUp},
    {"knp", keys::pageDown},
    {"kich1", keys::insert},
    {"kdch1", keys::del},
    {"kf1", keys::f1},
    {"kf2", Key::scanCode(scan::f1 + 1)},
    {"kf3", Key::scanCode(scan::f1 + 2)},
    {"kf4", Key::scanCode(scan::f1 + 3)},
    {"kf5", Key::scanCode(scan::f1 + 4)},
    {"kf6", Key::scanCode(scan::f1 + 5)},
    {"kf7", Key::scanCode(scan::f1 + 6)},
    {"kf8", Key::scanCode(scan::f1 + 7)},
    {"kf9", Key::scanCode(scan::f1 + 8)},
    {"kf10", Key::scanCode(scan::f1 + 9)},
    {"kf11", Key::scanCode(scan::f11)},
    {"kf12", keys::f12},
};

}  // namespace

// A plain scan of the table, run once for each sequence the decoder has read to its end.
std::optional<Key> keyOfSequence(Introducer introducer, int number, char final) {
    for (const KeySequence& s : sequences) {
        // ESC [ 1 ; 5 A arrives as number 1 and fits the anyNumber row for up; ESC [ 3 ; 5 ~
        // arrives as 3 and fits only the row for del.
        bool numberFits = s.number == anyNumber || s.number == number;
        if (s.introducer == introducer && s.final == final && numberFits) return s.key;
    }
    // ESC [ 16 ~ has no row and ends here, as does ESC [ ~ with its number 0. The decoder then
    // drops the whole sequence, so its bytes do not turn up as typed characters.
    return std::nullopt;
}

// Calls take at once, in table order, and keeps neither function after it returns.
void forEachTerminfoKey(const CapabilityLookup& lookUp,
                        const std::function<void(std::string sequence, Key key)>& take) {
    for (const TerminfoKey& k : terminfoKeys) {
        // A capability the description lacks is skipped, so take always gets a string. That string
        // may still be empty or lack a leading Escape; the decoder's addSequence filters those
        // out.
        if (auto sequence = lookUp(k.capability)) take(std::move(*sequence), k.key);
    }
}

}  // namespace thymewise
