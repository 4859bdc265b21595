/*
 * Reads what a process has used, and what machine it runs on, from /proc and uname. A sample adds
 * up CPU time, page faults and context switches over the tasks that exist at that moment, then
 * takes memory from the files of the whole process. The counts are running totals, so the cost of
 * a period is the difference between two samples.
 */
#include "bench/terminal/ProcStats.h"

#include <sys/utsname.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace thymewise::bench {

namespace {

// The number after "name:" in a /proc file of such lines, or 0.
std::uint64_t field(const std::string& path, std::string_view name) {
    std::ifstream in(path);
    std::string line;
    while (std::getline(in, line)) {
        // The colon must follow at once, so that "Pss" does not match a line such as "Pss_Anon:".
        if (line.size() > name.size() && line.compare(0, name.size(), name) == 0 &&
            line[name.size()] == ':') {
            // stoull skips the blanks before the number and stops at the unit after it.
            return std::stoull(line.substr(name.size() + 1));
        }
    }
    return 0;
}

}  // namespace

ProcSample sampleProcess(pid_t pid) {
    ProcSample sample;
    const std::string base = "/proc/" + std::to_string(pid);
    std::error_code error;
    // With the error argument, a process that is already gone gives an empty loop instead of an
    // exception, and the sample is returned with ok unset.
    for (const auto& task : std::filesystem::directory_iterator(base + "/task", error)) {
        const std::string dir = task.path().string();
        std::ifstream schedstat(dir + "/schedstat");
        std::uint64_t ns = 0;
        if (schedstat >> ns) sample.cpuNs += ns;
        std::ifstream stat(dir + "/stat");
        std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
        // Fields after the command's closing parenthesis: state is the 3rd, minflt the 10th,
        // majflt the 12th, utime the 14th and stime the 15th.
        auto close = text.rfind(')');
        if (close != std::string::npos) {
            // The command may itself contain blanks or parentheses, hence the search for the last
            // one. Skipping ") " makes the state the first value read: "12 (a b) S 1" continues at
            // "S", which is n = 3.
            std::istringstream fields(text.substr(close + 2));
            std::string value;
            for (int n = 3; n <= 15 && fields >> value; ++n) {
                if (n == 10 || n == 12) sample.faults += std::stoull(value);
                if (n == 14 || n == 15) sample.cpuTicks += std::stoull(value);
            }
        }
        sample.wakeups += field(dir + "/status", "voluntary_ctxt_switches") +
                          field(dir + "/status", "nonvoluntary_ctxt_switches");
    }
    if (error) return sample;
    sample.peakKb = field(base + "/status", "VmHWM");
    sample.rssKb = field(base + "/status", "VmRSS");
    sample.pssKb = field(base + "/smaps_rollup", "Pss");
    // An exited process not yet reaped has no VmRSS line, so field returns 0 and the sample is not
    // ok.
    sample.ok = sample.rssKb > 0;
    return sample;
}

MachineInfo machineInfo() {
    MachineInfo info;
    info.processors = sysconf(_SC_NPROCESSORS_ONLN);
    std::ifstream cpuinfo("/proc/cpuinfo");
    std::string line;
    while (std::getline(cpuinfo, line)) {
        if (line.starts_with("model name")) {
            // Skips the colon and the blank after it.
            info.cpuModel = line.substr(line.find(':') + 2);
            break;
        }
    }
    utsname names{};
    if (uname(&names) == 0) info.kernel = std::string(names.sysname) + " " + names.release;
    return info;
}

}  // namespace thymewise::bench
