#include "terminal/signal_restore.h"

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstring>

#include <unistd.h>

namespace {

constexpr int kFatalSignals[] = {SIGTERM, SIGHUP, SIGINT, SIGQUIT, SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT};

// Everything the handlers read is set up before they are armed and only
// changed with the signals blocked.
char restoreBytes[1024];
size_t restoreLength = 0;
volatile sig_atomic_t armed = 0;
int ttyFd = -1;
int outFd = -1;
int wakeFd = -1;
termios savedModes{};
struct sigaction previous[NSIG];
bool installed[NSIG];

void WriteAll(int fd, const char* bytes, size_t length) {
    while (length > 0) {
        ssize_t n = write(fd, bytes, length);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return;
        bytes += n;
        length -= static_cast<size_t>(n);
    }
}

void OnFatalSignal(int sig) {
    int savedErrno = errno;
    if (armed) {
        armed = 0;
        WriteAll(outFd, restoreBytes, restoreLength);
        tcsetattr(ttyFd, TCSANOW, &savedModes);
    }
    // With the former action back in place, the signal (still blocked
    // here) is delivered again when the handler returns; a fault repeats.
    sigaction(sig, &previous[sig], nullptr);
    raise(sig);
    errno = savedErrno;
}

void OnWindowChange(int) {
    int savedErrno = errno;
    char byte = 'w';
    if (wakeFd >= 0) (void)!write(wakeFd, &byte, 1);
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
    action.sa_flags = flags;
    sigfillset(&action.sa_mask);
    if (sigaction(sig, &action, &previous[sig]) == 0) installed[sig] = true;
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
    for (int sig : kFatalSignals) Install(sig, OnFatalSignal, 0);
    Install(SIGWINCH, OnWindowChange, SA_RESTART);
    sigprocmask(SIG_SETMASK, &old, nullptr);
}

void SignalRestoreArm(std::string_view bytes) {
    sigset_t old;
    BlockSignals(old);
    restoreLength = std::min(bytes.size(), sizeof restoreBytes);
    std::memcpy(restoreBytes, bytes.data(), restoreLength);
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
