#include "lookup/CommandLine.h"

#include <algorithm>
#include <vector>

#include "console/display/SafeText.h"
#include "console/input/NumberReader.h"
#include "finders/Finders.h"
#include "kit/Names.h"
#include "kit/TextWrap.h"
#include "lookup/Answers.h"
#include "lookup/Matcher.h"
#include "thymewise/Notice.h"
#include "thymewise/Version.h"

namespace thymewise {

namespace {

constexpr std::string_view usageEnd =
    "\n"
    "QUERY is a number from the list or a name, in any case: the whole name, its\n"
    "start, its words in any order and in any of their forms, a name people use\n"
    "for it (\"stress\", \"migraine\", \"Zingiber officinale\"), with \"root\",\n"
    "\"leaves\" or \"tea\" if you like; several joined by \"and\" or commas, or\n"
    "numbers given apart. A name misspelt, or with a word more than it has, is\n"
    "shown with a note that it is a guess. Without QUERY, the numbered list. A\n"
    "query is at most 500 characters.\n";

// One line of the usage: the command as typed, then from column 38 what it does.
std::string usageLine(std::string_view lead, std::string_view command, std::string_view what) {
    std::string line = std::string(lead) + std::string(command);
    line.resize(std::max<std::size_t>(line.size() + 2, 37), ' ');
    return line + std::string(what) + "\n";
}

// The command words come from the finders; a bash completion reads them from here.
std::string usage() {
    std::string text = usageLine("Usage: ", "thymewise", "the full-screen herb reference");
    for (const Finder* finder : finders())
        text += usageLine("       ", "thymewise " + std::string(finder->word) + " [QUERY...]",
                          finder->summary);
    text += usageLine("       ", "thymewise WORD --names", "the names a WORD query may use");
    text += usageLine("       ", "thymewise -h | --help", "this help");
    text += usageLine("       ", "thymewise -V | --version", "the version");
    return text + std::string(usageEnd);
}

// A query longer than this many characters is refused: no name comes near it.
constexpr std::size_t longestQuery = 500;

// A finder as the look-up goes over it, its entries gathered once.
struct Search {
    const Finder& finder;
    std::vector<NamedEntry> entries;
};

// How the messages show what the user typed.
struct Shown {
    bool utf8;  // the terminal takes UTF-8: its printable characters are shown as themselves

    std::string operator()(std::string_view typed) const {
        std::string text = "\"";
        return text.append(safeText(typed, safeTextLength, utf8)).append("\"");
    }
    std::size_t length(std::string_view typed) const {
        return utf8 ? characterCount(typed) : typed.size();
    }
};

LookupResult wrongUsage(const std::string& problem) {
    return {"", "thymewise: " + problem + "\n" + usage(), 2};
}

LookupResult answered(std::string output, int width) {
    return {output + "\n" + wrapText(physicianNotice, width) + wrapText(safetyLine, width), "", 0};
}

std::string labels(const Search& search, const std::vector<int>& numbers) {
    std::string text;
    for (int number : numbers)
        text +=
            (text.empty() ? "" : ", ") + std::string(trimBlanks(search.entries[number - 1].label));
    return text;
}

LookupResult notFound(const Search& search, const Matches& matches, const Shown& shown) {
    const std::string kind(search.finder.word);
    const std::string range =
        "the " + kind + "s are numbered 1 to " + std::to_string(search.entries.back().number);
    std::string message = "thymewise: ";
    if (matches.miss == Miss::Range)
        message += "no " + kind + " is numbered " + shown(matches.missed) + "; " + range;
    else if (matches.miss == Miss::Fraction)
        message += shown(matches.missed) + " is not a whole number; " + range;
    else if (matches.miss == Miss::NoWord)
        message += shown(matches.missed) + " holds no word or number";
    else
        message += "no " + kind + " is named " + shown(matches.missed);
    for (std::size_t i = 0; i < matches.nearest.size(); ++i)
        message.append(i == 0 ? "; nearest: " : ", ").append(matches.nearest[i]);
    return {"", message + "\n", 1};
}

// The line that says what a guess took a part for, and which of its words it left out.
std::string guessLine(const Search& search, const Guess& guess, const Shown& shown) {
    std::string line = "thymewise: no " + std::string(search.finder.word) + " is named " +
                       shown(guess.typed) + "; showing " + labels(search, guess.numbers);
    if (!guess.leftOut.empty()) line += ", leaving out " + shown(guess.leftOut);
    return line + "\n";
}

// True when the argument is a number, which is a query of its own, even with a sign ("-1").
bool isNumber(std::string_view arg) {
    return readNumber(arg).status != NumberStatus::RedoFromStart &&
           std::any_of(arg.begin(), arg.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// The arguments as one text, a blank between them, or a comma beside an argument that is a
// number: "1" "2" are pages 1 and 2, not 12, and "acne" "5" are Acne and page 5.
std::string joined(std::span<const std::string_view> words, bool numbersApart) {
    std::string query;
    for (std::size_t i = 0; i < words.size(); ++i) {
        if (i > 0)
            query += numbersApart && (isNumber(words[i - 1]) || isNumber(words[i])) ? ", " : " ";
        query += words[i];
    }
    return query;
}

LookupResult lookUp(const Search& search, std::span<const std::string_view> words,
                    const LookupOutput& out) {
    if (words.empty()) return answered(listAnswer(search.finder), out.width);
    const Shown shown{out.utf8};
    const std::string typed = joined(words, false);
    if (shown.length(typed) > longestQuery) {
        return {"",
                "thymewise: the query " + shown(typed) +
                    " is too long: " + std::to_string(shown.length(typed)) +
                    " characters, at most " + std::to_string(longestQuery) + "\n",
                2};
    }
    if (trimBlanks(typed).empty()) return wrongUsage("the query is empty");
    const std::string query = joined(words, true);
    const Matches matches = matchQuery(query, search.entries, search.finder.otherNames);
    if (matches.miss != Miss::None) return notFound(search, matches, shown);
    const AnswerStyle style{out.width};
    std::string output;
    for (int number : matches.numbers)
        output.append(output.empty() ? "" : "\n").append(search.finder.answer(number, style));
    LookupResult result = answered(output, out.width);
    for (const Guess& guess : matches.guesses) result.errors += guessLine(search, guess, shown);
    return result;
}

// "ailment or herb": the words a command may begin with.
std::string commandWords() {
    const std::span<const Finder* const> all = finders();
    std::string text;
    for (std::size_t i = 0; i < all.size(); ++i) {
        if (i > 0) text += i + 1 == all.size() ? " or " : ", ";
        text += all[i]->word;
    }
    return text;
}

bool isOption(std::string_view arg) {
    return arg.size() > 1 && arg.front() == '-' && !isNumber(arg);
}

}  // namespace

LookupResult runCommandLine(std::span<const std::string_view> args, const LookupOutput& out) {
    const Shown shown{out.utf8};
    std::vector<std::string_view> words;
    bool optionsEnded = false;
    bool namesAsked = false;
    for (std::string_view arg : args) {
        if (optionsEnded || !isOption(arg)) {
            words.push_back(arg);
        } else if (arg == "--") {
            optionsEnded = true;
        } else if (arg == "-h" || arg == "--help") {
            return {usage(), "", 0};
        } else if (arg == "--names") {
            namesAsked = true;
        } else if (arg == "-V" || arg == "--version") {
            return {"thymewise " + std::string(version) + "\n", "", 0};
        } else {
            return wrongUsage("unknown option " + shown(arg));
        }
    }
    if (words.empty()) return wrongUsage(commandWords() + " is missing");
    const std::span<const std::string_view> query = std::span(words).subspan(1);
    for (const Finder* finder : finders())
        if (words.front() == finder->word)
            return namesAsked ? LookupResult{namesAnswer(*finder), "", 0}
                              : lookUp({*finder, finder->entries()}, query, out);
    return wrongUsage("unknown command " + shown(words.front()));
}

}  // namespace thymewise
