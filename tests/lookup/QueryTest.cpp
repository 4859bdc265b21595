#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ailments/AilmentFinder.h"
#include "herbs/HerbFinder.h"
#include "lookup/FoldText.h"
#include "lookup/Messages.h"
#include "lookup/Query.h"

namespace thymewise {
namespace {

using Status = QueryAnswer::Status;
using MissKind = QueryAnswer::MissKind;

std::vector<int> numbers(const QueryAnswer& answer) {
    std::vector<int> found;
    for (const QueryAnswer::Entry& entry : answer.entries) found.push_back(entry.number);
    return found;
}

// The value a page is given, before any message is made of it.
TEST(Query, AnswersWithPlainValues) {
    const QueryAnswer guess = answerQuery(ailmentFinder, "a dry cough");
    EXPECT_EQ(guess.status, Status::Answered);
    EXPECT_EQ(guess.exitStatus(), 0);
    EXPECT_EQ(numbers(guess), std::vector<int>{18});
    ASSERT_EQ(guess.guesses.size(), 1u);
    EXPECT_EQ(guess.guesses[0].typed, "a dry cough");
    EXPECT_EQ(guess.guesses[0].takenFor, "Coughs");
    EXPECT_EQ(guess.guesses[0].leftOut, std::vector<std::string>{"dry"});

    const QueryAnswer partly = answerQuery(ailmentFinder, "fever and hay fever");
    EXPECT_EQ(partly.status, Status::Partly);
    EXPECT_EQ(partly.exitStatus(), 1);
    EXPECT_EQ(numbers(partly), std::vector<int>{30});
    ASSERT_EQ(partly.misses.size(), 1u);
    EXPECT_EQ(partly.misses[0].kind, MissKind::NoPage);
    EXPECT_EQ(partly.misses[0].noPage, "hay fever");
    EXPECT_EQ(partly.misses[0].nearest, (std::vector<int>{50, 62}));

    const QueryAnswer other = answerQuery(herbFinder, "stress");
    EXPECT_EQ(other.status, Status::NotFound);
    ASSERT_EQ(other.misses.size(), 1u);
    EXPECT_EQ(other.misses[0].otherFinder, &ailmentFinder);

    const QueryAnswer misspelt = answerQuery(ailmentFinder, "kamomile");
    ASSERT_EQ(misspelt.misses.size(), 1u);
    EXPECT_EQ(misspelt.misses[0].otherFinder, &herbFinder);
    ASSERT_TRUE(misspelt.misses[0].otherGuess.has_value());
    EXPECT_EQ(misspelt.misses[0].otherGuess->numbers, std::vector<int>{56});
    EXPECT_FALSE(other.misses[0].otherGuess.has_value());

    const QueryAnswer unpaged = answerQuery(herbFinder, "chapparal");
    ASSERT_EQ(unpaged.unpaged.size(), 1u);
    EXPECT_EQ(unpaged.unpaged[0].name, "Chaparral");
    EXPECT_TRUE(unpaged.unpaged[0].caution.starts_with("Caution: chaparral"))
        << unpaged.unpaged[0].caution;
    EXPECT_EQ(unpaged.unpaged[0].namedBy.finder, &ailmentFinder);
    EXPECT_EQ(unpaged.unpaged[0].namedBy.pages, (std::vector<int>{1, 6, 9, 10, 19, 45}));

    const QueryAnswer chamomile = answerQuery(herbFinder, "chamomile");
    ASSERT_EQ(chamomile.entries.size(), 1u);
    EXPECT_EQ(chamomile.entries[0].namedBy.pages,
              (std::vector<int>{7, 8, 19, 35, 43, 44, 52, 64, 66}));

    EXPECT_EQ(answerQuery(ailmentFinder, "chest pains").status, Status::Emergency);
    EXPECT_EQ(answerQuery(ailmentFinder, "chest pains").exitStatus(), 1);
    EXPECT_EQ(answerQuery(herbFinder, "  ").status, Status::Empty);
    EXPECT_EQ(answerQuery(herbFinder, std::string(501, 'x')).status, Status::TooLong);
    EXPECT_EQ(answerQuery(herbFinder, std::string(501, 'x')).exitStatus(), 2);
}

// The notes are made in one place, for the shell and for a page alike.
TEST(Query, NotesSayWhatWasGuessedAndWhatWasNotFound) {
    const Quoting quote{true};
    const auto notes = [&](const Finder& finder, std::string_view query) {
        return answerNotes(finder, answerQuery(finder, query), quote);
    };
    EXPECT_EQ(notes(ailmentFinder, "coughs at night"),
              std::vector<std::string>{
                  "guessing that \"coughs at night\" means Coughs, leaving out \"at night\""});
    EXPECT_EQ(notes(ailmentFinder, "migrane and 99"),
              (std::vector<std::string>{
                  "guessing that \"migrane\" means migraine: Headache",
                  "no ailment is numbered \"99\"; the ailments are numbered 1 to 69"}));
    EXPECT_EQ(
        notes(ailmentFinder, "heart attack"),
        std::vector<std::string>{"this may be an emergency: call your local emergency number now"});
    EXPECT_EQ(notes(ailmentFinder, "headache"), std::vector<std::string>{});
}

// A herb's every name that the remedies write, as they write it, finds that herb: its page, or
// what it is and the remedies that name it.
TEST(Query, EveryHerbTheRemediesNameIsAnswered) {
    for (const Mention& mention : ailmentFinder.mentions()) {
        if (mention.written == "Root") continue;  // of "Barberry Bark or Root"
        SCOPED_TRACE(mention.written);
        const QueryAnswer answer = answerQuery(herbFinder, mention.written);
        EXPECT_EQ(answer.status, Status::Answered);
        if (mention.number != 0) {
            EXPECT_EQ(numbers(answer), std::vector<int>{mention.number});
            continue;
        }
        ASSERT_EQ(answer.unpaged.size(), 1u);
        EXPECT_EQ(answer.unpaged[0].name, mention.name);
        EXPECT_EQ(answer.unpaged[0].caution, mention.caution);
        const std::vector<int>& pages = answer.unpaged[0].namedBy.pages;
        EXPECT_NE(std::find(pages.begin(), pages.end(), mention.namedBy), pages.end());
    }
}

// Letters beyond ASCII fold to plain ones, and a part of the folded text is shown as typed.
TEST(FoldText, FoldsLettersAndKeepsWhereEachCameFrom) {
    struct Case {
        std::string_view typed, folded, part, partAsTyped;
    };
    for (const Case& c : {
             Case{"\xc3\xa9t\xc3\xa9", "ete", "ete", "\xc3\xa9t\xc3\xa9"},
             Case{"diarrh\xc5\x93"
                  "a",
                  "diarrhoea", "oea",
                  "\xc5\x93"
                  "a"},
             Case{"\xef\xbc\xa8\xef\xbd\x89!", "Hi!", "i", "\xef\xbd\x89"},
             Case{"\xef\xac\x82u", "flu", "lu", "\xef\xac\x82u"},
             Case{"stra\xc3\x9f"
                  "e",
                  "strasse", "ss", "\xc3\x9f"},
             Case{"can\xe2\x80\x99t", "can't", "'t", "\xe2\x80\x99t"},
             Case{"e\xcc\x81t\xc3\xa9", "ete", "te", "t\xc3\xa9"},
             Case{"\xe6\x97\xa5", "\xe6\x97\xa5", "\xe6\x97\xa5", "\xe6\x97\xa5"},
             Case{"x\xff", "x\xff", "\xff", "\xff"},
         }) {
        const FoldedText folded = foldText(c.typed);
        EXPECT_EQ(folded.text, c.folded) << c.typed;
        const std::size_t at = folded.text.find(c.part);
        ASSERT_NE(at, std::string::npos) << c.typed;
        EXPECT_EQ(folded.typedOf(std::string_view(folded.text).substr(at, c.part.size())),
                  c.partAsTyped)
            << c.typed;
    }
}

}  // namespace
}  // namespace thymewise
