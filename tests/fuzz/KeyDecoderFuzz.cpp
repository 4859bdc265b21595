// Any bytes a terminal might send, in any pieces: decoding ends, holds nothing once
// flushed, and gives only keys of the poll's forms.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "console/KeyDecoder.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    thymewise::KeyDecoder decoder(data[0] % 2 == 0 ? thymewise::KeyDecoder::Encoding::Utf8
                                                   : thymewise::KeyDecoder::Encoding::Latin1);
    decoder.addSequence("\x1b[Z", thymewise::Key::scanCode(15));
    std::string_view bytes(reinterpret_cast<const char*>(data) + 1, size - 1);
    std::size_t keys = 0;
    while (!bytes.empty()) {
        std::size_t piece = 1 + static_cast<std::uint8_t>(bytes.front()) % 7;
        decoder.feed(bytes.substr(0, piece));
        bytes.remove_prefix(std::min(piece, bytes.size()));
        while (auto key = decoder.next()) {
            if (key->kind == thymewise::Key::Kind::Char && (key->value == 0 || key->value > 255))
                std::abort();
            if (thymewise::keyText(*key).empty() && key->kind != thymewise::Key::Kind::Break)
                std::abort();
            ++keys;
        }
    }
    decoder.flush();
    while (decoder.next()) ++keys;
    if (decoder.holding()) std::abort();
    if (keys > size) std::abort();
    return 0;
}
