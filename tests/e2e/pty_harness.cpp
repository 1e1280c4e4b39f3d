/*
 * Runs a program on a pseudo-terminal and plays the terminal at its other end, with libvterm as
 * the screen that tests look at. What the program writes goes from PumpOnce through Feed and
 * FeedTerminal into libvterm, and a raw copy in raw_ serves the checks on terminal modes. Typed
 * bytes, libvterm's own answers and the scripted replies queue in pending_, in that one order,
 * until FlushPending writes them. No thread runs in the background: the screen moves on while a
 * send or a wait pumps, so Cell, Row and Find show the state after the last pump. Start comes
 * first, and once per harness.
 */
#include "pty_harness.h"

#include "core/codepage.h"

#include "terminfo_strings.h"

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vterm.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <sstream>
#include <thread>

extern char** environ;

namespace {

using TSteady = std::chrono::steady_clock;

// libvterm puts this value in the first character of the cell that is the right half of a
// double-width character.
constexpr uint32_t kWideContinuation = 0xFFFFFFFF;

// How long the harness waits for the program to take typed bytes.
constexpr int kTypeTimeoutMs = 5000;

// Never negative, because poll would take a negative time as "wait for ever". The cap keeps the
// value within an int. Part of a millisecond is cut to 0, so callers check the deadline themselves
// and go round again.
int MsUntil(TSteady::time_point deadline) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - TSteady::now()).count();
    return left <= 0 ? 0 : static_cast<int>(std::min<long long>(left, 1'000'000));
}

// The caller says whether the colour is the default, as libvterm has separate tests for foreground
// and background. That case goes first because a default colour still carries an index or an RGB
// value of its own.
TPtyColor ColorFrom(const VTermColor& c, bool isDefault) {
    if (isDefault) {
        return TPtyColor::Default();
    }
    if (VTERM_COLOR_IS_INDEXED(&c)) {
        return TPtyColor::Indexed(c.indexed.idx);
    }
    return TPtyColor::Rgb(c.rgb.red, c.rgb.green, c.rgb.blue);
}

// Makes typed bytes readable in failure messages: ESC [ A CR becomes \e[A\x0D. Bytes from 80h up
// pass unchanged, so UTF-8 text stays legible; as plain signed chars they would be negative and
// count as control characters.
std::string Printable(std::string_view bytes) {
    std::string out;
    for (const unsigned char c : bytes) {
        if (c == 0x1B) {
            out += "\\e";
        } else if (c < 0x20 || c == 0x7F) {
            char buf[8];
            std::snprintf(buf, sizeof buf, "\\x%02X", c);
            out += buf;
        } else {
            out += static_cast<char>(c);
        }
    }
    return out;
}

}  // namespace

// The int casts make the components print as numbers, where a byte-sized type would print as a
// character.
std::ostream& operator<<(std::ostream& out, const TPtyColor& color) {
    switch (color.Type) {
        case TPtyColor::Kind::Default: return out << "default";
        case TPtyColor::Kind::Indexed: return out << "index " << int(color.Index);
        case TPtyColor::Kind::Rgb:
            return out << "rgb(" << int(color.Red) << ", " << int(color.Green) << ", " << int(color.Blue) << ")";
    }
    return out;
}

// The C callbacks of libvterm, with access to the harness.
struct TPtyHarnessCallbacks {
    // libvterm calls this with what a terminal sends to its program: answers to queries and the
    // keys encoded for Press and PressChar. The bytes are just queued here; writing them is left
    // to FlushPending.
    static void Output(const char* s, size_t len, void* user) {
        static_cast<TPtyHarness*>(user)->pending_.append(s, len);
    }

    // Keeps the two properties as libvterm understood them. TerminalRestored holds them against
    // the sequences in the raw output.
    static int TermProp(VTermProp prop, VTermValue* val, void* user) {
        auto* h = static_cast<TPtyHarness*>(user);
        if (prop == VTERM_PROP_ALTSCREEN) {
            h->altScreen_ = val->boolean != 0;
        } else if (prop == VTERM_PROP_CURSORVISIBLE) {
            h->cursorVisible_ = val->boolean != 0;
        }
        return 1;
    }
};

TPtyHarness::TPtyHarness() = default;

TPtyHarness::~TPtyHarness() { Close(); }

// May be called more than once, as each resource is marked as gone when it is released. screen_
// belongs to vt_ and goes with it, so its pointer is merely cleared.
void TPtyHarness::Close() {
    if (Running()) {
        // The program is a session leader; its group holds whatever it
        // started on the terminal.
        kill(-pid_, SIGKILL);
        kill(pid_, SIGKILL);
        // SIGKILL cannot be caught or ignored, so this blocking wait comes to an end, and it
        // leaves no zombie behind.
        Reap(true);
    }
    if (master_ >= 0) {
        close(master_);
        master_ = -1;
    }
    if (vt_ != nullptr) {
        vterm_free(vt_);
        vt_ = nullptr;
        screen_ = nullptr;
    }
}

// Builds the screen, the environment and the argument list before the fork, then waits until the
// child has either become the program or reported why it could not. Success means that the program
// is running, not that it has drawn something yet. pid_ stays set after the program ends, so a
// harness cannot be used for a second one.
testing::AssertionResult TPtyHarness::Start(const std::vector<std::string>& argv, int cols, int rows,
                                            const TPtyEnv& env, const std::string& workDir) {
    if (pid_ > 0) {
        return testing::AssertionFailure() << "the harness has already started a program";
    }
    if (argv.empty() || argv[0].empty()) {
        return testing::AssertionFailure() << "no program to start";
    }
    if (cols < 1 || rows < 1 || cols > 1000 || rows > 1000) {
        return testing::AssertionFailure() << "bad terminal size " << cols << "x" << rows;
    }

    cols_ = cols;
    rows_ = rows;
    vt_ = vterm_new(rows, cols);
    if (vt_ == nullptr) {
        return testing::AssertionFailure() << "libvterm could not make a terminal";
    }
    // Fits the UTF-8 locale given to the program below; without it libvterm would not join
    // multi-byte characters.
    vterm_set_utf8(vt_, 1);
    vterm_output_set_callback(vt_, &TPtyHarnessCallbacks::Output, this);
    screen_ = vterm_obtain_screen(vt_);
    // Static because libvterm keeps the pointer and does not copy the table. No damage callback is
    // needed, as cells are read on demand; lines that scroll off the top are not kept.
    static const VTermScreenCallbacks screenCallbacks = {
        .damage = nullptr,
        .moverect = nullptr,
        .movecursor = nullptr,
        .settermprop = &TPtyHarnessCallbacks::TermProp,
        .bell = nullptr,
        .resize = nullptr,
        .sb_pushline = nullptr,
        .sb_popline = nullptr,
    };
    vterm_screen_set_callbacks(screen_, &screenCallbacks, this);
    // The alternate screen must be allowed before the reset, or libvterm
    // refuses it and the primary screen's text is lost.
    vterm_screen_enable_altscreen(screen_, 1);
    vterm_screen_reset(screen_, 1);

    // Layers of settings, the later ones winning: the inherited environment, the fixed values for
    // tests, then the caller's env. The test process's own environment is not changed. Entries are
    // split at the first "=", so A=b=c gives A the value b=c.
    std::map<std::string, std::string> vars;
    for (char** e = environ; e != nullptr && *e != nullptr; ++e) {
        const std::string_view entry(*e);
        const auto eq = entry.find('=');
        if (eq != std::string_view::npos) {
            vars[std::string(entry.substr(0, eq))] = std::string(entry.substr(eq + 1));
        }
    }
    // Fixed values make a run independent of the locale and terminal of whoever starts the tests.
    // ESCDELAY is the number of milliseconds ncurses waits after ESC before it takes it for the
    // Esc key and not the start of a sequence.
    vars["LC_ALL"] = "C.UTF-8";
    vars["TERM"] = "xterm-256color";
    vars["ESCDELAY"] = "25";
    // ncurses prefers LINES and COLUMNS to the terminal's real size.
    vars.erase("LINES");
    vars.erase("COLUMNS");
    vars.erase("NO_COLOR");
    // Last, so that the caller can override everything above: {"TERM", "vt100"} replaces
    // xterm-256color. An entry without a value removes the variable.
    for (const auto& [name, value] : env) {
        if (value) {
            vars[name] = *value;
        } else {
            vars.erase(name);
        }
    }
    // Taken from the finished set, since KeyBytes must look up keys for the terminal type the
    // program really sees.
    term_ = vars.count("TERM") != 0 ? vars["TERM"] : "";

    // The strings own the bytes that envp points to. All of them are added before the first
    // pointer is taken, because a growing vector moves its strings. Doing this ahead of the fork
    // spares the child from allocating memory.
    std::vector<std::string> envStrings;
    for (const auto& [name, value] : vars) {
        envStrings.push_back(name + "=" + value);
    }
    std::vector<char*> envp;
    for (auto& s : envStrings) {
        envp.push_back(s.data());
    }
    envp.push_back(nullptr);
    std::vector<std::string> argStrings(argv);
    std::vector<char*> args;
    for (auto& s : argStrings) {
        args.push_back(s.data());
    }
    args.push_back(nullptr);

    // The child reports a failed chdir or exec through this pipe; a
    // successful exec closes it.
    int report[2];
    if (pipe2(report, O_CLOEXEC) != 0) {
        return testing::AssertionFailure() << "pipe: " << std::strerror(errno);
    }

    winsize ws{};
    ws.ws_col = static_cast<unsigned short>(cols);
    ws.ws_row = static_cast<unsigned short>(rows);
    startTime_ = TSteady::now();
    // The child leads a new session with the terminal as its standard input, output and error. The
    // size is set from the start, so the program's first frame already has the wanted size.
    const pid_t pid = forkpty(&master_, nullptr, nullptr, &ws);
    if (pid < 0) {
        // Saved first, because the close calls may change errno.
        const int err = errno;
        close(report[0]);
        close(report[1]);
        master_ = -1;
        return testing::AssertionFailure() << "forkpty: " << std::strerror(err);
    }
    if (pid == 0) {
        close(report[0]);
        // Blocked and ignored signals stay so across exec. Without this reset the program would
        // inherit the test runner's settings, and a signal sent by a test might do nothing.
        sigset_t none;
        sigemptyset(&none);
        sigprocmask(SIG_SETMASK, &none, nullptr);
        for (const int sig :
             {SIGPIPE, SIGINT, SIGQUIT, SIGTERM, SIGCHLD, SIGHUP, SIGWINCH, SIGTSTP, SIGTTIN, SIGTTOU}) {
            signal(sig, SIG_DFL);
        }
        struct {
            char What;
            int Errno;
        } failure{};
        if (!workDir.empty() && chdir(workDir.c_str()) != 0) {
            failure = {'d', errno};
        } else {
            // Returns only on failure, so the next line needs no check. A name without a slash is
            // looked up in PATH.
            execvpe(args[0], args.data(), envp.data());
            failure = {'x', errno};
        }
        [[maybe_unused]] const ssize_t n = write(report[1], &failure, sizeof failure);
        // Not exit(), which would flush output buffers copied from the test process and run its
        // exit handlers a second time.
        _exit(127);
    }

    pid_ = pid;
    reaped_ = false;
    // Has to happen before the read: while the parent holds a write end itself, the pipe would
    // never report its end after a successful exec.
    close(report[1]);
    struct {
        char What;
        int Errno;
    } failure{};
    ssize_t n;
    do {
        // Blocks until the child execs or fails. Zero bytes mean that exec closed the pipe; a
        // whole record means failure, with 'd' for the directory and 'x' for the program.
        n = read(report[0], &failure, sizeof failure);
    } while (n < 0 && errno == EINTR);
    close(report[0]);
    if (n == static_cast<ssize_t>(sizeof failure)) {
        Reap(true);
        if (failure.What == 'd') {
            return testing::AssertionFailure()
                   << "cannot change to directory \"" << workDir << "\": " << std::strerror(failure.Errno);
        }
        return testing::AssertionFailure() << "cannot run \"" << argv[0] << "\": " << std::strerror(failure.Errno);
    }

    // Programs started later by other harnesses must not inherit this
    // terminal.
    const int flags = fcntl(master_, F_GETFL);
    // PumpOnce reads until the terminal has no more to give and FlushPending writes until it takes
    // no more. Without O_NONBLOCK both would hang at that point.
    if (flags < 0 || fcntl(master_, F_SETFL, flags | O_NONBLOCK) != 0 || fcntl(master_, F_SETFD, FD_CLOEXEC) != 0) {
        return testing::AssertionFailure() << "cannot set up the terminal: " << std::strerror(errno);
    }
    return testing::AssertionSuccess();
}

// An empty query is dropped: it would match at every position, and the search loop in Feed would
// never move on. A query is answered in output read after it was registered.
void TPtyHarness::AnswerQuery(std::string query, std::string reply) {
    if (!query.empty()) {
        queries_.push_back({std::move(query), std::move(reply)});
    }
}

// The callbacks run inside this call, so an answer from libvterm is already in pending_ when it
// returns. Feed relies on this for the order of replies.
void TPtyHarness::FeedTerminal(std::string_view data) {
    if (!data.empty()) {
        vterm_input_write(vt_, data.data(), data.size());
    }
}

// raw_ takes the bytes at once, even those that are held back from the screen further down.
// Without registered queries the data goes straight to libvterm.
void TPtyHarness::Feed(const char* data, size_t len) {
    const auto now = TSteady::now();
    if (!firstOutput_) {
        firstOutput_ = now;
    }
    lastOutput_ = now;
    raw_.append(data, len);

    if (queries_.empty()) {
        FeedTerminal(std::string_view(data, len));
        return;
    }

    // The terminal sees the output up to the end of each query before our
    // reply is queued, so that replies keep the order of the queries even
    // when libvterm answers some of them itself.
    std::string buffer = std::move(held_);
    held_.clear();
    buffer.append(data, len);
    size_t pos = 0;
    for (;;) {
        size_t best = std::string::npos;
        const TQuery* hit = nullptr;
        // Picks the query that occurs first in the output; if two begin at the same place, the one
        // registered earlier wins.
        for (const auto& q : queries_) {
            const size_t at = buffer.find(q.Query, pos);
            if (at != std::string::npos && (best == std::string::npos || at < best)) {
                best = at;
                hit = &q;
            }
        }
        if (hit == nullptr) {
            break;
        }
        // A query of 4 bytes found at offset 10 gives end 14: bytes up to 14 go to the terminal,
        // the reply is queued, and the search goes on from 14. The query's own bytes reach
        // libvterm too.
        const size_t end = best + hit->Query.size();
        FeedTerminal(std::string_view(buffer).substr(pos, end - pos));
        pending_ += hit->Reply;
        pos = end;
    }

    // Keep back a tail that may be the start of a query split across reads.
    size_t keep = 0;
    // Looks for the longest tail that begins one of the queries. A tail is shorter than its query,
    // as a whole one was found above, and never reaches back into bytes already fed. With the
    // query ESC [ ? u and a buffer ending in "ab" ESC [ ?, k = 3 matches, so "ab" is fed and three
    // bytes wait.
    for (const auto& q : queries_) {
        const size_t maxLen = std::min(q.Query.size() - 1, buffer.size() - pos);
        for (size_t k = maxLen; k > keep; --k) {
            if (buffer.compare(buffer.size() - k, k, q.Query, 0, k) == 0) {
                keep = k;
                break;
            }
        }
    }
    FeedTerminal(std::string_view(buffer).substr(pos, buffer.size() - pos - keep));
    // Reaches the screen with the next read, or when PumpOnce sees the end of the output.
    held_ = buffer.substr(buffer.size() - keep);
}

// Writes as much as the terminal takes now and returns true when nothing is left. After a partial
// write the rest keeps its place at the front of the queue and goes out with a later pump.
bool TPtyHarness::FlushPending() {
    while (!pending_.empty() && master_ >= 0 && !eof_) {
        const ssize_t n = write(master_, pending_.data(), pending_.size());
        if (n > 0) {
            pending_.erase(0, static_cast<size_t>(n));
        } else if (n < 0 && errno == EINTR) {
            continue;
        } else if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
            return false;
        } else {
            // The program has closed the terminal: nobody will read this.
            pending_.clear();
        }
    }
    return pending_.empty();
}

// One round of waiting, reading and writing; returns the number of bytes read. A result of 0 does
// not mean that the time is up: room for writing or an interrupted poll also ends the wait, so
// callers loop on their own deadline.
size_t TPtyHarness::PumpOnce(int timeoutMs) {
    if (master_ < 0 || eof_) {
        return 0;
    }
    pollfd p{};
    p.fd = master_;
    p.events = POLLIN;
    // Asked for only while something is queued. A terminal is writable nearly all the time, and
    // poll would then return at once on every round.
    if (!pending_.empty()) {
        p.events |= POLLOUT;
    }
    const int r = poll(&p, 1, timeoutMs);
    if (r <= 0) {
        return 0;
    }
    if ((p.revents & POLLOUT) != 0) {
        FlushPending();
    }
    size_t total = 0;
    if ((p.revents & (POLLIN | POLLHUP | POLLERR)) != 0) {
        char buf[65536];
        // Reads until the terminal is empty, so that a burst of output is on the screen as a whole
        // before a waiting test looks at it.
        for (;;) {
            const ssize_t n = read(master_, buf, sizeof buf);
            if (n > 0) {
                Feed(buf, static_cast<size_t>(n));
                total += static_cast<size_t>(n);
            } else if (n < 0 && errno == EINTR) {
                continue;
            } else if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
                break;
            } else {
                // EIO: every process has closed the terminal's other side.
                eof_ = true;
                // No more bytes can complete a held-back query, so the tail goes to the screen
                // after all and the last frame is complete.
                FeedTerminal(held_);
                held_.clear();
                pending_.clear();
                break;
            }
        }
    }
    // Feed may have queued replies in this round; they go out now and do not wait for the next
    // poll.
    FlushPending();
    return total;
}

// Waits for some output, and repeats PumpOnce because that may come back early with nothing read.
// A timeout of 0 still does one round.
size_t TPtyHarness::Pump(int timeoutMs) {
    const auto deadline = TSteady::now() + std::chrono::milliseconds(timeoutMs);
    for (;;) {
        const size_t n = PumpOnce(MsUntil(deadline));
        if (n > 0 || eof_ || master_ < 0 || TSteady::now() >= deadline) {
            return n;
        }
    }
}

// Success means that the terminal took the bytes, not that the program has acted on them, so a
// test must wait for the effect. The text in "what" serves the messages alone.
testing::AssertionResult TPtyHarness::Send(std::string bytes, const std::string& what) {
    if (master_ < 0) {
        return testing::AssertionFailure() << "cannot type " << what << ": no program was started";
    }
    pending_ += bytes;
    const auto deadline = TSteady::now() + std::chrono::milliseconds(kTypeTimeoutMs);
    FlushPending();
    // PumpOnce also reads while it writes. A program stuck on a full output side would otherwise
    // never get round to reading its input, and both would wait for each other.
    while (!pending_.empty()) {
        if (eof_) {
            return testing::AssertionFailure() << "the program ended before it took " << what << "\n" << Dump();
        }
        if (TSteady::now() >= deadline) {
            return testing::AssertionFailure()
                   << "the program took no input for " << kTypeTimeoutMs << " ms while typing " << what << "\n"
                   << Dump();
        }
        PumpOnce(MsUntil(deadline));
    }
    // When the output ends, PumpOnce empties pending_, which also ends the loop above. This check
    // tells that case from bytes that were really taken.
    if (eof_) {
        return testing::AssertionFailure() << "the program has ended; " << what << " went nowhere\n" << Dump();
    }
    return testing::AssertionSuccess();
}

testing::AssertionResult TPtyHarness::Type(std::string_view bytes) {
    std::string quoted(1, '"');
    quoted += Printable(bytes);
    quoted += '"';
    return Send(std::string(bytes), quoted);
}

// An empty key string fails here, whereas Type would send nothing and report success.
testing::AssertionResult TPtyHarness::TypeKey(const std::string& capName) {
    const std::string bytes = KeyBytes(capName);
    if (bytes.empty()) {
        return testing::AssertionFailure()
               << "terminal type \"" << term_ << "\" has no capability \"" << capName << "\"";
    }
    return Send(bytes, capName + " (\"" + Printable(bytes) + "\")");
}

// libvterm encodes the key by the modes the program has set, such as ESC O A or ESC [ A for the up
// arrow, and its callback queues the bytes. Send therefore gets an empty string and just delivers
// the queue.
testing::AssertionResult TPtyHarness::Press(VTermKey key, VTermModifier mod) {
    if (vt_ == nullptr) {
        return testing::AssertionFailure() << "cannot press a key: no program was started";
    }
    vterm_keyboard_key(vt_, key, mod);
    return Send("", "key " + std::to_string(int(key)));
}

testing::AssertionResult TPtyHarness::PressChar(char32_t ch, VTermModifier mod) {
    if (vt_ == nullptr) {
        return testing::AssertionFailure() << "cannot press a key: no program was started";
    }
    vterm_keyboard_unichar(vt_, static_cast<uint32_t>(ch), mod);
    return Send("", "character " + std::to_string(uint32_t(ch)));
}

// Takes cells counted from 0, while the SGR mouse report counts from 1: a press of button 0 at (4,
// 0) is sent as ESC [<0;5;1M. A final M stands for press and m for release.
testing::AssertionResult TPtyHarness::SendMouse(int x, int y, int button, char final) {
    if (x < 0 || y < 0 || x >= cols_ || y >= rows_) {
        return testing::AssertionFailure()
               << "mouse position (" << x << ", " << y << ") is off the " << cols_ << "x" << rows_ << " screen";
    }
    const std::string report =
        "\x1b[<" + std::to_string(button) + ";" + std::to_string(x + 1) + ";" + std::to_string(y + 1) + final;
    return Send(report, "mouse report \"" + Printable(report) + "\"");
}

testing::AssertionResult TPtyHarness::MouseDown(int x, int y, int button) { return SendMouse(x, y, button, 'M'); }

testing::AssertionResult TPtyHarness::MouseUp(int x, int y, int button) { return SendMouse(x, y, button, 'm'); }

testing::AssertionResult TPtyHarness::Click(int x, int y, int button) {
    auto down = MouseDown(x, y, button);
    if (!down) {
        return down;
    }
    return MouseUp(x, y, button);
}

std::string TPtyHarness::KeyBytes(const std::string& capName) const { return KeyBytesFor(term_, capName); }

std::string TPtyHarness::KeyBytesFor(const std::string& term, const std::string& capName) {
    return TerminfoString(term, capName);
}

// The condition is tested before anything is read, so one that already holds returns at once. The
// same order gives the last output a test before the end of the program or the deadline counts as
// failure.
testing::AssertionResult TPtyHarness::WaitFor(const std::function<bool(const TPtyHarness&)>& pred, int timeoutMs,
                                              const std::string& what) {
    if (vt_ == nullptr) {
        return testing::AssertionFailure() << "cannot wait for " << what << ": no program was started";
    }
    const auto deadline = TSteady::now() + std::chrono::milliseconds(timeoutMs);
    for (;;) {
        if (pred(*this)) {
            return testing::AssertionSuccess();
        }
        if (eof_) {
            // The program closes the terminal as it exits; give it a moment
            // to become reapable so that the message can say how it ended.
            const auto reapDeadline = TSteady::now() + std::chrono::milliseconds(200);
            for (Reap(false); !reaped_ && TSteady::now() < reapDeadline; Reap(false)) {
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            }
            auto failure = testing::AssertionFailure();
            failure << "the program ended";
            if (reaped_ && termSignal_ != 0) {
                failure << " by signal " << termSignal_ << " (" << strsignal(termSignal_) << ")";
            } else if (reaped_) {
                failure << " with exit code " << exitCode_;
            }
            return failure << " before " << what << "\n" << Dump();
        }
        if (TSteady::now() >= deadline) {
            return testing::AssertionFailure() << "waited " << timeoutMs << " ms for " << what << "\n" << Dump();
        }
        PumpOnce(MsUntil(deadline));
    }
}

// The text must stand on a single row, since Contains searches row by row.
testing::AssertionResult TPtyHarness::WaitFor(std::string_view text, int timeoutMs) {
    const std::string wanted(text);
    return WaitFor([wanted](const TPtyHarness& h) { return h.Contains(wanted); }, timeoutMs,
                   "\"" + wanted + "\" on the screen");
}

// Also succeeds at once when the text has not appeared yet, so wait for it to appear before
// waiting for it to go.
testing::AssertionResult TPtyHarness::WaitGone(std::string_view text, int timeoutMs) {
    const std::string unwanted(text);
    return WaitFor([unwanted](const TPtyHarness& h) { return !h.Contains(unwanted); }, timeoutMs,
                   "\"" + unwanted + "\" to leave the screen");
}

// The quiet time counts from the call and starts afresh with each output: with 300 ms and output
// after 250 ms, the wait ends at 550 ms at the earliest. A program that has ended counts as quiet.
testing::AssertionResult TPtyHarness::WaitQuiet(int quietMs, int timeoutMs) {
    if (master_ < 0) {
        return testing::AssertionFailure() << "cannot wait: no program was started";
    }
    const auto deadline = TSteady::now() + std::chrono::milliseconds(timeoutMs);
    auto quietSince = TSteady::now();
    for (;;) {
        if (eof_) {
            return testing::AssertionSuccess();
        }
        const auto quietEnd = quietSince + std::chrono::milliseconds(quietMs);
        const auto now = TSteady::now();
        if (now >= quietEnd) {
            return testing::AssertionSuccess();
        }
        if (now >= deadline) {
            return testing::AssertionFailure() << "the program kept writing for " << timeoutMs << " ms\n" << Dump();
        }
        if (PumpOnce(MsUntil(std::min(quietEnd, deadline))) > 0) {
            quietSince = TSteady::now();
        }
    }
}

// Collects the exit status once and then leaves the process number alone, as the system may give
// it to another process. Sets exitCode_ or termSignal_, depending on how the program ended. A
// stopped program is not reported here and counts as running.
void TPtyHarness::Reap(bool block) {
    if (pid_ <= 0 || reaped_) {
        return;
    }
    int status = 0;
    pid_t r;
    do {
        r = waitpid(pid_, &status, block ? 0 : WNOHANG);
    } while (r < 0 && errno == EINTR);
    if (r != pid_) {
        return;
    }
    reaped_ = true;
    if (WIFEXITED(status)) {
        exitCode_ = WEXITSTATUS(status);
    } else if (WIFSIGNALED(status)) {
        termSignal_ = WTERMSIG(status);
    }
}

// Keeps reading while it waits, so that the program's closing output reaches the screen and raw_.
// Once the program is reaped, the end of the terminal gets about 200 ms more. The exit code is
// left for the test to judge.
testing::AssertionResult TPtyHarness::WaitExit(int timeoutMs) {
    if (pid_ <= 0) {
        return testing::AssertionFailure() << "no program was started";
    }
    const auto deadline = TSteady::now() + std::chrono::milliseconds(timeoutMs);
    // The program has ended when it is reaped; its output has all arrived
    // when the terminal reports EIO, which may come later if something it
    // started still holds the terminal.
    std::optional<TSteady::time_point> reapedAt;
    while (!(reaped_ && eof_)) {
        Reap(false);
        if (reaped_ && !reapedAt) {
            reapedAt = TSteady::now();
        }
        if (reapedAt && TSteady::now() - *reapedAt > std::chrono::milliseconds(200)) {
            break;
        }
        if (TSteady::now() >= deadline) {
            return testing::AssertionFailure() << "the program was still running after " << timeoutMs << " ms\n"
                                               << Dump();
        }
        // After the end of output PumpOnce returns at once, so a short sleep keeps this loop from
        // spinning. Before that, 10 ms slices are used because poll does not report that the child
        // was reaped.
        if (eof_) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        } else {
            PumpOnce(std::min(MsUntil(deadline), 10));
        }
    }
    // Death by the signal last sent through Signal() is what the test asked for; another signal,
    // such as one from a crash, is a failure.
    if (termSignal_ != 0 && termSignal_ != sentSignal_) {
        return testing::AssertionFailure()
               << "the program was ended by signal " << termSignal_ << " (" << strsignal(termSignal_) << ")\n"
               << Dump();
    }
    return testing::AssertionSuccess();
}

void TPtyHarness::Signal(int sig) {
    if (Running()) {
        sentSignal_ = sig;
        kill(pid_, sig);
    }
}

testing::AssertionResult TPtyHarness::Resize(int cols, int rows) {
    if (master_ < 0) {
        return testing::AssertionFailure() << "cannot resize: no program was started";
    }
    if (cols < 1 || rows < 1 || cols > 1000 || rows > 1000) {
        return testing::AssertionFailure() << "bad terminal size " << cols << "x" << rows;
    }
    // libvterm first, so that output drawn for the new size lands on a
    // screen of that size.
    vterm_set_size(vt_, rows, cols);
    cols_ = cols;
    rows_ = rows;
    winsize ws{};
    ws.ws_col = static_cast<unsigned short>(cols);
    ws.ws_row = static_cast<unsigned short>(rows);
    // The kernel tells the program of the new size with SIGWINCH.
    if (ioctl(master_, TIOCSWINSZ, &ws) != 0) {
        return testing::AssertionFailure() << "TIOCSWINSZ: " << std::strerror(errno);
    }
    return testing::AssertionSuccess();
}

// A position off the screen gives a default cell. An unwritten cell has Ch 0, where Row shows a
// space; the right half of a wide character also has Ch 0 but Width 0. Of a character with
// combining marks, Ch holds the base alone.
TPtyCell TPtyHarness::Cell(int x, int y) const {
    TPtyCell cell;
    if (screen_ == nullptr || x < 0 || y < 0 || x >= cols_ || y >= rows_) {
        return cell;
    }
    VTermScreenCell vc{};
    if (vterm_screen_get_cell(screen_, VTermPos{y, x}, &vc) == 0) {
        return cell;
    }
    if (vc.chars[0] == kWideContinuation) {
        cell.Ch = 0;
        cell.Width = 0;
    } else {
        cell.Ch = vc.chars[0];
        cell.Width = vc.width;
    }
    cell.Fg = ColorFrom(vc.fg, VTERM_COLOR_IS_DEFAULT_FG(&vc.fg));
    cell.Bg = ColorFrom(vc.bg, VTERM_COLOR_IS_DEFAULT_BG(&vc.bg));
    cell.Bold = vc.attrs.bold != 0;
    cell.Underline = vc.attrs.underline != 0;
    cell.Blink = vc.attrs.blink != 0;
    cell.Reverse = vc.attrs.reverse != 0;
    return cell;
}

// Row y's text, with the cell in which each byte of the text begins.
static std::string RowText(VTermScreen* screen, int cols, int y, std::vector<int>* cellOfByte) {
    std::string text;
    for (int x = 0; x < cols; ++x) {
        VTermScreenCell vc{};
        vterm_screen_get_cell(screen, VTermPos{y, x}, &vc);
        // A double-width character thus adds its text once though it covers two cells, so a
        // position in the text is not a column.
        if (vc.chars[0] == kWideContinuation) {
            continue;
        }
        if (vc.chars[0] == 0) {
            text += ' ';
        } else {
            for (int i = 0; i < VTERM_MAX_CHARS_PER_CELL && vc.chars[i] != 0; ++i) {
                AppendUtf8(text, vc.chars[i]);
            }
        }
        if (cellOfByte != nullptr) {
            // Gives each newly added byte the current cell: a character of three bytes in cell 5
            // adds three entries of 5.
            cellOfByte->resize(text.size(), x);
        }
    }
    return text;
}

std::string TPtyHarness::Row(int y) const {
    if (screen_ == nullptr || y < 0 || y >= rows_) {
        return {};
    }
    return RowText(screen_, cols_, y, nullptr);
}

std::string TPtyHarness::Screen() const {
    std::string out;
    for (int y = 0; y < rows_; ++y) {
        if (y > 0) {
            out += '\n';
        }
        out += Row(y);
    }
    return out;
}

// Finds the topmost match, and the leftmost in its row, and returns it in cells. In "│ Logbook"
// the word begins at byte 4, because the line character takes three bytes, but the result is cell
// 2. Empty text is never found, so WaitGone on it succeeds at once.
std::optional<TPoint> TPtyHarness::Find(std::string_view text) const {
    if (screen_ == nullptr || text.empty()) {
        return std::nullopt;
    }
    for (int y = 0; y < rows_; ++y) {
        std::vector<int> cellOfByte;
        const std::string row = RowText(screen_, cols_, y, &cellOfByte);
        const size_t at = row.find(text);
        if (at != std::string::npos) {
            return TPoint{cellOfByte[at], y};
        }
    }
    return std::nullopt;
}

bool TPtyHarness::Contains(std::string_view text) const { return Find(text).has_value(); }

// Gives one character per cell, right halves included, so that unlike in Row an index into the
// result is the column.
std::string TPtyHarness::MapRow(int y, const std::function<char(const TPtyCell&)>& legend) const {
    std::string out;
    if (y < 0 || y >= rows_) {
        return out;
    }
    for (int x = 0; x < cols_; ++x) {
        out += legend(Cell(x, y));
    }
    return out;
}

TPoint TPtyHarness::CursorPos() const {
    if (vt_ == nullptr) {
        return {};
    }
    VTermPos pos{};
    vterm_state_get_cursorpos(vterm_obtain_state(vt_), &pos);
    return TPoint{pos.col, pos.row};
}

std::string TPtyHarness::Dump() const {
    std::ostringstream out;
    const TPoint cursor = CursorPos();
    out << "screen " << cols_ << "x" << rows_ << ", " << (altScreen_ ? "alternate" : "primary")
        << " screen, cursor at (" << cursor.X << ", " << cursor.Y << ") " << (cursorVisible_ ? "shown" : "hidden")
        << ":\n";
    out << "   +" << std::string(static_cast<size_t>(cols_), '-') << "+\n";
    for (int y = 0; y < rows_; ++y) {
        char num[16];
        std::snprintf(num, sizeof num, "%2d", y);
        out << num << " |" << Row(y) << "|\n";
    }
    out << "   +" << std::string(static_cast<size_t>(cols_), '-') << "+";
    return out.str();
}

// Searches all raw output for ESC [ ? ... h or l and returns the last state written for mode n, or
// nothing if the program never touched it. ESC [?1000;1006h sets both modes, and 1049h followed by
// 1049l gives false. It does not depend on which modes libvterm knows.
std::optional<bool> TPtyHarness::PrivateMode(int n) const {
    std::optional<bool> state;
    size_t pos = 0;
    while ((pos = raw_.find("\x1b[?", pos)) != std::string::npos) {
        pos += 3;
        std::vector<long> params;
        long value = 0;
        bool any = false;
        size_t i = pos;
        for (; i < raw_.size(); ++i) {
            const char c = raw_[i];
            if (c >= '0' && c <= '9') {
                // The cap keeps a long run of digits from overflowing.
                value = std::min(value * 10 + (c - '0'), 1'000'000L);
                any = true;
            } else if (c == ';') {
                params.push_back(any ? value : 0);
                value = 0;
                any = false;
            } else {
                break;
            }
        }
        // The output ends inside the sequence, so it does not count yet; a later call starts over
        // and sees it whole.
        if (i >= raw_.size()) {
            break;
        }
        params.push_back(any ? value : 0);
        const char final = raw_[i];
        if (final == 'h' || final == 'l') {
            for (const long p : params) {
                if (p == n) {
                    state = final == 'h';
                }
            }
        }
        // Goes on at the byte that ended the parameters, not after it: if that byte is an ESC, it
        // may begin the next sequence.
        pos = i;
    }
    return state;
}

// To be called after WaitExit, which reaps the program. Collects all faults before failing, so
// that one run shows everything that was left behind.
testing::AssertionResult TPtyHarness::TerminalRestored() const {
    if (pid_ <= 0) {
        return testing::AssertionFailure() << "no program was started";
    }
    if (Running()) {
        return testing::AssertionFailure() << "the program is still running";
    }
    std::vector<std::string> faults;
    if (altScreen_) {
        faults.push_back("the alternate screen is still shown");
    }
    bool leftAlt = false;
    for (const int mode : {47, 1047, 1049}) {
        const auto state = PrivateMode(mode);
        // A mode that was never touched equals neither true nor false, so it is no fault here but
        // does not count as leaving the alternate screen either.
        if (state == true) {
            faults.push_back("mode ?" + std::to_string(mode) + " (alternate screen) was set last");
        } else if (state == false) {
            leftAlt = true;
        }
    }
    // Demands a written leave sequence, so this method does not suit terminal types without an
    // alternate screen.
    if (!leftAlt) {
        faults.push_back("the program never wrote the sequence that leaves the alternate screen");
    }
    // The cursor must have been shown explicitly, even if the program never hid it.
    if (PrivateMode(25) != true) {
        faults.push_back("the program did not show the cursor (ESC[?25h) at the end");
    } else if (!cursorVisible_) {
        faults.push_back("the cursor is hidden");
    }
    for (const int mode : {9, 1000, 1001, 1002, 1003, 1005, 1006, 1015}) {
        if (PrivateMode(mode) == true) {
            faults.push_back("mouse mode ?" + std::to_string(mode) + " was left on");
        }
    }
    if (PrivateMode(2004) == true) {
        faults.push_back("bracketed paste (?2004) was left on");
    }
    if (faults.empty()) {
        return testing::AssertionSuccess();
    }
    auto failure = testing::AssertionFailure();
    failure << "the terminal was not restored:";
    for (const auto& f : faults) {
        failure << "\n  - " << f;
    }
    return failure << "\n" << Dump();
}
