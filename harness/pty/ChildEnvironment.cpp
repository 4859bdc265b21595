/*
 * Builds an environment as a list of NAME=VALUE strings. It copies this process's entries except
 * the dropped names, then puts two fixed settings and the caller's changes through the same step.
 * The caller's changes come last, so they win over the fixed ones.
 */
#include "harness/pty/ChildEnvironment.h"

#include <unistd.h>

#include <string_view>

namespace thymewise::pty {

namespace {

std::string_view nameOf(std::string_view entry) { return entry.substr(0, entry.find('=')); }

// A caller's locale would pick the child's encoding; LINES and COLUMNS would override the
// window's size in curses.
bool dropped(std::string_view name) {
    return name == "LANG" || name.starts_with("LC_") || name == "LINES" || name == "COLUMNS";
}

// Erasing first keeps one entry per changed name: TERM=a, then TERM=b, leaves TERM=b alone.
void apply(std::vector<std::string>& env, const std::string& change) {
    const std::string_view name = nameOf(change);
    std::erase_if(env, [name](const std::string& entry) { return nameOf(entry) == name; });
    if (change.find('=') != std::string::npos) env.push_back(change);
}

}  // namespace

std::vector<std::string> terminalEnvironment(const std::vector<std::string>& changes) {
    std::vector<std::string> env;
    for (char** entry = environ; *entry != nullptr; ++entry) {
        if (!dropped(nameOf(*entry))) env.emplace_back(*entry);
    }
    for (const char* change : {"TERM=xterm-256color", "LANG=C.UTF-8"}) apply(env, change);
    for (const std::string& change : changes) apply(env, change);
    return env;
}

}  // namespace thymewise::pty
