#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <system_error>
#include <vector>

#include "harness/pty/PtySession.h"
#include "harness/screens/FlowScreens.h"
#include "tests/support/ScratchDir.h"
#include "tests/support/ScreenMatch.h"

namespace thymewise::e2e {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using pty::PtySession;
using testing::ScratchDir;

constexpr auto patient = 30s;  // the machine may be busy with every other test

std::string readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

struct Outcome {
    int status;          // the exit status, or -1 if it did not exit normally
    std::string output;  // standard output and standard error together
};

// Runs argv (argv[0] looked up in PATH) with no input, collecting what it prints in a file.
Outcome run(const std::vector<std::string>& argv, const fs::path& log) {
    std::vector<char*> args;
    for (const std::string& arg : argv) args.push_back(const_cast<char*>(arg.c_str()));
    args.push_back(nullptr);
    pid_t pid = fork();
    if (pid == 0) {
        int in = open("/dev/null", O_RDONLY);
        int out = open(log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (in < 0 || out < 0 || dup2(in, STDIN_FILENO) < 0 || dup2(out, STDOUT_FILENO) < 0 ||
            dup2(out, STDERR_FILENO) < 0)
            _exit(126);
        execvp(args[0], args.data());
        _exit(127);
    }
    int status = 0;
    if (pid < 0 || waitpid(pid, &status, 0) != pid) return {-1, "could not start " + argv[0]};
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, readFile(log)};
}

// What the gzipped file at `gz` holds, as text.
std::string gunzipped(const fs::path& gz, const fs::path& log) {
    Outcome text = run({"gzip", "--decompress", "--stdout", gz.string()}, log);
    EXPECT_EQ(text.status, 0) << gz << ": " << text.output;
    return text.output;
}

// Every file a plain install puts under the root, as paths from it.
std::vector<std::string> filesUnder(const fs::path& root) {
    std::vector<std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        if (!entry.is_directory()) files.push_back(fs::relative(entry.path(), root).string());
    }
    std::sort(files.begin(), files.end());
    return files;
}

// Installs this build tree as a packager does (stripped, under /usr, into a staging root)
// and runs the program from there. What only the Debian package carries (its copyright,
// changelog and lintian's overrides) stays out of a plain install.
TEST(Install, PutsTheProgramItsManualPageAndItsCompletionInPlaceAndTheProgramRuns) {
    ScratchDir scratch;
    const fs::path root = scratch.path() / "root";
    const fs::path log = scratch.path() / "log";

    Outcome install =
        run({THYMEWISE_CMAKE, "-E", "env", "DESTDIR=" + root.string(), THYMEWISE_CMAKE, "--install",
             THYMEWISE_BUILD_DIR, "--prefix", "/usr", "--strip"},
            log);
    ASSERT_EQ(install.status, 0) << install.output;
    EXPECT_EQ(filesUnder(root), (std::vector<std::string>{
                                    "usr/bin/thymewise",
                                    "usr/share/bash-completion/completions/thymewise",
                                    "usr/share/man/man1/thymewise.1.gz",
                                }));

    const fs::path program = root / "usr/bin/thymewise";
    const fs::path manual = root / "usr/share/man/man1/thymewise.1.gz";
    ASSERT_TRUE(fs::is_regular_file(program));
    EXPECT_NE(fs::status(program).permissions() & fs::perms::others_exec, fs::perms::none);
    ASSERT_TRUE(fs::is_regular_file(manual));
    const std::string page = gunzipped(manual, log);
    EXPECT_EQ(page, readFile(THYMEWISE_MANPAGE))
        << "the installed manual page is not the built one";
    const std::size_t header = page.find("\n.TH ") + 1;
    const std::string headerLine = page.substr(header, page.find('\n', header) - header);
    EXPECT_NE(headerLine.find(" \"Thymewise " THYMEWISE_VERSION "\" "), std::string::npos)
        << headerLine;

    const fs::path completion = root / "usr/share/bash-completion/completions/thymewise";
    EXPECT_EQ(readFile(completion), readFile(THYMEWISE_COMPLETION));
    Outcome version = run({program.string(), "--version"}, log);
    EXPECT_EQ(version.status, 0);
    EXPECT_EQ(version.output, "thymewise " THYMEWISE_VERSION "\n");
    Outcome lookup = run({program.string(), "herb", "42"}, log);
    EXPECT_EQ(lookup.status, 0);
    EXPECT_TRUE(lookup.output.starts_with("ELECAMPANE\n")) << lookup.output;

    PtySession session({program.string()});
    ASSERT_TRUE(session.waitForText("Press Any Key To Continue", patient)) << session.screen();
    session.send("xx");  // past the title and the notice
    ASSERT_TRUE(session.waitForText("Press <ESC> to Exit", patient)) << session.screen();
    const auto isMenu = [&] {
        return testing::rowDifferences(session.rows(), testing::mainMenuScreen).empty();
    };
    EXPECT_TRUE(session.waitFor(isMenu, patient)) << session.screen();
    session.send("\x1b");
    auto result = session.waitForExit(patient);
    ASSERT_TRUE(result) << session.screen();
    EXPECT_TRUE(result->exited);
    EXPECT_EQ(result->status, 0);
}

}  // namespace
}  // namespace thymewise::e2e
