#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace thymewise::testing {

// What the preloaded write counter adds to, in a file the program and its watcher share.
struct SharedWriteCounts {
    std::uint64_t terminal;       // write() and writev() calls on a terminal
    std::uint64_t terminalBytes;  // the bytes those calls wrote
    std::uint64_t other;          // calls on anything else (a pipe, a file in memory)
    std::uint64_t waits;          // times it began to wait for input, none there, no time limit
};

// The watcher's side: a fresh file of counts, and the environment that makes a program
// count into it. A program that waits for input again and whose bytes have all come has
// answered what it was given.
class WriteCounts {
public:
    WriteCounts();  // throws std::system_error
    ~WriteCounts();
    WriteCounts(const WriteCounts&) = delete;
    WriteCounts& operator=(const WriteCounts&) = delete;

    std::uint64_t terminal() const { return load(counts_->terminal); }
    std::uint64_t terminalBytes() const { return load(counts_->terminalBytes); }
    std::uint64_t other() const { return load(counts_->other); }
    std::uint64_t waits() const { return load(counts_->waits); }
    // As NAME=VALUE: the counter preloaded, the file named, and AddressSanitizer (in a
    // sanitized build) told that a library loaded before its own is expected.
    std::vector<std::string> environment() const;

private:
    static std::uint64_t load(const std::uint64_t& count) {
        return __atomic_load_n(&count, __ATOMIC_RELAXED);
    }

    std::string path_;
    SharedWriteCounts* counts_ = nullptr;
};

}  // namespace thymewise::testing
