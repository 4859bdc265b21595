#pragma once

#include <sys/types.h>

#include <cstdint>
#include <string>

namespace thymewise::bench {

// One process as /proc tells it, summed over its threads.
struct ProcSample {
    std::uint64_t cpuNs = 0;     // time on a CPU (schedstat), nanoseconds
    std::uint64_t cpuTicks = 0;  // utime + stime (stat), clock ticks
    std::uint64_t faults = 0;    // minor + major page faults (stat)
    std::uint64_t wakeups = 0;   // voluntary + nonvoluntary context switches
    std::uint64_t peakKb = 0;    // VmHWM
    std::uint64_t rssKb = 0;     // VmRSS
    std::uint64_t pssKb = 0;     // Pss, shared pages divided among their sharers
    bool ok = false;             // false once the process is gone
};

ProcSample sampleProcess(pid_t pid);

// The machine: processors, CPU model, kernel.
struct MachineInfo {
    long processors = 0;
    std::string cpuModel;
    std::string kernel;
};
MachineInfo machineInfo();

}  // namespace thymewise::bench
