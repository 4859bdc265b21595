/*
 * Turns the current locale's codeset into an Encoding.
 */
#include "console/unix/LocaleEncoding.h"

#include <langinfo.h>

#include <cstring>

namespace thymewise {

Encoding localeEncoding() {
    // Matched exactly: any other name, even "utf8", gives Latin1.
    return std::strcmp(nl_langinfo(CODESET), "UTF-8") == 0 ? Encoding::Utf8 : Encoding::Latin1;
}

}  // namespace thymewise
