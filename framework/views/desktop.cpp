#include "views/desktop.h"

TDesktop::TDesktop(const TRect& bounds) : TGroup(bounds) {
    GrowMode = gfGrowHiX | gfGrowHiY;
    Background = new TBackground(GetExtent(), kDesktopPattern);
    Insert(Background);
}

void TDesktop::HandleEvent(TEvent& event) {
    TGroup::HandleEvent(event);
    if (event.What != evCommand) return;
    switch (event.Message.Command) {
        case cmNext:
            // The window at the back comes to the front.
            if (Valid(cmReleasedFocus)) SelectNext(false);
            ClearEvent(event);
            break;
        case cmPrev:
            // The front window goes to the back.
            if (Valid(cmReleasedFocus) && Current) Current->PutInFrontOf(Background);
            ClearEvent(event);
            break;
        default: break;
    }
}
