#pragma once

namespace thymewise {

// How the terminal's text is encoded: UTF-8, or one byte a character.
enum class Encoding { Utf8, Latin1 };

}  // namespace thymewise
