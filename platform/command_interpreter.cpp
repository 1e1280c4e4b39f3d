#include "platform/command_interpreter.h"

#include <cerrno>
#include <csignal>
#include <cstdlib>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

const char* NonEmptyEnv(const char* name) {
    const char* value = std::getenv(name);
    return value && *value ? value : nullptr;
}

// Ignores the keyboard's interrupt and quit signals for as long as it
// lives, as the interpreter in front of the program takes them.
class TKeyboardSignalsIgnored {
public:
    TKeyboardSignalsIgnored() {
        struct sigaction ignore {};
        ignore.sa_handler = SIG_IGN;
        sigemptyset(&ignore.sa_mask);
        sigaction(SIGINT, &ignore, &oldInt_);
        sigaction(SIGQUIT, &ignore, &oldQuit_);
    }
    ~TKeyboardSignalsIgnored() {
        sigaction(SIGINT, &oldInt_, nullptr);
        sigaction(SIGQUIT, &oldQuit_, nullptr);
    }
    TKeyboardSignalsIgnored(const TKeyboardSignalsIgnored&) = delete;
    TKeyboardSignalsIgnored& operator=(const TKeyboardSignalsIgnored&) = delete;

private:
    struct sigaction oldInt_ {};
    struct sigaction oldQuit_ {};
};

// A job-control shell makes its own process group the terminal's
// foreground group and normally gives the terminal back when it exits; one
// that was killed cannot, and the program would then stop at its next read.
void ReclaimTerminal() {
    if (!isatty(STDIN_FILENO)) return;
    pid_t own = getpgrp();
    if (tcgetpgrp(STDIN_FILENO) == own) return;
    // A process outside the foreground group that sets it gets SIGTTOU
    // unless it blocks it.
    sigset_t ttou, old;
    sigemptyset(&ttou);
    sigaddset(&ttou, SIGTTOU);
    sigprocmask(SIG_BLOCK, &ttou, &old);
    tcsetpgrp(STDIN_FILENO, own);
    sigprocmask(SIG_SETMASK, &old, nullptr);
}

void WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        ssize_t n = write(fd, bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return;
        bytes.remove_prefix(static_cast<size_t>(n));
    }
}

}  // namespace

std::string CommandInterpreterPath() {
    if (const char* comspec = NonEmptyEnv("COMSPEC")) return comspec;
    if (const char* shell = NonEmptyEnv("SHELL")) return shell;
    return "/bin/sh";
}

bool RunCommandInterpreter(std::string_view greeting) {
    WriteAll(STDOUT_FILENO, greeting);
    std::string path = CommandInterpreterPath();
    TKeyboardSignalsIgnored keyboardSignals;

    // The interpreter starts with every signal at its default action and
    // none blocked, whatever the program does with them.
    posix_spawnattr_t attr;
    if (posix_spawnattr_init(&attr) != 0) return false;
    sigset_t all, none;
    sigfillset(&all);
    sigemptyset(&none);
    posix_spawnattr_setsigdefault(&attr, &all);
    posix_spawnattr_setsigmask(&attr, &none);
    posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK);

    char* argv[] = {path.data(), nullptr};
    pid_t pid = -1;
    int failed = posix_spawnp(&pid, path.c_str(), nullptr, &attr, argv, environ);
    posix_spawnattr_destroy(&attr);
    if (failed != 0) return false;

    int status = 0;
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {}
    ReclaimTerminal();
    return true;
}
