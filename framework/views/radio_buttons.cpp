#include "views/radio_buttons.h"

#include <algorithm>

void TRadioButtons::Draw() { DrawBox(" ( ) ", '\x07'); }  // •

bool TRadioButtons::Mark(int item) { return static_cast<uint32_t>(item) == Value; }

void TRadioButtons::Press(int item) { Value = static_cast<uint32_t>(item); }

void TRadioButtons::MovedTo(int item) { Value = static_cast<uint32_t>(item); }

void TRadioButtons::SetData(const void* rec) {
    TCluster::SetData(rec);
    // The cursor goes to the marked item (the first one when none is).
    Sel = Value < static_cast<uint32_t>(ItemCount()) ? static_cast<int>(Value) : 0;
}

const TStreamRec TRadioButtons::Registration = {14, "TRadioButtons", &LoadView<TRadioButtons>, &typeid(TRadioButtons)};
