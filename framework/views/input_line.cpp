/*
 * Edits one line of text with a cursor, horizontal scrolling, a selection and an optional
 * validator. Positions are indexes into Data: FirstPos is the first character shown, and the
 * selection runs from SelStart up to but not including SelEnd. A key that changes the text edits
 * Data first, may have CheckValid accept, complete or undo the edit, and then ends in AdjustFirst,
 * which brings the cursor into view and asks for a repaint. The same text travels through data
 * records and streams.
 */
#include "views/input_line.h"

#include <algorithm>
#include <cstring>

#include "core/keys.h"
#include "core/standard_commands.h"

namespace {
constexpr uint8_t kRightArrow = 0x10;  // ►
constexpr uint8_t kLeftArrow = 0x11;   // ◄
}  // namespace

// The record stores the text length in one byte, hence the limit of 255. ofVersion20 makes Store
// write the validator too.
TInputLine::TInputLine(const TRect& bounds, int maxLen) : TView(bounds), MaxLen(std::clamp(maxLen, 0, 255)) {
    State |= sfCursorVis;
    Options |= ofSelectable | ofFirstClick | ofVersion20;
}

std::string_view TInputLine::GetPalette() const {
    static constexpr char kPalette[] = "\x13\x13\x14\x15";
    return {kPalette, 4};
}

bool TInputLine::CanScroll(int delta) const {
    if (delta < 0) return FirstPos > 0;
    // The 2 stands for the margin columns at both ends. With Size.X 10 and FirstPos 0, 8
    // characters fit, and a ninth makes scrolling right possible (9 + 2 > 10).
    return static_cast<int>(Data.size()) - FirstPos + 2 > Size.X;
}

void TInputLine::Draw() {
    auto color = static_cast<uint8_t>((State & sfFocused) ? GetColor(2) : GetColor(1));
    TDrawBuffer b(Size.X);
    b.MoveChar(0, ' ', color, Size.X);
    // substr throws when its start lies beyond the text, and a negative width would turn into a
    // huge count; the test and the max prevent both.
    if (FirstPos < static_cast<int>(Data.size()))
        b.MoveStr(
            1,
            std::string_view(Data).substr(static_cast<size_t>(FirstPos), static_cast<size_t>(std::max(0, Size.X - 2))),
            color);
    if (CanScroll(1)) b.MoveChar(Size.X - 1, kRightArrow, static_cast<uint8_t>(GetColor(4)), 1);
    if ((State & sfSelected) && CanScroll(-1)) b.MoveChar(0, kLeftArrow, static_cast<uint8_t>(GetColor(4)), 1);
    if (State & sfSelected) {
        // Turns the selection into offsets within the visible text. With Size.X 10, FirstPos 3 and
        // a selection of 2 to 7, l is 0 and r is 4, so columns 1 to 4 are coloured. This must
        // follow the drawing of the text it colours.
        int l = std::clamp(SelStart - FirstPos, 0, std::max(0, Size.X - 2));
        int r = std::clamp(SelEnd - FirstPos, 0, std::max(0, Size.X - 2));
        if (l < r) b.MoveChar(l + 1, 0, static_cast<uint8_t>(GetColor(3)), r - l);
    }
    WriteLine(0, 0, Size.X, Size.Y, b);
    // The mouse loops change CurPos and only ask for a repaint, so the cursor is placed here as
    // well as in AdjustFirst.
    Cursor = {CurPos - FirstPos + 1, 0};
}

void TInputLine::AdjustFirst() {
    int width = std::max(1, Size.X - 2);
    if (FirstPos > CurPos) FirstPos = CurPos;
    // With width 8, FirstPos 0 and CurPos 12, FirstPos becomes 5 and the cursor lands in column 8,
    // the last text column.
    if (CurPos - width >= FirstPos) FirstPos = CurPos - width + 1;
    if (FirstPos < 0) FirstPos = 0;
    Cursor = {CurPos - FirstPos + 1, 0};
    DrawView();
}

void TInputLine::SelectAll(bool enable) {
    // Selecting puts the cursor at the end of the text; deselecting puts it at the start, which
    // also makes the selection empty below.
    CurPos = enable ? static_cast<int>(Data.size()) : 0;
    FirstPos = 0;
    SelStart = 0;
    SelEnd = CurPos;
    AdjustFirst();
}

// Leaves SelStart and SelEnd as they were, so the caller has to reset them afterwards, as the end
// of HandleEvent does.
void TInputLine::DeleteSelect() {
    if (SelStart < SelEnd) {
        Data.erase(static_cast<size_t>(SelStart), static_cast<size_t>(SelEnd - SelStart));
        CurPos = SelStart;
    }
}

int TInputLine::MouseDelta(const TEvent& event) const {
    TPoint m = MakeLocal(event.Mouse.Where);
    if (m.X <= 0) return -1;
    if (m.X >= Size.X - 1) return 1;
    return 0;
}

int TInputLine::MousePos(const TEvent& event) const {
    TPoint m = MakeLocal(event.Mouse.Where);
    // Column 1 shows the character at FirstPos: a click in column 5 with FirstPos 3 gives position
    // 7. Clicks beyond the text give its end.
    int pos = std::max(m.X, 1) + FirstPos - 1;
    return std::clamp(pos, 0, static_cast<int>(Data.size()));
}

void TInputLine::HandleEvent(TEvent& event) {
    TView::HandleEvent(event);
    if (!(State & sfSelected)) return;
    if (event.What == evMouseDown) {
        if (int d = MouseDelta(event); d != 0 && CanScroll(d)) {
            do {
                if (CanScroll(d)) {
                    FirstPos += d;
                    DrawView();
                }
            } while (MouseEvent(event, evMouseAuto));
        } else if (event.Mouse.Double) {
            SelectAll(true);
        } else {
            // The anchor stays where the button went down, so dragging left works too: anchor 6
            // and cursor 2 select 2 to 6.
            int anchor = MousePos(event);
            do {
                if (event.What == evMouseAuto) {
                    int dd = MouseDelta(event);
                    // Between the margins dd is 0, so the addition changes nothing whatever
                    // CanScroll answers.
                    if (CanScroll(dd)) FirstPos += dd;
                }
                CurPos = MousePos(event);
                SelStart = std::min(anchor, CurPos);
                SelEnd = std::max(anchor, CurPos);
                DrawView();
            } while (MouseEvent(event, evMouseMove | evMouseAuto));
        }
        AdjustFirst();
        ClearEvent(event);
        return;
    }
    if (event.What != evKeyDown) return;
    uint16_t key = CtrlToArrow(event.KeyDown.KeyCode);
    bool shift = (event.KeyDown.ControlKeyState & kbShift) != 0;
    int oldPos = CurPos;
    int len = static_cast<int>(Data.size());
    bool moving = true;
    switch (key) {
        case kbLeft:
            if (CurPos > 0) --CurPos;
            break;
        case kbRight:
            if (CurPos < len) ++CurPos;
            break;
        case kbHome: CurPos = 0; break;
        case kbEnd: CurPos = len; break;
        default: moving = false; break;
    }
    if (moving) {
        if (shift) {
            // Extending keeps the opposite end fixed. With 2 to 5 selected and the cursor at 5,
            // Shift+Left takes 2 as anchor and leaves 2 to 4. Without a selection, or with the
            // cursor at neither end, the old cursor position is the anchor.
            int anchor = (SelStart == SelEnd || (oldPos != SelStart && oldPos != SelEnd))
                             ? oldPos
                             : (oldPos == SelStart ? SelEnd : SelStart);
            SelStart = std::min(anchor, CurPos);
            SelEnd = std::max(anchor, CurPos);
        } else {
            SelStart = SelEnd = 0;
        }
        AdjustFirst();
        ClearEvent(event);
        return;
    }
    // Taken before any edit, so CheckValid can bring back both text and cursor, including a
    // selection deleted by typing over it.
    const std::string oldData = Data;
    const int oldCurPos = CurPos;
    switch (key) {
        case kbBack:
            if (SelStart < SelEnd) {
                DeleteSelect();
            } else if (CurPos > 0) {
                Data.erase(static_cast<size_t>(CurPos - 1), 1);
                --CurPos;
            }
            // Filling in is suppressed for deletions; otherwise the validator could put back at
            // once the literal just removed.
            CheckValid(true, oldData, oldCurPos);
            break;
        case kbDel:
            if (SelStart < SelEnd)
                DeleteSelect();
            else if (CurPos < len)
                Data.erase(static_cast<size_t>(CurPos), 1);
            CheckValid(true, oldData, oldCurPos);
            break;
        case kbIns:
            overwrite_ = !overwrite_;
            SetState(sfCursorIns, overwrite_);
            break;
        case kbCtrlY:
            Data.clear();
            CurPos = 0;
            break;
        default: {
            uint8_t ch = event.KeyDown.CharCode();
            // Returns with the event uncleared and the selection intact, so other views can still
            // use the key.
            if (ch < ' ' || (event.KeyDown.ControlKeyState & kbAltShift)) return;
            DeleteSelect();
            // Overwriting does not lengthen the text and needs no MaxLen test. At the end of the
            // text it turns into an insertion, which a full line ignores.
            if (overwrite_ && CurPos < static_cast<int>(Data.size())) {
                Data[static_cast<size_t>(CurPos)] = static_cast<char>(ch);
                ++CurPos;
            } else if (static_cast<int>(Data.size()) < MaxLen) {
                Data.insert(Data.begin() + CurPos, static_cast<char>(ch));
                ++CurPos;
            }
            CheckValid(false, oldData, oldCurPos);
            break;
        }
    }
    SelStart = SelEnd = 0;
    AdjustFirst();
    ClearEvent(event);
}

void TInputLine::SetState(uint16_t aState, bool enable) {
    TView::SetState(aState, enable);
    // Compares for equality, so other changes, such as the sfCursorIns toggle, leave cursor and
    // selection alone.
    if (aState == sfSelected || (aState == sfActive && (State & sfSelected))) SelectAll(enable);
}

void TInputLine::CheckValid(bool noAutoFill, const std::string& oldData, int oldCurPos) {
    if (!Validator) return;
    auto oldLen = static_cast<int>(Data.size());
    if ((Validator->Options & voOnAppend) && CurPos != oldLen) return;
    // The validator works on a copy, so a refused text leaves none of its changes in Data.
    std::string newData = Data;
    if (!Validator->IsValidInput(newData, noAutoFill)) {
        Data = oldData;
        CurPos = oldCurPos;
        return;
    }
    if (static_cast<int>(newData.size()) > MaxLen) newData.resize(static_cast<size_t>(MaxLen));
    Data = newData;
    // Characters the validator filled in at the end are passed over.
    if (CurPos >= oldLen && static_cast<int>(Data.size()) > oldLen) CurPos = static_cast<int>(Data.size());
    CurPos = std::min(CurPos, static_cast<int>(Data.size()));
}

bool TInputLine::Valid(uint16_t command) {
    if (Validator) {
        // cmValid asks only whether the validator itself was built properly, not about the text.
        // cmCancel skips the text check, so a bad entry cannot block cancelling.
        if (command == cmValid) return Validator->Status == vsOk;
        if (command != cmCancel && !Validator->Valid(Data)) {
            Select();
            return false;
        }
    }
    return TView::Valid(command);
}

void TInputLine::SetValidator(std::unique_ptr<TValidator> validator) { Validator = std::move(validator); }

size_t TInputLine::DataSize() {
    // A size of 0 means the validator does not transfer, and the line uses its own record: a
    // length byte and MaxLen characters.
    if (Validator)
        if (size_t size = Validator->Transfer(Data, nullptr, TVTransfer::vtDataSize); size != 0) return size;
    return static_cast<size_t>(MaxLen) + 1;
}

void TInputLine::GetData(void* rec) {
    if (Validator && Validator->Transfer(Data, rec, TVTransfer::vtGetData) != 0) return;
    auto* bytes = static_cast<uint8_t*>(rec);
    std::memset(bytes, 0, DataSize());
    size_t n = std::min(Data.size(), static_cast<size_t>(MaxLen));
    bytes[0] = static_cast<uint8_t>(n);
    std::memcpy(bytes + 1, Data.data(), n);
}

void TInputLine::SetData(const void* rec) {
    // Transfer has one rec parameter for both directions, so const must be cast away here.
    if (!Validator || Validator->Transfer(Data, const_cast<void*>(rec), TVTransfer::vtSetData) == 0) {
        const auto* bytes = static_cast<const uint8_t*>(rec);
        size_t n = std::min<size_t>(bytes[0], static_cast<size_t>(MaxLen));
        Data.assign(reinterpret_cast<const char*>(bytes + 1), n);
    }
    // Also replaces positions that may lie beyond the end of the new text.
    SelectAll(true);
}

const TStreamRec TInputLine::Registration = {11, "TInputLine", &LoadView<TInputLine>, &typeid(TInputLine)};

TInputLine::TInputLine(TStream& stream) : TView(stream), MaxLen(stream.ReadInteger()) {
    CurPos = stream.ReadInteger();
    FirstPos = stream.ReadInteger();
    SelStart = stream.ReadInteger();
    SelEnd = stream.ReadInteger();
    Data = stream.ReadStr();
    // The data record holds a length byte and MaxLen characters: a longer
    // text or length does not fit it.
    if (MaxLen < 0 || MaxLen > 255 || static_cast<int>(Data.size()) > MaxLen) {
        stream.Error(stGetError, static_cast<int16_t>(Registration.Type));
        return;
    }
    int length = static_cast<int>(Data.size());
    // Stored positions may lie outside the text; Draw and the editing code use them as indexes
    // into it.
    for (int* pos : {&CurPos, &FirstPos, &SelStart, &SelEnd}) *pos = std::clamp(*pos, 0, length);
    // Lines of the first stream version had no validator; they become lines
    // of the current version.
    if ((Options & ofVersion) >= ofVersion20) Validator = stream.GetAs<TValidator>();
    Options |= ofVersion20;
}

void TInputLine::Store(TStream& stream) const {
    TView::Store(stream);
    for (int v : {MaxLen, CurPos, FirstPos, SelStart, SelEnd}) stream.WriteInteger(static_cast<int16_t>(v));
    stream.WriteStr(Data);
    if ((Options & ofVersion) >= ofVersion20) stream.Put(Validator.get());
}
