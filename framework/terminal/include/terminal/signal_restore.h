#pragma once

#include <string_view>

#include <termios.h>

// Puts the terminal back in order when a signal ends the program: the
// terminal device arms it with the bytes that undo its settings and the
// terminal modes to go back to; a handler writes those with
// async-signal-safe calls only and then lets the signal take its course.
// Every signal whose default action ends the process is caught, on a stack
// of its own so that a stack overflow is caught as well. SIGTSTP gives the
// shell a normal terminal before the program stops; SIGCONT takes the
// terminal over again and asks for a redraw through the wake-up pipe, as
// SIGWINCH does. One terminal at a time.

// Installs the handlers. ttyFd gets the saved modes back, outFd the
// restore bytes; wakeFd is the write end of the device's wake-up pipe.
void SignalRestoreInstall(int ttyFd, int outFd, const termios& saved, int wakeFd);

// Sets what a handler writes to give the terminal back (restoreBytes) and
// to take it over again after a stop (takeOverBytes, with the raw modes),
// and arms the restore.
void SignalRestoreArm(std::string_view restoreBytes, std::string_view takeOverBytes, const termios& raw);

// Disarms the restore while the terminal is in its own modes (a shell).
void SignalRestoreDisarm();

// Puts the signal handlers back as they were before Install.
void SignalRestoreRemove();

// A function run once when a signal is about to end the program, before
// the terminal is restored (to rescue unsaved work, say); sig is the
// signal. It runs inside a signal handler: it must use async-signal-safe
// calls only (open, write, fsync, close, rename), never allocate or lock.
// nullptr removes it.
using TSignalEndingHook = void (*)(int sig);
void SignalRestoreSetEndingHook(TSignalEndingHook hook);
