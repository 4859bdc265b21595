#include "finders/Finders.h"

#include "ailments/AilmentFinder.h"
#include "herbs/HerbFinder.h"

namespace thymewise {

namespace {

// A new finder: its own folder, named in CMakeLists.txt beside this file, and one line here.
constexpr const Finder* all[] = {
    &ailmentFinder,
    &herbFinder,
};

}  // namespace

std::span<const Finder* const> finders() { return all; }

}  // namespace thymewise
