#include "text/LocaleEncoding.h"

#include <string>

#include "text/Ascii.h"

namespace thymewise {

Encoding encodingNamed(std::string_view name) {
    std::string plain;
    for (char c : name)
        if (c != '-') plain += asciiLower(c);
    return plain.find("utf8") != std::string::npos ? Encoding::Utf8 : Encoding::Latin1;
}

}  // namespace thymewise
