#include "lookup/Matcher.h"

#include <algorithm>
#include <climits>
#include <functional>
#include <optional>
#include <string>

#include "lookup/EditDistance.h"
#include "lookup/Names.h"

namespace thymewise {

namespace {

using NamePredicate = std::function<bool(const std::string& name)>;

std::vector<int> entriesWhere(std::span<const NamedEntry> entries, const NamePredicate& holds) {
    std::vector<int> numbers;
    for (const NamedEntry& entry : entries) {
        if (std::ranges::any_of(entry.names, [&](auto name) { return holds(foldName(name)); }))
            numbers.push_back(entry.number);
    }
    return numbers;
}

bool isWordEdge(const std::string& text, std::size_t at) {
    if (at == 0 || at >= text.size()) return true;
    return !isNameCharacter(text[at - 1]) || !isNameCharacter(text[at]);
}

bool holdsAsWholeWords(const std::string& name, const std::string& query) {
    for (auto at = name.find(query); at != std::string::npos; at = name.find(query, at + 1)) {
        if (isWordEdge(name, at) && isWordEdge(name, at + query.size())) return true;
    }
    return false;
}

std::string joinWords(std::span<const std::string_view> words) {
    std::string joined;
    for (std::string_view word : words) joined.append(joined.empty() ? "" : " ").append(word);
    return joined;
}

// A longer word may be further off and still be meant.
int allowedDistance(std::size_t length) {
    if (length < 4) return 0;
    if (length < 6) return 1;
    if (length < 10) return 2;
    return 3;
}

// How far a query is from a name: from the whole name, or from as many of its words in a row
// as the query has; or, when the query says more, the name from its first or last words
// ("mullen root"), if those alone are plainly meant.
int distanceToName(const std::string& query, const std::string& name) {
    const std::vector<std::string_view> queryWords = nameWords(query);
    const std::vector<std::string_view> words = nameWords(name);
    int best = editDistance(query, name);
    const std::string wanted = joinWords(queryWords);
    for (std::size_t i = 0; !queryWords.empty() && i + queryWords.size() <= words.size(); ++i)
        best = std::min(best, editDistance(wanted, joinWords({&words[i], queryWords.size()})));
    if (words.empty() || queryWords.size() <= words.size()) return best;
    const std::string whole = joinWords(words);
    const std::span<const std::string_view> all(queryWords);
    for (const std::string& end :
         {joinWords(all.first(words.size())), joinWords(all.last(words.size()))}) {
        const int distance = editDistance(end, whole);
        // Stricter than for a whole query: "tooth ache" is not a misspelt "Acne".
        if (distance < allowedDistance(end.size())) best = std::min(best, distance);
    }
    return best;
}

int distanceToEntry(const std::string& query, const NamedEntry& entry) {
    int best = INT_MAX;
    for (std::string_view name : entry.names)
        best = std::min(best, distanceToName(query, foldName(name)));
    return best;
}

std::vector<std::pair<int, const NamedEntry*>> byDistance(const std::string& query,
                                                          std::span<const NamedEntry> entries) {
    std::vector<std::pair<int, const NamedEntry*>> ranked;
    for (const NamedEntry& entry : entries)
        ranked.emplace_back(distanceToEntry(query, entry), &entry);
    std::ranges::stable_sort(ranked, {}, &std::pair<int, const NamedEntry*>::first);
    return ranked;
}

std::optional<int> queryNumber(const std::string& query) {
    const auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
    if (query.empty() || query.size() > 4 || !std::ranges::all_of(query, isDigit))
        return std::nullopt;
    return std::stoi(query);
}

Matches byNumber(int number, std::span<const NamedEntry> entries) {
    Matches matches;
    for (const NamedEntry& entry : entries)
        if (entry.number == number) matches.numbers.push_back(number);
    return matches;
}

// True when one of the query's longer words is a whole word of one of the entry's names.
bool sharesAWord(const std::string& query, const NamedEntry& entry) {
    for (std::string_view word : nameWords(query)) {
        if (word.size() < 4) continue;
        for (std::string_view name : entry.names)
            if (holdsAsWholeWords(foldName(name), std::string(word))) return true;
    }
    return false;
}

// Up to three labels: those sharing a word with the query, then the nearest, which stop where
// a name is more different from the query than alike.
std::vector<std::string_view> nearestLabels(
    const std::string& query, const std::vector<std::pair<int, const NamedEntry*>>& ranked) {
    const int farthest = static_cast<int>(query.size() + 1) / 2;
    std::vector<std::string_view> sharing, near;
    for (const auto& [distance, entry] : ranked) {
        if (sharesAWord(query, *entry))
            sharing.push_back(trimBlanks(entry->label));
        else if (distance <= farthest)
            near.push_back(trimBlanks(entry->label));
    }
    sharing.insert(sharing.end(), near.begin(), near.end());
    if (sharing.size() > 3) sharing.resize(3);
    return sharing;
}

Matches misspelt(const std::string& query, std::span<const NamedEntry> entries) {
    Matches matches;
    const auto ranked = byDistance(query, entries);
    if (ranked.empty()) return matches;
    const int closest = ranked.front().first;
    if (closest <= allowedDistance(query.size())) {
        for (const auto& [distance, entry] : ranked)
            if (distance == closest) matches.numbers.push_back(entry->number);
        std::ranges::sort(matches.numbers);
        return matches;
    }
    matches.nearest = nearestLabels(query, ranked);
    return matches;
}

}  // namespace

Matches matchQuery(std::string_view rawQuery, std::span<const NamedEntry> entries) {
    const std::string query = foldName(rawQuery);
    if (query.empty()) return {};
    if (auto number = queryNumber(query)) return byNumber(*number, entries);
    for (const NamePredicate& rule : {
             NamePredicate([&](const std::string& name) { return name == query; }),
             NamePredicate([&](const std::string& name) {
                 return name.starts_with(query) || holdsAsWholeWords(name, query);
             }),
             NamePredicate([&](const std::string& name) { return namedAtEitherEnd(query, name); }),
         }) {
        if (auto numbers = entriesWhere(entries, rule); !numbers.empty()) return {numbers, {}};
    }
    return misspelt(query, entries);
}

}  // namespace thymewise
