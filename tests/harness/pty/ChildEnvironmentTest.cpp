#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "harness/pty/ChildEnvironment.h"

namespace thymewise::pty {
namespace {

// Sets a variable of this process for one case and puts back what was there.
class CallerVariable {
public:
    CallerVariable(const std::string& name, const std::string& value) : name_(name) {
        if (const char* old = getenv(name.c_str())) old_ = old;
        setenv(name.c_str(), value.c_str(), 1);
    }
    ~CallerVariable() {
        if (old_) {
            setenv(name_.c_str(), old_->c_str(), 1);
        } else {
            unsetenv(name_.c_str());
        }
    }
    CallerVariable(const CallerVariable&) = delete;
    CallerVariable& operator=(const CallerVariable&) = delete;

private:
    std::string name_;
    std::optional<std::string> old_;
};

std::optional<std::string> valueIn(const std::vector<std::string>& env, const std::string& name) {
    const auto found = std::find_if(env.begin(), env.end(), [&](const std::string& entry) {
        return entry.starts_with(name + "=");
    });
    if (found == env.end()) return std::nullopt;
    return found->substr(name.size() + 1);
}

TEST(ChildEnvironment, TheCallersLocaleAndWindowSizeNeverReachTheChild) {
    struct Case {
        const char* name;
        const char* callerValue;
        std::optional<std::string> childValue;
    };
    const Case cases[] = {
        {"LC_CTYPE", "C", std::nullopt},
        {"LC_ALL", "C", std::nullopt},
        {"LC_MESSAGES", "de_DE.UTF-8", std::nullopt},
        {"LC_NUMERIC", "POSIX", std::nullopt},
        {"LANG", "C", "C.UTF-8"},
        {"TERM", "vt100", "xterm-256color"},
        {"LINES", "20", std::nullopt},
        {"COLUMNS", "60", std::nullopt},
        {"THYMEWISE_KEPT", "sage", "sage"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CallerVariable set(c.name, c.callerValue);
        const std::vector<std::string> env = terminalEnvironment();
        EXPECT_EQ(valueIn(env, c.name), c.childValue);
        EXPECT_EQ(std::count_if(env.begin(), env.end(),
                                [&](const std::string& e) {
                                    return e.starts_with(std::string(c.name) + "=");
                                }),
                  c.childValue ? 1 : 0);
    }
}

TEST(ChildEnvironment, ChangesSetReplaceAndRemoveInTurn) {
    const std::vector<std::string> env =
        terminalEnvironment({"LC_ALL=C", "TERM=vt100", "LANG", "THYME=lemon", "THYME=lime"});
    EXPECT_EQ(valueIn(env, "LC_ALL"), "C");
    EXPECT_EQ(valueIn(env, "TERM"), "vt100");
    EXPECT_EQ(valueIn(env, "LANG"), std::nullopt);
    EXPECT_EQ(valueIn(env, "THYME"), "lime");
    EXPECT_EQ(std::count_if(env.begin(), env.end(),
                            [](const std::string& e) { return e.starts_with("THYME="); }),
              1);
}

}  // namespace
}  // namespace thymewise::pty
