#include "lookup/Matcher.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <string>
#include <utility>

#include "lookup/Emergencies.h"
#include "lookup/NearestLabels.h"
#include "lookup/QueryWords.h"
#include "lookup/Ranking.h"
#include "text/Names.h"
#include "text/NumberReader.h"

namespace thymewise::matching {

namespace {

// Words that join two things asked for at once.
constexpr std::array<std::string_view, 3> joiningWords = {"and", "or", "&"};

Matches missed(Miss miss, std::string_view typed, std::vector<int> nearest = {},
               const Name* noPage = nullptr) {
    Matches matches;
    matches.misses.push_back({miss, typed, noPage, std::move(nearest)});
    return matches;
}

// A part that holds a word or a number, as a number (a blank reads 0, a "." too).
std::optional<Matches> byNumber(std::string_view typed, std::span<const NamedEntry> entries) {
    // "#15" is numbered as 15 is.
    std::string_view text = trimBlanks(typed);
    if (text.starts_with('#')) text.remove_prefix(1);
    const NumberReading reading = readNumber(text);
    if (reading.status == NumberStatus::RedoFromStart) return std::nullopt;
    if (reading.status == NumberStatus::Overflow) return missed(Miss::Range, typed);
    if (reading.value != std::trunc(reading.value)) return missed(Miss::Fraction, typed);
    for (const NamedEntry& entry : entries)
        if (static_cast<float>(entry.number) == reading.value) {
            Matches matches;
            matches.numbers = {entry.number};
            return matches;
        }
    return missed(Miss::Range, typed);
}

// The text from the first word to the last, as it stands in the query.
std::string_view spanOf(const std::vector<Word>& words) {
    if (words.empty()) return {};
    const std::string_view from = words.front().typed, to = words.back().typed;
    return {from.data(), static_cast<std::size_t>(to.data() + to.size() - from.data())};
}

// The runs of words a guess leaves out, each with a small word tying it on beside it ("at"
// night, "lack of", "on my" face).
std::vector<std::string_view> leftOutRuns(const PartWords& part, const Ranked& ranked) {
    const std::vector<Word>& words = part.words;
    const auto tying = [&](std::size_t i) { return !ranked.used[i] && isTyingWord(words[i].text); };
    WordFlags shown = ranked.leftOut;
    for (std::size_t i = 0; i < words.size(); ++i) {
        if (!ranked.leftOut[i]) continue;
        // Back over the words of asking between ("my"), to a tying word.
        std::size_t from = i;
        while (from > 0 && !ranked.used[from - 1] && part.roles[from - 1].free && !tying(from - 1))
            --from;
        if (from > 0 && tying(from - 1))
            std::fill(shown.begin() + static_cast<std::ptrdiff_t>(from - 1),
                      shown.begin() + static_cast<std::ptrdiff_t>(i), true);
        if (i + 1 < words.size() && tying(i + 1)) shown[i + 1] = true;
    }
    std::vector<std::string_view> runs;
    for (std::size_t i = 0; i < words.size();) {
        if (!shown[i]) {
            ++i;
            continue;
        }
        std::size_t end = i;
        while (end < words.size() && shown[end]) ++end;
        runs.push_back(spanOf({words.begin() + static_cast<std::ptrdiff_t>(i),
                               words.begin() + static_cast<std::ptrdiff_t>(end)}));
        i = end;
    }
    return runs;
}

// True when a name without a page, given whole, is as near as a guess: it leaves as few words
// unaccounted for and is misspelt as little: the guess is not clearly ahead of it.
bool noPageAsNear(const std::vector<Ranked>& ranked, const Ranked& guess) {
    return std::any_of(ranked.begin(), ranked.end(), [&](const Ranked& r) {
        return r.name->kind == NameKind::NoPage && !r.key.partial &&
               r.key.unknown == guess.key.unknown && r.key.misspelt <= guess.key.misspelt;
    });
}

bool hasKind(const std::vector<const Ranked*>& tier, NameKind kind) {
    return std::any_of(tier.begin(), tier.end(),
                       [&](const Ranked* r) { return r->name->kind == kind; });
}

// True when every name of the tier gives the same: one entry or entries, or one thing.
bool isOneThing(const std::vector<const Ranked*>& tier) {
    return std::all_of(tier.begin(), tier.end(), [&](const Ranked* r) {
        return r->name->kind == tier.front()->name->kind &&
               r->name->numbers == tier.front()->name->numbers &&
               r->name->index == tier.front()->name->index;
    });
}

Matches matchWords(const PartWords& part, std::string_view typed, FinderNames& names);

Matches nothingNear(const PartWords& part, std::string_view typed, FinderNames& names) {
    return missed(Miss::Name, typed, nearestLabels(part, names.entries(), names.names()));
}

// The best name, which leaves words unaccounted for, beside the name the rest gives whole.
Matches sideBySide(const PartWords& part, std::string_view typed, const Ranked& first,
                   FinderNames& names) {
    if (first.key.partial) return nothingNear(part, typed, names);
    std::vector<Word> rest;
    for (std::size_t i = 0; i < part.words.size(); ++i)
        if (!first.used[i]) rest.push_back(part.words[i]);
    Matches matches = matchWords(partWords(rest), spanOf(rest), names);
    if (matches.emergency) return matches;
    // The rest must be a name given whole, as written or in other forms of its words.
    const bool restMissed = std::any_of(matches.misses.begin(), matches.misses.end(),
                                        [](const PartMiss& m) { return m.miss == Miss::Name; });
    if (restMissed || matches.partial || !matches.guesses.empty())
        return nothingNear(part, typed, names);
    const Name& name = *first.name;
    std::vector<Word> taken;
    for (std::size_t i = 0; i < part.words.size(); ++i)
        if (first.used[i]) taken.push_back(part.words[i]);
    if (name.kind == NameKind::NoPage) {
        matches.misses.insert(matches.misses.begin(),
                              {Miss::NoPage, spanOf(taken), &name, name.numbers});
    } else if (name.kind == NameKind::Mentioned) {
        matches.things.insert(matches.things.begin(), name.index);
    } else {
        addNumbers(matches.numbers, name.numbers);
    }
    if (first.key.misspelt > 0) {
        const bool thing = name.kind == NameKind::Mentioned;
        matches.guesses.insert(matches.guesses.begin(),
                               {spanOf(taken),
                                &name,
                                thing ? std::vector<int>{} : name.numbers,
                                thing ? std::vector<int>{name.index} : std::vector<int>{},
                                {}});
    }
    return matches;
}

// How many of the part's words another name leaves unaccounted for beside an emergency: a word
// it leaves out that the emergency gives as written counts ("anaphylactic" of "anaphylactic
// shock", not left out for "sick").
int unaccountedBeside(const Ranked& other, const Ranked& emergency) {
    int count = other.key.unknown;
    if (emergency.key.misspelt == 0)
        for (std::size_t i = 0; i < other.leftOut.size(); ++i)
            count += other.leftOut[i] && emergency.used[i] ? 1 : 0;
    return count;
}

// The names of emergencies given whole that no other name accounts for more of the part's
// words than, or as many and is less misspelt ("crushing chest pain", "heart atack",
// "anaphylactic shock"; not "food poisoning", nor "passion flower" for poison, nor "heart
// skipping beats" for a heart stopped).
std::vector<const Ranked*> emergenciesNamed(const std::vector<Ranked>& ranked) {
    std::vector<const Ranked*> named;
    for (const Ranked& e : ranked) {
        if (e.name->kind != NameKind::Emergency || e.key.partial) continue;
        const bool nearest = std::none_of(ranked.begin(), ranked.end(), [&](const Ranked& r) {
            return r.name->kind != NameKind::Emergency &&
                   std::pair{unaccountedBeside(r, e), r.key.misspelt} <
                       std::pair{e.key.unknown, e.key.misspelt};
        });
        if (nearest) named.push_back(&e);
    }
    return named;
}

// The everyday name the emergencies named are, all of one kind, narrowed to a part of the
// body the part holds that makes that kind everyday (everydayPlaces); empty when they are not.
std::string_view everydayOf(const PartWords& part, const std::vector<const Ranked*>& named) {
    const auto kindOf = [](const Ranked* r) {
        return emergencyNames[static_cast<std::size_t>(r->name->index)].emergency;
    };
    const Emergency kind = kindOf(named.front());
    for (const Ranked* r : named)
        if (kindOf(r) != kind) return {};
    for (const EverydayPlace& row : everydayPlaces) {
        if (row.emergency != kind) continue;
        const Word place = makeWord({}, std::string(row.place));
        for (const Word& word : part.words)
            if (compareWords(word, place, true).cost == 0) return row.everyday;
    }
    return {};
}

// The names as good as the best: the same key.
std::vector<const Ranked*> tierOf(const std::vector<Ranked>& ranked) {
    std::vector<const Ranked*> tier;
    for (const Ranked& r : ranked)
        if (r.key == ranked.front().key) tier.push_back(&r);
    return tier;
}

// True when the best names, leaving nothing unaccounted for, give no answer: a name given in
// part with words left out, unless it lacks only words for what is felt; a misspelling of a
// name given in part, or as near as another thing; a guess no clearer than a name without a
// page.
bool noAnswer(const std::vector<Ranked>& ranked, const std::vector<const Ranked*>& tier) {
    const Ranked& best = ranked.front();
    const bool misspelt = best.key.misspelt > 0;
    if (best.key.partial && (misspelt || (best.key.leftOut > 0 && !best.lacksOnlyFelt)))
        return true;
    if (misspelt && !isOneThing(tier)) return true;
    return (misspelt || best.key.leftOut > 0) && noPageAsNear(ranked, best);
}

// The entries and things of the best names, a guess where they are misspelt or leave out words.
// Of several entries a guess gives, those whose own names hold a word it leaves out that is
// not only of how or when, that word no longer left out ("mentally tired" is Fatigue
// (Mental), not Energy; "after eating" is not After Pain); all of them where no word does.
void narrowByLeftOut(const PartWords& part, Ranked& best, std::vector<int>& numbers,
                     const std::vector<Name>& names) {
    if (numbers.size() < 2) return;
    std::vector<std::size_t> leftOut;  // the words left out that may name an entry
    for (std::size_t i = 0; i < part.words.size(); ++i)
        if (best.leftOut[i] && !isModifier(part.words[i].text, part.words[i].stem))
            leftOut.push_back(i);
    if (leftOut.empty()) return;
    std::vector<int> named;
    WordFlags naming(part.words.size(), false);
    for (const Name& name : names) {
        if (!name.byItsWords || name.kind != NameKind::Page) continue;
        if (std::find(numbers.begin(), numbers.end(), name.numbers.front()) == numbers.end())
            continue;
        for (std::size_t i : leftOut)
            if (std::any_of(name.words.begin(), name.words.end(), [&](const Word& word) {
                    return compareWords(part.words[i], word, true).cost == 0;
                })) {
                addNumbers(named, name.numbers);
                naming[i] = true;
            }
    }
    if (named.empty() || named.size() == numbers.size()) return;
    std::sort(named.begin(), named.end());
    numbers = std::move(named);
    for (std::size_t i = 0; i < naming.size(); ++i)
        if (naming[i]) best.leftOut[i] = false, best.used[i] = true;
}

Matches foundIn(const PartWords& part, std::string_view typed,
                const std::vector<const Ranked*>& tier, const std::vector<Name>& names) {
    Ranked best = *tier.front();
    Matches matches;
    matches.partial = best.key.partial;
    for (const Ranked* r : tier) {
        if (r->name->kind == NameKind::Mentioned)
            addNumbers(matches.things, {r->name->index});
        else
            addNumbers(matches.numbers, r->name->numbers);
    }
    std::sort(matches.numbers.begin(), matches.numbers.end());
    if (best.key.leftOut > 0) narrowByLeftOut(part, best, matches.numbers, names);
    if (best.key.misspelt > 0 || best.key.leftOut > 0)
        matches.guesses.push_back({typed, isOneThing(tier) ? best.name : nullptr, matches.numbers,
                                   matches.things, leftOutRuns(part, best)});
    return matches;
}

// The part answered as the everyday name an emergency narrowed to a part of the body is, by a
// guess; nothing where the finder has no such name.
Matches everydayName(std::string_view typed, std::string_view everyday, FinderNames& names) {
    for (const Name& name : names.names())
        if (name.kind == NameKind::Page && name.written == everyday) {
            Matches matches;
            matches.numbers = name.numbers;
            matches.guesses.push_back({typed, &name, name.numbers, {}, {}});
            return matches;
        }
    return missed(Miss::Name, typed);
}

Matches matchWords(const PartWords& part, std::string_view typed, FinderNames& names) {
    std::vector<Ranked> ranked = rankNames(part, names.names());
    if (const std::vector<const Ranked*> named = emergenciesNamed(ranked); !named.empty()) {
        const std::string_view everyday = everydayOf(part, named);
        if (!everyday.empty()) return everydayName(typed, everyday, names);
        Matches matches;
        matches.emergency = true;
        return matches;
    }
    std::erase_if(ranked, [](const Ranked& r) { return r.name->kind == NameKind::Emergency; });
    if (ranked.empty()) return nothingNear(part, typed, names);
    const Ranked& best = ranked.front();
    if (best.key.unknown > 0) return sideBySide(part, typed, best, names);
    const std::vector<const Ranked*> tier = tierOf(ranked);
    if (hasKind(tier, NameKind::NoPage) && !best.key.partial && isOneThing(tier))
        return missed(Miss::NoPage, typed, best.name->numbers, best.name);
    if (hasKind(tier, NameKind::NoPage) || noAnswer(ranked, tier))
        return nothingNear(part, typed, names);
    return foundIn(part, typed, tier, names.names());
}

Matches matchPart(std::string_view typed, FinderNames& names) {
    std::vector<Word> words = wordsOf(typed);
    if (words.empty()) return missed(Miss::NoWord, typed);
    if (auto numbered = byNumber(typed, names.entries())) return *numbered;
    return matchWords(partWords(std::move(words)), typed, names);
}

bool isJoiningWord(std::string_view token) {
    const std::string folded = foldName(token);
    return std::find(joiningWords.begin(), joiningWords.end(), folded) != joiningWords.end();
}

// The query split at commas and at joining words; the whole query when that leaves nothing.
std::vector<std::string_view> queryParts(std::string_view query) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    const auto close = [&](std::size_t end) {
        const std::string_view part = trimBlanks(query.substr(start, end - start));
        if (!part.empty()) parts.push_back(part);
    };
    std::size_t i = 0;
    while (i < query.size()) {
        if (query[i] == ',') {
            close(i);
            start = ++i;
        } else if (isBlank(query[i])) {
            ++i;
        } else {
            const std::size_t tokenStart = i;
            while (i < query.size() && !isBlank(query[i]) && query[i] != ',') ++i;
            if (isJoiningWord(query.substr(tokenStart, i - tokenStart))) {
                close(tokenStart);
                start = i;
            }
        }
    }
    close(query.size());
    if (parts.empty()) parts.push_back(trimBlanks(query));
    return parts;
}

void add(Matches& into, Matches part) {
    addNumbers(into.numbers, part.numbers);
    addNumbers(into.things, part.things);
    for (Guess& guess : part.guesses)
        if (std::find(into.guesses.begin(), into.guesses.end(), guess) == into.guesses.end())
            into.guesses.push_back(std::move(guess));
    for (PartMiss& miss : part.misses) into.misses.push_back(std::move(miss));
    into.emergency = into.emergency || part.emergency;
}

// True when a part of places alone ("chest" of "pain in my arm and chest") names an emergency
// with a word for what is felt that a part beside it says.
bool sharesEmergency(const std::vector<std::string_view>& parts, std::size_t at,
                     FinderNames& names) {
    if (parts.size() < 2) return false;
    const std::vector<Word> words = wordsOf(parts[at]);
    if (words.empty()) return false;
    for (const Word& w : words)
        if (!isPlaceWord(w.text, w.stem) && !isAskingWord(w.text, w.stem) && !isTyingWord(w.text))
            return false;
    for (std::size_t beside : {at - 1, at + 1}) {
        if (beside >= parts.size()) continue;  // at - 1 wraps round from 0
        for (const Word& felt : wordsOf(parts[beside]))
            if (isConditionWord(felt.text, felt.stem) &&
                matchPart(std::string(parts[at]) + " " + felt.text, names).emergency)
                return true;
    }
    return false;
}

}  // namespace

Matches matchQuery(std::string_view query, FinderNames& names) {
    Matches matches;
    const std::vector<std::string_view> parts = queryParts(query);
    for (std::size_t i = 0; i < parts.size(); ++i) {
        add(matches, matchPart(parts[i], names));
        matches.emergency = matches.emergency || sharesEmergency(parts, i, names);
    }
    if (matches.emergency) {
        Matches emergency;
        emergency.emergency = true;
        return emergency;
    }
    std::sort(matches.numbers.begin(), matches.numbers.end());
    return matches;
}

}  // namespace thymewise::matching
