#include "lookup/Answers.h"

#include <algorithm>
#include <vector>

#include "lookup/MatchNames.h"
#include "text/Ascii.h"
#include "text/Names.h"

namespace thymewise {

namespace {

// A title as a name is written: each word in capitals with only its first letter kept so, a
// word in small letters as it is, the closing colon dropped ("HIGH BLOOD PRESSURE:" ->
// "High Blood Pressure", "AFTER PAIN (Childbirth):" -> "After Pain (Childbirth)").
std::string asWritten(std::string_view title) {
    title = trimBlanks(title);
    if (title.ends_with(':')) title.remove_suffix(1);
    std::string name(title);
    bool inWord = false;
    for (char& c : name) {
        if (inWord) c = asciiLower(c);
        inWord = isNameCharacter(c);
    }
    return name;
}

}  // namespace

std::string listAnswer(const Finder& finder) {
    std::string list;
    for (const NamedEntry& entry : finder.entries()) {
        const std::string number = std::to_string(entry.number);
        list += std::string(number.size() < 2 ? 1 : 0, ' ') + number + ". ";
        list += std::string(trimBlanks(entry.label)) + '\n';
    }
    return list;
}

std::string namesAnswer(const Finder& finder) {
    std::vector<std::string> names, folded;
    const auto add = [&](std::string name) {
        std::string key = foldName(name);
        if (std::find(folded.begin(), folded.end(), key) != folded.end()) return;
        folded.push_back(std::move(key));
        names.push_back(std::move(name));
    };
    const std::vector<NamedEntry> entries = finder.entries();
    for (const NamedEntry& entry : entries) add(std::string(trimBlanks(entry.label)));
    for (const NamedEntry& entry : entries)
        for (std::string_view name : entry.names) add(asWritten(name));
    for (const OtherName& other : finder.otherNames) add(std::string(other.name));
    for (const matching::MentionedThing& thing : matching::mentionedThings(finder))
        add(std::string(thing.name));
    std::string text;
    for (const std::string& name : names) text += name + '\n';
    return text;
}

}  // namespace thymewise
