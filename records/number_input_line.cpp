/*
 * Keeps a number between Min and Max in a form's field. Data holds the text during editing:
 * SetData makes it from four record bytes, and GetData turns it back, storing 0 for text that is
 * no number. The range is checked in Valid and HoldsValidInput, not in GetData, and the bounds
 * follow the plain input line's fields on the stream.
 */
#include "records/number_input_line.h"

#include "records/number_text.h"
#include "records/record_messages.h"
#include "views/message_box.h"

namespace {

// The lowest byte comes first: 2C 01 00 00 is 300. Built byte by byte, the value depends neither
// on the machine's byte order nor on the record's alignment.
int32_t ReadLongint(const void* rec) {
    const auto* b = static_cast<const uint8_t*>(rec);
    return static_cast<int32_t>(uint32_t{b[0]} | uint32_t{b[1]} << 8 | uint32_t{b[2]} << 16 | uint32_t{b[3]} << 24);
}

void WriteLongint(void* rec, int32_t value) {
    auto* b = static_cast<uint8_t*>(rec);
    auto v = static_cast<uint32_t>(value);
    for (int i = 0; i < 4; ++i) b[i] = static_cast<uint8_t>(v >> (8 * i));
}

}  // namespace

const TStreamRec TNumberInputLine::Registration = {10061, "TNumberInputLine", &LoadView<TNumberInputLine>,
                                                   &typeid(TNumberInputLine)};

TNumberInputLine::TNumberInputLine(const TRect& bounds, int maxLen, int32_t min, int32_t max)
    : TInputLine(bounds, maxLen), Min(min), Max(max) {}

TNumberInputLine::TNumberInputLine(TStream& stream) : TInputLine(stream) {
    Min = stream.ReadLongint();
    Max = stream.ReadLongint();
}

void TNumberInputLine::Store(TStream& stream) const {
    TInputLine::Store(stream);
    stream.WriteLongint(Min);
    stream.WriteLongint(Max);
}

void TNumberInputLine::GetData(void* rec) { WriteLongint(rec, NumberFromText(Data).value_or(0)); }

void TNumberInputLine::SetData(const void* rec) {
    Data = NumberToText(ReadLongint(rec));
    SelectAll(true);
}

bool TNumberInputLine::HoldsValidInput() const {
    std::optional<int32_t> value = NumberFromText(Data.empty() ? "0" : Data);
    return value && *value >= Min && *value <= Max;
}

// An empty line is turned into "0" before the check, so it passes only if the bounds include 0.
// With Min 1 it is refused, and the "0" stays selected for overtyping.
bool TNumberInputLine::Valid(uint16_t command) {
    if (command == cmValid || command == cmCancel) return TInputLine::Valid(command);
    if (Data.empty()) {
        Data.assign(1, '0');
        SelectAll(true);
    }
    if (!HoldsValidInput()) {
        Select();
        MessageBox(RecordMsgNumberRange(Min, Max), mfError | mfOKButton);
        SelectAll(true);
        return false;
    }
    return TInputLine::Valid(command);
}
