#include "finders/Finders.h"

#include <iterator>

// A new finder: a folder of its own (its Finder, a library of the folder's name, and the
// finder's tests under tests/<folder>/), its header included here and its Finder in the list
// below. The build takes the finders' folders from these includes.
#include "ailments/AilmentFinder.h"
#include "herbs/HerbFinder.h"

namespace thymewise {

namespace {

// In the order the usage and the completion name them; the main menu has its own
// (Finder::menuPlace).
constexpr const Finder* all[] = {
    &ailmentFinder,
    &herbFinder,
};
static_assert(std::size(all) == THYMEWISE_FINDER_COUNT, "each finder included above is listed");

}  // namespace

std::span<const Finder* const> finders() { return all; }

}  // namespace thymewise
