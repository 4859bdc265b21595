#pragma once

#include <array>
#include <span>
#include <string_view>

namespace thymewise {

enum class NameKind { Ailment, Herb };

// A name people use for an entry that the tables call otherwise, and the entries it stands
// for (unused places 0). The look-up matches it as it matches an entry's own name, and a
// remedy that names a herb by it links to that herb's page.
struct OtherName {
    NameKind kind;
    std::string_view name;
    std::array<int, 2> numbers;
};

// Every other name, ailments and herbs.
std::span<const OtherName> otherNames();

}  // namespace thymewise
