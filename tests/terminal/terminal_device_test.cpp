/*
 * Runs a terminal device on the slave side of a pseudo-terminal while the test plays the terminal
 * on the master side: it types bytes, reads what the device writes and compares the line modes
 * before and after. The pseudo-terminal is declared before the device in each test, so the device
 * is destroyed first and still has open descriptors to restore. The tests of ending and stopping
 * signals put the device in a forked child and watch the same pseudo-terminal from the parent.
 * Setup output has to be read away before a test looks for what a later call writes.
 */
#include <gtest/gtest.h>

#include <csignal>
#include <cstring>
#include <string>

#include <fcntl.h>
#include <pty.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include "core/keys.h"
#include "platform/system_clock.h"
#include "terminal/signal_restore.h"
#include "terminal/terminal_device.h"

namespace {

// A pseudo-terminal whose slave side the device takes as its terminal.
struct TPty {
    // Both stay -1 if openpty fails, and the destructor then closes nothing.
    int Master = -1;
    int Slave = -1;

    TPty() {
        winsize ws{};
        ws.ws_col = 80;
        ws.ws_row = 24;
        if (openpty(&Master, &Slave, nullptr, nullptr, &ws) != 0) ADD_FAILURE() << "openpty: " << std::strerror(errno);
        // Makes the master non-blocking, so that Output() returns once the waiting bytes are read
        // and does not hang for more.
        fcntl(Master, F_SETFL, fcntl(Master, F_GETFL) | O_NONBLOCK);
    }
    ~TPty() {
        if (Master >= 0) close(Master);
        if (Slave >= 0) close(Slave);
    }

    // Everything the device has written so far.
    std::string Output() const {
        // Reading takes the bytes out, so a call returns only what was written since the one
        // before. Tests also call this just to discard earlier output.
        std::string out;
        char buf[4096];
        ssize_t n;
        while ((n = read(Master, buf, sizeof buf)) > 0) out.append(buf, static_cast<size_t>(n));
        return out;
    }

    // Bytes written to the master arrive as input on the slave, as if typed. A failed ASSERT here
    // leaves only this function, not the test that called it.
    void Type(const std::string& bytes) const {
        ASSERT_EQ(write(Master, bytes.data(), bytes.size()), ssize_t(bytes.size()));
    }

    // Asks the slave, whose modes are shared by each descriptor open on it. That lets a parent see
    // what a forked child has set or restored.
    termios Modes() const {
        termios t{};
        EXPECT_EQ(tcgetattr(Slave, &t), 0);
        return t;
    }
};

// Compares flags, control characters and both speeds one by one, so padding inside the struct
// cannot make equal modes look different.
bool SameModes(const termios& a, const termios& b) {
    return a.c_iflag == b.c_iflag && a.c_oflag == b.c_oflag && a.c_cflag == b.c_cflag && a.c_lflag == b.c_lflag &&
           std::memcmp(a.c_cc, b.c_cc, sizeof a.c_cc) == 0 && cfgetispeed(&a) == cfgetispeed(&b) &&
           cfgetospeed(&a) == cfgetospeed(&b);
}

// The options hold a pointer to this clock, so it is at namespace scope and outlives the devices
// made in the tests.
TSystemClock TestClock;

// The base that the tests copy and change by single fields, such as the terminal name or the Esc
// delay.
TTerminalOptions Xterm() {
    TTerminalOptions o;
    o.Clock = &TestClock;
    o.TermName = "xterm-256color";
    return o;
}

// The slave serves as input and output alike. A function that returns a value cannot use ASSERT,
// so a failure is recorded here and the callers check for null before they go on.
std::unique_ptr<TTerminalDevice> OpenOn(const TPty& pty, const TTerminalOptions& options = Xterm()) {
    std::string error;
    auto device = TTerminalDevice::Open(pty.Slave, pty.Slave, options, error);
    EXPECT_NE(device, nullptr) << error;
    return device;
}

// Switching to the alternate screen and back. The tests search for these two as the marks of
// taking the terminal over and giving it back.
constexpr const char* kSmcup = "\x1b[?1049h";
constexpr const char* kRmcup = "\x1b[?1049l";

TEST(TerminalDevice, StartAndCloseLeaveTheModesAsTheyWere) {
    TPty pty;
    termios before = pty.Modes();
    auto device = OpenOn(pty);
    ASSERT_NE(device, nullptr);
    termios raw = pty.Modes();
    // Without ICANON bytes arrive one by one and not by the line, without ECHO they are not shown,
    // and without ISIG Ctrl-C is a byte and raises no signal.
    EXPECT_EQ(raw.c_lflag & (ICANON | ECHO | ISIG), 0u);
    // Without ICRNL a carriage return is not turned into a newline, which the key decoder reads as
    // a different key; without IXON Ctrl-S and Ctrl-Q do not stop and restart output.
    EXPECT_EQ(raw.c_iflag & (ICRNL | IXON), 0u);
    std::string start = pty.Output();
    EXPECT_NE(start.find(kSmcup), std::string::npos);
    // Mode 1003 reports all mouse motion and 1006 selects the SGR form of the reports.
    EXPECT_NE(start.find("\x1b[?1003h\x1b[?1006h"), std::string::npos);
    // Asks whether the terminal knows the kitty keyboard protocol; the flags are pushed only after
    // a reply.
    EXPECT_NE(start.find("\x1b[?u"), std::string::npos);
    EXPECT_NE(start.find("\x1b[?2004h"), std::string::npos);
    EXPECT_EQ(start.find(kRmcup), std::string::npos);

    device->Close();
    EXPECT_TRUE(SameModes(pty.Modes(), before));
    std::string end = pty.Output();
    size_t mouseOff = end.find("\x1b[?1006l\x1b[?1003l");
    size_t rmcup = end.find(kRmcup);
    ASSERT_NE(rmcup, std::string::npos);
    ASSERT_NE(mouseOff, std::string::npos);
    // Mouse reports and bracketed paste have to be switched off before the alternate screen is
    // left.
    EXPECT_LT(mouseOff, rmcup);
    size_t pasteOff = end.find("\x1b[?2004l");
    ASSERT_NE(pasteOff, std::string::npos);
    EXPECT_LT(pasteOff, rmcup);
    // The cursor must be visible again for whatever uses the terminal next.
    EXPECT_NE(end.find("\x1b[?25h"), std::string::npos);
    // A second Close and the destructor change nothing more.
    device->Close();
    device.reset();
    EXPECT_EQ(pty.Output(), "");
    EXPECT_TRUE(SameModes(pty.Modes(), before));
}

// Open has to find its reasons to refuse before it writes a byte or changes a mode, because a
// caller that gets null has nothing to close.
TEST(TerminalDevice, FailedOpenLeavesTheTerminalUntouched) {
    struct Case {
        const char* Term;
        const char* InReason;
    };
    const Case cases[] = {
        {"no-such-terminal-type", "no-such-terminal-type"},
        {"dumb", "cursor"},
        {"", "TERM"},
    };
    for (const auto& c : cases) {
        TPty pty;
        termios before = pty.Modes();
        TTerminalOptions options = Xterm();
        options.TermName = c.Term;
        std::string error;
        EXPECT_EQ(TTerminalDevice::Open(pty.Slave, pty.Slave, options, error), nullptr) << c.Term;
        // The reason has to name the actual cause, and the next check keeps it to a single line.
        EXPECT_NE(error.find(c.InReason), std::string::npos) << error;
        EXPECT_EQ(error.find('\n'), std::string::npos);
        EXPECT_EQ(pty.Output(), "") << c.Term;
        EXPECT_TRUE(SameModes(pty.Modes(), before)) << c.Term;
    }
    // A pipe is not a terminal, so Open must refuse it even with a good terminal name.
    int pipeFds[2];
    ASSERT_EQ(pipe(pipeFds), 0);
    std::string error;
    EXPECT_EQ(TTerminalDevice::Open(pipeFds[0], pipeFds[1], Xterm(), error), nullptr);
    EXPECT_FALSE(error.empty());
    close(pipeFds[0]);
    close(pipeFds[1]);
}

TEST(TerminalDevice, KeysArriveThroughWaitInput) {
    TPty pty;
    auto device = OpenOn(pty);
    ASSERT_NE(device, nullptr);
    TRawInput in;
    // With a timeout of 0 this only looks, and reports false when nothing is waiting.
    EXPECT_FALSE(device->WaitInput(in, 0));

    // Two keys in one write; they have to come out of two calls, so the second must not be lost
    // with the first.
    pty.Type("\x1b[A\x03");
    ASSERT_TRUE(device->WaitInput(in, 5000));
    ASSERT_EQ(in.Type, TRawInput::Kind::Key);
    EXPECT_EQ(in.Key.KeyDown.KeyCode, kbUp);
    // Ctrl-C is a key, not a signal.
    ASSERT_TRUE(device->WaitInput(in, 5000));
    EXPECT_EQ(in.Key.KeyDown.KeyCode, kbCtrlC);

    // A lone Esc comes once its deadline has passed.
    pty.Type("\x1b");
    ASSERT_TRUE(device->WaitInput(in, 5000));
    ASSERT_EQ(in.Type, TRawInput::Kind::Key);
    EXPECT_EQ(in.Key.KeyDown.KeyCode, kbEsc);

    pty.Type("\x1b[<0;5;3M");
    ASSERT_TRUE(device->WaitInput(in, 5000));
    ASSERT_EQ(in.Type, TRawInput::Kind::Mouse);
    EXPECT_EQ(in.Buttons, mbLeftButton);
    // The report counts from one and the point from zero: 5;3 becomes 4,2.
    EXPECT_EQ(in.Where, (TPoint{4, 2}));
}

// The eighth bit is Meta only where the locale is not UTF-8 and the
// terminal description says the terminal has a Meta key (xterm does, the
// Linux console does not); elsewhere such a byte is dropped.
TEST(TerminalDevice, EighthBitIsMetaOnlyOutsideUtf8WhereTheTerminalSendsIt) {
    struct Case {
        const char* Term;
        bool Utf8;
        uint16_t First;
    };
    const Case cases[] = {
        {"xterm-256color", false, kbAltX},
        {"xterm-256color", true, kbF1},
        {"linux", false, kbF1},
    };
    for (const auto& c : cases) {
        TPty pty;
        TTerminalOptions options = Xterm();
        options.TermName = c.Term;
        options.Utf8Locale = c.Utf8;
        auto device = OpenOn(pty, options);
        ASSERT_NE(device, nullptr);
        // 0xF8 is the letter x, 0x78, with the eighth bit set. F1 follows as a marker: if the byte
        // is dropped, F1 is the first key to arrive, and the wait does not have to time out.
        pty.Type("\xf8\x1bOP");
        TRawInput in;
        ASSERT_TRUE(device->WaitInput(in, 5000));
        ASSERT_EQ(in.Type, TRawInput::Kind::Key);
        EXPECT_EQ(in.Key.KeyDown.KeyCode, c.First) << c.Term << (c.Utf8 ? " UTF-8" : "");
    }
}

TEST(TerminalDevice, EscDelayComesFromTheEnvironment) {
    struct Case {
        const char* Value;
        int Ms;
    };
    // An unset, non-numeric or negative value gives 20, and a very large one is cut to 10000. Zero
    // is accepted as it stands.
    const Case cases[] = {{nullptr, 20}, {"0", 0}, {"250", 250}, {"abc", 20}, {"-5", 20}, {"99999999", 10000}};
    for (const auto& c : cases) {
        if (c.Value)
            setenv("ESCDELAY", c.Value, 1);
        else
            unsetenv("ESCDELAY");
        EXPECT_EQ(TTerminalOptions::FromEnvironment().EscDelayMs, c.Ms) << (c.Value ? c.Value : "unset");
    }
    // The environment belongs to the whole process, so the last value must not reach later tests.
    unsetenv("ESCDELAY");
    // A lone Esc waits that long, and no longer.
    TPty pty;
    TTerminalOptions options = Xterm();
    options.EscDelayMs = 0;
    auto device = OpenOn(pty, options);
    ASSERT_NE(device, nullptr);
    pty.Type("\x1b");
    TRawInput in;
    ASSERT_TRUE(device->WaitInput(in, 5000));
    EXPECT_EQ(in.Key.KeyDown.KeyCode, kbEsc);
}

TEST(TerminalDevice, LocaleDecidesWhetherTextIsUtf8) {
    struct Case {
        const char* All;
        const char* Ctype;
        const char* Lang;
        bool Utf8;
    };
    // The first of LC_ALL, LC_CTYPE and LANG that is not empty decides alone: "C" in LC_ALL gives
    // false although LANG names UTF-8. Both spellings, "UTF-8" and "utf8", count.
    const Case cases[] = {
        {"", "", "de_DE.UTF-8", true},   {"", "", "de_DE.ISO-8859-1", false}, {"C.utf8", "", "de_DE@euro", true},
        {"C", "", "de_DE.UTF-8", false}, {"", "en_US.UTF-8", "C", true},      {"", "", "", false},
    };
    for (const auto& c : cases) {
        setenv("LC_ALL", c.All, 1);
        setenv("LC_CTYPE", c.Ctype, 1);
        setenv("LANG", c.Lang, 1);
        EXPECT_EQ(TTerminalOptions::FromEnvironment().Utf8Locale, c.Utf8) << c.All << "|" << c.Ctype << "|" << c.Lang;
    }
    unsetenv("LC_ALL");
    unsetenv("LC_CTYPE");
    unsetenv("LANG");
}

TEST(TerminalDevice, KittyReplyPushesTheFlagsAndClosePopsThem) {
    TPty pty;
    auto device = OpenOn(pty);
    ASSERT_NE(device, nullptr);
    pty.Output();
    // The reply and a press of the left Alt key in one write. The reply yields no event of its
    // own, so the first one is the Wake from the Alt key.
    pty.Type("\x1b[?0u\x1b[57443;3u");
    TRawInput in;
    ASSERT_TRUE(device->WaitInput(in, 5000));
    EXPECT_EQ(in.Type, TRawInput::Kind::Wake);
    EXPECT_EQ(device->ShiftState(), kbAltShift);
    // 31 is 1 + 2 + 4 + 8 + 16, all five enhancement flags of the protocol.
    EXPECT_NE(pty.Output().find("\x1b[>31u"), std::string::npos);
    // The 3 after the colon marks a release, and the modifier value 1 means that none is held.
    pty.Type("\x1b[57443;1:3u");
    ASSERT_TRUE(device->WaitInput(in, 5000));
    EXPECT_EQ(device->ShiftState(), 0);
    device->Close();
    std::string end = pty.Output();
    size_t pop = end.find("\x1b[<u");
    ASSERT_NE(pop, std::string::npos);
    // The protocol keeps a separate stack of flags for each screen, so the pop has to come while
    // the alternate screen is still showing.
    EXPECT_LT(pop, end.find(kRmcup));
}

TEST(TerminalDevice, WindowChangeGivesAResize) {
    TPty pty;
    auto device = OpenOn(pty);
    ASSERT_NE(device, nullptr);
    EXPECT_EQ(device->Size(), (TPoint{80, 24}));
    winsize ws{};
    ws.ws_col = 100;
    ws.ws_row = 30;
    ASSERT_EQ(ioctl(pty.Master, TIOCSWINSZ, &ws), 0);
    // The pseudo-terminal is not this process's controlling terminal, so
    // the signal is sent by hand.
    raise(SIGWINCH);
    TRawInput in;
    ASSERT_TRUE(device->WaitInput(in, 5000));
    EXPECT_EQ(in.Type, TRawInput::Kind::Resize);
    EXPECT_EQ(device->Size(), (TPoint{100, 30}));
}

TEST(TerminalDevice, PresentWritesTheFrameAndSuspendGivesTheTerminalBack) {
    TPty pty;
    termios before = pty.Modes();
    auto device = OpenOn(pty);
    ASSERT_NE(device, nullptr);
    EXPECT_EQ(device->DisplayKind(), TDisplayKind::Color);
    TScreenBuffer screen(80, 24);
    for (int i = 0; i < 5; ++i) screen.At(10 + i, 3).Char = static_cast<uint8_t>("Hello"[i]);
    // Throws away the setup output, so that the search below sees the frame alone.
    pty.Output();
    device->Present(screen, TCursorState{});
    EXPECT_NE(pty.Output().find("Hello"), std::string::npos);

    device->Suspend();
    EXPECT_TRUE(SameModes(pty.Modes(), before));
    EXPECT_NE(pty.Output().find(kRmcup), std::string::npos);
    device->Resume();
    // Resume has to set the raw modes again, since Suspend has put back the original ones.
    EXPECT_EQ(pty.Modes().c_lflag & ICANON, 0u);
    EXPECT_NE(pty.Output().find(kSmcup), std::string::npos);
    // Resume forgets the screen: the next frame is drawn whole.
    device->Present(screen, TCursorState{});
    EXPECT_NE(pty.Output().find("Hello"), std::string::npos);
}

TEST(TerminalDevice, ColorsFollowTheTerminalAndTheEnvironment) {
    struct Case {
        const char* Term;
        const char* ColorTerm;
        bool NoColor;
        TDisplayKind Kind;
        const char* Sgr;  // how yellow on blue is sent
    };
    // NoColor wins over a ColorTerm that promises more, and plain "xterm" stays at eight colours
    // even with "truecolor". The vt100 has no colours, so a background shows as reverse and a
    // bright foreground as bold.
    const Case cases[] = {
        {"xterm-256color", "", false, TDisplayKind::Color, "\x1b[0;38;5;227;48;5;19m"},
        {"xterm-256color", "truecolor", false, TDisplayKind::Color, "\x1b[0;38;2;255;255;85;48;2;0;0;170m"},
        {"xterm-256color", "24bit", true, TDisplayKind::BlackWhite, "\x1b[0;1;7m"},
        {"rxvt-unicode", "", false, TDisplayKind::Color, "\x1b[0;93;44m"},
        {"xterm", "truecolor", false, TDisplayKind::Color, "\x1b[0;1;33;44m"},
        {"vt100", "", false, TDisplayKind::Monochrome, "\x1b[0;1;7m"},
    };
    for (const auto& c : cases) {
        TPty pty;
        TTerminalOptions options = Xterm();
        options.TermName = c.Term;
        options.ColorTerm = c.ColorTerm;
        options.NoColor = c.NoColor;
        auto device = OpenOn(pty, options);
        ASSERT_NE(device, nullptr);
        EXPECT_EQ(device->DisplayKind(), c.Kind) << c.Term;
        TScreenBuffer screen(80, 24);
        // 0x1E is bright yellow, 0xE, on blue, 0x1.
        screen.At(0, 0) = {'A', 0x1E};
        pty.Output();
        device->Present(screen, TCursorState{});
        std::string frame = pty.Output();
        // The letter has to follow the colour sequence directly, which ties the sequence to this
        // cell.
        EXPECT_NE(frame.find(std::string(c.Sgr) + "A"), std::string::npos) << c.Term << " " << c.ColorTerm;
        // Padding (vt100 has "$<5>" in its cursor movement) is for tputs only.
        EXPECT_EQ(frame.find("$<"), std::string::npos) << c.Term;
    }
}

// Recurses until the stack overflows.
volatile int RecursionLimit = 1 << 30;
// The volatile array takes up stack in each call, and the addition after the call keeps it from
// being turned into a loop. At over 512 bytes a call, the limit of 2^30 calls would need more than
// 512 GiB, so the stack ends first.
int Deeper(int n) {
    volatile char frame[512];
    frame[0] = static_cast<char>(n);
    if (n >= RecursionLimit) return frame[0];
    return Deeper(n + 1) + frame[0];
}

// Global because a signal handler is given only the signal number.
int HookFd = -1;
// Uses write because it may be called inside a signal handler, where stdio may not. The odd cast
// quiets the warning about the ignored result.
void EndingHook(int) { (void)!write(HookFd, "HOOK", 4); }

// Every signal whose default action ends the process gives the terminal
// back first, a stack overflow too, after the ending hook has run; the
// process still ends by that signal (or, under a sanitizer, by its report).
TEST(TerminalDevice, EndingSignalRestoresTheTerminal) {
    // No signal has the number 0, so it can stand for the overflow case in the list.
    constexpr int kOverflow = 0;
    const int signals[] = {SIGTERM,   SIGHUP,  SIGINT,  SIGQUIT, SIGABRT, SIGUSR1, SIGUSR2,  SIGALRM,  SIGPIPE,
                           SIGVTALRM, SIGPROF, SIGXCPU, SIGXFSZ, SIGSYS,  SIGTRAP, SIGRTMIN, SIGRTMAX, kOverflow};
    for (int sig : signals) {
        TPty pty;
        termios before = pty.Modes();
        pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // Some of these signals dump core by default; a limit of 0 prevents the files.
            rlimit noCore{0, 0};
            setrlimit(RLIMIT_CORE, &noCore);
            std::string error;
            auto device = TTerminalDevice::Open(pty.Slave, pty.Slave, Xterm(), error);
            // The child leaves by _exit throughout, which runs no destructors and none of the test
            // framework's cleanup. Nothing but the signal handling can therefore have restored the
            // terminal.
            if (!device) _exit(100);
            // The hook writes into the same terminal as the device, so its place in the output
            // shows when it ran.
            HookFd = pty.Slave;
            SignalRestoreSetEndingHook(EndingHook);
            if (sig == kOverflow) {
                // A sanitizer reports the overflow; the report is not this
                // test's output.
                int null = open("/dev/null", O_WRONLY);
                if (null >= 0) dup2(null, STDERR_FILENO);
                _exit(Deeper(0));
            }
            raise(sig);
            // Reached only if the process survived the signal; the parent then reports the exit
            // code 101.
            _exit(101);
        }
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        if (sig == kOverflow) {
            // Accepts death by a signal or a sanitizer's own exit code. Codes from 100 up are left
            // out because the child uses them for its own failures.
            EXPECT_TRUE(WIFSIGNALED(status) ||
                        (WIFEXITED(status) && WEXITSTATUS(status) != 0 && WEXITSTATUS(status) < 100));
        } else {
            ASSERT_TRUE(WIFSIGNALED(status)) << "signal " << sig << " exit " << WEXITSTATUS(status);
            EXPECT_EQ(WTERMSIG(status), sig);
        }
        EXPECT_TRUE(SameModes(pty.Modes(), before)) << "signal " << sig;
        std::string out = pty.Output();
        size_t smcup = out.find(kSmcup);
        ASSERT_NE(smcup, std::string::npos);
        size_t hook = out.find("HOOK", smcup);
        EXPECT_NE(hook, std::string::npos) << "signal " << sig;
        // The terminal must be given back after the hook has run. If the hook's mark is missing,
        // the search starts at the takeover, so the two failures are reported separately.
        EXPECT_NE(out.find(kRmcup, hook == std::string::npos ? smcup : hook), std::string::npos) << "signal " << sig;
    }
}

// SIGTSTP gives the terminal back before the program stops; SIGCONT takes
// it over again and asks for a redraw.
TEST(TerminalDevice, StopGivesTheTerminalBackAndContinueTakesItAgain) {
    TPty pty;
    termios before = pty.Modes();
    // The child writes one byte when the device is open and one when it has been resumed, and the
    // parent blocks on reading them. This fixes the order without sleeping.
    int report[2];
    ASSERT_EQ(pipe(report), 0);
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // A group of its own, whose parent (this test) is in another group
        // of the session: the kernel stops such a group on SIGTSTP, where it
        // would ignore the signal for an orphaned one (as the test's own
        // group is when whatever started the tests has gone).
        setpgid(0, 0);
        std::string error;
        auto device = TTerminalDevice::Open(pty.Slave, pty.Slave, Xterm(), error);
        if (!device) _exit(100);
        (void)!write(report[1], "o", 1);
        TRawInput in;
        // Ignores timeouts and other events; the Resize that follows SIGCONT is the request to
        // redraw.
        while (!device->WaitInput(in, 10000) || in.Type != TRawInput::Kind::Resize) {}
        (void)!write(report[1], "r", 1);
        device->WaitInput(in, 10000);
        _exit(0);
    }
    char byte = 0;
    ASSERT_EQ(read(report[0], &byte, 1), 1);
    EXPECT_EQ(pty.Modes().c_lflag & ICANON, 0u);
    pty.Output();
    kill(child, SIGTSTP);
    int status = 0;
    // WUNTRACED makes waitpid return for a child that has stopped; without it the call would wait
    // for the child to end. Once it returns, the modes and output can be checked without a race.
    ASSERT_EQ(waitpid(child, &status, WUNTRACED), child);
    ASSERT_TRUE(WIFSTOPPED(status));
    EXPECT_TRUE(SameModes(pty.Modes(), before));
    std::string stopped = pty.Output();
    EXPECT_NE(stopped.find(kRmcup), std::string::npos);
    EXPECT_NE(stopped.find("\x1b[?2004l"), std::string::npos);
    EXPECT_NE(stopped.find("\x1b[?1003l"), std::string::npos);

    kill(child, SIGCONT);
    // Waits for the "r", so the modes are read after the child has taken the terminal over again.
    ASSERT_EQ(read(report[0], &byte, 1), 1);
    EXPECT_EQ(byte, 'r');
    termios raw = pty.Modes();
    EXPECT_EQ(raw.c_lflag & (ICANON | ECHO | ISIG), 0u);
    std::string again = pty.Output();
    EXPECT_NE(again.find(kSmcup), std::string::npos);
    EXPECT_NE(again.find("\x1b[?1003h\x1b[?1006h"), std::string::npos);
    EXPECT_NE(again.find("\x1b[?2004h"), std::string::npos);
    // The child is still in its last WaitInput; this ends it at once, and the waitpid after it
    // leaves no zombie behind.
    kill(child, SIGTERM);
    ASSERT_EQ(waitpid(child, &status, 0), child);
    close(report[0]);
    close(report[1]);
}

}  // namespace
