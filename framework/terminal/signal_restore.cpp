#include "terminal/signal_restore.h"

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstring>

#include <unistd.h>

namespace {

// The signals whose default action ends the process (SIGKILL aside, which
// cannot be caught); the real-time signals are added at install time.
constexpr int kEndingSignals[] = {
    SIGHUP,    SIGINT,  SIGQUIT, SIGILL,  SIGTRAP, SIGABRT, SIGBUS,    SIGFPE,  SIGUSR1, SIGSEGV,
    SIGUSR2,   SIGPIPE, SIGALRM, SIGTERM, SIGXCPU, SIGXFSZ, SIGVTALRM, SIGPROF, SIGPOLL, SIGSYS,
#ifdef SIGSTKFLT
    SIGSTKFLT,
#endif
#ifdef SIGPWR
    SIGPWR,
#endif
};

// Everything the handlers read is set up before they are armed and only
// changed with the signals blocked.
char restoreBytes[1024];
size_t restoreLength = 0;
char takeOverBytes[1024];
size_t takeOverLength = 0;
volatile sig_atomic_t armed = 0;
volatile sig_atomic_t ending = 0;
int ttyFd = -1;
int outFd = -1;
int wakeFd = -1;
termios savedModes{};
termios rawModes{};
TSignalEndingHook endingHook = nullptr;
struct sigaction previous[NSIG];
bool installed[NSIG];

// The handlers' own stack: a handler for a stack overflow cannot run on
// the stack that overflowed.
alignas(16) char handlerStack[64 * 1024];

void WriteAll(int fd, const char* bytes, size_t length) {
    while (length > 0) {
        ssize_t n = write(fd, bytes, length);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return;
        bytes += n;
        length -= static_cast<size_t>(n);
    }
}

void GiveTerminalBack() {
    WriteAll(outFd, restoreBytes, restoreLength);
    tcsetattr(ttyFd, TCSANOW, &savedModes);
}

void Wake(char why) {
    if (wakeFd >= 0) (void)!write(wakeFd, &why, 1);
}

void OnEndingSignal(int sig) {
    int savedErrno = errno;
    if (!ending) {
        ending = 1;
        if (endingHook) endingHook(sig);
    }
    if (armed) {
        armed = 0;
        GiveTerminalBack();
    }
    // With the former action back in place, the signal (still blocked
    // here) is delivered again when the handler returns; a fault repeats.
    // That action is the default one unless a sanitizer put its own
    // handler there first, which then makes its report.
    sigaction(sig, &previous[sig], nullptr);
    raise(sig);
    errno = savedErrno;
}

void OnStop(int sig) {
    int savedErrno = errno;
    if (armed) GiveTerminalBack();
    // Stop with the default action; SIGCONT takes the terminal over again.
    struct sigaction ours {};
    sigaction(sig, &previous[sig], &ours);
    // A SIGCONT that came already (held back while this handler runs) has
    // done its work: stopping now would never end.
    sigset_t pending;
    sigpending(&pending);
    if (!sigismember(&pending, SIGCONT)) raise(sig);
    sigset_t only;
    sigemptyset(&only);
    sigaddset(&only, sig);
    sigset_t before;
    sigprocmask(SIG_UNBLOCK, &only, &before);
    // ... stopped here until continued ...
    sigprocmask(SIG_SETMASK, &before, nullptr);
    sigaction(sig, &ours, nullptr);
    errno = savedErrno;
}

void OnContinue(int) {
    int savedErrno = errno;
    // A program continued in the background leaves the terminal alone; the
    // SIGCONT of a later "fg" takes it.
    pid_t foreground = tcgetpgrp(ttyFd);
    if (armed && (foreground < 0 || foreground == getpgrp())) {
        tcsetattr(ttyFd, TCSANOW, &rawModes);
        WriteAll(outFd, takeOverBytes, takeOverLength);
        Wake('c');
    }
    errno = savedErrno;
}

void OnWindowChange(int) {
    int savedErrno = errno;
    Wake('w');
    errno = savedErrno;
}

void BlockSignals(sigset_t& old) {
    sigset_t all;
    sigfillset(&all);
    sigprocmask(SIG_BLOCK, &all, &old);
}

void Install(int sig, void (*handler)(int), int flags) {
    struct sigaction current {};
    if (sigaction(sig, nullptr, &current) != 0) return;
    // A signal the program was started to ignore (a background job's
    // SIGINT, nohup's SIGHUP) stays ignored.
    if (!(current.sa_flags & SA_SIGINFO) && current.sa_handler == SIG_IGN) return;
    struct sigaction action {};
    action.sa_handler = handler;
    action.sa_flags = flags | SA_ONSTACK;
    sigfillset(&action.sa_mask);
    if (sigaction(sig, &action, &previous[sig]) == 0) installed[sig] = true;
}

// Gives this thread the handlers' stack unless it has one already (a
// sanitizer's, say).
void UseHandlerStack() {
    stack_t current{};
    if (sigaltstack(nullptr, &current) != 0 || !(current.ss_flags & SS_DISABLE)) return;
    stack_t stack{};
    stack.ss_sp = handlerStack;
    stack.ss_size = sizeof handlerStack;
    sigaltstack(&stack, nullptr);
}

void Copy(std::string_view from, char* to, size_t capacity, size_t& length) {
    length = std::min(from.size(), capacity);
    std::memcpy(to, from.data(), length);
}

}  // namespace

void SignalRestoreInstall(int tty, int out, const termios& saved, int wake) {
    sigset_t old;
    BlockSignals(old);
    ttyFd = tty;
    outFd = out;
    wakeFd = wake;
    savedModes = saved;
    armed = 0;
    ending = 0;
    UseHandlerStack();
    for (int sig : kEndingSignals) Install(sig, OnEndingSignal, 0);
    for (int sig = SIGRTMIN; sig <= SIGRTMAX; ++sig) Install(sig, OnEndingSignal, 0);
    Install(SIGTSTP, OnStop, SA_RESTART);
    Install(SIGCONT, OnContinue, SA_RESTART);
    Install(SIGWINCH, OnWindowChange, SA_RESTART);
    sigprocmask(SIG_SETMASK, &old, nullptr);
}

void SignalRestoreArm(std::string_view restore, std::string_view takeOver, const termios& raw) {
    sigset_t old;
    BlockSignals(old);
    Copy(restore, restoreBytes, sizeof restoreBytes, restoreLength);
    Copy(takeOver, takeOverBytes, sizeof takeOverBytes, takeOverLength);
    rawModes = raw;
    armed = 1;
    sigprocmask(SIG_SETMASK, &old, nullptr);
}

void SignalRestoreDisarm() { armed = 0; }

void SignalRestoreRemove() {
    sigset_t old;
    BlockSignals(old);
    armed = 0;
    for (int sig = 1; sig < NSIG; ++sig) {
        if (!installed[sig]) continue;
        sigaction(sig, &previous[sig], nullptr);
        installed[sig] = false;
    }
    wakeFd = -1;
    sigprocmask(SIG_SETMASK, &old, nullptr);
}

void SignalRestoreSetEndingHook(TSignalEndingHook hook) {
    sigset_t old;
    BlockSignals(old);
    endingHook = hook;
    sigprocmask(SIG_SETMASK, &old, nullptr);
}
