#pragma once

#include <cstdint>

#include "core/clock.h"
#include "core/events.h"
#include "core/screen_buffer.h"

// What the screen can show, from which the application picks its palette.
enum class TDisplayKind {
    Color,       // colours available
    BlackWhite,  // colours available but not wanted (NO_COLOR)
    Monochrome,  // no colours at all
};

struct TCursorState {
    bool Visible = false;
    bool Insert = false;  // block cursor instead of the underline
    TPoint Where;
};

// One piece of input as a device delivers it, before the event layer turns
// it into events.
struct TRawInput {
    enum class Kind : uint8_t {
        Key,     // Key holds an evKeyDown event
        Mouse,   // a mouse report: the buttons now held and the position
        Resize,  // the screen changed its size
        Wake,    // something changed (a shift key, say) but there is no event
    };
    Kind Type = Kind::Wake;
    TEvent Key;
    uint8_t Buttons = 0;
    TPoint Where;
    int8_t Wheel = 0;  // with Mouse: -1 the wheel turned up, 1 down, 0 not at all
};

// The screen, keyboard and mouse the program runs on: a real terminal or an
// in-memory screen for tests.
class TScreenDevice {
public:
    virtual ~TScreenDevice() = default;

    // The screen's size in cells.
    virtual TPoint Size() = 0;
    // Shows the buffer (the same size as the screen) and the cursor.
    virtual void Present(const TScreenBuffer& screen, const TCursorState& cursor) = 0;
    // Forgets what is on the screen, so that the next Present sends every cell.
    virtual void Invalidate() = 0;

    // Waits at most timeoutMs (0: only looks) for input. Returns false when
    // nothing arrived.
    virtual bool WaitInput(TRawInput& input, int timeoutMs) = 0;

    virtual TClock& Clock() = 0;

    // The keyboard's shift state in the layout of the PC BIOS flags byte
    // (kbAltShift set while an Alt key is held), as far as the device can
    // tell.
    virtual uint8_t ShiftState() = 0;

    virtual TDisplayKind DisplayKind() = 0;

    // Gives the terminal back to the system for a while (a shell) and takes
    // it again.
    virtual void Suspend() = 0;
    virtual void Resume() = 0;
};
