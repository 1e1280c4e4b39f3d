#pragma once

#include <string_view>

#include <termios.h>

// Puts the terminal back in order when a signal ends the program: the
// terminal device arms it with the bytes that undo its settings and the
// terminal modes to go back to; a handler writes those with
// async-signal-safe calls only and then lets the signal take its course.
// SIGWINCH is turned into a byte on the device's wake-up pipe. One
// terminal at a time.

// Installs the handlers. ttyFd gets the saved modes back, outFd the
// restore bytes; wakeFd is the write end of the pipe for SIGWINCH.
void SignalRestoreInstall(int ttyFd, int outFd, const termios& saved, int wakeFd);

// Sets what a handler writes and arms the restore.
void SignalRestoreArm(std::string_view restoreBytes);

// Disarms the restore while the terminal is in its own modes (a shell).
void SignalRestoreDisarm();

// Puts the signal handlers back as they were before Install.
void SignalRestoreRemove();
