/*
 * Draws and edits a cluster whose items each hold one of several states, packed as neighbouring
 * bit fields in Value. The high byte of Flags is the field width in bits, the low byte the mask
 * for one field. MultiMark and Press both go through Shift to find an item's field.
 */
#include "views/multi_check_boxes.h"

TMultiCheckBoxes::TMultiCheckBoxes(const TRect& bounds, TSItem* strings, uint8_t selRange, uint16_t flags,
                                   std::string_view states)
    : TCluster(bounds, strings), SelRange(selRange), Flags(flags), States(states) {}

void TMultiCheckBoxes::Draw() { DrawMultiBox(" [ ] ", States); }

// With Flags 0x0203, item 3 starts at bit 6; item 16 would end at bit 34, past the 32 bits, and
// gives -1.
int TMultiCheckBoxes::Shift(int item) const {
    int shift = item * (Flags >> 8);
    return item >= 0 && shift + (Flags >> 8) <= 32 ? shift : -1;
}

int TMultiCheckBoxes::MultiMark(int item) {
    int shift = Shift(item);
    if (shift < 0) return 0;
    return static_cast<int>((Value >> shift) & (Flags & 0xFFu));
}

void TMultiCheckBoxes::Press(int item) {
    int shift = Shift(item);
    if (shift < 0 || SelRange == 0) return;
    uint32_t mask = uint32_t{Flags & 0xFFu} << shift;
    int state = static_cast<int>((Value & mask) >> shift) - 1;
    // Steps down and wraps: with SelRange 3, state 2 goes to 1, 1 to 0 and 0 to 2.
    if (state < 0 || state >= SelRange) state = SelRange - 1;
    Value = (Value & ~mask) | ((static_cast<uint32_t>(state) << shift) & mask);
}

size_t TMultiCheckBoxes::DataSize() { return 4; }

const TStreamRec TMultiCheckBoxes::Registration = {27, "TMultiCheckBoxes", &LoadView<TMultiCheckBoxes>,
                                                   &typeid(TMultiCheckBoxes)};

TMultiCheckBoxes::TMultiCheckBoxes(TStream& stream)
    : TCluster(stream), SelRange(stream.ReadByte()), Flags(stream.ReadWord()), States(stream.ReadStr()) {}

void TMultiCheckBoxes::Store(TStream& stream) const {
    TCluster::Store(stream);
    stream.WriteByte(SelRange);
    stream.WriteWord(Flags);
    stream.WriteStr(States);
}
