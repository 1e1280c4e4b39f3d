#include "platform/console_keyboard.h"

#include <sys/ioctl.h>

#include "core/events.h"

namespace {

// TIOCLINUX subcode 6 asks for the shift state; the kernel's bits follow.
constexpr char kGetShiftState = 6;
constexpr uint8_t kKernelShift = 1;
constexpr uint8_t kKernelCtrl = 4;
constexpr uint8_t kKernelAlt = 8;

}  // namespace

std::optional<uint8_t> ConsoleShiftState(int fd) {
    char request = kGetShiftState;
    if (ioctl(fd, TIOCLINUX, &request) != 0) return std::nullopt;
    auto kernel = static_cast<uint8_t>(request);
    uint8_t state = 0;
    if (kernel & kKernelShift) state |= kbLeftShift;
    if (kernel & kKernelCtrl) state |= kbCtrlShift;
    // AltGr (2) is left out: it types characters on most keymaps, and a tap
    // of it must not count as a tap of Alt.
    if (kernel & kKernelAlt) state |= kbAltShift;
    return state;
}
