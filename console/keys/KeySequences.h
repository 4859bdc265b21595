#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "console/keys/Key.h"

namespace thymewise {

// How an escape sequence for a key begins.
enum class Introducer : std::uint8_t {
    Csi,           // ESC [
    Ss3,           // ESC O
    LinuxConsole,  // ESC [ [, the Linux console's F1-F5
};

// The key a sequence stands for, by its introducer, its first parameter (0 when it has
// none) and its final byte; further parameters (modifiers) do not change the key.
std::optional<Key> keyOfSequence(Introducer introducer, int number, char final);

// A string capability of the terminal's description, if it has it.
using CapabilityLookup = std::function<std::optional<std::string>(const std::string& name)>;

// Each key the description names a sequence for (kcuu1, kf1 and the rest), with its sequence.
void forEachTerminfoKey(const CapabilityLookup& lookUp,
                        const std::function<void(std::string sequence, Key key)>& take);

}  // namespace thymewise
