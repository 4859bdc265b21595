#pragma once

#include "kit/Finder.h"

namespace thymewise {

// The ailments: their list, their remedy pages and their look-up.
extern const Finder ailmentFinder;

}  // namespace thymewise
