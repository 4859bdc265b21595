#include "ailments/RemedyReadings.h"

#include <array>
#include <cstddef>

namespace thymewise {

namespace {

// Every remedy's reading, in the table's order.
using RemedyReadings = std::array<RemedyReading, ailmentCount>;

RemedyReadings workedOut() {
    RemedyReadings table;
    for (std::size_t i = 0; i < ailmentTable.size(); ++i)
        table[i] = readRemedy(ailmentTable[i].herbsText);
    return table;
}

}  // namespace

const RemedyReading& remedyReadingOf(const AilmentEntry& remedy) {
    static const RemedyReadings table = workedOut();
    return table[static_cast<std::size_t>(remedy.number - 1)];
}

}  // namespace thymewise
