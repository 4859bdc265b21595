#pragma once

#include <cstdint>
#include <string>

namespace thymewise::bench {

// What the preloaded write counter adds to, in a file the program and the bench share.
struct SharedWriteCounts {
    std::uint64_t terminal;  // write() and writev() calls on a terminal
    std::uint64_t other;     // on anything else (a pipe, a file in memory)
};

// The bench's side: a fresh file of counts, and the environment that makes the program count.
class WriteCounts {
public:
    WriteCounts();  // throws std::system_error
    ~WriteCounts();
    WriteCounts(const WriteCounts&) = delete;
    WriteCounts& operator=(const WriteCounts&) = delete;

    std::uint64_t terminal() const { return __atomic_load_n(&counts_->terminal, __ATOMIC_RELAXED); }
    std::uint64_t other() const { return __atomic_load_n(&counts_->other, __ATOMIC_RELAXED); }
    // LD_PRELOAD and THYMEWISE_BENCH_WRITES, as NAME=VALUE.
    std::string preload() const;
    std::string file() const { return "THYMEWISE_BENCH_WRITES=" + path_; }

private:
    std::string path_;
    SharedWriteCounts* counts_ = nullptr;
};

}  // namespace thymewise::bench
