// Measures a full-screen program in a pseudo-terminal: the time and bytes to
// its first complete frame, the CPU time and output while it sits idle, and
// its peak resident memory. See README.md beside this file.

#include <dirent.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "pty_harness.h"

namespace {

using TSteady = std::chrono::steady_clock;

struct TOptions {
    int Runs = 5;
    double IdleSeconds = 60;
    int Cols = 80;
    int Rows = 25;
    int QuietMs = 50;
    double TimeoutSeconds = 10;
    std::string Dir;
    std::vector<std::string> Argv;
};

struct TRunFigures {
    double FrameMs = 0;
    double FrameBytes = 0;
    double IdleCpuMs = 0;
    double IdleBytes = 0;
    double PeakRssKiB = 0;
    double IdleWakeupsPerSecond = 0;
    double LoneEscMs = 0;
    double MoveStepBytes = 0;
    double BurstBytes = 0;
};

void Usage() {
    std::fprintf(stderr,
                 "usage: korv_bench_startup [--runs N] [--idle SECONDS] [--size COLSxROWS] [--quiet MS]\n"
                 "                          [--timeout SECONDS] [--dir DIR] [--] PROGRAM [ARGS...]\n");
}

std::optional<TOptions> ParseOptions(int argc, char** argv) {
    TOptions o;
    int i = 1;
    auto value = [&](const char* name) -> const char* {
        if (i + 1 >= argc) {
            std::fprintf(stderr, "korv_bench_startup: %s needs a value\n", name);
            return nullptr;
        }
        return argv[++i];
    };
    for (; i < argc; ++i) {
        const std::string arg = argv[i];
        const char* v = nullptr;
        if (arg == "--") {
            ++i;
            break;
        } else if (arg.rfind("--", 0) != 0) {
            break;
        } else if (arg == "--runs") {
            if ((v = value("--runs")) == nullptr) return std::nullopt;
            o.Runs = std::atoi(v);
        } else if (arg == "--idle") {
            if ((v = value("--idle")) == nullptr) return std::nullopt;
            o.IdleSeconds = std::atof(v);
        } else if (arg == "--size") {
            if ((v = value("--size")) == nullptr) return std::nullopt;
            if (std::sscanf(v, "%dx%d", &o.Cols, &o.Rows) != 2) {
                std::fprintf(stderr, "korv_bench_startup: bad size %s\n", v);
                return std::nullopt;
            }
        } else if (arg == "--quiet") {
            if ((v = value("--quiet")) == nullptr) return std::nullopt;
            o.QuietMs = std::atoi(v);
        } else if (arg == "--timeout") {
            if ((v = value("--timeout")) == nullptr) return std::nullopt;
            o.TimeoutSeconds = std::atof(v);
        } else if (arg == "--dir") {
            if ((v = value("--dir")) == nullptr) return std::nullopt;
            o.Dir = v;
        } else {
            std::fprintf(stderr, "korv_bench_startup: unknown option %s\n", arg.c_str());
            return std::nullopt;
        }
    }
    for (; i < argc; ++i) {
        o.Argv.emplace_back(argv[i]);
    }
    if (o.Argv.empty() || o.Runs < 1 || o.IdleSeconds < 0 || o.QuietMs < 1 || o.TimeoutSeconds <= 0 || o.Cols < 1 ||
        o.Rows < 1) {
        return std::nullopt;
    }
    return o;
}

double Ms(TSteady::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

// CPU time (user and system) of every thread of pid so far, in nanoseconds.
// The scheduler's own account is exact to the nanosecond; /proc/PID/stat
// counts in clock ticks and is only the fallback.
std::optional<double> CpuNs(pid_t pid) {
    const std::string taskDir = "/proc/" + std::to_string(pid) + "/task";
    if (DIR* d = opendir(taskDir.c_str())) {
        double total = 0;
        bool any = false;
        while (const dirent* e = readdir(d)) {
            if (e->d_name[0] == '.') {
                continue;
            }
            std::ifstream in(taskDir + "/" + e->d_name + "/schedstat");
            double runNs = 0;
            if (in >> runNs) {
                total += runNs;
                any = true;
            }
        }
        closedir(d);
        if (any) {
            return total;
        }
    }
    std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
    std::string line;
    if (!std::getline(in, line)) {
        return std::nullopt;
    }
    // The command name may hold blanks; the fields after it are plain.
    const size_t close = line.rfind(')');
    if (close == std::string::npos) {
        return std::nullopt;
    }
    std::istringstream fields(line.substr(close + 2));
    std::string field;
    double utime = 0;
    double stime = 0;
    for (int n = 3; fields >> field; ++n) {
        if (n == 14) {
            utime = std::atof(field.c_str());
        } else if (n == 15) {
            stime = std::atof(field.c_str());
            return (utime + stime) * 1e9 / static_cast<double>(sysconf(_SC_CLK_TCK));
        }
    }
    return std::nullopt;
}

// How often the threads of pid have been put on a CPU so far (the third
// field of /proc/PID/task/*/schedstat): a thread that sleeps until input
// comes adds nothing while idle, one that polls adds one per wake-up.
std::optional<double> Wakeups(pid_t pid) {
    const std::string taskDir = "/proc/" + std::to_string(pid) + "/task";
    DIR* d = opendir(taskDir.c_str());
    if (!d) return std::nullopt;
    double total = 0;
    bool any = false;
    while (const dirent* e = readdir(d)) {
        if (e->d_name[0] == '.') continue;
        std::ifstream in(taskDir + "/" + e->d_name + "/schedstat");
        double runNs = 0;
        double waitNs = 0;
        double slices = 0;
        if (in >> runNs >> waitNs >> slices) {
            total += slices;
            any = true;
        }
    }
    closedir(d);
    return any ? std::optional<double>(total) : std::nullopt;
}

// Writes bytes and waits until the output has been quiet for quietMs;
// returns how many bytes the program wrote in answer.
std::optional<size_t> Answer(TPtyHarness& h, std::string_view bytes, int quietMs = 60) {
    const size_t before = h.RawOutput().size();
    if (!h.Type(bytes) || !h.WaitQuiet(quietMs, 10000)) return std::nullopt;
    return h.RawOutput().size() - before;
}

// The interaction figures, on the start-up screen with its box still open:
// the lone Esc that closes the box, a 34 x 12 window moved one column at a
// time and by 200 Right keys written as fast as they go.
bool Interact(TPtyHarness& h, TRunFigures& f, std::string& error) {
    // Lone Esc: from the write to the first byte of the answer.
    const size_t before = h.RawOutput().size();
    const auto sent = TSteady::now();
    if (!h.Type("\x1b")) {
        error = "cannot type";
        return false;
    }
    while (h.RawOutput().size() == before && TSteady::now() - sent < std::chrono::seconds(5)) h.Pump(1);
    if (h.RawOutput().size() == before) {
        error = "no answer to Esc\n" + h.Dump();
        return false;
    }
    f.LoneEscMs = Ms(*h.LastOutputTime() - sent);
    h.WaitQuiet(60, 10000);

    // The CW alphabet window (Alt-H), made 34 x 12 in move mode (F5) with
    // Shift and the arrow keys.
    const std::string left = "\x1b[D", right = "\x1b[C", shiftLeft = "\x1b[1;2D", shiftUp = "\x1b[1;2A";
    if (!Answer(h, "\x1bh") || !Answer(h, h.KeyBytes("kf5"))) {
        error = "cannot open and move the window\n" + h.Dump();
        return false;
    }
    for (int i = 0; i < 46; ++i) Answer(h, shiftLeft, 5);
    for (int i = 0; i < 11; ++i) Answer(h, shiftUp, 5);
    h.WaitQuiet(60, 10000);
    // Ten steps right, each waited for; the median step.
    std::vector<double> steps;
    for (int i = 0; i < 10; ++i) {
        const auto n = Answer(h, right);
        if (!n) {
            error = "no answer to a move step\n" + h.Dump();
            return false;
        }
        steps.push_back(static_cast<double>(*n));
    }
    std::sort(steps.begin(), steps.end());
    f.MoveStepBytes = (steps[4] + steps[5]) / 2;
    for (int i = 0; i < 10; ++i) Answer(h, left, 5);
    h.WaitQuiet(100, 10000);
    // 200 Right keys, each its own write, none waited for: the window goes
    // to the right edge.
    const size_t burstStart = h.RawOutput().size();
    for (int i = 0; i < 200; ++i) h.Type(right);
    h.WaitQuiet(100, 10000);
    f.BurstBytes = static_cast<double>(h.RawOutput().size() - burstStart);
    Answer(h, "\r");
    return true;
}

// The peak resident set size of pid (VmHWM) in KiB.
std::optional<double> PeakRssKiB(pid_t pid) {
    std::ifstream in("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(in, line)) {
        if (line.rfind("VmHWM:", 0) == 0) {
            return std::atof(line.c_str() + 6);
        }
    }
    return std::nullopt;
}

// Whether anything shows: a character other than a blank, or a background
// that is not the terminal's own.
bool ScreenShowsSomething(const TPtyHarness& h) {
    for (int y = 0; y < h.Rows(); ++y) {
        for (int x = 0; x < h.Cols(); ++x) {
            const TPtyCell c = h.Cell(x, y);
            if ((c.Ch != 0 && c.Ch != U' ') || c.Bg != TPtyColor::Default() || c.Reverse) {
                return true;
            }
        }
    }
    return false;
}

std::optional<TRunFigures> RunOnce(const TOptions& o, std::string& error) {
    TPtyHarness h;
    const auto started = h.Start(o.Argv, o.Cols, o.Rows, {}, o.Dir);
    if (!started) {
        error = started.message();
        return std::nullopt;
    }
    TRunFigures f;
    const pid_t pid = h.Pid();

    // The first frame is complete when the output has been quiet for
    // QuietMs and the screen shows something; its time is that of its last
    // byte.
    const auto quiet = std::chrono::milliseconds(o.QuietMs);
    const auto deadline =
        h.StartTime() + std::chrono::duration_cast<TSteady::duration>(std::chrono::duration<double>(o.TimeoutSeconds));
    for (;;) {
        const auto now = TSteady::now();
        const auto last = h.LastOutputTime();
        if (last && now - *last >= quiet && ScreenShowsSomething(h)) {
            f.FrameMs = Ms(*last - h.StartTime());
            f.FrameBytes = static_cast<double>(h.RawOutput().size());
            break;
        }
        if (h.OutputEnded()) {
            error = "the program ended before its first frame\n" + h.Dump();
            return std::nullopt;
        }
        if (now >= deadline) {
            char what[64];
            std::snprintf(what, sizeof what, "no complete frame within %g s\n", o.TimeoutSeconds);
            error = what + h.Dump();
            return std::nullopt;
        }
        auto wait = deadline - now;
        if (last) {
            wait = std::min<TSteady::duration>(wait, *last + quiet - now);
        }
        h.Pump(std::max(1, static_cast<int>(Ms(wait))));
    }

    const auto cpuStart = CpuNs(pid);
    const auto wakeupsStart = Wakeups(pid);
    const auto idleStart = TSteady::now();
    const size_t bytesStart = h.RawOutput().size();
    const auto idleEnd =
        TSteady::now() + std::chrono::duration_cast<TSteady::duration>(std::chrono::duration<double>(o.IdleSeconds));
    while (TSteady::now() < idleEnd && !h.OutputEnded()) {
        h.Pump(std::max(1, static_cast<int>(Ms(idleEnd - TSteady::now()))));
    }
    const auto cpuEnd = CpuNs(pid);
    const auto wakeupsEnd = Wakeups(pid);
    const double idleSeconds = Ms(TSteady::now() - idleStart) / 1000.0;
    const auto rss = PeakRssKiB(pid);
    if (!cpuStart || !cpuEnd || !rss || !wakeupsStart || !wakeupsEnd) {
        error = "the program ended while idle, or /proc could not be read\n" + h.Dump();
        return std::nullopt;
    }
    f.IdleCpuMs = (*cpuEnd - *cpuStart) / 1e6;
    f.IdleBytes = static_cast<double>(h.RawOutput().size() - bytesStart);
    f.PeakRssKiB = *rss;
    f.IdleWakeupsPerSecond = idleSeconds > 0 ? (*wakeupsEnd - *wakeupsStart) / idleSeconds : 0;
    if (!Interact(h, f, error)) return std::nullopt;

    // A program that ignores SIGTERM is killed when the harness goes.
    h.Signal(SIGTERM);
    [[maybe_unused]] const auto exited = h.WaitExit(2000);
    return f;
}

void PrintFigure(const char* name, std::vector<double> values, int decimals) {
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    const double median = n % 2 == 1 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
    std::printf("%-28s min %10.*f   median %10.*f   max %10.*f\n", name, decimals, values.front(), decimals, median,
                decimals, values.back());
}

}  // namespace

int main(int argc, char** argv) {
    const auto options = ParseOptions(argc, argv);
    if (!options) {
        Usage();
        return 2;
    }
    const TOptions& o = *options;
    std::printf("%s in %dx%d, %d runs, %g s idle\n", o.Argv[0].c_str(), o.Cols, o.Rows, o.Runs, o.IdleSeconds);

    std::vector<TRunFigures> runs;
    for (int r = 1; r <= o.Runs; ++r) {
        std::string error;
        const auto f = RunOnce(o, error);
        if (!f) {
            std::fprintf(stderr, "korv_bench_startup: run %d: %s\n", r, error.c_str());
            return 1;
        }
        std::printf(
            "run %d: first frame %.1f ms, %.0f bytes; idle CPU %.2f ms, %.0f bytes, %.2f wake-ups/s; peak RSS %.0f "
            "KiB; "
            "lone Esc %.1f ms; move step %.0f bytes; 200 Right keys %.0f bytes\n",
            r, f->FrameMs, f->FrameBytes, f->IdleCpuMs, f->IdleBytes, f->IdleWakeupsPerSecond, f->PeakRssKiB,
            f->LoneEscMs, f->MoveStepBytes, f->BurstBytes);
        std::fflush(stdout);
        runs.push_back(*f);
    }

    auto column = [&](double TRunFigures::*field) {
        std::vector<double> v;
        for (const auto& f : runs) {
            v.push_back(f.*field);
        }
        return v;
    };
    PrintFigure("first frame (ms)", column(&TRunFigures::FrameMs), 1);
    PrintFigure("first frame (bytes)", column(&TRunFigures::FrameBytes), 0);
    char idleCpu[64];
    std::snprintf(idleCpu, sizeof idleCpu, "idle CPU (ms in %g s)", o.IdleSeconds);
    PrintFigure(idleCpu, column(&TRunFigures::IdleCpuMs), 2);
    PrintFigure("idle output (bytes)", column(&TRunFigures::IdleBytes), 0);
    PrintFigure("peak RSS (KiB)", column(&TRunFigures::PeakRssKiB), 0);
    PrintFigure("idle wake-ups per second", column(&TRunFigures::IdleWakeupsPerSecond), 2);
    PrintFigure("lone Esc (ms)", column(&TRunFigures::LoneEscMs), 1);
    PrintFigure("move step (bytes)", column(&TRunFigures::MoveStepBytes), 0);
    PrintFigure("200 Right keys (bytes)", column(&TRunFigures::BurstBytes), 0);
    return 0;
}
