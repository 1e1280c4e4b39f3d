/*
 * Checks that the arrow keys move a colour grid's choice and report it, and that a TColorDisplay
 * and two selectors stay in step. The views are given no pointers to each other; they share only
 * their owner, a TRecorder, which notes the colour broadcasts passing through it. All views must
 * therefore be inserted before a colour is set.
 */
#include <gtest/gtest.h>

#include <vector>

#include "core/keys.h"
#include "views/color_display.h"
#include "views/color_selector.h"
#include "views/group.h"

namespace {

// A group that records the colour broadcasts its selectors send.
class TRecorder : public TGroup {
public:
    TRecorder() : TGroup(TRect(0, 0, 40, 10)) {}
    std::vector<std::pair<uint16_t, int>> Seen;
    void HandleEvent(TEvent& event) override {
        if (event.What == evBroadcast &&
            (event.Message.Command == cmColorForegroundChanged || event.Message.Command == cmColorBackgroundChanged))
            Seen.emplace_back(event.Message.Command, event.Message.InfoInt());
        TGroup::HandleEvent(event);
    }
};

}  // namespace

TEST(ColorSelector, ArrowsWrapAroundTheGridAndEachChoiceIsBroadcast) {
    using K = TColorSelector::TKind;
    struct Case {
        K kind;
        uint8_t start;
        uint16_t key;
        int chosen;
    };
    // The grid is four colours wide. Left and right run on across row ends, so left from 0 gives
    // 15, not 3; up and down keep the column, so up from 1 gives 13.
    const Case cases[] = {
        {K::Foreground, 0, kbLeft, 15}, {K::Foreground, 15, kbRight, 0}, {K::Foreground, 5, kbRight, 6},
        {K::Foreground, 1, kbUp, 13},   {K::Foreground, 13, kbDown, 1},  {K::Foreground, 6, kbDown, 10},
        {K::Background, 0, kbLeft, 7},  {K::Background, 7, kbRight, 0},  {K::Background, 2, kbUp, 6},
        {K::Background, 6, kbDown, 2},  {K::Background, 3, kbDown, 7},
    };
    for (const auto& c : cases) {
        TRecorder owner;
        auto* s = new TColorSelector(TRect(0, 0, 12, c.kind == K::Foreground ? 4 : 2), c.kind);
        owner.Insert(s);
        // Set directly rather than through SetColor, so the single broadcast counted below comes
        // from the key.
        s->Color = c.start;
        TEvent e = MakeKeyEvent(c.key);
        s->HandleEvent(e);
        EXPECT_EQ(e.What, evNothing);
        EXPECT_EQ(s->Color, c.chosen) << int(c.start) << " " << c.key;
        uint16_t command = c.kind == K::Foreground ? cmColorForegroundChanged : cmColorBackgroundChanged;
        ASSERT_EQ(owner.Seen.size(), 1u);
        EXPECT_EQ(owner.Seen[0], std::make_pair(command, c.chosen));
    }
}

TEST(ColorSelector, TheSampleEditsItsAttributeAndTheSelectorsFollowIt) {
    TRecorder owner;
    auto* fore = new TColorSelector(TRect(0, 0, 12, 4), TColorSelector::TKind::Foreground);
    auto* back = new TColorSelector(TRect(0, 5, 12, 7), TColorSelector::TKind::Background);
    auto* sample = new TColorDisplay(TRect(14, 0, 28, 2), "Text ");
    owner.Insert(fore);
    owner.Insert(back);
    owner.Insert(sample);
    uint8_t attr = 0x3E;  // yellow on cyan
    // The sample keeps this pointer and writes later choices through it. The low four bits are the
    // foreground and the high four the background, so 0x3E splits into 0x0E and 0x03.
    sample->SetColor(&attr);
    EXPECT_EQ(fore->Color, 0x0E);
    EXPECT_EQ(back->Color, 0x03);
    fore->SetColor(0x01);
    EXPECT_EQ(attr, 0x31);
    back->SetColor(0x04);
    EXPECT_EQ(attr, 0x41);
    // Colours outside the grid are refused.
    back->SetColor(0x09);
    EXPECT_EQ(attr, 0x41);
}
