#include <langinfo.h>

#include <cstring>

#include "console/display/Encoding.h"

namespace thymewise {

Encoding localeEncoding() {
    return std::strcmp(nl_langinfo(CODESET), "UTF-8") == 0 ? Encoding::Utf8 : Encoding::Latin1;
}

}  // namespace thymewise
