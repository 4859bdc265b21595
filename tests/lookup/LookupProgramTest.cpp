#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "ailments/AilmentTable.h"
#include "herbs/HerbTable.h"
#include "lookup/Answers.h"
#include "lookup/Names.h"
#include "tests/lookup/ProgramRun.h"

namespace thymewise::testing {
namespace {

const std::string program = THYMEWISE_PROGRAM;
const std::string physicianLine = std::string(physicianNotice) + "\n";

// The same answers whatever TERM says, in a pipe with nothing to read.
const std::vector<std::string> terminalTypes = {"TERM=dumb", "TERM=xterm-256color"};

ProgramRun lookUp(std::vector<std::string> args, const std::string& term = "TERM=dumb") {
    args.insert(args.begin(), program);
    return runProgram(args, {.env = {term}});
}

std::vector<std::string> split(const std::string& text, const std::string& separator) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (auto at = text.find(separator); at != std::string::npos;
         at = text.find(separator, start)) {
        parts.push_back(text.substr(start, at - start));
        start = at + separator.size();
    }
    parts.push_back(text.substr(start));
    return parts;
}

std::string joined(const std::vector<std::string>& args) {
    std::string text;
    for (const std::string& arg : args) text += "[" + arg + "]";
    return text;
}

// The first line of each answer, the answers a blank line apart and the notice after them.
std::vector<std::string> answerHeadings(const std::string& output) {
    std::vector<std::string> blocks = split(output, "\n\n");
    EXPECT_EQ(blocks.back(), physicianLine);
    blocks.pop_back();
    std::vector<std::string> headings;
    for (const std::string& block : blocks) headings.push_back(block.substr(0, block.find('\n')));
    return headings;
}

struct Query {
    std::vector<std::string> args;
    std::vector<std::string> headings;  // the answers' first lines, when something matches
    std::string error;                  // the line on standard error, when nothing does
};

const std::vector<Query> queries = {
    // numbers
    {{"ailment", "6"}, {"ARTHRITIS:"}, ""},
    {{"ailment", "69"}, {"VOICE:"}, ""},
    {{"herb", "42"}, {"ELECAMPANE"}, ""},
    {{"herb", "067"}, {"SLIPPERY ELM"}, ""},
    {{"ailment", "70"}, {}, "thymewise: no ailment matches \"70\""},
    {{"herb", "0"}, {}, "thymewise: no herb matches \"0\""},
    {{"herb", "123456"}, {}, "thymewise: no herb matches \"123456\""},
    // exact names, list label or heading, in any case; exact beats a longer name
    {{"ailment", "arthritis"}, {"ARTHRITIS:"}, ""},
    {{"ailment", "PAIN"}, {"PAIN:"}, ""},
    {{"ailment", "high", "blood", "pressure"}, {"HIGH BLOOD PRESSURE:"}, ""},
    {{"ailment", "h/blood press"}, {"HIGH BLOOD PRESSURE:"}, ""},
    {{"ailment", "After Pain (Childbirth)"}, {"AFTER PAIN (Childbirth):"}, ""},
    {{"herb", "mint"}, {"MINT"}, ""},
    {{"herb", "  Lavender  "}, {"LAVENDER"}, ""},
    // the start of a name, or a whole word of it
    {{"ailment", "arth"}, {"ARTHRITIS:"}, ""},
    {{"herb", "bas"}, {"BASIL", "BASSWOOD"}, ""},
    {{"ailment", "cramps"}, {"CRAMPS (Leg):", "CRAMPS (Stomach):"}, ""},
    {{"ailment", "blood"}, {"BLOOD PURIFIER:", "HIGH BLOOD PRESSURE:", "LOW BLOOD PRESSURE:"}, ""},
    {{"ailment", "sick"}, {"NAUSEA (Morning Sickness):"}, ""},
    {{"ailment", "leg"}, {"CRAMPS (Leg):"}, ""},
    {{"herb", "elm"}, {"SLIPPERY ELM"}, ""},
    {{"herb", "clover"}, {"RED CLOVER"}, ""},
    // the table's own misspellings, found under either spelling
    {{"ailment", "respirtory"}, {"RESPIRATORY:"}, ""},
    {{"ailment", "respiratory"}, {"RESPIRATORY:"}, ""},
    {{"ailment", "nasual", "passages"}, {"NASAL PASSAGES:"}, ""},
    {{"ailment", "nasal", "passages"}, {"NASAL PASSAGES:"}, ""},
    {{"ailment", "poltice"}, {"POLTICE:"}, ""},
    // the user's misspellings
    {{"herb", "chamomille"}, {"CHAMOMILE"}, ""},
    {{"herb", "echinacia"}, {"ECHINACEA"}, ""},
    {{"herb", "golden", "seal"}, {"GOLDENSEAL"}, ""},
    {{"ailment", "arthritus"}, {"ARTHRITIS:"}, ""},
    {{"ailment", "insomina"}, {"INSOMNIA:"}, ""},
    {{"ailment", "diarhea"}, {"DIARRHEA:"}, ""},
    {{"ailment", "blod", "presure"}, {"HIGH BLOOD PRESSURE:", "LOW BLOOD PRESSURE:"}, ""},
    {{"herb", "ginsong", "root"}, {"GINSENG"}, ""},
    // a herb named as a remedy names it, by the first words or the last
    {{"herb", "licorice", "root"}, {"LICORICE"}, ""},
    {{"herb", "Aloe", "Vera"}, {"ALOE"}, ""},
    {{"herb", "yellow", "dock"}, {"DOCK"}, ""},
    {{"herb", "golden", "seal", "root"}, {"GOLDENSEAL"}, ""},
    // nothing close enough: the nearest names, if any is near at all
    {{"herb", "daisy"}, {}, "thymewise: no herb matches \"daisy\"; nearest: Basil, Anise, Bay"},
    {{"ailment", "stomach", "ache"},
     {},
     "thymewise: no ailment matches \"stomach ache\"; nearest: Cramps (Stomach)"},
    {{"ailment", "tooth", "ache"}, {}, "thymewise: no ailment matches \"tooth ache\""},
    {{"herb", "xxx", "root"}, {}, "thymewise: no herb matches \"xxx root\""},
    {{"herb", "x\x1b[2J"}, {}, "thymewise: no herb matches \"x?[2J\""},
    {{"ailment", "xyzzy"}, {}, "thymewise: no ailment matches \"xyzzy\""},
    {{"herb", "--", "-x"}, {}, "thymewise: no herb matches \"-x\""},
};

TEST(Lookup, AnswersEachQueryWithTheEntriesItMeans) {
    for (const Query& query : queries) {
        for (const std::string& term : terminalTypes) {
            SCOPED_TRACE(joined(query.args) + " " + term);
            const ProgramRun run = lookUp(query.args, term);
            ASSERT_TRUE(run.exited);
            if (query.headings.empty()) {
                EXPECT_EQ(run.status, 1);
                EXPECT_EQ(run.output, "");
                EXPECT_EQ(run.errors, query.error + "\n");
            } else {
                EXPECT_EQ(run.status, 0);
                EXPECT_EQ(run.errors, "");
                EXPECT_EQ(answerHeadings(run.output), query.headings) << run.output;
            }
            EXPECT_EQ(run.output.find('\x1b'), std::string::npos);
        }
    }
}

TEST(Lookup, ARemedyShowsItsHerbsAsStoredAndTheHerbsThatHaveAPage) {
    struct Answer {
        std::string query;
        std::string text;
    };
    for (const Answer& answer : {
             Answer{"6",
                    "ARTHRITIS:\n"
                    "Chapparral, Yucca, Aloe Vera, Alfalfa, Black Cohosh, Valerian\n"
                    "Herb pages: Aloe (18), Alfalfa (1)\n"},
             Answer{"34", "HANGOVER:\nCapsicum, Wood Betony, Scullcap, Valerian Root.\n"},
             Answer{"48",
                    "LUNGS:\n"
                    "Foenugreek and Thyme, Chickweed, Comfrey with Fenugreek, Ginseng\n"
                    "Herb pages: Thyme (34), Chickweed (6), Comfrey (57), Ginseng (60)\n"},
         }) {
        const ProgramRun run = lookUp({"ailment", answer.query});
        EXPECT_EQ(run.status, 0);
        EXPECT_EQ(run.output, answer.text + "\n" + physicianLine);
    }
}

// Every herb's note comes as one paragraph, filled line by line up to 80 columns in a pipe.
TEST(Lookup, EveryHerbNoteIsOneParagraphSetTo80Columns) {
    for (const HerbEntry& herb : herbTable) {
        SCOPED_TRACE(herb.number);
        const ProgramRun run = lookUp({"herb", std::to_string(herb.number)});
        ASSERT_EQ(run.status, 0);
        std::vector<std::string> blocks = split(run.output, "\n\n");
        ASSERT_EQ(blocks.size(), 2u);
        std::vector<std::string> lines = split(blocks[0], "\n");
        EXPECT_EQ(lines.front(), herb.title);
        lines.erase(lines.begin());
        std::string paragraph, stored;
        for (std::size_t i = 0; i < lines.size(); ++i) {
            EXPECT_LE(lines[i].size(), 80u) << lines[i];
            EXPECT_FALSE(lines[i].starts_with(' ') || lines[i].ends_with(' ')) << lines[i];
            if (i + 1 < lines.size()) {
                const std::string nextWord = lines[i + 1].substr(0, lines[i + 1].find(' '));
                EXPECT_GT(lines[i].size() + 1 + nextWord.size(), 80u)
                    << "broken early: " << lines[i];
            }
            paragraph += (i == 0 ? "" : " ") + lines[i];
        }
        for (const NoteLine& line : herb.noteLines())
            stored.append(stored.empty() ? "" : " ").append(trimBlanks(line.text));
        EXPECT_EQ(paragraph, stored);
    }
}

TEST(Lookup, WithoutAQueryListsEveryEntryByNumber) {
    struct List {
        std::string word;
        std::vector<std::string> labels;
    };
    std::vector<std::string> ailments, herbs;
    for (const AilmentEntry& entry : ailmentTable) ailments.emplace_back(entry.listLabel);
    for (const HerbEntry& entry : herbTable) herbs.emplace_back(trimBlanks(entry.listLabel));
    for (const List& list : {List{"ailment", ailments}, List{"herb", herbs}}) {
        const ProgramRun run = lookUp({list.word});
        EXPECT_EQ(run.status, 0);
        std::vector<std::string> lines = split(run.output, "\n");
        ASSERT_EQ(lines.size(), list.labels.size() + 3) << run.output;
        for (std::size_t i = 0; i < list.labels.size(); ++i) {
            std::ostringstream expected;
            expected << (i < 9 ? " " : "") << i + 1 << ". " << list.labels[i];
            EXPECT_EQ(lines[i], expected.str());
        }
        EXPECT_EQ(lines[list.labels.size()], "");
        EXPECT_EQ(lines[list.labels.size() + 1] + "\n", physicianLine);
    }
    EXPECT_EQ(split(lookUp({"ailment"}).output, "\n")[5], " 6. Arthritis");
    EXPECT_EQ(split(lookUp({"herb"}).output, "\n")[56], "57. Comfrey");
}

TEST(Lookup, HelpAndVersionGoToStandardOutput) {
    const ProgramRun help = lookUp({"--help"});
    EXPECT_EQ(help.status, 0);
    EXPECT_TRUE(help.output.starts_with("Usage: thymewise ")) << help.output;
    for (const char* line : {"thymewise ailment [QUERY...]", "thymewise herb [QUERY...]"})
        EXPECT_NE(help.output.find(line), std::string::npos) << line;
    EXPECT_EQ(help.errors, "");
    for (const auto& args : std::vector<std::vector<std::string>>{{"-h"}, {"herb", "--help"}})
        EXPECT_EQ(lookUp(args).output, help.output) << joined(args);

    for (const char* option : {"--version", "-V"}) {
        const ProgramRun version = lookUp({option});
        EXPECT_EQ(version.status, 0);
        EXPECT_EQ(version.output, "thymewise " THYMEWISE_VERSION "\n");
        EXPECT_EQ(version.errors, "");
    }
}

TEST(Lookup, BadUsageShowsTheUsageOnStandardErrorWithStatus2) {
    const std::string usage = lookUp({"--help"}).output;
    struct Bad {
        std::vector<std::string> args;
        std::string problem;
    };
    for (const Bad& bad : {
             Bad{{"--bogus"}, "unknown option \"--bogus\""},
             Bad{{"herb", "-x"}, "unknown option \"-x\""},
             Bad{{"fish"}, "unknown command \"fish\""},
             Bad{{"Herb", "42"}, "unknown command \"Herb\""},
             Bad{{"--"}, "ailment or herb is missing"},
             Bad{{"ailment", ""}, "the query is empty"},
             Bad{{"herb", " ", " "}, "the query is empty"},
         }) {
        SCOPED_TRACE(joined(bad.args));
        const ProgramRun run = lookUp(bad.args);
        EXPECT_TRUE(run.exited);
        EXPECT_EQ(run.status, 2);
        EXPECT_EQ(run.output, "");
        EXPECT_EQ(run.errors, "thymewise: " + bad.problem + "\n" + usage);
    }
}

TEST(Lookup, AClosedPipeEndsQuietly) {
    for (const auto& args : std::vector<std::vector<std::string>>{
             {"ailment"}, {"herb"}, {"herb", "35"}, {"ailment", "blood"}, {"--help"}}) {
        SCOPED_TRACE(joined(args));
        std::vector<std::string> argv = args;
        argv.insert(argv.begin(), program);
        const ProgramRun run = runProgram(argv, {.env = {"TERM=dumb"}, .outputClosed = true});
        EXPECT_TRUE(run.exited) << "killed by a signal";
        EXPECT_EQ(run.status, 0);
        EXPECT_EQ(run.errors, "");
    }
}

}  // namespace
}  // namespace thymewise::testing
