#pragma once

// Internal to the key decoder: a key as the terminal described it, and the
// one table that gives it its classic key code.

#include <cstdint>
#include <optional>

#include "core/screen_device.h"

namespace key_forms {

// Modifier bits as xterm and kitty count them (the parameter minus one).
enum : uint8_t {
    kModShift = 1,
    kModAlt = 2,
    kModCtrl = 4,
};

enum class TKeyName : uint8_t {
    Char,
    Up,
    Down,
    Left,
    Right,
    Home,
    End,
    PgUp,
    PgDn,
    Ins,
    Del,
    F1,
    F2,
    F3,
    F4,
    F5,
    F6,
    F7,
    F8,
    F9,
    F10,
    F11,
    F12,
    Tab,
    Enter,
    Esc,
    Backspace,
    GrayPlus,
    GrayMinus,
};

// Function key n, counted from 1.
inline TKeyName FunctionKey(int n) { return static_cast<TKeyName>(static_cast<int>(TKeyName::F1) + n - 1); }

// A key as the terminal described it, before it gets its key code.
struct TKeyPress {
    TKeyName Name = TKeyName::Char;
    char32_t Ch = 0;
    uint8_t Mods = 0;
};

// A named key with modifiers.
inline TKeyPress Named(TKeyName name, uint8_t mods = 0) { return {name, 0, mods}; }

// A character key with modifiers.
inline TKeyPress Char(char32_t ch, uint8_t mods = 0) { return {TKeyName::Char, ch, mods}; }

// The keyboard shift state that modifier bits stand for.
uint8_t ShiftStateOf(uint8_t mods);

// The key code of a character typed with modifiers; 0 when there is none
// (a character code page 850 lacks, or an Alt combination the PC has no
// code for).
uint16_t CharKeyCode(char32_t ch, uint8_t mods);

// A key item of a key code and shift state; nothing for key code 0.
std::optional<TRawInput> KeyItem(uint16_t code, uint8_t state);

// A key press as a key item with its classic key code; nothing when the
// press has no code.
std::optional<TRawInput> PressItem(const TKeyPress& press);

}  // namespace key_forms
