#include "lookup/CommandLine.h"

#include <algorithm>
#include <vector>

#include "finders/Finders.h"
#include "lookup/Answers.h"
#include "lookup/Messages.h"
#include "lookup/Query.h"
#include "lookup/QueryWords.h"
#include "lookup/WordForms.h"
#include "text/Ascii.h"
#include "text/Names.h"
#include "text/NumberReader.h"
#include "text/TextWrap.h"
#include "thymewise/Notice.h"
#include "thymewise/Version.h"

namespace thymewise {

namespace {

constexpr std::string_view usageEnd =
    "\n"
    "QUERY is a number from the list or a name, in any case: the whole name, its\n"
    "words in any order and in any of their forms, a name people use for it\n"
    "(\"stress\", \"migraine\", \"Zingiber officinale\"), as people ask it (\"what helps\n"
    "with a headache\"), with \"root\", \"leaves\" or \"tea\" if you like; several joined\n"
    "by \"and\" or commas, or numbers given apart. A name misspelt, begun, or with a\n"
    "word more that says how or when, comes after a note that it is a guess; an\n"
    "emergency gets only the call for help. Without QUERY, the numbered list. A\n"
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

LookupResult wrongUsage(const std::string& problem) {
    return {"", "thymewise: " + problem + "\n" + usage(), 2};
}

LookupResult answered(std::string output, int width) {
    return {output + "\n" + wrapText(physicianNotice, width) + wrapText(safetyLine, width), "", 0};
}

// True when the argument is a number, which is a query of its own, even with a sign ("-1").
bool isNumber(std::string_view arg) {
    return readNumber(arg).status != NumberStatus::RedoFromStart &&
           std::any_of(arg.begin(), arg.end(), isAsciiDigit<char>);
}

// True when the argument is a word a number beside it measures ("type" 2, 24 "hours").
bool isUnit(std::string_view arg) {
    const std::string word = foldName(arg);
    return matching::isUnitWord(word, wordStem(word));
}

// The arguments as one text, a blank between them, or a comma beside an argument that is a
// number: "1" "2" are pages 1 and 2, not 12, and "acne" "5" are Acne and page 5; but "type"
// "2" "diabetes" is one name.
std::string joined(std::span<const std::string_view> words) {
    // A number on its own: not beside a word that it measures.
    const auto alone = [&](std::size_t i) {
        return isNumber(words[i]) && !(i > 0 && isUnit(words[i - 1])) &&
               !(i + 1 < words.size() && isUnit(words[i + 1]));
    };
    std::string query;
    for (std::size_t i = 0; i < words.size(); ++i) {
        if (i > 0) query += alone(i - 1) || alone(i) ? ", " : " ";
        query += words[i];
    }
    return query;
}

// An entry's answer, then the pages that name it.
std::string entryAnswer(const Finder& finder, const QueryAnswer::Entry& entry, int width) {
    return finder.answer(entry.number, {width}) + wrapText(namedByText(entry.namedBy), width);
}

// A thing without a page: that it has none, its caution and the pages that name it.
std::string unpagedAnswer(const QueryAnswer::Unpaged& thing, int width) {
    return wrapText(noPageHere(thing.name), width) + wrapText(thing.caution, width) +
           wrapText(namedByText(thing.namedBy), width);
}

LookupResult lookUp(const Finder& finder, std::span<const std::string_view> words,
                    const LookupOutput& out) {
    if (words.empty()) return answered(listAnswer(finder), out.width);
    const QueryAnswer answer = answerQuery(finder, joined(words));
    if (answer.status == QueryAnswer::Status::Empty) return wrongUsage("the query is empty");
    std::string notes;
    for (const std::string& note : answerNotes(finder, answer, Quoting{out.utf8}))
        notes += "thymewise: " + note + "\n";
    if (answer.entries.empty() && answer.unpaged.empty()) return {"", notes, answer.exitStatus()};
    std::string output;
    for (const QueryAnswer::Entry& entry : answer.entries)
        output.append(output.empty() ? "" : "\n").append(entryAnswer(finder, entry, out.width));
    for (const QueryAnswer::Unpaged& thing : answer.unpaged)
        output.append(output.empty() ? "" : "\n").append(unpagedAnswer(thing, out.width));
    LookupResult result = answered(output, out.width);
    result.errors = notes;
    result.status = answer.exitStatus();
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
    const Quoting shown{out.utf8};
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
                              : lookUp(*finder, query, out);
    return wrongUsage("unknown command " + shown(words.front()));
}

}  // namespace thymewise
