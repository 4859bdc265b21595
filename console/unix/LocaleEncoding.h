#pragma once

#include "console/display/Encoding.h"

namespace thymewise {

// The encoding the locale's character type names (LC_CTYPE once set from the environment).
Encoding localeEncoding();

}  // namespace thymewise
