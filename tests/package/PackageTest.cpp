#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <system_error>
#include <vector>

#include "tests/flow/Screens.h"
#include "tests/support/ScratchDir.h"
#include "tests/support/ScreenMatch.h"
#include "tests/support/pty/PtySession.h"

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

// Builds the .deb from this build tree as `make package` does, unpacks it as dpkg would
// install it, and runs the program from there.
TEST(DebianPackage, InstallsTheProgramItsManualPageAndItsDocsAndTheProgramRuns) {
    ScratchDir scratch;
    const fs::path out = scratch.path() / "out";
    const fs::path root = scratch.path() / "root";
    const fs::path log = scratch.path() / "log";

    Outcome cpack =
        run({THYMEWISE_CPACK, "-G", "DEB", "--config", THYMEWISE_CPACK_CONFIG, "-B", out.string()},
            log);
    ASSERT_EQ(cpack.status, 0) << cpack.output;
    std::vector<fs::path> debs;
    for (const auto& entry : fs::directory_iterator(out)) {
        if (entry.path().extension() == ".deb") debs.push_back(entry.path());
    }
    ASSERT_EQ(debs.size(), 1u) << cpack.output;
    const std::string deb = debs.front().string();
    EXPECT_TRUE(debs.front().filename().string().starts_with("thymewise_" THYMEWISE_VERSION "_"))
        << deb;

    Outcome fields = run({THYMEWISE_DPKG_DEB, "--field", deb, "Package", "Version", "Section",
                          "Maintainer", "Depends"},
                         log);
    ASSERT_EQ(fields.status, 0) << fields.output;
    std::istringstream lines(fields.output);
    std::vector<std::string> control;
    for (std::string line; std::getline(lines, line);) control.push_back(line);
    ASSERT_EQ(control.size(), 5u) << fields.output;
    EXPECT_EQ(control[0], "Package: thymewise");
    EXPECT_EQ(control[1], "Version: " THYMEWISE_VERSION);
    EXPECT_EQ(control[2], "Section: misc");
    EXPECT_EQ(control[3], "Maintainer: Thymewise developers <devel@thymewise.invalid>");
    EXPECT_NE(control[4].find("libncursesw6"), std::string::npos) << control[4];
    // Security updates of the C++ runtime reach the program only when it is linked dynamically.
    if (!THYMEWISE_STATIC_RUNTIME) {
        EXPECT_NE(control[4].find("libstdc++6"), std::string::npos) << control[4];
    }

    Outcome unpack = run({THYMEWISE_DPKG, "-x", deb, root.string()}, log);
    ASSERT_EQ(unpack.status, 0) << unpack.output;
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

    const fs::path docs = root / "usr/share/doc/thymewise";
    const std::string copyright = readFile(docs / "copyright");
    EXPECT_EQ(copyright, readFile(THYMEWISE_COPYRIGHT));
    EXPECT_TRUE(copyright.starts_with(
        "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/\n"))
        << copyright;
    EXPECT_NE(copyright.find("\nCopyright: 2026 The Thymewise developers\nLicense: Expat\n"),
              std::string::npos)
        << copyright;
    EXPECT_EQ(gunzipped(docs / "changelog.gz", log), readFile(THYMEWISE_CHANGELOG));
    const fs::path completion = root / "usr/share/bash-completion/completions/thymewise";
    ASSERT_TRUE(fs::is_regular_file(completion));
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
