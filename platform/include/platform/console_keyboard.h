#pragma once

#include <cstdint>
#include <optional>

// The shift state of the Linux console's keyboard behind fd, in the layout
// of the PC BIOS flags (kbLeftShift, kbCtrlShift, kbAltShift); nothing when
// fd is not a virtual console (a pseudo-terminal, say).
std::optional<uint8_t> ConsoleShiftState(int fd);
