#include "lookup/Ranking.h"

#include <algorithm>
#include <optional>
#include <string>

#include "lookup/QueryWords.h"
#include "lookup/WordForms.h"
#include "text/Ascii.h"

namespace thymewise::matching {

namespace {

// How the best typed word, or two run together, matches a word of the name.
struct NameWordMatch {
    WordMatch match;
    std::size_t from = 0, to = 0;  // the typed words it takes
    bool bothWords = false;        // one typed word for this and the next, run together
};

// Digits, or a number in Roman letters of the kind a name counts with ("type ii").
bool isNumber(const Word& word) {
    if (word.text == "ii" || word.text == "iii" || word.text == "iv") return true;
    return !word.text.empty() &&
           std::all_of(word.text.begin(), word.text.end(), isAsciiDigit<char>);
}

// A number beside a word it measures, or that word ("type 2", "24 hour").
bool isMeasure(const std::vector<Word>& words, std::size_t i) {
    const auto at = [&](std::size_t j, auto is) { return j < words.size() && is(words[j]); };
    const auto unit = [](const Word& w) { return isUnitWord(w.text, w.stem); };
    if (isNumber(words[i])) return (i > 0 && at(i - 1, unit)) || at(i + 1, unit);
    return unit(words[i]) && ((i > 0 && at(i - 1, isNumber)) || at(i + 1, isNumber));
}

// An adjective before a word that names a thing ("bronchial asthma", "urinary incontinence");
// not before one of asking or of a part ("digestive problems"), nor before what is felt or
// where, which it says the cause of ("rheumatic pains", "nauseous headache").
bool isQualifier(const std::vector<Word>& words, std::size_t i) {
    if (i + 1 >= words.size() || !isAdjective(words[i].text)) return false;
    const std::string_view text = words[i + 1].text, stem = words[i + 1].stem;
    return !isFreeWord(text, stem) && !isConditionWord(text, stem) && !isPlaceWord(text, stem);
}

// The best match of each of the name's words among the part's words, alone or two run
// together, and a typed word that is two of the name's run together.
std::vector<NameWordMatch> matchWords(const PartWords& part, const Name& name) {
    const std::vector<Word>& typed = part.words;
    std::vector<NameWordMatch> best(name.words.size());
    const auto offer = [&](std::size_t j, WordMatch match, std::size_t from, std::size_t to) {
        const WordMatch& now = best[j].match;
        if (match.cost < now.cost || (match.cost == now.cost && match.written && !now.written))
            best[j] = {match, from, to, false};
    };
    for (std::size_t j = 0; j < name.words.size(); ++j) {
        const Word& named = name.words[j];
        for (std::size_t i : part.distinct)
            offer(j, compareWords(typed[i], named, part.roles[i].known), i, i + 1);
        for (std::size_t i : part.distinctPairs) {
            // As written or in another form: two words give a long text, in which slips
            // would find too much.
            const WordMatch match = compareWords(part.pairs[i], named, true);
            if (match.found() && !match.compound) offer(j, match, i, i + 2);
        }
    }
    for (std::size_t j = 0; j + 1 < name.words.size(); ++j) {
        const Word& both = name.pairs[j];
        for (std::size_t i : part.distinct) {
            // It reaches into the second word, or it is only the first, or its start.
            if (typed[i].text.size() <= name.words[j].text.size()) continue;
            const WordMatch match = compareWords(typed[i], both, part.roles[i].known);
            const int apart = std::min(far, best[j].match.cost + best[j + 1].match.cost);
            if (!match.found() || match.compound || match.cost >= apart) continue;
            best[j] = {match, i, i + 1, true};
            best[j + 1] = {{0, match.written, false}, i, i + 1, false};
        }
    }
    return best;
}

// A typed word matches one word of the name, unless it is two of them run together: where
// it is the best match of several, the nearest keeps it.
void keepOneMatchEach(std::vector<NameWordMatch>& matches) {
    for (std::size_t j = 0; j < matches.size(); ++j)
        for (std::size_t k = j + 1; k < matches.size(); ++k) {
            NameWordMatch& a = matches[j];
            NameWordMatch& b = matches[k];
            if (!a.match.found() || !b.match.found() || a.from != b.from || a.to != b.to) continue;
            if (k == j + 1 && a.bothWords) continue;  // "gallbladder" for "gall bladder"
            (b.match.cost < a.match.cost ? a : b) = {};
        }
}

// The whole part run together against the whole name, its words a part needs none of aside.
std::optional<Ranked> rankSqueezed(const PartWords& part, const Name& name) {
    if (part.squeezed.empty()) return std::nullopt;
    WordFlags used(part.words.size());
    for (std::size_t i = 0; i < used.size(); ++i) used[i] = !part.roles[i].free;
    if (static_cast<std::size_t>(std::count(used.begin(), used.end(), true)) + name.words.size() <
        3)
        return std::nullopt;
    const int distance = squeezedDistance(part.squeezed, name.squeezed);
    if (distance >= far) return std::nullopt;
    const auto first =
        static_cast<std::size_t>(std::find(used.begin(), used.end(), true) - used.begin());
    return Ranked{
        &name, {0, distance, false, 0, 0}, used, WordFlags(part.words.size(), false), first};
}

// How many of the name's needed words the matches give, and of its words in brackets. Where
// the name is not given whole, a word run together with a part word is not the bare word, and
// a word that only says which kind gives nothing ("red root" is not Red Clover): those matches
// are dropped.
struct Coverage {
    std::size_t needed = 0, matched = 0, bracketed = 0;
    bool lacksOnlyFelt = false;
};

// True when the words of the name that the matches lack are all words for what is felt, and
// one they give names a thing, not a part of the body ("throat" of Sore Throat; not "head" of
// Headache).
bool lacksOnlyFelt(const Name& name, const std::vector<NameWordMatch>& matches) {
    bool naming = false;
    for (std::size_t j = 0; j < matches.size(); ++j) {
        if (!name.needed[j]) continue;
        const Word& word = name.words[j];
        if (matches[j].match.found())
            naming = naming || !isPlaceWord(word.text, word.stem);
        else if (!isConditionWord(word.text, word.stem))
            return false;
    }
    return naming;
}

Coverage coverageOf(const Name& name, std::vector<NameWordMatch>& matches) {
    Coverage coverage;
    bool naming = false;  // a word it matches names, not only says which kind
    for (std::size_t j = 0; j < matches.size(); ++j) {
        if (name.bracketed[j] && matches[j].match.found()) {
            ++coverage.bracketed;
            naming = true;  // "after childbirth" is After Pain (Childbirth)
        }
        if (!name.needed[j]) continue;
        ++coverage.needed;
        if (!matches[j].match.found()) continue;
        ++coverage.matched;
        naming = naming || !isModifier(name.words[j].text, name.words[j].stem);
    }
    if (coverage.matched == coverage.needed) return coverage;
    for (std::size_t j = 0; j < matches.size(); ++j)
        if (matches[j].match.compound || (!naming && name.needed[j])) {
            if (matches[j].match.found() && name.needed[j]) --coverage.matched;
            matches[j] = {};
        }
    coverage.lacksOnlyFelt = coverage.matched > 0 && lacksOnlyFelt(name, matches);
    return coverage;
}

// True when the part of the body at i says where the name the ranked words give is: just
// before them ("head cold"), tied on after them ("spots on my face"), or after an adjective
// of the name's ("arthritic knees"); not after its plain word ("cold toes" are not a cold),
// nor with what is felt there ("nauseous headache" is two things).
bool placeOf(const PartWords& part, const Ranked& ranked, std::size_t i) {
    // A place with what is felt there is a thing of its own ("head ache", "back pain").
    if (i + 1 < part.words.size() && !ranked.used[i + 1] &&
        isConditionWord(part.words[i + 1].text, part.words[i + 1].stem))
        return false;
    if (part.roles[i].tied) return true;
    if (i < ranked.first) {
        std::size_t next = i + 1;
        while (next < ranked.first && part.roles[next].free) ++next;
        return next == ranked.first;
    }
    if (i == 0 || !ranked.used[i - 1]) return false;
    const std::string& before = part.words[i - 1].text;
    return isAdjective(before) || isDescribingWord(before);
}

// The key of a name its matches give: what they cost, the part's words they take, and what
// the words left over are.
Ranked keyed(const PartWords& part, const Name& name, const std::vector<NameWordMatch>& matches,
             bool partial) {
    Ranked ranked{&name,
                  {},
                  WordFlags(part.words.size(), false),
                  WordFlags(part.words.size(), false),
                  part.words.size()};
    ranked.key.partial = partial;
    bool condition = false;
    for (std::size_t j = 0; j < matches.size(); ++j) {
        const NameWordMatch& match = matches[j];
        if (!match.match.found()) continue;
        ranked.key.misspelt += match.match.cost;
        ranked.key.forms += match.match.written ? 0 : 1;
        condition = condition || isConditionWord(name.words[j].text, name.words[j].stem);
        for (std::size_t i = match.from; i < match.to; ++i) ranked.used[i] = true;
        ranked.first = std::min(ranked.first, match.from);
        // The same word again is the same word ("mint mint tea").
        if (match.to - match.from == 1)
            for (std::size_t i = 0; i < part.words.size(); ++i)
                if (part.words[i].text == part.words[match.from].text) ranked.used[i] = true;
    }
    for (std::size_t i = 0; i < part.words.size(); ++i) {
        const PartWords::Role& role = part.roles[i];
        if (ranked.used[i] || role.free) continue;
        const bool where =
            role.place && (condition || (!name.saysWhere && placeOf(part, ranked, i)));
        const bool leftOut = role.leftOut || where;
        (leftOut ? ranked.key.leftOut : ranked.key.unknown) += 1;
        ranked.leftOut[i] = leftOut;
    }
    return ranked;
}

std::optional<Ranked> rankName(const PartWords& part, const Name& name) {
    if (holdsOpposite(part.words, name)) return std::nullopt;
    std::vector<NameWordMatch> matches = matchWords(part, name);
    keepOneMatchEach(matches);
    const Coverage coverage = coverageOf(name, matches);
    // A word in brackets alone gives the name in part ("leg" of Cramps (Leg)).
    const bool partial = coverage.matched < coverage.needed || coverage.matched == 0;
    if (coverage.matched + coverage.bracketed == 0 || (partial && !name.byItsWords))
        return rankSqueezed(part, name);
    Ranked ranked = keyed(part, name, matches, partial);
    ranked.lacksOnlyFelt = partial && coverage.lacksOnlyFelt;
    if (std::optional<Ranked> squeezed = rankSqueezed(part, name);
        squeezed && squeezed->key < ranked.key)
        return squeezed;
    return ranked;
}

}  // namespace

PartWords partWords(std::vector<Word> words) {
    PartWords part{std::move(words), {}, {}, {}, {}, {}};
    bool number = false;
    bool tying = false;  // a tying word came before, the words of asking since aside
    for (std::size_t i = 0; i < part.words.size(); ++i) {
        const Word& word = part.words[i];
        const std::string_view text = word.text, stem = word.stem;
        PartWords::Role role;
        role.known = isKnownWord(word);
        role.free = isFreeWord(text, stem);
        role.leftOut = isModifier(text, stem) || isConditionWord(text, stem) ||
                       (isDescribingWord(text) && !isThingWord(word)) || isMeasure(part.words, i) ||
                       isQualifier(part.words, i);
        role.place = isPlaceWord(text, stem);
        role.tied = tying;
        tying = isTyingWord(text) || (tying && isAskingWord(text, stem));
        part.roles.push_back(role);
        if (!role.free) part.squeezed += text;
        number = number || isNumber(word);  // "acne 5": a page, not a slip
    }
    if (number) part.squeezed.clear();
    for (std::size_t i = 0; i + 1 < part.words.size(); ++i)
        part.pairs.push_back(makeWord({}, part.words[i].text + part.words[i + 1].text));
    const auto firsts = [](const std::vector<Word>& words) {
        std::vector<std::size_t> first;
        for (std::size_t i = 0; i < words.size(); ++i)
            if (std::none_of(first.begin(), first.end(),
                             [&](std::size_t j) { return words[j].text == words[i].text; }))
                first.push_back(i);
        return first;
    };
    part.distinct = firsts(part.words);
    part.distinctPairs = firsts(part.pairs);
    return part;
}

std::vector<Ranked> rankNames(const PartWords& part, const std::vector<Name>& names) {
    std::vector<Ranked> ranked;
    for (const Name& name : names)
        if (std::optional<Ranked> one = rankName(part, name)) ranked.push_back(std::move(*one));
    // Names as good, in the order their words come in the part, then in the order of names.
    std::sort(ranked.begin(), ranked.end(), [](const Ranked& a, const Ranked& b) {
        if (a.key != b.key) return a.key < b.key;
        return a.first != b.first ? a.first < b.first : a.name < b.name;
    });
    return ranked;
}

}  // namespace thymewise::matching
