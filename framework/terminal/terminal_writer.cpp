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
    rowEnded_ = false;
    cursorShown_ = false;
    shape_ = TShape::Unknown;
}

std::string TTerminalWriter::Leave() const {
    // Without an alternate screen the program's last frame is what the
    // shell would write over: the screen is cleared and the cursor homed.
    std::string clear = caps_.EnterScreen.empty() ? caps_.ClearScreen : std::string();
    return caps_.ResetAttributes + clear + caps_.CursorReset + caps_.ShowCursor + caps_.KeypadOff + caps_.LeaveScreen;
}

// The shortest way right from column from to column to on row y, if one
// is shorter than budget: the cells in between written again as they are
// shown (when they have the attribute in effect), cuf or hpa.
std::optional<std::string> TTerminalWriter::Forward(int from, int to, int y, size_t budget) const {
    std::optional<std::string> best;
    auto consider = [&](std::string way) {
        if (way.size() < budget && (!best || way.size() < best->size())) best = std::move(way);
    };
    if (to - from <= 8 && attr_ >= 0) {
        std::string cells;
        bool same = true;
        for (int i = from; i < to && same; ++i) {
            same = shown_.At(i, y).Attr == attr_;
            AppendCellGlyph(cells, shown_.At(i, y).Char);
        }
        if (same) consider(std::move(cells));
    }
    if (caps_.MoveRight) consider(caps_.MoveRight(to - from));
    if (caps_.MoveColumn) consider(caps_.MoveColumn(to));
    return best;
}

void TTerminalWriter::MoveTo(std::string& out, int x, int y) {
    if (atKnown_ && at_.X == x && at_.Y == y) return;
    std::string way = caps_.MoveCursor(x, y);
    if (atKnown_ && at_.Y == y && at_.X < x) {
        if (auto forward = Forward(at_.X, x, y, way.size())) way = std::move(*forward);
    } else if ((atKnown_ || rowEnded_) && at_.Y + 1 == y) {
        // Carriage return and line feed (output processing is off, and the
        // row is not the last, so nothing scrolls), then on along the row.
        std::string next = "\r\n";
        if (x == 0) {
            way = next;
        } else if (auto forward = Forward(0, x, y, way.size() - std::min(way.size(), next.size()))) {
            way = next + *forward;
        }
    }
    out += way;
}

void TTerminalWriter::DrawCell(std::string& out, int x, int y, const TCell& cell, bool lastCell) {
    MoveTo(out, x, y);
    if (attr_ != cell.Attr) {
        out += ColorSgrChange(attr_, cell.Attr, caps_.Colors);
        attr_ = cell.Attr;
    }
    // With automatic margins the last cell would scroll the screen up.
    bool guard = lastCell && caps_.AutoMargins;
    if (guard) out += caps_.AutoMarginsOff;
    AppendCellGlyph(out, cell.Char);
    if (guard) out += caps_.AutoMarginsOn;
    // After the last column terminals differ in where the cursor stands.
    CursorAfter(x + 1, y, x + 1 < shown_.Width());
}

// The cursor has moved on to column x of row y by writing; where it is not
// known for sure, it has still ended the row when that takes it past the
// last column on a terminal that keeps it there (or never wraps).
void TTerminalWriter::CursorAfter(int x, int y, bool known) {
    at_ = {x, y};
    atKnown_ = known;
    rowEnded_ = !known && x >= shown_.Width() - 1 && (!caps_.AutoMargins || caps_.NewlineGlitch);
}

// After the cell at (x, y): the changed cells right of it that are the
// same, written with rep where that is shorter. Returns how many. Only a
// plain ASCII character is repeated: terminals that take rep for it often
// repeat a character of several UTF-8 bytes wrongly or not at all (tmux
// under an xterm TERM repeats nothing), and the screen would be left wrong.
int TTerminalWriter::RepeatRun(std::string& out, const TScreenBuffer& screen, int x, int y, bool whole) {
    if (!caps_.RepeatLast) return 0;
    const TCell& cell = screen.At(x, y);
    int w = screen.Width();
    int last = y == screen.Height() - 1 ? w - 1 : w;  // the last cell is drawn on its own
    int n = 0;
    for (int k = x + 1; k < last && screen.At(k, y) == cell && (whole || shown_.At(k, y) != cell); ++k) ++n;
    if (n == 0) return 0;
    std::string glyph;
    AppendCellGlyph(glyph, cell.Char);
    if (glyph.size() != 1 || static_cast<unsigned char>(glyph[0]) < 0x20 || static_cast<unsigned char>(glyph[0]) > 0x7E)
        return 0;
    std::string repeat = caps_.RepeatLast(n);
    if (repeat.size() >= glyph.size() * static_cast<size_t>(n)) return 0;
    out += repeat;
    for (int k = x + 1; k <= x + n; ++k) shown_.At(k, y) = cell;
    // Some terminals (libvterm) take a run that ends next to the last
    // column as one that reached it; the cursor is placed afresh there.
    CursorAfter(x + n + 1, y, x + n + 1 < w - 1);
    return n;
}

std::string TTerminalWriter::Frame(const TScreenBuffer& screen, const TCursorState& cursor) {
    std::string out;
    bool whole = !valid_ || shown_.Size() != screen.Size();
    if (whole) {
        shown_ = screen;
        out += caps_.ResetAttributes + caps_.ClearScreen;
        attr_ = -1;
        // Clearing the screen homes the cursor.
        at_ = {0, 0};
        atKnown_ = !caps_.ClearScreen.empty();
        rowEnded_ = false;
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
            x += RepeatRun(out, screen, x, y, whole);
        }
    }
    bool visible = cursor.Visible && screen.Inside(cursor.Where.X, cursor.Where.Y);
    if (visible) {
        TShape shape = cursor.Insert ? TShape::Block : TShape::Underline;
        if (shape != shape_) {
            out += cursor.Insert ? caps_.CursorBlock : caps_.CursorUnderline;
            shape_ = shape;
        }
        MoveTo(out, cursor.Where.X, cursor.Where.Y);
        at_ = cursor.Where;
        atKnown_ = true;
        rowEnded_ = false;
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
