#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "ailments/AilmentFinder.h"
#include "finders/Finders.h"
#include "flow/Addresses.h"
#include "herbs/HerbFinder.h"

namespace thymewise {
namespace {

using Trail = std::vector<std::string>;

TEST(Addresses, EachScreenAUserMayWantAgainHasOneUnderThoseAboveIt) {
    const struct {
        Place place;
        Trail trail;
    } cases[] = {
        {{ScreenId::Title}, {}},
        {{ScreenId::Notice}, {}},
        {{ScreenId::MainMenu}, {"menu"}},
        {Place::listOf(ailmentFinder), {"menu", "ailments"}},
        {Place::pageOf(ailmentFinder, 18), {"menu", "ailments", "ailment/18"}},
        {Place::listOf(herbFinder), {"menu", "herbs"}},
        {Place::pageOf(herbFinder, 35), {"menu", "herbs", "herb/35"}},
        {Place::searchFor("hay fever"), {"menu", "search/hay fever"}},
    };
    for (const auto& [place, trail] : cases) EXPECT_EQ(addressTrail(place), trail);
}

TEST(Addresses, EveryEntrysPageIsFoundAgainByItsAddress) {
    for (const Finder* finder : finders()) {
        for (const NamedEntry& entry : finder->entries()) {
            const Place page = Place::pageOf(*finder, entry.number);
            EXPECT_EQ(placeAt(addressTrail(page).back()), page) << addressTrail(page).back();
        }
    }
}

// An address is read as written; a finder's word with a number that is none of its entries
// (the exit number among them) names the list; anything else names nothing.
TEST(Addresses, WhatAnAddressNames) {
    const struct {
        const char* address;
        std::optional<Place> place;
    } cases[] = {
        {"menu", Place{ScreenId::MainMenu}},
        {"herbs", Place::listOf(herbFinder)},
        {"ailment/69", Place::pageOf(ailmentFinder, 69)},
        {"herb/1", Place::pageOf(herbFinder, 1)},
        {"herb/68", Place::listOf(herbFinder)},
        {"ailment/0", Place::listOf(ailmentFinder)},
        {"ailment/6x", Place::listOf(ailmentFinder)},
        {"ailment/+6", Place::listOf(ailmentFinder)},
        {"herb/", Place::listOf(herbFinder)},
        {"", std::nullopt},
        {"Menu", std::nullopt},
        {"herbs/3", std::nullopt},
        {"about", std::nullopt},
        {"herb", std::nullopt},
        {"search/hay fever", Place::searchFor("hay fever")},
        {"search/ailment/6", Place::searchFor("ailment/6")},
        {"search/", Place::searchFor("")},
        {"search", std::nullopt},
    };
    for (const auto& [address, place] : cases) EXPECT_EQ(placeAt(address), place) << address;
}

}  // namespace
}  // namespace thymewise
