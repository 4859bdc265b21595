#pragma once

#include <compare>
#include <cstddef>
#include <vector>

#include "lookup/MatchNames.h"

namespace thymewise::matching {

// How well a name answers a part of a query: one comparison, its parts in order, the first
// deciding first. Every name is ranked by it, an entry's, one without a page and an emergency
// alike; the best one decides, and so do all as good as it.
struct RankKey {
    // The part's words that the name leaves unaccounted for and that no guess may leave out:
    // a name answers only when it leaves none ("food poisoning" is not "poisoning").
    int unknown = 0;
    // How far the words it matched are from the name's: the start of a word 1, a slip of the
    // typing or a word that sounds alike its letters apart ("clover" is Red Clover, not clove).
    int misspelt = 0;
    // The name has words the part does not give ("cold" is Colds before cold sore).
    bool partial = false;
    // The part's words beyond the name that a guess may leave out: how bad, when, for whom
    // ("bad breath" has no page: it is not breathing, leaving out "bad").
    int leftOut = 0;
    // The name's words matched in another form than written ("bayberry" has no page: it is
    // not the bay's berry).
    int forms = 0;

    auto operator<=>(const RankKey&) const = default;
};

// A name as it answers a part of a query.
struct Ranked {
    const Name* name;
    RankKey key;
    WordFlags used;         // for each word of the part: the name accounts for it
    WordFlags leftOut;      // for each word of the part: a guess leaves it out
    std::size_t first = 0;  // the first word of the part it accounts for
    // Given in part, it lacks only words for what is felt, and has a word that names a thing
    // ("scratchy throat" is Sore Throat's): a guess may leave words out beside it.
    bool lacksOnlyFelt = false;
};

// The part's words as the ranking compares them, and what each is when a name leaves it out.
struct PartWords {
    struct Role {
        bool known = false;  // isKnownWord
        bool free = false;   // of asking, a tying word or a part of a plant: left out freely
        // Says how, when, for whom or which kind, or is an adjective before another word
        // ("bronchial" asthma): a guess may leave it out.
        bool leftOut = false;
        // A part of the body: so may a guess beside a pain, or where it says where the name
        // is: before it ("head" cold), after a word tying it on ("on my face"), or after the
        // name's own adjective ("arthritic knees").
        bool place = false;
        bool tied = false;  // after a tying word, the words of asking aside ("on my")
    };
    std::vector<Word> words;
    std::vector<Role> roles;  // of each word
    std::vector<Word> pairs;  // each word run together with the next ("heart burn")
    // The words compared: each text once, its first place (a word said again matches alike).
    std::vector<std::size_t> distinct, distinctPairs;
    // The words a name needs run together ("golden sael"); empty where one is a number.
    std::string squeezed;
};

PartWords partWords(std::vector<Word> words);

// The names that have a word of the part at least, best first, those as good in the order
// their words come in the part.
std::vector<Ranked> rankNames(const PartWords& part, const std::vector<Name>& names);

}  // namespace thymewise::matching
