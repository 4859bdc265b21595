#include "lookup/MatchNames.h"

#include <algorithm>

#include "finders/Finders.h"
#include "lookup/EditDistance.h"
#include "lookup/Emergencies.h"
#include "lookup/QueryWords.h"
#include "lookup/WordForms.h"
#include "text/Ascii.h"
#include "text/Names.h"

namespace thymewise::matching {

namespace {

// A word compared by sound is at least this long: shorter ones sound like too much.
constexpr std::size_t shortestSounded = 4;
// A word is compared by its start, or allowed a slip, from this many letters.
constexpr std::size_t shortestStart = 3;
constexpr std::size_t shortestSlipped = 4;
// Below this many letters a slip may not change a letter, only add, drop or swap one: a short
// word with one letter changed is another word ("wine", "wind"), unless it sounds the same.
constexpr std::size_t shortestChanged = 6;

bool isWordByte(char c) { return isNameCharacter(c) || static_cast<unsigned char>(c) >= 0x80; }

// Calls add(typed, text) for each word of the text: a run of letters and digits, or bytes
// beyond ASCII, an apostrophe inside it dropped, in lower case; a part of the body and
// "ache" or "aches" run together are two words, the place and the ache ("headache").
template <typename Add>
void splitWords(std::string_view text, Add add) {
    const auto addSplit = [&](std::string_view typed, std::string letters) {
        for (std::string_view ache : {"ache", "aches"}) {
            if (!letters.ends_with(ache)) continue;
            const std::size_t cut = letters.size() - ache.size();
            const std::string_view place = std::string_view(letters).substr(0, cut);
            if (!isPlaceWord(place, wordStem(place))) continue;
            // The typed text holds the word's letters in order, apostrophes perhaps among them.
            std::size_t typedCut = typed.size();
            for (std::size_t kept = letters.size(); kept > cut; --typedCut)
                if (typed[typedCut - 1] != '\'') --kept;
            add(typed.substr(0, typedCut), letters.substr(0, cut));
            add(typed.substr(typedCut), letters.substr(cut));
            return;
        }
        add(typed, std::move(letters));
    };
    std::size_t i = 0;
    while (i < text.size()) {
        while (i < text.size() && !isWordByte(text[i])) ++i;
        const std::size_t start = i;
        std::string letters;
        while (i < text.size()) {
            if (isWordByte(text[i])) {
                letters += asciiLower(text[i++]);
            } else if (text[i] == '\'' && i > start && i + 1 < text.size() &&
                       isWordByte(text[i + 1])) {
                ++i;
            } else {
                break;
            }
        }
        if (!letters.empty()) addSplit(text.substr(start, i - start), std::move(letters));
    }
}

// How many slips a typed word of this length may have: a longer word may be further off
// and still be meant.
int allowedDistance(std::size_t length) {
    if (length < shortestSlipped) return 0;
    if (length < 8) return 1;
    if (length < 12) return 2;
    return 3;
}

// True when the two texts of one length differ in one letter only.
bool differInOneLetter(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    std::size_t differing = 0;
    for (std::size_t i = 0; i < a.size(); ++i) differing += a[i] != b[i] ? 1 : 0;
    return differing == 1;
}

// How far a typed text is from a name's, within the slips a typed word of its length may
// have, its first letter kept: a slip there makes another word too often ("bleeding" is not
// "sleeping").
int slipDistance(std::string_view typed, std::string_view named, std::size_t length) {
    if (length < shortestSlipped || named.size() < shortestSlipped - 1) return far;
    if (typed.empty() || named.empty() || typed.front() != named.front()) return far;
    const int allowed = allowedDistance(length);
    const std::size_t apart =
        typed.size() > named.size() ? typed.size() - named.size() : named.size() - typed.size();
    if (apart > static_cast<std::size_t>(allowed)) return far;
    if (length < shortestChanged && differInOneLetter(typed, named)) return far;
    const int distance = editDistance(typed, named);
    return distance <= allowed ? distance : far;
}

// A slip of the word as typed, or of a form of it: "caughing" is a slip of the "coughing"
// that "coughs" makes, "rasberries" of raspberry.
int slipDistance(const Word& typed, const Word& named) {
    if (named.text.size() < shortestSlipped) return far;
    const std::size_t length = typed.text.size();
    int distance = slipDistance(typed.text, named.text, length);
    // A stem of the same letters as a slip's is still a slip ("diabeties").
    if (named.stem.size() >= shortestSlipped)
        distance = std::min(distance,
                            std::max(1, slipDistance(typed.stem, named.stem, typed.stem.size())));
    // A stem of three letters is too short to tell ("cofing" is not "colitis").
    for (std::string_view ending : {"ing", "ed"})
        if (typed.text.ends_with(ending) && !named.text.ends_with(ending) &&
            named.stem.size() >= shortestSlipped)
            distance = std::min(distance,
                                slipDistance(typed.text, named.stem + std::string(ending), length));
    return distance;
}

// How many letters apart two words that sound alike are: as written, or their stems
// ("coff" and the "cough" of "coughs").
int soundDistance(const Word& typed, const Word& named) {
    return std::min(editDistance(typed.text, named.text), editDistance(typed.stem, named.stem));
}

// A sound key's consonants, the vowel it may begin with aside: two at least.
bool hasTwoConsonants(std::string_view sound) {
    if (sound.starts_with(startingVowel)) sound.remove_prefix(1);
    return std::count_if(sound.begin(), sound.end(), [](char c) { return c > '9'; }) >= 2;
}

// Words that sound alike, both long enough for their sound to tell, of two consonants at
// least ("cocoa" has one, "acai" one), and no more letters apart than half the longer, one
// more in a short word ("coff" for "cough"): "time" for "thyme", "kamomile" for "chamomile",
// not "cirrhosis" for "psoriasis".
bool soundsAlike(const Word& typed, const Word& named) {
    if (typed.text.size() < shortestSounded || named.text.size() < shortestSounded) return false;
    if (typed.sound != named.sound) return false;
    const std::size_t longer = std::max(typed.text.size(), named.text.size());
    const std::size_t slack = typed.text.size() < shortestChanged ? 1 : 0;
    return 2 * static_cast<std::size_t>(soundDistance(typed, named)) <= longer + slack &&
           hasTwoConsonants(typed.sound);
}

std::vector<std::string> sortedOnce(std::vector<std::string> words) {
    std::sort(words.begin(), words.end());
    words.erase(std::unique(words.begin(), words.end()), words.end());
    return words;
}

// Every word that the names of every finder's tables and the emergencies hold, sorted: a
// query's word spelt as one of them is that word. And the stems of the names of one word,
// words in brackets aside ("sneezing", "nausea" of "Nausea (Morning Sickness)"), sorted: a
// word in one of their forms is a thing of its own.
struct Vocabulary {
    std::vector<std::string> words, oneWordStems;
};

const Vocabulary& vocabulary() {
    static const Vocabulary vocabulary = [] {
        Vocabulary all;
        const auto add = [&](std::string_view text) {
            const std::size_t bracket = text.find('(');
            std::size_t count = 0;
            std::string only;
            splitWords(text, [&](std::string_view typed, std::string letters) {
                if (static_cast<std::size_t>(typed.data() - text.data()) < bracket)
                    ++count, only = letters;
                all.words.push_back(std::move(letters));
            });
            if (count == 1) all.oneWordStems.push_back(wordStem(only));
        };
        for (const Finder* finder : finders()) {
            for (const NamedEntry& entry : finder->entries())
                for (std::string_view name : entry.names) add(name);
            for (const OtherName& other : finder->otherNames) add(other.name);
            for (const NoPageName& other : finder->noPageNames) add(other.name);
        }
        for (const EmergencyName& emergency : emergencyNames) add(emergency.words);
        return Vocabulary{sortedOnce(std::move(all.words)),
                          sortedOnce(std::move(all.oneWordStems))};
    }();
    return vocabulary;
}

bool holds(const std::vector<std::string>& words, std::string_view word) {
    return std::binary_search(words.begin(), words.end(), word,
                              [](std::string_view a, std::string_view b) { return a < b; });
}

}  // namespace

Word makeWord(std::string_view typed, std::string text) {
    Word word{typed, std::move(text), {}, {}};
    word.stem = wordStem(word.text);
    word.sound = soundKey(word.text);
    word.opposite = oppositeSides(word.text);
    return word;
}

std::vector<Word> wordsOf(std::string_view text) {
    std::vector<Word> words;
    splitWords(text, [&](std::string_view typed, std::string letters) {
        words.push_back(makeWord(typed, std::move(letters)));
    });
    return words;
}

bool isThingWord(const Word& word) { return holds(vocabulary().oneWordStems, word.stem); }

bool isKnownWord(const Word& word) {
    const std::string_view text = word.text, stem = word.stem;
    return holds(vocabulary().words, text) || isAskingWord(text, stem) || isTyingWord(text) ||
           isPartWord(text, stem) || isModifier(text, stem) || isConditionWord(text, stem) ||
           isPlaceWord(text, stem) || isUnitWord(text, stem);
}

Name makeName(std::string_view written, NameKind kind, std::vector<int> numbers, int index) {
    Name name{written, wordsOf(written), {}, {}, false, {}, {}, kind, std::move(numbers), index};
    // Words in brackets say which of its kind an entry is ("Cramps (Leg)"): a name needs none.
    const std::size_t bracket = written.find('(');
    for (const Word& word : name.words) {
        name.squeezed += word.text;
        const bool bracketed =
            static_cast<std::size_t>(word.typed.data() - written.data()) > bracket;
        const bool optional =
            bracketed || isPartWord(word.text, word.stem) || isTyingWord(word.text);
        name.needed.push_back(kind == NameKind::Emergency || !optional);
        name.bracketed.push_back(bracketed);
        name.saysWhere = name.saysWhere || (bracketed && isPlaceWord(word.text, word.stem));
    }
    if (std::none_of(name.needed.begin(), name.needed.end(), [](bool needed) { return needed; }))
        name.needed.assign(name.words.size(), true);
    for (std::size_t j = 0; j + 1 < name.words.size(); ++j)
        name.pairs.push_back(makeWord({}, name.words[j].text + name.words[j + 1].text));
    return name;
}

namespace {

// True when a mention is only a part, the plant it is of named before it ("Barberry Bark or
// Root"): it names no thing of its own.
bool namesOnlyAPart(std::string_view name) {
    const std::string word = foldName(name);
    return isPartWord(word, wordStem(word));
}

}  // namespace

std::vector<MentionedThing> mentionedThings(const Finder& finder) {
    std::vector<MentionedThing> things;
    for (const Finder* by : finders()) {
        if (by == &finder || by->mentions == nullptr) continue;
        for (const Mention& mention : by->mentions()) {
            if (mention.finder != finder.word || mention.number != 0) continue;
            if (namesOnlyAPart(mention.name)) continue;
            auto thing = std::find_if(things.begin(), things.end(), [&](const MentionedThing& t) {
                return t.name == mention.name;
            });
            if (thing == things.end())
                thing = things.insert(things.end(), {mention.name, mention.caution, by, {}});
            addNumbers(thing->pages, {mention.namedBy});
        }
    }
    for (MentionedThing& thing : things) std::sort(thing.pages.begin(), thing.pages.end());
    return things;
}

std::vector<Name> allNames(const Finder& finder, std::span<const NamedEntry> entries,
                           const std::vector<MentionedThing>& things) {
    std::vector<Name> names;
    for (const NamedEntry& entry : entries)
        for (std::string_view text : entry.names) {
            names.push_back(makeName(text, NameKind::Page, {entry.number}, 0));
            names.back().byItsWords = true;
        }
    for (const OtherName& other : finder.otherNames) {
        std::vector<int> numbers;
        addNumbers(numbers, std::vector<int>(other.numbers.begin(), other.numbers.end()));
        std::erase(numbers, 0);
        names.push_back(makeName(other.name, NameKind::Page, numbers, 0));
    }
    for (std::size_t row = 0; row < finder.noPageNames.size(); ++row) {
        const NoPageName& other = finder.noPageNames[row];
        std::vector<int> near(other.near.begin(), other.near.end());
        std::erase(near, 0);
        names.push_back(makeName(other.name, NameKind::NoPage, near, static_cast<int>(row)));
        names.back().byItsWords = true;
    }
    // The names the other finders' pages write, each once ("Golden Seal" is in many remedies).
    std::vector<std::string_view> written;
    const auto addWritten = [&](std::string_view text, NameKind kind, int number, int thing) {
        if (std::find(written.begin(), written.end(), text) != written.end()) return;
        written.push_back(text);
        names.push_back(
            makeName(text, kind, number == 0 ? std::vector<int>{} : std::vector{number}, thing));
        // A herb a remedy names is its own name too ("betony" is Wood Betony).
        names.back().byItsWords = kind == NameKind::Mentioned;
    };
    for (const Finder* by : finders()) {
        if (by == &finder || by->mentions == nullptr) continue;
        for (const Mention& mention : by->mentions()) {
            if (mention.finder != finder.word) continue;
            if (mention.number != 0) {
                addWritten(mention.written, NameKind::Page, mention.number, 0);
                continue;
            }
            for (std::size_t i = 0; i < things.size(); ++i)
                if (things[i].name == mention.name)
                    for (std::string_view text : {mention.name, mention.written})
                        addWritten(text, NameKind::Mentioned, 0, static_cast<int>(i));
        }
    }
    for (std::size_t row = 0; row < emergencyNames.size(); ++row)
        names.push_back(
            makeName(emergencyNames[row].words, NameKind::Emergency, {}, static_cast<int>(row)));
    return names;
}

FinderNames::FinderNames(const Finder& finder) : finder_(finder), entries_(finder.entries()) {}

const std::vector<MentionedThing>& FinderNames::things() {
    if (!things_) things_ = mentionedThings(finder_);
    return *things_;
}

const std::vector<Name>& FinderNames::names() {
    if (!names_) names_ = allNames(finder_, entries_, things());
    return *names_;
}

WordMatch compareWords(const Word& typed, const Word& named, bool known) {
    if (typed.text == named.text) return {0, true, false};
    if (typed.stem == named.stem && !sharesStemBySlip(typed.text, named.text))
        return {0, false, false};
    const std::string_view text = typed.text;
    if (named.text.size() >= 3 && text.size() > named.text.size() && text.starts_with(named.text) &&
        isPartWord(text.substr(named.text.size()), wordStem(text.substr(named.text.size()))))
        return {0, false, true};
    if (known || areOpposites(typed.opposite, named.opposite)) return {};
    if (text.size() >= shortestStart && named.text.size() > text.size() &&
        std::string_view(named.text).starts_with(text))
        return {1, false, false};
    int cost = slipDistance(typed, named);
    if (soundsAlike(typed, named)) cost = std::min(cost, std::max(1, soundDistance(typed, named)));
    return {cost, false, false};
}

int squeezedDistance(const std::string& typed, const std::string& squeezed) {
    if (typed == squeezed) return 0;
    if (typed.empty() || squeezed.empty() || typed.front() != squeezed.front()) return far;
    if (typed.size() < shortestSlipped || squeezed.size() < shortestSlipped) return far;
    const std::size_t apart = typed.size() > squeezed.size() ? typed.size() - squeezed.size()
                                                             : squeezed.size() - typed.size();
    if (apart > 1) return far;
    return editDistance(typed, squeezed) <= 1 ? 1 : far;
}

bool holdsOpposite(const std::vector<Word>& typed, const Name& name) {
    for (const Word& word : typed)
        for (const Word& named : name.words)
            if (areOpposites(word.opposite, named.opposite) && word.text != named.text) return true;
    return false;
}

void addNumbers(std::vector<int>& into, const std::vector<int>& numbers) {
    for (int number : numbers)
        if (std::find(into.begin(), into.end(), number) == into.end()) into.push_back(number);
}

}  // namespace thymewise::matching
