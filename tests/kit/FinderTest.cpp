#include "kit/Finder.h"

namespace thymewise {
namespace {

// The other-names tables are checked when the program is built: a number that is no entry of
// the list, or another name that stands for none, fails the build.
constexpr OtherName rightNames[] = {{"stress", {2, 0}}, {"tired", {1, 3}}};
constexpr OtherName pastTheList[] = {{"zits", {4, 0}}};
constexpr OtherName forNone[] = {{"zits", {0, 0}}};
constexpr OtherName negative[] = {{"zits", {1, -1}}};
constexpr NoPageName rightNoPage[] = {{"hay fever", {3, 0}}, {"cancer", {0, 0}}};
constexpr NoPageName noPagePastTheList[] = {{"hay fever", {0, 4}}};

static_assert(namesEntries(rightNames, 3));
static_assert(!namesEntries(pastTheList, 3));
static_assert(!namesEntries(forNone, 3));
static_assert(!namesEntries(negative, 3));
static_assert(namesEntries(rightNoPage, 3));
static_assert(!namesEntries(noPagePastTheList, 3));

}  // namespace
}  // namespace thymewise
