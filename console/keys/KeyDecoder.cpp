#include "console/keys/KeyDecoder.h"

#include <algorithm>
#include <array>
#include <charconv>

#include "console/display/Cp437.h"
#include "console/keys/AltKey.h"
#include "console/keys/KeySequences.h"
#include "text/Utf8.h"

namespace thymewise {

namespace {

using Found = KeyDecoder::Found;
using Step = KeyDecoder::Step;

constexpr char esc = '\x1b';
constexpr std::size_t longestSequence = 64;  // longer runs of parameters are garbage

Step key(std::size_t length, Key k) { return {Found::Key, length, k}; }
Step dropped(std::size_t length) { return {Found::Dropped, length, {}}; }
constexpr Step incomplete{Found::Incomplete, 0, {}};

bool isParameter(char b) { return b >= 0x30 && b <= 0x3F; }
bool isIntermediate(char b) { return b >= 0x20 && b <= 0x2F; }
bool isFinal(char b) { return b >= 0x40 && b <= 0x7E; }

// The parameters of a sequence, read whole: numbers apart by ';', each perhaps with
// sub-parameters after ':'. None when a private marker (< = > ?) makes it a report.
struct Parameters {
    static constexpr std::size_t kept = 4;
    std::array<int, kept> values{};
    std::size_t count = 0;
    int first() const { return count > 0 ? values[0] : 0; }
};

std::optional<Parameters> readParameters(std::string_view bytes) {
    Parameters read;
    if (bytes.empty()) return read;
    for (std::size_t from = 0; from <= bytes.size();) {
        std::size_t to = std::min(bytes.find(';', from), bytes.size());
        std::string_view field = bytes.substr(from, to - from);
        std::string_view number = field.substr(0, field.find(':'));
        int value = 0;
        auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
        if (end != number.data() + number.size()) return std::nullopt;
        if (error != std::errc()) value = 0;  // too large for any key
        if (field.find_first_not_of("0123456789:") != std::string_view::npos) return std::nullopt;
        if (read.count < Parameters::kept) read.values[read.count] = value;
        ++read.count;
        from = to + 1;
    }
    return read;
}

// The key of a whole sequence, a cursor position report, or a step that drops it.
Step keyOrDropped(std::size_t length, Introducer introducer, std::string_view parameters,
                  char final) {
    auto read = readParameters(parameters);
    if (read && introducer == Introducer::Csi && final == 'R' && read->count == 2 &&
        read->values[0] > 1)
        return {Found::Position, length, {}, {read->values[0], read->values[1]}};
    std::optional<Key> k;
    if (read) k = keyOfSequence(introducer, read->first(), final);
    return k ? key(length, *k) : dropped(length);
}

// ESC [ params intermediates final; anything it does not know is dropped whole.
Step decodeCsi(std::string_view bytes) {
    if (bytes.size() > 2 && bytes[2] == '[') {  // the Linux console's F1-F5: ESC [ [ A-E
        if (bytes.size() < 4) return incomplete;
        return keyOrDropped(4, Introducer::LinuxConsole, {}, bytes[3]);
    }
    if (bytes.size() > 2 && bytes[2] == 'M') {  // an X10 mouse report carries three raw bytes
        return bytes.size() < 6 ? incomplete : dropped(6);
    }
    std::size_t i = 2;
    while (i < bytes.size() && i < longestSequence && isParameter(bytes[i])) ++i;
    std::size_t parametersEnd = i;
    while (i < bytes.size() && i < longestSequence) {
        if (isFinal(bytes[i])) break;
        if (!isIntermediate(bytes[i]) && !isParameter(bytes[i]))
            return dropped(i);  // not a sequence after all
        ++i;
    }
    if (i >= longestSequence) return dropped(i);
    if (i >= bytes.size()) return incomplete;
    // Intermediate bytes make it a sequence of another kind.
    if (i != parametersEnd) return dropped(i + 1);
    return keyOrDropped(i + 1, Introducer::Csi, bytes.substr(2, i - 2), bytes[i]);
}

// ESC O, a modifier perhaps (ESC O 2 P is Shift-F1), and a final byte.
Step decodeSs3(std::string_view bytes) {
    std::size_t i = 2;
    while (i < bytes.size() && i < longestSequence && isParameter(bytes[i])) ++i;
    if (i >= longestSequence) return dropped(i);
    if (i >= bytes.size()) return incomplete;
    if (!isFinal(bytes[i])) return dropped(i);  // not a sequence after all
    return keyOrDropped(i + 1, Introducer::Ss3, bytes.substr(2, i - 2), bytes[i]);
}

// ESC ] (OSC), ESC P (DCS), ESC _ (APC), ESC ^ (PM) and ESC X (SOS) open a control string.
bool opensString(char b) { return b == ']' || b == 'P' || b == '_' || b == '^' || b == 'X'; }

bool startsWith(std::string_view text, std::string_view prefix) {
    return text.substr(0, prefix.size()) == prefix;
}

}  // namespace

void KeyDecoder::addSequence(std::string sequence, Key k) {
    if (sequence.size() > 1 && sequence.front() == esc)
        sequences_.push_back({std::move(sequence), k});
}

void KeyDecoder::addTerminfoKeys(const CapabilityLookup& lookUp) {
    forEachTerminfoKey(
        lookUp, [this](std::string sequence, Key k) { addSequence(std::move(sequence), k); });
}

void KeyDecoder::feed(std::string_view bytes) {
    buffer_.append(bytes);
    flushing_ = false;
}

std::optional<Key> KeyDecoder::next() {
    for (;;) {
        if (inString_ && !skipString()) return std::nullopt;
        if (buffer_.empty()) break;
        Step step = decode(buffer_);
        if (step.found == Found::Incomplete) {
            if (!flushing_) return std::nullopt;
            step = dropped(buffer_.size());  // nothing more came: the fragment is dropped
        }
        buffer_.erase(0, step.length);
        inString_ = step.found == Found::String;
        if (step.found == Found::Position) positions_.push_back(step.position);
        if (step.found == Found::Key) return step.key;
    }
    flushing_ = false;
    return std::nullopt;
}

std::vector<KeyDecoder::Position> KeyDecoder::takePositionReports() {
    std::vector<Position> taken;
    taken.swap(positions_);
    return taken;
}

bool KeyDecoder::holdsReportStart() const {
    std::size_t start = buffer_.rfind(esc);
    if (inString_ || start == std::string::npos) return false;
    std::string_view held = std::string_view(buffer_).substr(start + 1);
    if (held.empty()) return true;
    if (held.front() != '[') return false;
    held.remove_prefix(1);
    std::size_t separator = held.find(';');
    if (separator == 0) return false;
    if (separator != std::string_view::npos &&
        held.find(';', separator + 1) != std::string_view::npos)
        return false;
    return held.find_first_not_of("0123456789;") == std::string_view::npos;
}

// Drops what has come of a control string; true once it has ended. BEL or ESC \ ends it, and
// so does any other Escape, which starts what comes next; so does the wait running out.
bool KeyDecoder::skipString() {
    std::size_t end = buffer_.find_first_of("\a\x1b");
    // A last Escape may be the first half of ESC \.
    bool ended = end != std::string::npos && (buffer_[end] == '\a' || end + 1 < buffer_.size());
    if (!ended) {
        buffer_.erase(0, end);
        if (!flushing_) return false;
        buffer_.clear();
    } else if (buffer_[end] == '\a') {
        buffer_.erase(0, end + 1);
    } else {
        buffer_.erase(0, buffer_[end + 1] == '\\' ? end + 2 : end);
    }
    inString_ = false;
    return true;
}

Step KeyDecoder::decode(std::string_view bytes, bool altAllowed) const {
    if (bytes.front() != esc) return decodeText(bytes);
    if (auto known = matchTerminalSequence(bytes)) return *known;
    return decodeEscape(bytes, altAllowed);
}

std::optional<Step> KeyDecoder::matchTerminalSequence(std::string_view bytes) const {
    bool prefix = false;
    for (const Sequence& s : sequences_) {
        if (startsWith(bytes, s.bytes)) return key(s.bytes.size(), s.key);
        prefix = prefix || startsWith(s.bytes, bytes);
    }
    if (prefix && !flushing_) return incomplete;
    return std::nullopt;
}

Step KeyDecoder::decodeEscape(std::string_view bytes, bool altAllowed) const {
    // Nothing more came: Escape alone is the key.
    if (bytes.size() < 2) return flushing_ ? key(1, Key::character(keycode::escape)) : incomplete;
    if (bytes[1] == '[') return decodeCsi(bytes);
    if (bytes[1] == 'O') return decodeSs3(bytes);
    if (opensString(bytes[1])) return {Found::String, 2, {}};
    return altAllowed ? decodeAlt(bytes) : key(1, Key::character(keycode::escape));
}

// Escape and a key that came with it: terminals send Alt with a key that way, in one write.
Step KeyDecoder::decodeAlt(std::string_view bytes) const {
    Step held = decode(bytes.substr(1), false);
    switch (held.found) {
        case Found::Key: return key(1 + held.length, altKey(held.key));
        case Found::Dropped: return dropped(1 + held.length);
        case Found::String: return dropped(1);  // the string is dropped next
        case Found::Position: return key(1, Key::character(keycode::escape));  // then the report
        case Found::Incomplete: break;
    }
    return incomplete;
}

Step KeyDecoder::decodeText(std::string_view bytes) const {
    auto b = static_cast<unsigned char>(bytes.front());
    if (b == 0) return key(1, Key::scanCode(scan::ctrlAt));
    if (b == 0x7F) return key(1, Key::character(keycode::backspace));
    if (b < 0x80) return key(1, Key::character(b));
    char32_t cp = b;
    std::size_t length = 1;
    if (encoding_ == Encoding::Utf8) {
        auto step = decodeUtf8(bytes);
        if (!step) return incomplete;
        cp = step->codePoint;
        length = step->length;
    }
    if (cp >= 0x80 && cp < 0xA0) return dropped(length);  // C1 controls
    if (auto code = unicodeToCp437(cp)) return key(length, Key::character(*code));
    return key(length, Key::foreign(cp));
}

}  // namespace thymewise
