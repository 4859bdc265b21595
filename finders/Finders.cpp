#include "finders/Finders.h"

#include <array>

#include "ailments/AilmentFinder.h"
#include "herbs/HerbFinder.h"

namespace thymewise {

namespace {

// A new finder is its own folder and one line here.
constexpr std::array<const Finder*, 2> all = {
    &ailmentFinder,
    &herbFinder,
};

}  // namespace

std::span<const Finder* const> finders() { return all; }

}  // namespace thymewise
