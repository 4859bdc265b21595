#include "lookup/Answers.h"

#include "kit/Names.h"

namespace thymewise {

std::string listAnswer(const Finder& finder) {
    std::string list;
    for (const NamedEntry& entry : finder.entries()) {
        const std::string number = std::to_string(entry.number);
        list += std::string(number.size() < 2 ? 1 : 0, ' ') + number + ". ";
        list += std::string(trimBlanks(entry.label)) + '\n';
    }
    return list;
}

}  // namespace thymewise
