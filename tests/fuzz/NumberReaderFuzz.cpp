// Any typed line reads as a number, or asks to be typed again; never anything else.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "text/NumberReader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view typed(reinterpret_cast<const char*>(data), size);
    thymewise::NumberReading reading = thymewise::readNumber(typed);
    if (!std::isfinite(reading.value)) std::abort();
    if (reading.status != thymewise::NumberStatus::Ok && reading.value != 0) std::abort();
    return 0;
}
