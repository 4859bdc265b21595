#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "console/keys/Key.h"
#include "console/keys/KeySequences.h"
#include "text/Encoding.h"

namespace thymewise {

// Turns the bytes a terminal sends into keys. An Escape byte may start a sequence, so
// the decoder holds it until more bytes come or the caller's wait runs out (flush). Escape
// with a key that came along with it is Alt with that key; control strings (OSC, DCS,
// APC, PM, SOS) are dropped up to their terminator. A cursor position report is no key:
// it is kept for takePositionReport.
class KeyDecoder {
public:
    explicit KeyDecoder(Encoding encoding = Encoding::Utf8) : encoding_(encoding) {}

    // A sequence this terminal sends for a key, beyond the common ones decoded anyway.
    void addSequence(std::string sequence, Key key);
    // The sequences the terminal's description gives its keys.
    void addTerminfoKeys(const CapabilityLookup& lookUp);

    void feed(std::string_view bytes);
    std::optional<Key> next();

    // The cursor position reports (ESC [ row ; column R) that came since the last call, in
    // order. A row of 1 cannot be told from F3 with modifiers: only rows from 2 on are taken.
    struct Position {
        int row;
        int column;
    };
    std::vector<Position> takePositionReports();

    // Bytes are held: keys not yet taken, or the possible start of a longer sequence; or
    // a control string has not ended yet.
    bool holding() const { return !buffer_.empty() || inString_; }
    // What is held ends in what may yet become a cursor position report: an Escape, then
    // "[", digits and one ";" so far. A terminal's answer split in transit looks so until its
    // last piece comes.
    bool holdsReportStart() const;
    // No more bytes came in time: take what is held as it stands.
    void flush() { flushing_ = true; }

    // What decoding the start of the held bytes found: a key, bytes to drop, the start of a
    // control string, or too few bytes to tell.
    enum class Found { Key, Dropped, String, Incomplete, Position };
    struct Step {
        Found found;
        std::size_t length = 0;
        Key key{};
        Position position{};
    };

private:
    Step decode(std::string_view bytes, bool altAllowed = true) const;
    std::optional<Step> matchTerminalSequence(std::string_view bytes) const;
    Step decodeEscape(std::string_view bytes, bool altAllowed) const;
    Step decodeAlt(std::string_view bytes) const;
    Step decodeText(std::string_view bytes) const;
    bool skipString();

    struct Sequence {
        std::string bytes;
        Key key;
    };

    Encoding encoding_;
    std::vector<Sequence> sequences_;
    std::string buffer_;
    bool flushing_ = false;
    bool inString_ = false;
    std::vector<Position> positions_;
};

}  // namespace thymewise
