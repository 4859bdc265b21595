#pragma once

#include "console/keys/Key.h"

namespace thymewise {

// Alt held with a key, as the PC keyboard reports it: code 0 and a scan code of its own
// (Alt-H 35, Alt-1 120, Alt-Up 152). A key with none there gives the Alt key's own, 56.
Key altKey(const Key& key);

}  // namespace thymewise
