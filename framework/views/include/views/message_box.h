#pragma once

#include <cstdint>
#include <string_view>

#include "core/geometry.h"

// Message box kinds and buttons.
enum : uint16_t {
    mfWarning = 0x0000,
    mfError = 0x0001,
    mfInformation = 0x0002,
    mfConfirmation = 0x0003,
    mfYesButton = 0x0100,
    mfNoButton = 0x0200,
    mfOKButton = 0x0400,
    mfCancelButton = 0x0800,
    mfYesNoCancel = mfYesButton | mfNoButton | mfCancelButton,
    mfOKCancel = mfOKButton | mfCancelButton,
};

// Shows text in a small dialog centred on the desktop with the buttons the
// options ask for and returns the command of the button that closed it
// (cmCancel for Esc).
uint16_t MessageBox(std::string_view text, uint16_t options);
// The same in a dialog with the given bounds.
uint16_t MessageBoxRect(const TRect& bounds, std::string_view text, uint16_t options);
