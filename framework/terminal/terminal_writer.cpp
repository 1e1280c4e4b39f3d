#include "terminal/terminal_writer.h"

#include "core/codepage.h"

void AppendCellGlyph(std::string& out, uint8_t ch) {
    switch (ch) {
        case 0x00: out += ' '; return;
        // The soft hyphen and the no-break space show as nothing on many
        // terminals; the PC drew a hyphen and a blank.
        case 0xF0: out += '-'; return;
        case 0xFF: out += ' '; return;
        default: AppendUtf8(out, Cp850ToUnicode(ch)); return;
    }
}

std::string TTerminalWriter::Enter() {
    Reset();
    return EnterBytes();
}

std::string TTerminalWriter::EnterBytes() const { return caps_.EnterScreen + caps_.KeypadOn + caps_.HideCursor; }

void TTerminalWriter::Reset() {
    valid_ = false;
    attr_ = -1;
    atKnown_ = false;
    cursorShown_ = false;
    shape_ = TShape::Unknown;
}

std::string TTerminalWriter::Leave() const {
    // Without an alternate screen the program's last frame is what the
    // shell would write over: the screen is cleared and the cursor homed.
    std::string clear = caps_.EnterScreen.empty() ? caps_.ClearScreen : std::string();
    return caps_.ResetAttributes + clear + caps_.CursorReset + caps_.ShowCursor + caps_.KeypadOff + caps_.LeaveScreen;
}

void TTerminalWriter::DrawCell(std::string& out, int x, int y, const TCell& cell, bool lastCell) {
    if (!atKnown_ || at_.X != x || at_.Y != y) out += caps_.MoveCursor(x, y);
    if (attr_ != cell.Attr) {
        out += ColorSgr(cell.Attr, caps_.Colors);
        attr_ = cell.Attr;
    }
    // With automatic margins the last cell would scroll the screen up.
    bool guard = lastCell && caps_.AutoMargins;
    if (guard) out += caps_.AutoMarginsOff;
    AppendCellGlyph(out, cell.Char);
    if (guard) out += caps_.AutoMarginsOn;
    at_ = {x + 1, y};
    // After the last column terminals differ in where the cursor stands.
    atKnown_ = x + 1 < shown_.Width();
}

std::string TTerminalWriter::Frame(const TScreenBuffer& screen, const TCursorState& cursor) {
    std::string out;
    bool whole = !valid_ || shown_.Size() != screen.Size();
    if (whole) {
        shown_ = screen;
        out += caps_.ResetAttributes + caps_.ClearScreen;
        attr_ = -1;
        atKnown_ = false;
        valid_ = true;
    }
    bool canDrawLast = !caps_.AutoMargins || !caps_.AutoMarginsOff.empty();
    int w = screen.Width();
    int h = screen.Height();
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const TCell& cell = screen.At(x, y);
            if (!whole && shown_.At(x, y) == cell) continue;
            bool lastCell = x == w - 1 && y == h - 1;
            // A cell that cannot be drawn safely keeps what the screen shows.
            if (lastCell && !canDrawLast) continue;
            if (cursorShown_) {
                out += caps_.HideCursor;
                cursorShown_ = false;
            }
            DrawCell(out, x, y, cell, lastCell);
            shown_.At(x, y) = cell;
        }
    }
    bool visible = cursor.Visible && screen.Inside(cursor.Where.X, cursor.Where.Y);
    if (visible) {
        TShape shape = cursor.Insert ? TShape::Block : TShape::Underline;
        if (shape != shape_) {
            out += cursor.Insert ? caps_.CursorBlock : caps_.CursorUnderline;
            shape_ = shape;
        }
        if (!atKnown_ || at_ != cursor.Where || !cursorShown_) {
            out += caps_.MoveCursor(cursor.Where.X, cursor.Where.Y);
            at_ = cursor.Where;
            atKnown_ = true;
        }
        if (!cursorShown_) {
            out += caps_.ShowCursor;
            cursorShown_ = true;
        }
    } else if (cursorShown_) {
        out += caps_.HideCursor;
        cursorShown_ = false;
    }
    return out;
}
