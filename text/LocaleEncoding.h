#pragma once

#include <string_view>

#include "text/Encoding.h"

namespace thymewise {

// The encoding a locale's name, or its character set's, says: UTF-8 where it names it, in
// either case and with or without its hyphen ("en_GB.UTF-8", "C.utf8", "UTF-8"); else one
// byte a character.
Encoding encodingNamed(std::string_view name);

}  // namespace thymewise
