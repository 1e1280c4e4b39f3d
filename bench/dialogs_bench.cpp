// Opens and closes each dialog of the program many times in a
// pseudo-terminal and reports its resident memory (VmRSS) after a warm-up
// and after the rounds. See README.md beside this file.

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "pty_harness.h"

namespace {

// How a dialog is opened (terminfo key names or raw bytes) and the text
// that shows while it is open.
struct TDialogScript {
    const char* Name;
    std::vector<std::string> OpenKeys;  // "cap:NAME" for a terminfo key, else bytes
    const char* Shows;
};

const TDialogScript kDialogs[] = {
    {"quick help", {"cap:kf13"}, "Q u i c k H e l p"},
    {"contact", {"cap:kf21"}, "C o n t a c t"},
    {"e-mail", {"cap:kf33"}, "E - m a i l"},
    {"program information", {"cap:kf9"}, "K O R V A N T I S"},
    {"mouse options", {"\x1bw", "cap:kend", "\r", "m"}, "Mouse options"},
    {"colours", {"\x1bw", "cap:kend", "\r", "s"}, "Colors"},
};

std::optional<long> RssKiB(pid_t pid) {
    std::ifstream in("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(in, line))
        if (line.rfind("VmRSS:", 0) == 0) return std::atol(line.c_str() + 6);
    return std::nullopt;
}

bool Fail(const char* what, const testing::AssertionResult& r) {
    std::fprintf(stderr, "korv_bench_dialogs: %s: %s\n", what, r.message());
    return false;
}

bool Cycle(TPtyHarness& h, const TDialogScript& d) {
    for (const std::string& key : d.OpenKeys) {
        auto r = key.rfind("cap:", 0) == 0 ? h.TypeKey(key.substr(4)) : h.Type(key);
        if (!r) return Fail(d.Name, r);
    }
    if (auto r = h.WaitFor(d.Shows); !r) return Fail(d.Name, r);
    if (auto r = h.Type("\x1b"); !r) return Fail(d.Name, r);
    if (auto r = h.WaitGone(d.Shows); !r) return Fail(d.Name, r);
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    int rounds = 200;
    int warmUp = 20;
    int first = 1;
    if (argc > 2 && std::strcmp(argv[1], "--rounds") == 0) {
        rounds = std::atoi(argv[2]);
        first = 3;
    }
    if (first >= argc || rounds <= 0) {
        std::fprintf(stderr, "usage: korv_bench_dialogs [--rounds N] PROGRAM\n");
        return 2;
    }
    TPtyHarness h;
    if (auto r = h.Start({argv[first]}, 80, 25); !r) return Fail("start", r), 1;
    if (auto r = h.WaitFor("K O R V A N T I S"); !r) return Fail("start", r), 1;
    if (auto r = h.Type("\r"); !r) return Fail("start", r), 1;
    if (auto r = h.WaitGone("K O R V A N T I S"); !r) return Fail("start", r), 1;

    std::printf("%-22s %12s %12s %12s\n", "dialog", "RSS (KiB)", "after", "growth");
    for (const TDialogScript& d : kDialogs) {
        for (int i = 0; i < warmUp; ++i)
            if (!Cycle(h, d)) return 1;
        auto before = RssKiB(h.Pid());
        for (int i = 0; i < rounds; ++i)
            if (!Cycle(h, d)) return 1;
        auto after = RssKiB(h.Pid());
        if (!before || !after) {
            std::fprintf(stderr, "korv_bench_dialogs: cannot read /proc\n");
            return 1;
        }
        std::printf("%-22s %12ld %12ld %12ld\n", d.Name, *before, *after, *after - *before);
    }
    if (auto r = h.Type("\x1bx"); !r) return Fail("quit", r), 1;
    if (auto r = h.WaitExit(); !r) return Fail("quit", r), 1;
    return 0;
}
