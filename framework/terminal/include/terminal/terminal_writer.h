#pragma once

#include <optional>
#include <string>

#include "core/screen_buffer.h"
#include "core/screen_device.h"
#include "terminal/terminal_caps.h"

// Builds the bytes that bring a terminal from what it shows to a new
// screen: only the changed cells, code page 850 as UTF-8, attributes as
// SGR for the terminal's colour mode (only the colour that changes), the
// shortest cursor movement between them. Writes nothing itself.
class TTerminalWriter {
public:
    explicit TTerminalWriter(TTerminalCaps caps) : caps_(std::move(caps)) {}

    // The bytes that take the terminal over: alternate screen, keypad mode
    // and a hidden cursor. The next frame is drawn whole.
    std::string Enter();

    // The bytes that give the terminal back as it was; where there is no
    // alternate screen, cleared with the cursor at the top left.
    std::string Leave() const;

    // The bytes that show screen and cursor, given what earlier frames sent.
    std::string Frame(const TScreenBuffer& screen, const TCursorState& cursor);

    // The bytes of Enter, without forgetting anything.
    std::string EnterBytes() const;

    // Forgets everything, as after Enter: someone else has sent its bytes
    // (a signal handler after a stop).
    void Reset();

    // Forgets what is on the terminal; the next frame is drawn whole.
    void Invalidate() { valid_ = false; }

    const TTerminalCaps& Caps() const { return caps_; }

private:
    enum class TShape : uint8_t { Unknown, Underline, Block };

    void DrawCell(std::string& out, int x, int y, const TCell& cell, bool lastCell);
    void MoveTo(std::string& out, int x, int y);
    int RepeatRun(std::string& out, const TScreenBuffer& screen, int x, int y, bool whole);
    std::optional<std::string> Forward(int from, int to, int y, size_t budget) const;
    void CursorAfter(int x, int y, bool known);

    TTerminalCaps caps_;
    TScreenBuffer shown_;
    bool valid_ = false;
    int attr_ = -1;  // the attribute in effect, -1 unknown
    TPoint at_;      // where the terminal's cursor is
    bool atKnown_ = false;
    // The cursor stands after the last column of row at_.Y, where a
    // carriage return and line feed take it to the start of the next row.
    bool rowEnded_ = false;
    bool cursorShown_ = true;  // until Enter hides it
    TShape shape_ = TShape::Unknown;
};

// Appends the UTF-8 form of how a code page 850 byte shows on the screen:
// the PC glyphs for the control bytes, never a control character.
void AppendCellGlyph(std::string& out, uint8_t ch);
