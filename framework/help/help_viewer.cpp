/*
 * Shows one help topic in a scrolling view and lets the user move between its cross-references and
 * follow them. SwitchToTopic fetches a topic and lays it out for the current width; drawing, hit
 * testing and scrolling then all work from that layout. Topic, layout_ and Selected belong
 * together and must change together, because a reference index is used in both the topic and the
 * layout. Positions in the layout are turned into view positions by subtracting Delta.
 */
#include "help/help_viewer.h"

#include <algorithm>

#include "core/keys.h"
#include "views/scroll_bar.h"

THelpViewer::THelpViewer(const TRect& bounds, TScrollBar* hScrollBar, TScrollBar* vScrollBar, THelpFile* helpFile,
                         uint16_t context)
    : TScroller(bounds, hScrollBar, vScrollBar), HelpFile(helpFile) {
    GrowMode = gfGrowHiX | gfGrowHiY;
    // Fills Topic and layout_, which Draw uses without a null check.
    SwitchToTopic(context);
}

std::string_view THelpViewer::GetPalette() const {
    static constexpr char kPalette[] = "\x06\x07\x08";
    // The three entries answer to GetColor(1) to GetColor(3) in Draw: normal text, keywords and
    // the selected keyword.
    return {kPalette, 3};
}

void THelpViewer::SwitchToTopic(uint16_t context) {
    Topic = HelpFile ? HelpFile->GetTopic(context) : THelpFile::InvalidTopic();
    // -1 stands for no selection and occurs only when the topic has no references.
    Selected = Topic->CrossRefs.empty() ? -1 : 0;
    // The layout must follow the new topic before anything is drawn; otherwise the new references
    // would be looked up in the old lines.
    LayOut();
    ScrollTo(0, 0);
    DrawView();
}

void THelpViewer::LayOut() {
    layoutWidth_ = Size.X;
    layout_.emplace(*Topic, layoutWidth_);
    SetLimit(layout_->LongestLineWidth(), static_cast<int>(layout_->Lines().size()));
}

void THelpViewer::ChangeBounds(const TRect& bounds) {
    SetBounds(bounds);
    // Line breaks depend on the width alone, so a change of height keeps the layout and only sets
    // the limits again for the new size.
    if (Size.X != layoutWidth_)
        LayOut();
    else
        SetLimit(Limit.X, Limit.Y);
    DrawView();
}

TPoint THelpViewer::RefLocation(int i) const {
    if (!layout_ || i < 0) return {0, 0};
    return layout_->RefLocation(static_cast<size_t>(i));
}

int THelpViewer::RefLength(int i) const {
    if (!layout_ || i < 0 || i >= static_cast<int>(Topic->CrossRefs.size())) return 0;
    TPoint p = RefLocation(i);
    const auto& lines = layout_->Lines();
    if (p.Y >= static_cast<int>(lines.size())) return 0;
    // A keyword that the width breaks is marked on its first line only.
    int shown = static_cast<int>(lines[static_cast<size_t>(p.Y)].size()) - p.X;
    return std::clamp<int>(Topic->CrossRefs[static_cast<size_t>(i)].Length, 0, std::max(shown, 0));
}

void THelpViewer::Draw() {
    const uint8_t normal = static_cast<uint8_t>(GetColor(1));
    const uint8_t keyword = static_cast<uint8_t>(GetColor(2));
    const uint8_t selected = static_cast<uint8_t>(GetColor(3));
    const auto& lines = layout_->Lines();
    const int refs = static_cast<int>(Topic->CrossRefs.size());
    for (int y = 0; y < Size.Y; ++y) {
        TDrawBuffer b(Size.X);
        b.MoveChar(0, ' ', normal, Size.X);
        const int line = Delta.Y + y;
        if (line >= 0 && line < static_cast<int>(lines.size())) {
            std::string_view text = lines[static_cast<size_t>(line)];
            // Attribute 0 keeps the normal colour already in the buffer. The test before it
            // matters because substr throws when its start lies beyond the text.
            if (Delta.X < static_cast<int>(text.size())) b.MoveStr(0, text.substr(static_cast<size_t>(Delta.X)), 0);
            for (int i = 0; i < refs; ++i) {
                TPoint p = RefLocation(i);
                if (p.Y != line) continue;
                const uint8_t attr = i == Selected ? selected : keyword;
                const int length = RefLength(i);
                for (int k = 0; k < length; ++k) {
                    int x = p.X + k - Delta.X;
                    // With Delta.X 10, a keyword at column 8 of length 5 gives x from -2 to 2, and
                    // only 0 to 2 are coloured.
                    if (x >= 0 && x < Size.X) b.PutAttribute(x, attr);
                }
            }
        }
        WriteLine(0, y, Size.X, 1, b);
    }
}

void THelpViewer::MakeSelectVisible() {
    if (Selected < 0) return;
    TPoint p = RefLocation(Selected);
    // Counts an empty reference as one cell, so that its place is still scrolled into view.
    const int length = std::max(RefLength(Selected), 1);
    TPoint d = Delta;
    // A keyword wider than the view shows from its start; one that fits
    // beside the start of its line brings the lines back to their start.
    if (p.X + length > d.X + Size.X) d.X = p.X + length - Size.X;
    if (p.X < d.X) d.X = p.X + length <= Size.X ? 0 : p.X;
    if (p.Y < d.Y) d.Y = p.Y;
    if (p.Y >= d.Y + Size.Y) d.Y = p.Y - Size.Y + 1;
    if (d != Delta) ScrollTo(d.X, d.Y);
}

void THelpViewer::SelectNext(bool forwards) {
    const int refs = static_cast<int>(Topic->CrossRefs.size());
    if (refs == 0) return;
    // Adding refs before the modulo keeps the backward step from going negative: with 3
    // references, 0 leads to 2.
    Selected = forwards ? (Selected + 1) % refs : (Selected + refs - 1) % refs;
    MakeSelectVisible();
    // Needed even without scrolling, because the old and the new keyword change colour.
    DrawView();
}

int THelpViewer::RefAt(TPoint local) const {
    const TPoint at = local + Delta;
    const int refs = static_cast<int>(Topic->CrossRefs.size());
    for (int i = 0; i < refs; ++i) {
        TPoint p = RefLocation(i);
        // A reference with no shown cells never matches, and the first of overlapping ones wins.
        if (p.Y == at.Y && at.X >= p.X && at.X < p.X + RefLength(i)) return i;
    }
    return -1;
}

void THelpViewer::HandleEvent(TEvent& event) {
    TScroller::HandleEvent(event);
    if (event.What == evKeyDown) {
        switch (event.KeyDown.KeyCode) {
            case kbTab: SelectNext(true); break;
            case kbShiftTab: SelectNext(false); break;
            case kbEnter:
                // The context is passed by value, so it outlives the old topic that SwitchToTopic
                // replaces.
                if (Selected >= 0) SwitchToTopic(Topic->CrossRefs[static_cast<size_t>(Selected)].Ref);
                break;
            case kbEsc: {
                // The window closes itself, or ends its modal run, on cmClose.
                TEvent close = MakeMessageEvent(evCommand, cmClose);
                PutEvent(close);
                break;
            }
            // Leaves by return, not break, so that an unhandled key is not cleared and stays
            // available to others.
            default: return;
        }
        ClearEvent(event);
    } else if (event.What == evMouseDown) {
        int i = RefAt(MakeLocal(event.Mouse.Where));
        if (i >= 0) {
            Selected = i;
            DrawView();
            if (event.Mouse.Double) SwitchToTopic(Topic->CrossRefs[static_cast<size_t>(i)].Ref);
        }
        // A press beside the keywords is consumed too.
        ClearEvent(event);
    }
}
