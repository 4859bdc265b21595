#pragma once

namespace thymewise {

// How the terminal's text is encoded: UTF-8, or one byte a character.
enum class Encoding { Utf8, Latin1 };

// The encoding the locale's character type names (LC_CTYPE once set from the environment).
Encoding localeEncoding();

}  // namespace thymewise
