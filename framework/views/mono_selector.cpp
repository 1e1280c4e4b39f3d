/*
 * Offers four fixed display attributes as radio buttons. Pressing or moving to one stores its
 * attribute in Value and broadcasts the two colour halves; a cmColorSet broadcast sets Value from
 * outside without echoing it.
 */
#include "views/mono_selector.h"

#include <iterator>

#include "views/group.h"

TMonoSelector::TMonoSelector(const TRect& bounds)
    : TCluster(bounds, NewSItem("Normal", NewSItem("Highlight", NewSItem("Underline", NewSItem("Inverse", nullptr))))) {
    EventMask |= evBroadcast;
}

void TMonoSelector::Draw() { DrawBox(" ( ) ", '\x07'); }  // •

bool TMonoSelector::Mark(int item) {
    // The button whose attribute equals Value is marked; for any other value none is.
    return item >= 0 && item < static_cast<int>(std::size(kAttributes)) && kAttributes[item] == Value;
}

void TMonoSelector::ColorChanged() {
    // The low four bits are the foreground and the next four the background: 0x70 sends 0 and 7.
    Message(Owner, evBroadcast, cmColorForegroundChanged, reinterpret_cast<void*>(static_cast<intptr_t>(Value & 0x0F)));
    Message(Owner, evBroadcast, cmColorBackgroundChanged,
            reinterpret_cast<void*>(static_cast<intptr_t>((Value >> 4) & 0x0F)));
}

void TMonoSelector::Press(int item) {
    if (item < 0 || item >= static_cast<int>(std::size(kAttributes))) return;
    Value = kAttributes[item];
    ColorChanged();
}

void TMonoSelector::MovedTo(int item) { Press(item); }

void TMonoSelector::HandleEvent(TEvent& event) {
    TCluster::HandleEvent(event);
    if (event.What == evBroadcast && event.Message.Command == cmColorSet) {
        Value = static_cast<uint8_t>(event.Message.InfoInt());
        for (int i = 0; i < static_cast<int>(std::size(kAttributes)); ++i)
            if (kAttributes[i] == Value) Sel = i;
        DrawView();
    }
}
