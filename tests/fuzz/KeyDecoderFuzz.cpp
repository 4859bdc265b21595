// Any bytes a terminal might send, in any pieces: decoding ends, holds nothing once
// flushed, gives only keys that have a two-code form, and gives the same keys however the
// bytes were cut into pieces.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>
#include <vector>

#include "console/keys/KeyDecoder.h"

namespace {

using thymewise::Encoding;
using thymewise::Key;
using thymewise::KeyDecoder;

Encoding encodingOf(std::uint8_t byte) { return byte % 2 == 0 ? Encoding::Utf8 : Encoding::Latin1; }

KeyDecoder decoderFor(std::uint8_t byte) {
    KeyDecoder decoder(encodingOf(byte));
    decoder.addSequence("\x1b[Z", Key::scanCode(15));
    return decoder;
}

void takeKeys(KeyDecoder& decoder, std::vector<Key>& keys) {
    while (auto key = decoder.next()) {
        if (key->kind == Key::Kind::Char && (key->value == 0 || key->value > 255)) std::abort();
        if (key->kind == Key::Kind::Break) std::abort();  // the Windows console's alone
        keys.push_back(*key);
    }
}

std::vector<Key> decodeWhole(std::uint8_t first, std::string_view bytes) {
    KeyDecoder decoder = decoderFor(first);
    std::vector<Key> keys;
    decoder.feed(bytes);
    takeKeys(decoder, keys);
    decoder.flush();
    takeKeys(decoder, keys);
    return keys;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    KeyDecoder decoder = decoderFor(data[0]);
    const std::string_view all(reinterpret_cast<const char*>(data) + 1, size - 1);
    std::string_view bytes = all;
    std::vector<Key> keys;
    while (!bytes.empty()) {
        std::size_t piece = 1 + static_cast<std::uint8_t>(bytes.front()) % 7;
        decoder.feed(bytes.substr(0, piece));
        bytes.remove_prefix(std::min(piece, bytes.size()));
        takeKeys(decoder, keys);
    }
    decoder.flush();
    takeKeys(decoder, keys);
    if (decoder.holding()) std::abort();
    if (keys.size() > size) std::abort();
    if (keys != decodeWhole(data[0], all)) std::abort();
    return 0;
}
