/*
 * Marks items independently: bit n of Value belongs to item n, a press flips it, and items from 32
 * on are ignored.
 */
#include "views/check_boxes.h"

namespace {
constexpr int kBits = 32;
}

void TCheckBoxes::Draw() { DrawBox(" [ ] ", 'X'); }

bool TCheckBoxes::Mark(int item) { return item >= 0 && item < kBits && (Value & (uint32_t{1} << item)) != 0; }

void TCheckBoxes::Press(int item) {
    if (item >= 0 && item < kBits) Value ^= uint32_t{1} << item;
}

const TStreamRec TCheckBoxes::Registration = {15, "TCheckBoxes", &LoadView<TCheckBoxes>, &typeid(TCheckBoxes)};
