/*
 * Fills its area with one repeated character and grows with the right and bottom edges of its
 * owner.
 */
#include "views/background.h"

TBackground::TBackground(const TRect& bounds, uint8_t pattern) : TView(bounds), Pattern(pattern) {
    GrowMode = gfGrowHiX | gfGrowHiY;
}

std::string_view TBackground::GetPalette() const {
    static constexpr char kPalette[] = "\x01";
    return {kPalette, 1};
}

void TBackground::Draw() {
    TDrawBuffer b(Size.X);
    // One row is prepared, and WriteLine puts it on all Size.Y rows.
    b.MoveChar(0, Pattern, static_cast<uint8_t>(GetColor(1)), Size.X);
    WriteLine(0, 0, Size.X, Size.Y, b);
}

const TStreamRec TBackground::Registration = {30, "TBackground", &LoadView<TBackground>, &typeid(TBackground)};

// Reads in the order Store writes: base part first.
TBackground::TBackground(TStream& stream) : TView(stream), Pattern(stream.ReadByte()) {}

void TBackground::Store(TStream& stream) const {
    TView::Store(stream);
    stream.WriteByte(Pattern);
}
