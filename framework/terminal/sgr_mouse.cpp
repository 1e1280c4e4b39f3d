/*
 * Turns SGR mouse reports into raw mouse items with 0-based cells. Each report names one button at
 * most, so the set of buttons held is kept in the decoder state and updated by presses, motions
 * and releases; wheel items carry that set without changing it.
 */
#include "sgr_mouse.h"

#include <cstdint>

namespace key_forms {

namespace {

constexpr int kSgrMotion = 32;
constexpr int kSgrWheel = 64;
constexpr int kSgrExtraButtons = 128;

uint8_t SgrButtonBit(int button) {
    constexpr uint8_t bits[] = {mbLeftButton, mbMiddleButton, mbRightButton, 0};
    return bits[button & 3];
}

}  // namespace

TStep SgrMouse(size_t length, const TCsi& csi, TKeyDecoderState& state) {
    int b = csi.Param(0, 0, -1);
    int x = csi.Param(1, 0, -1);
    int y = csi.Param(2, 0, -1);
    // A missing parameter reads as -1 and drops the report, as does a cell below 1.
    if (b < 0 || x < 1 || y < 1 || (b & kSgrExtraButtons)) return Dropped(length);
    if (b & kSgrWheel) {
        // Wheel up and down; the sideways wheel and the wheel's "release"
        // mean nothing here.
        if ((b & 3) > 1 || csi.Final == 'm') return Dropped(length);
        TRawInput item;
        item.Type = TRawInput::Kind::Mouse;
        item.Buttons = state.MouseButtons;
        item.Where = {x - 1, y - 1};
        item.Wheel = (b & 1) ? 1 : -1;
        return Produced(length, item);
    }
    // The low two bits pick the button, 3 meaning none. A motion with b = 35 (32 + 3) therefore
    // clears the held set, which also mends a release that never arrived; b = 32 is a drag and
    // sets the left button again.
    uint8_t bit = SgrButtonBit(b);
    if (csi.Final == 'm')
        state.MouseButtons &= static_cast<uint8_t>(~bit);
    else if ((b & kSgrMotion) && bit == 0)
        state.MouseButtons = 0;
    else
        state.MouseButtons |= bit;
    TRawInput item;
    item.Type = TRawInput::Kind::Mouse;
    item.Buttons = state.MouseButtons;
    item.Where = {x - 1, y - 1};
    return Produced(length, item);
}

}  // namespace key_forms
