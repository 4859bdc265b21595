#pragma once

#include <span>

#include "kit/Finder.h"

namespace thymewise {

// Every finder, in the order the usage and the completion name them.
std::span<const Finder* const> finders();

}  // namespace thymewise
