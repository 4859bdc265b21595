#include "ailments/RemedyHerbsTable.h"

#include <array>
#include <cstddef>

namespace thymewise {

namespace {

using RemedyHerbsTable = std::array<RemedyHerbs, ailmentCount>;

RemedyHerbsTable workedOut() {
    RemedyHerbsTable table;
    for (std::size_t i = 0; i < ailmentTable.size(); ++i)
        table[i] = remedyHerbs(ailmentTable[i].herbsText);
    return table;
}

}  // namespace

const RemedyHerbs& remedyHerbsOf(const AilmentEntry& entry) {
    static const RemedyHerbsTable table = workedOut();
    return table[static_cast<std::size_t>(entry.number - 1)];
}

}  // namespace thymewise
