#include "lookup/Messages.h"

#include <algorithm>

#include "text/Ascii.h"
#include "text/Names.h"
#include "text/SafeText.h"

namespace thymewise {

namespace {

// "a herb", "an ailment".
std::string withArticle(std::string_view word) {
    const bool vowel =
        !word.empty() && std::string_view("aeiou").find(word.front()) != std::string_view::npos;
    return (vowel ? "an " : "a ") + std::string(word);
}

std::string labelOf(const std::vector<NamedEntry>& entries, int number) {
    return std::string(trimBlanks(entries[static_cast<std::size_t>(number - 1)].label));
}

std::string labels(const std::vector<NamedEntry>& entries, const std::vector<int>& numbers) {
    std::string text;
    for (int number : numbers) text += (text.empty() ? "" : ", ") + labelOf(entries, number);
    return text;
}

std::string nearest(const std::vector<NamedEntry>& entries, const std::vector<int>& numbers) {
    return numbers.empty() ? "" : "; nearest: " + labels(entries, numbers);
}

std::string range(const Finder& finder, const std::vector<NamedEntry>& entries) {
    return "; the " + std::string(finder.word) + "s are numbered 1 to " +
           std::to_string(entries.back().number);
}

// What a guess gave: the entries' labels and the things'.
std::string given(const std::vector<NamedEntry>& entries, const QueryAnswer::Guess& guess) {
    std::string text = labels(entries, guess.numbers);
    for (std::string_view thing : guess.unpaged)
        text += (text.empty() ? "" : ", ") + std::string(thing);
    return text;
}

// What a guess gave, the name it took the words for before it where it is none of those
// ("wind: Gas Pains").
std::string guessed(const std::vector<NamedEntry>& entries, const QueryAnswer::Guess& guess) {
    const std::string given = thymewise::given(entries, guess);
    if (guess.takenFor.empty() || foldName(guess.takenFor) == foldName(given)) return given;
    for (int number : guess.numbers)
        for (std::string_view name : entries[static_cast<std::size_t>(number - 1)].names)
            if (foldName(name) == foldName(guess.takenFor)) return given;
    return std::string(guess.takenFor) + ": " + given;
}

std::string guessNote(const std::vector<NamedEntry>& entries, const QueryAnswer::Guess& guess,
                      const Quoting& quote) {
    std::string note = "guessing that " + quote(guess.typed) + " means " + guessed(entries, guess);
    for (std::size_t i = 0; i < guess.leftOut.size(); ++i)
        note += (i == 0 ? ", leaving out " : ", ") + quote(guess.leftOut[i]);
    return note;
}

// The words as a shell's command line takes them: as they are where it takes them so, else
// in double quotes, or in single ones where double would not hold them ("can't" alone would
// open a quotation it never closes).
std::string shellWords(const std::string& words) {
    const bool plain = std::all_of(words.begin(), words.end(), [](char c) {
        return isAsciiLower(c) || isAsciiUpper(c) || isAsciiDigit(c) ||
               std::string_view(" .,-_/").find(c) != std::string_view::npos;
    });
    if (plain) return words;
    if (words.find_first_of("\"$`\\!") == std::string::npos) return '"' + words + '"';
    std::string quoted = "'";
    for (char c : words) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}

// What to look up in the other finder: the one thing a guess took the words for, in small
// letters, or else the words as typed.
std::string toTry(const QueryAnswer::Miss& miss, const Quoting& quote) {
    std::string words = safeText(miss.typed, safeTextLength, quote.utf8);
    if (miss.otherGuess) {
        const QueryAnswer::Guess& guess = *miss.otherGuess;
        if (guess.numbers.size() + guess.unpaged.size() == 1) {
            words = given(miss.otherFinder->entries(), guess);
            std::transform(words.begin(), words.end(), words.begin(),
                           [](char c) { return asciiLower(c); });
        }
    }
    return shellWords(words);
}

// That a part is another finder's, and the command that looks it up there: as found there, or
// as its guess ("guessing that "kamomile" means the herb Chamomile, not an ailment").
std::string otherFinderNote(const Finder& finder, const QueryAnswer::Miss& miss,
                            const Quoting& quote) {
    const std::string_view other = miss.otherFinder->word;
    std::string note;
    if (miss.otherGuess) {
        const QueryAnswer::Guess& guess = *miss.otherGuess;
        note.append("guessing that ")
            .append(quote(miss.typed))
            .append(" means the ")
            .append(other)
            .append(guess.numbers.size() + guess.unpaged.size() > 1 ? "s " : " ")
            .append(given(miss.otherFinder->entries(), guess));
    } else {
        note.append(quote(miss.typed)).append(" is ").append(withArticle(other));
    }
    return note.append(", not ")
        .append(withArticle(finder.word))
        .append(": try thymewise ")
        .append(other)
        .append(" ")
        .append(toTry(miss, quote));
}

std::string missNote(const Finder& finder, const std::vector<NamedEntry>& entries,
                     const QueryAnswer::Miss& miss, const Quoting& quote) {
    using Kind = QueryAnswer::MissKind;
    const std::string kind(finder.word);
    switch (miss.kind) {
        case Kind::Range:
            return "no " + kind + " is numbered " + quote(miss.typed) + range(finder, entries);
        case Kind::Fraction:
            return quote(miss.typed) + " is not a whole number" + range(finder, entries);
        case Kind::NoWord: return quote(miss.typed) + " holds no word or number";
        case Kind::NoPage:
            return std::string(miss.noPage) + " has no page here" + nearest(entries, miss.nearest);
        case Kind::Name: break;
    }
    if (miss.otherFinder != nullptr) return otherFinderNote(finder, miss, quote);
    return "no " + kind + " is named " + quote(miss.typed) + nearest(entries, miss.nearest);
}

}  // namespace

std::string Quoting::operator()(std::string_view typed) const {
    return "\"" + safeText(typed, safeTextLength, utf8) + "\"";
}

std::vector<std::string> answerNotes(const Finder& finder, const QueryAnswer& answer,
                                     const Quoting& quote) {
    using Status = QueryAnswer::Status;
    if (answer.status == Status::Emergency)
        return {"this may be an emergency: call your local emergency number now"};
    if (answer.status == Status::Empty) return {};
    if (answer.status == Status::TooLong)
        return {"the query " + quote(answer.query) +
                " is too long: " + std::to_string(answer.length) + " characters, at most " +
                std::to_string(longestQuery)};
    const std::vector<NamedEntry> entries = finder.entries();
    std::vector<std::string> notes;
    for (const QueryAnswer::Guess& guess : answer.guesses)
        notes.push_back(guessNote(entries, guess, quote));
    for (const QueryAnswer::Miss& miss : answer.misses)
        notes.push_back(missNote(finder, entries, miss, quote));
    return notes;
}

std::string noPageHere(std::string_view name) { return std::string(name) + " has no page here."; }

std::string namedByText(const NamedBy& named) {
    if (named.finder == nullptr || named.pages.empty()) return {};
    return std::string(named.finder->mentionsLead) + [&] {
        const std::vector<NamedEntry> entries = named.finder->entries();
        std::string text;
        for (int number : named.pages)
            text += (text.empty() ? "" : ", ") + labelOf(entries, number) + " (" +
                    std::to_string(number) + ")";
        return text;
    }();
}

}  // namespace thymewise
