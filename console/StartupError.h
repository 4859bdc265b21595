#pragma once

#include <stdexcept>

namespace thymewise {

// The program cannot start on this terminal; the terminal has not been touched.
struct StartupError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

}  // namespace thymewise
