/*
 * Feeds timed button reports to TMouseCooker and checks the events that come out: presses,
 * releases, double clicks, repeats of a held button and wheel turns. The cooker remembers earlier
 * reports, so a test gives one cooker its whole sequence in time order. DoubleDelay and
 * MouseReverse live outside the cooker, and the tests that change them put them back at the end
 * for the tests that follow.
 */
#include <gtest/gtest.h>

#include "views/mouse_cooker.h"

namespace {

struct Report {
    int64_t at;
    uint8_t buttons;
    TPoint where;
};

// Feeds reports and returns the events they give, as "down", "down2" (a
// double click), "up", "move".
std::vector<std::string> Cook(const std::vector<Report>& reports) {
    TMouseCooker cooker;
    std::vector<std::string> out;
    for (const auto& r : reports) {
        TEvent e;
        // False means that no event came of the report, so e is not read.
        if (!cooker.Report(r.buttons, r.where, r.at, e)) continue;
        switch (e.What) {
            case evMouseDown: out.push_back(e.Mouse.Double ? "down2" : "down"); break;
            case evMouseUp: out.push_back("up"); break;
            case evMouseMove: out.push_back("move"); break;
            default: out.push_back("?");
        }
    }
    return out;
}

}  // namespace

TEST(MouseCooker, DoubleClicksNeedTheSamePlaceWithinTheDelay) {
    DoubleDelay = 8;  // about 440 ms
    using V = std::vector<std::string>;
    EXPECT_EQ(Cook({{0, 1, {5, 5}}, {50, 0, {5, 5}}, {200, 1, {5, 5}}, {250, 0, {5, 5}}}),
              (V{"down", "up", "down2", "up"}));
    EXPECT_EQ(Cook({{0, 1, {5, 5}}, {50, 0, {5, 5}}, {600, 1, {5, 5}}}), (V{"down", "up", "down"}));
    // The presses are only 100 ms apart, but one column over, so the second is a new single click.
    EXPECT_EQ(Cook({{0, 1, {5, 5}}, {50, 0, {5, 5}}, {100, 1, {6, 5}}}), (V{"down", "up", "down"}));
    // A third quick click starts a new pair.
    EXPECT_EQ(Cook({{0, 1, {1, 1}}, {10, 0, {1, 1}}, {20, 1, {1, 1}}, {30, 0, {1, 1}}, {40, 1, {1, 1}}}),
              (V{"down", "up", "down2", "up", "down"}));
    DoubleDelay = 1;  // 54 ms
    // The second press comes 50 ms after the release but 100 ms after the first press. As 50 is
    // within 54 and 100 is not, the plain "down" shows that the delay runs from press to press.
    EXPECT_EQ(Cook({{0, 1, {5, 5}}, {50, 0, {5, 5}}, {100, 1, {5, 5}}}), (V{"down", "up", "down"}));
    DoubleDelay = 8;
}

TEST(MouseCooker, ReverseSwapsASingleButtonOnly) {
    TMouseCooker cooker;
    TEvent e;
    MouseReverse = true;
    ASSERT_TRUE(cooker.Report(mbRightButton, {1, 1}, 0, e));
    EXPECT_EQ(e.Mouse.Buttons, mbLeftButton);
    ASSERT_TRUE(cooker.Report(0, {1, 1}, 10, e));
    ASSERT_TRUE(cooker.Report(mbLeftButton | mbRightButton, {1, 1}, 1000, e));
    EXPECT_EQ(e.Mouse.Buttons, mbLeftButton | mbRightButton);
    MouseReverse = false;
}

TEST(MouseCooker, HeldButtonRepeatsAfterADelay) {
    TMouseCooker cooker;
    TEvent e;
    ASSERT_TRUE(cooker.Report(mbLeftButton, {3, 3}, 1000, e));
    EXPECT_FALSE(cooker.Repeat(1100, e));
    ASSERT_TRUE(cooker.NextRepeat().has_value());
    // Asking at the very time NextRepeat names keeps the length of the delay out of the test; 100
    // ms after the press was still too early.
    ASSERT_TRUE(cooker.Repeat(*cooker.NextRepeat(), e));
    EXPECT_EQ(e.What, evMouseAuto);
    EXPECT_EQ(e.Mouse.Where, (TPoint{3, 3}));
    ASSERT_TRUE(cooker.Report(0, {3, 3}, 2000, e));
    EXPECT_FALSE(cooker.NextRepeat().has_value());
}

TEST(MouseCooker, TheWheelIsAMouseActionWhereThePointerIs) {
    TMouseCooker cooker;
    TEvent e;
    ASSERT_TRUE(cooker.Report(mbLeftButton, {3, 4}, 0, e));
    // The wheel event takes its place from this call, but its buttons from the report before,
    // where the left one went down.
    e = cooker.Wheel(1, {7, 8});
    EXPECT_EQ(e.What, evMouseWheel);
    EXPECT_NE(e.What & evMouse, 0);
    EXPECT_EQ(e.Mouse.Wheel, 1);
    EXPECT_EQ(e.Mouse.Where, (TPoint{7, 8}));
    EXPECT_EQ(e.Mouse.Buttons, mbLeftButton);
}
