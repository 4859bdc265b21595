#include <gtest/gtest.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <string>

#include "harness/pty/PtyChild.h"

namespace thymewise::pty {
namespace {

// Waits on the descriptors as a benchmark does: the output, then the program's end.
TEST(PtyChild, OutputThenHangUpThenTheEndAreEachSeen) {
    PtyChild child({"/bin/sh", "-c", "read x; echo \"<$x>\""}, 25, 80);
    EXPECT_LE(child.started(), Clock::now());
    child.send("thyme\r");
    std::string out;
    while (!child.hungUp()) {
        pollfd fd{child.master(), POLLIN, 0};
        ASSERT_GT(poll(&fd, 1, 5000), 0) << out;
        child.readAvailable(out);
    }
    EXPECT_EQ(out, "thyme\r\n<thyme>\r\n");
    EXPECT_EQ(child.readAvailable(out), -1);
    pollfd ended{child.pidFd(), POLLIN, 0};
    ASSERT_EQ(poll(&ended, 1, 5000), 1);
    ASSERT_TRUE(child.reap());
    EXPECT_TRUE(child.exitResult()->exited);
    EXPECT_EQ(child.exitResult()->status, 0);
}

TEST(PtyChild, APairWithNoProgramHasTheWindowsSize) {
    const PtyPair pair = openPtyPair(25, 80);
    winsize size{};
    ASSERT_EQ(ioctl(pair.slave, TIOCGWINSZ, &size), 0);
    EXPECT_EQ(size.ws_row, 25);
    EXPECT_EQ(size.ws_col, 80);
    ASSERT_EQ(write(pair.slave, "x", 1), 1);
    char got = 0;
    EXPECT_EQ(read(pair.master, &got, 1), 1);
    EXPECT_EQ(got, 'x');
    close(pair.slave);
    close(pair.master);
}

}  // namespace
}  // namespace thymewise::pty
