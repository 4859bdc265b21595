#pragma once

#include <string>
#include <vector>

namespace thymewise::pty {

// The environment a program gets in a terminal window: this process's own, less every
// locale variable (LANG and LC_*) and LINES and COLUMNS, with TERM=xterm-256color and
// LANG=C.UTF-8; then each change applied in turn, NAME=VALUE setting NAME and a bare NAME
// removing it.
std::vector<std::string> terminalEnvironment(const std::vector<std::string>& changes = {});

}  // namespace thymewise::pty
