#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "herbs/HerbCautions.h"
#include "text/Ascii.h"

// README and the manual page list the herbs that carry a caution, by the harm they do: each
// item a harm, a colon, and the herbs, by the names their cautions begin with. The lists are
// the cautions table's, written out: every row named once, and nothing else.
namespace thymewise {
namespace {

std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    EXPECT_TRUE(in) << "cannot read " << path;
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::string lower(std::string text) {
    std::ranges::transform(text, text.begin(), asciiLower<char>);
    return text;
}

std::vector<std::string> lines(const std::string& text) {
    std::vector<std::string> result;
    std::size_t start = 0;
    for (std::size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
        result.push_back(text.substr(start, end - start));
    return result;
}

// The lines of a document from the one that begins with `first` to the one before `last`.
std::vector<std::string> between(const std::string& text, std::string_view first,
                                 std::string_view last) {
    const std::vector<std::string> all = lines(text);
    auto begin = std::ranges::find_if(all, [&](const std::string& l) { return l == first; });
    auto end = std::find_if(begin, all.end(), [&](const std::string& l) { return l == last; });
    EXPECT_NE(end, all.end()) << "no \"" << first << "\" followed by \"" << last << "\"";
    return {begin, end};
}

// README's list: each item a line beginning "- ", its continuations indented.
std::vector<std::string> readmeItems(const std::string& readme) {
    std::vector<std::string> items;
    for (const std::string& line : between(readme, "## About the remedies", "In plain words:")) {
        if (line.starts_with("- "))
            items.push_back(line.substr(2));
        else if (line.starts_with("  ") && !items.empty())
            items.back() += " " + line.substr(2);
    }
    return items;
}

// The manual page's list: each item the text lines after a ".IP \(bu" request, the roff
// escapes of its names undone.
std::vector<std::string> manualItems(const std::string& page) {
    std::vector<std::string> items;
    bool inItem = false;
    for (std::string line : between(page, ".SH \"ABOUT THE REMEDIES\"", "In plain words:")) {
        if (line.starts_with(".")) {
            inItem = line.starts_with(".IP \\(bu");
            if (inItem) items.emplace_back();
            continue;
        }
        if (!inItem) continue;
        for (std::size_t at; (at = line.find("\\~")) != std::string::npos;)
            line.replace(at, 2, " ");
        items.back() += (items.back().empty() ? "" : " ") + line;
    }
    return items;
}

// The herbs an item names: after its last ": ", split at commas and "and", without the full
// stop that ends it.
std::vector<std::string> namesOf(const std::vector<std::string>& items) {
    std::vector<std::string> names;
    for (const std::string& item : items) {
        const std::size_t colon = item.rfind(": ");
        EXPECT_NE(colon, std::string::npos) << item;
        std::string list = item.substr(colon + 2);
        EXPECT_TRUE(list.ends_with(".")) << item;
        list.pop_back();
        for (std::size_t at; (at = list.find(" and ")) != std::string::npos;)
            list.replace(at, 5, ", ");
        std::size_t start = 0;
        for (std::size_t end = 0; end != std::string::npos; start = end + 2) {
            end = list.find(", ", start);
            names.push_back(lower(list.substr(start, end - start)));
        }
    }
    return names;
}

// Whether the caution is the named herb's: it begins with the name, whole, or with "products
// sold as" and the name ("Caution: aloe's leaf sap", "Caution: products sold as skullcap").
bool cautionOf(std::string_view caution, const std::string& name) {
    const std::string text = lower(std::string(caution));
    for (std::string lead : {"caution: ", "caution: products sold as "}) {
        lead += name;
        if (text.starts_with(lead) &&
            (text.size() == lead.size() ||
             !isAsciiLower(text[lead.size()])))  // the text is in small letters
            return true;
    }
    return false;
}

TEST(CautionedHerbs, ReadmeAndTheManualPageListEveryRowOfTheCautionsTableOnce) {
    struct Document {
        std::string path;
        std::vector<std::string> names;
    };
    const std::string readme = THYMEWISE_README, manual = THYMEWISE_MANPAGE_SOURCE;
    for (const Document& document : {
             Document{readme, namesOf(readmeItems(readFile(readme)))},
             Document{manual, namesOf(manualItems(readFile(manual)))},
         }) {
        SCOPED_TRACE(document.path);
        for (const HerbCaution& caution : herbCautions)
            EXPECT_EQ(std::ranges::count_if(
                          document.names,
                          [&](const std::string& name) { return cautionOf(caution.text, name); }),
                      1)
                << "not named once: " << caution.text;
        for (const std::string& name : document.names)
            EXPECT_EQ(std::ranges::count_if(herbCautions,
                                            [&](const HerbCaution& caution) {
                                                return cautionOf(caution.text, name);
                                            }),
                      1)
                << "no caution of its own: " << name;
    }
}

}  // namespace
}  // namespace thymewise
