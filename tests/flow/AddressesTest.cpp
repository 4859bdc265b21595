#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "finders/Finders.h"
#include "flow/Addresses.h"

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
        {{ScreenId::AilmentList}, {"menu", "ailments"}},
        {{ScreenId::AilmentList, 18}, {"menu", "ailments", "ailment/18"}},
        {{ScreenId::HerbList}, {"menu", "herbs"}},
        {{ScreenId::HerbList, 35}, {"menu", "herbs", "herb/35"}},
        {{ScreenId::Search, 0, "hay fever"}, {"menu", "search/hay fever"}},
    };
    for (const auto& [place, trail] : cases) EXPECT_EQ(addressTrail(place), trail);
}

TEST(Addresses, EveryEntrysPageIsFoundAgainByItsAddress) {
    for (const Finder* finder : finders()) {
        for (const NamedEntry& entry : finder->entries()) {
            const Place page{finder->listScreen, entry.number};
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
        {"herbs", Place{ScreenId::HerbList}},
        {"ailment/69", Place{ScreenId::AilmentList, 69}},
        {"herb/1", Place{ScreenId::HerbList, 1}},
        {"herb/68", Place{ScreenId::HerbList}},
        {"ailment/0", Place{ScreenId::AilmentList}},
        {"ailment/6x", Place{ScreenId::AilmentList}},
        {"ailment/+6", Place{ScreenId::AilmentList}},
        {"herb/", Place{ScreenId::HerbList}},
        {"", std::nullopt},
        {"Menu", std::nullopt},
        {"herbs/3", std::nullopt},
        {"about", std::nullopt},
        {"herb", std::nullopt},
        {"search/hay fever", Place{ScreenId::Search, 0, "hay fever"}},
        {"search/ailment/6", Place{ScreenId::Search, 0, "ailment/6"}},
        {"search/", Place{ScreenId::Search}},
        {"search", std::nullopt},
    };
    for (const auto& [address, place] : cases) EXPECT_EQ(placeAt(address), place) << address;
}

}  // namespace
}  // namespace thymewise
