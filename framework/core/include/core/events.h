#pragma once

#include <cstdint>

#include "core/geometry.h"

// Event kinds (TEvent::What) and masks.
enum : uint16_t {
    evNothing = 0x0000,
    evMouseDown = 0x0001,
    evMouseUp = 0x0002,
    evMouseMove = 0x0004,
    evMouseAuto = 0x0008,
    evKeyDown = 0x0010,
    evMouseWheel = 0x0020,
    evCommand = 0x0100,
    evBroadcast = 0x0200,

    evMouse = 0x002F,
    evKeyboard = 0x0010,
    evMessage = 0xFF00,
};

// Mouse buttons (TEvent::Mouse.Buttons).
enum : uint8_t {
    mbLeftButton = 0x01,
    mbRightButton = 0x02,
    mbMiddleButton = 0x04,
};

// Shift states (TEvent::KeyDown.ControlKeyState), laid out as the PC BIOS
// keyboard flags byte.
enum : uint8_t {
    kbRightShift = 0x01,
    kbLeftShift = 0x02,
    kbShift = 0x03,
    kbCtrlShift = 0x04,
    kbAltShift = 0x08,
    kbScrollState = 0x10,
    kbNumState = 0x20,
    kbCapsState = 0x40,
    kbInsState = 0x80,
};

class TView;

struct TMouseEventData {
    uint8_t Buttons = 0;
    bool Double = false;
    TPoint Where;
    int8_t Wheel = 0;  // evMouseWheel: -1 up, 1 down
};

struct TKeyDownEventData {
    // KeyCode is the classic 16-bit code: the scan code in the high byte and
    // the code page 850 character in the low byte.
    uint16_t KeyCode = 0;
    uint8_t ControlKeyState = 0;
    // Typed by a paste, not by hand: text for an input line, never a
    // command or a shortcut.
    bool Pasted = false;

    uint8_t CharCode() const { return static_cast<uint8_t>(KeyCode & 0xFF); }
    uint8_t ScanCode() const { return static_cast<uint8_t>(KeyCode >> 8); }
};

struct TMessageEventData {
    uint16_t Command = 0;
    void* InfoPtr = nullptr;

    long InfoLong() const { return static_cast<long>(reinterpret_cast<intptr_t>(InfoPtr)); }
    int InfoInt() const { return static_cast<int>(reinterpret_cast<intptr_t>(InfoPtr)); }
};

struct TEvent {
    uint16_t What = evNothing;
    TMouseEventData Mouse;
    TKeyDownEventData KeyDown;
    TMessageEventData Message;
};

// Builds a command or broadcast event.
inline TEvent MakeMessageEvent(uint16_t what, uint16_t command, void* info = nullptr) {
    TEvent e;
    e.What = what;
    e.Message.Command = command;
    e.Message.InfoPtr = info;
    return e;
}

// Builds a key-down event.
inline TEvent MakeKeyEvent(uint16_t keyCode, uint8_t controlKeyState = 0) {
    TEvent e;
    e.What = evKeyDown;
    e.KeyDown.KeyCode = keyCode;
    e.KeyDown.ControlKeyState = controlKeyState;
    return e;
}

// Mouse settings of the event layer: two presses of a button at one place
// fewer than DoubleDelay ticks (1/18.2 s each) apart make a double click;
// MouseReverse swaps left and right in reports with exactly one of them.
inline uint16_t DoubleDelay = 8;
inline uint16_t RepeatDelay = 8;
inline bool MouseReverse = false;
