// A small full-screen program for testing the terminal harness: it writes a
// line on the primary screen, switches to the alternate screen, draws a
// coloured box, shows its environment and the terminal size, echoes typed
// bytes as hex and exits with code 3 on 'q'.
//
// Options: --query asks for the kitty keyboard flags and the device
// attributes and shows the replies (--slow-query writes the queries a byte
// at a time); --no-restore exits without restoring the
// terminal; --abort ends by SIGABRT on 'q'.

#include <poll.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

namespace {

volatile sig_atomic_t resized = 0;

void OnWinch(int) { resized = 1; }

void Put(std::string_view s) {
    while (!s.empty()) {
        const ssize_t n = write(STDOUT_FILENO, s.data(), s.size());
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            return;
        }
        s.remove_prefix(static_cast<size_t>(n));
    }
}

// Moves to the 0-based row y, clears it and writes text.
void PutRow(int y, const std::string& text) { Put("\x1b[" + std::to_string(y + 1) + ";1H\x1b[2K" + text); }

std::string Escaped(std::string_view bytes) {
    std::string out;
    for (const unsigned char c : bytes) {
        if (c == 0x1B) {
            out += "\\e";
        } else if (c < 0x20 || c >= 0x7F) {
            char buf[8];
            std::snprintf(buf, sizeof buf, "\\x%02X", c);
            out += buf;
        } else {
            out += static_cast<char>(c);
        }
    }
    return out;
}

void ShowSize() {
    winsize ws{};
    ioctl(STDOUT_FILENO, TIOCGWINSZ, &ws);
    PutRow(7, "size " + std::to_string(ws.ws_col) + "x" + std::to_string(ws.ws_row));
}

std::string EnvLine(const char* name) {
    const char* value = std::getenv(name);
    return std::string(name) + "=" + (value != nullptr ? value : "(unset)");
}

// Reads the replies to the kitty keyboard query and the device attributes
// query, up to the end of the latter (ESC [ ? ... c).
std::string ReadReplies() {
    std::string replies;
    for (;;) {
        const size_t da = replies.find("\x1b[?");
        bool done = false;
        for (size_t at = da; at != std::string::npos; at = replies.find("\x1b[?", at + 1)) {
            const size_t end = replies.find_first_not_of("0123456789;", at + 3);
            if (end != std::string::npos && replies[end] == 'c') {
                done = true;
                break;
            }
        }
        if (done) {
            return replies;
        }
        pollfd p{STDIN_FILENO, POLLIN, 0};
        if (poll(&p, 1, 2000) <= 0) {
            return replies + "(timeout)";
        }
        char buf[256];
        const ssize_t n = read(STDIN_FILENO, buf, sizeof buf);
        if (n <= 0) {
            return replies + "(eof)";
        }
        replies.append(buf, static_cast<size_t>(n));
    }
}

}  // namespace

int main(int argc, char** argv) {
    bool query = false;
    bool slowQuery = false;
    bool restore = true;
    bool abortOnQuit = false;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--query") {
            query = true;
        } else if (arg == "--slow-query") {
            query = true;
            slowQuery = true;
        } else if (arg == "--no-restore") {
            restore = false;
        } else if (arg == "--abort") {
            abortOnQuit = true;
        } else {
            std::fprintf(stderr, "unknown option %s\n", argv[i]);
            return 2;
        }
    }

    termios saved{};
    if (tcgetattr(STDIN_FILENO, &saved) != 0) {
        std::perror("tcgetattr");
        return 2;
    }
    Put("primary screen text\r\n");
    termios raw = saved;
    cfmakeraw(&raw);
    tcsetattr(STDIN_FILENO, TCSANOW, &raw);

    // SIGWINCH stays blocked except inside ppoll, so that a resize cannot
    // slip in between the check and the wait.
    struct sigaction sa {};
    sa.sa_handler = OnWinch;
    sigaction(SIGWINCH, &sa, nullptr);
    sigset_t winch;
    sigemptyset(&winch);
    sigaddset(&winch, SIGWINCH);
    sigset_t waitMask;
    sigprocmask(SIG_BLOCK, &winch, &waitMask);
    sigdelset(&waitMask, SIGWINCH);

    Put("\x1b[?1049h\x1b[?25l\x1b[?1000;1006h\x1b[H\x1b[2J");
    PutRow(0, "\x1b[33;44m┌─ helper ────┐\x1b[0m");
    PutRow(1,
           "\x1b[33;44m│\x1b[1mB\x1b[22;7mR\x1b[27;38;5;208mX\x1b[38;2;10;20;30mY\x1b[33m日本\x1b[48;5;17m     "
           "\x1b[44m│\x1b[0m");
    PutRow(2, "\x1b[33;44m└─────────────┘\x1b[0m");
    PutRow(3, EnvLine("TERM"));
    PutRow(4, EnvLine("LC_ALL"));
    PutRow(5, EnvLine("HELPER_VAR"));
    char cwd[4096];
    PutRow(6, std::string("cwd=") + (getcwd(cwd, sizeof cwd) != nullptr ? cwd : "?"));
    ShowSize();
    if (query) {
        const std::string_view queries = "\x1b[?u\x1b[c";
        if (slowQuery) {
            for (const char c : queries) {
                Put(std::string_view(&c, 1));
                usleep(2000);
            }
        } else {
            Put(queries);
        }
        PutRow(8, "replies: " + Escaped(ReadReplies()) + "|");
    }
    std::string keys;
    PutRow(9, "keys: |");

    for (;;) {
        if (resized != 0) {
            resized = 0;
            ShowSize();
        }
        pollfd p{STDIN_FILENO, POLLIN, 0};
        if (ppoll(&p, 1, nullptr, &waitMask) < 0) {
            continue;  // EINTR: a resize
        }
        char buf[256];
        const ssize_t n = read(STDIN_FILENO, buf, sizeof buf);
        if (n <= 0) {
            return 1;
        }
        for (ssize_t i = 0; i < n; ++i) {
            const unsigned char c = static_cast<unsigned char>(buf[i]);
            if (c == 'q') {
                if (abortOnQuit) {
                    std::abort();
                }
                if (restore) {
                    Put("\x1b[?1000;1006l\x1b[?12l\x1b[?25h\x1b[?1049l");
                    tcsetattr(STDIN_FILENO, TCSANOW, &saved);
                    Put("bye\r\n");
                }
                return 3;
            }
            if (c == '!') {
                keys.clear();
            } else {
                char hex[4];
                std::snprintf(hex, sizeof hex, "%02x ", c);
                keys += hex;
            }
        }
        PutRow(9, "keys: " + keys + "|");
    }
}
