/*
 * Checks when the screen saver starts, how it animates and what wakes it, on a clock the tests
 * move by hand. Some tests advance the clock and call Update directly; others script time steps,
 * input and checks, and let the event loop run them. A saver belongs to the test and is reached by
 * the application through the global StarSaver, which a scope object sets and clears.
 */
#include <gtest/gtest.h>

#include <functional>

#include "app/desk_app.h"
#include "app/random.h"
#include "app/star_saver.h"
#include "core/keys.h"
#include "support/app_harness.h"

using THarness = TAppHarness<TDeskApp>;

namespace {

// A saver that counts its animation steps.
class TCountingSaver : public TStarSaver {
public:
    using TStarSaver::TStarSaver;
    int Steps = 0;
    void Draw() override {
        // Image is empty while the saver is off, so drawing without one is not counted as a step.
        if (!Image.empty()) ++Steps;
        TStarSaver::Draw();
    }
};

// Installs a saver for the harness's application and removes it again.
struct TSaverScope {
    explicit TSaverScope(TStarSaver& saver) { StarSaver = &saver; }
    // Declared after the saver and the harness, a scope is destroyed before both. It takes the
    // saver out of its owner while the two still exist, and clears the global so that it does not
    // dangle. Owner is null if the saver is not inserted, and then there is nothing to delete.
    ~TSaverScope() {
        if (StarSaver && StarSaver->Owner) StarSaver->Owner->Delete(StarSaver);
        StarSaver = nullptr;
    }
};

}  // namespace

TEST(StarSaver, StartsOnlyAfterMoreThanTheIdleTime) {
    struct Case {
        int32_t startOfDay;
        int64_t idleMs;
        bool started;
    };
    // The limit is 300 s, or 300,000 ms, and must be exceeded: exactly 300,000 does not start the
    // saver. A day has 86,400,000 ms, so the fourth case starts one minute before midnight and
    // ends 240,100 ms after it.
    const Case cases[] = {
        {12 * 3600 * 1000, 299'900, false},
        {12 * 3600 * 1000, 300'000, false},
        {12 * 3600 * 1000, 300'100, true},
        // Across midnight the elapsed time still counts.
        {86'340'000, 300'100, true},
        {86'340'000, 200'000, false},
        {86'399'990, 300'010, true},
    };
    for (const auto& c : cases) {
        THarness h;
        // Set before the saver is constructed, so that the jump to the starting time comes before
        // the idle time under test.
        h.Device.ManualClock().SetTimeOfDay(c.startOfDay);
        TStarSaver saver(300);
        TSaverScope scope(saver);
        h.Device.ManualClock().Advance(c.idleMs);
        saver.Update();
        EXPECT_EQ(saver.Active, c.started) << c.startOfDay << " + " << c.idleMs;
        // The image exists exactly as long as the saver is active.
        EXPECT_EQ(saver.Image.empty(), !c.started);
    }
}

// Idle time is measured on the monotonic clock; the time of day may jump
// either way (summer time, a correction from the network) meanwhile.
TEST(StarSaver, AStepOfTheWallClockNeitherStartsNorDelaysIt) {
    struct Case {
        const char* what;
        int64_t idleBefore;  // ms from the last event to the step
        int32_t stepTo;      // the new time of day
        int64_t idleAfter;   // ms after the step
        bool started;
    };
    // The parts before and after the step add up: 100,000 + 200,100 ms is over the limit of
    // 300,000, and 100,000 + 199,900 is not. An hour forward would add 3,600,000 ms if the time of
    // day were used, and start the saver at once.
    const Case cases[] = {
        {"an hour back, 7 s after the last key", 7'000, 11 * 3600 * 1000, 0, false},
        {"an hour forward, 7 s after the last key", 7'000, 13 * 3600 * 1000, 0, false},
        {"back across midnight", 7'000, 0, 0, false},
        {"an hour back, then the idle time is up", 100'000, 11 * 3600 * 1000, 200'100, true},
        {"an hour forward, then the idle time is up", 100'000, 13 * 3600 * 1000, 200'100, true},
        {"an hour forward, the idle time not yet up", 100'000, 13 * 3600 * 1000, 199'900, false},
    };
    for (const auto& c : cases) {
        THarness h;
        h.Device.ManualClock().SetTimeOfDay(12 * 3600 * 1000);
        TStarSaver saver(300);
        TSaverScope scope(saver);
        h.Device.ManualClock().Advance(c.idleBefore);
        h.Device.ManualClock().SetTimeOfDay(c.stepTo);
        // Updates right after the step as well, so that the saver sees the jump by itself before
        // more idle time passes.
        saver.Update();
        h.Device.ManualClock().Advance(c.idleAfter);
        saver.Update();
        EXPECT_EQ(saver.Active, c.started) << c.what;
    }
}

// Any key or mouse action wakes the saver, the wheel as well as a click.
TEST(StarSaver, EveryKindOfInputWakesIt) {
    struct Case {
        const char* what;
        std::function<void(THeadlessDevice&)> push;
    };
    const Case cases[] = {
        {"a key", [](THeadlessDevice& d) { d.PushKey(kbRight); }},
        {"a mouse move", [](THeadlessDevice& d) { d.PushMouse(0, 3, 3); }},
        {"a click", [](THeadlessDevice& d) { d.PushClick(40, 12); }},
        {"the wheel down", [](THeadlessDevice& d) { d.PushWheel(1, 40, 12); }},
        {"the wheel up", [](THeadlessDevice& d) { d.PushWheel(-1, 40, 12); }},
    };
    for (const auto& c : cases) {
        THarness h;
        TStarSaver saver(300);
        TSaverScope scope(saver);
        h.Device.PushAdvance(301'000);
        // The checks stand directly before and after the input in the script, so the change can be
        // put down to that one event.
        h.Device.PushAction([&] { EXPECT_TRUE(saver.Active) << c.what; });
        c.push(h.Device);
        h.Device.PushAction([&] { EXPECT_FALSE(saver.Active) << c.what; });
        h.Pump();
        EXPECT_TRUE(h.Device.ScriptEmpty()) << c.what;
    }
}

TEST(StarSaver, AStarsLife) {
    struct Case {
        uint8_t now;
        int random;  // what every call of the random source gives
        uint8_t next;
    };
    // A blank becomes a dot. The dot grows to 7 when the random source gives 1 and stays for 0 or
    // 79; 7 grows to 9 on 1 and stays on 2. Then 9 goes to 15 and 15 back to blank. Code 65 is no
    // stage of a star and is returned unchanged.
    const Case cases[] = {
        {32, 0, 46}, {46, 1, 7}, {46, 0, 46}, {46, 79, 46}, {7, 1, 9}, {7, 2, 7}, {9, 0, 15}, {15, 0, 32}, {65, 1, 65},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TStarSaver::NextStarChar(c.now, [&](int) { return c.random; }), c.next) << int(c.now);
}

TEST(StarSaver, CoversTheWholeScreenInBlackAndPlacesStarsOnVisibleCells) {
    THarness h(100, 40);
    // A fixed seed makes the stars fall on the same cells in each run.
    SetRandomSeed(7);
    TStarSaver saver(300);
    TSaverScope scope(saver);
    const TScreenBuffer& s = h.Device.Screen();
    h.Device.PushAdvance(301'000);
    h.Device.PushAction([&] {
        ASSERT_TRUE(saver.Active);
        ASSERT_EQ(saver.Image.size(), 4000u);
        h.App->Paint();
        for (int y = 0; y < 40; ++y) {
            for (int x = 0; x < 100; ++x) {
                uint8_t a = s.At(x, y).Attr;
                // The high four bits are the background, which must be black. The low four are the
                // star's colour, where 0, 1, 8 and 9 are ruled out: black, the two blues and dark
                // grey.
                ASSERT_EQ(a >> 4, 0) << x << "," << y;
                int fg = a & 0x0F;
                ASSERT_TRUE((fg >= 2 && fg <= 7) || (fg >= 10 && fg <= 15)) << fg;
            }
        }
        // The first step only places the stars: the screen is still blank.
        for (int y = 0; y < 40; ++y) EXPECT_EQ(s.RowText(y), std::string(100, ' '));
        // Positions count from 1, so the last of the 100 x 40 cells is 4000 and 0 is not a valid
        // place.
        for (int star : saver.Stars) EXPECT_TRUE(star >= 1 && star <= 4000) << star;
    });
    // From the next step on the stars show.
    h.Device.PushAdvance(300);
    h.Device.PushAdvance(10);
    int dots = 0;
    h.Device.PushAction([&] {
        h.App->Paint();
        for (int y = 0; y < 40; ++y)
            for (char c : s.RowText(y)) dots += c == '.';
    });
    h.Device.PushKey(kbEsc);
    h.Pump();
    EXPECT_GT(dots, 0);
}

TEST(StarSaver, StepsAtMostFourTimesASecond) {
    THarness h;
    TCountingSaver saver(300);
    TSaverScope scope(saver);
    h.Device.PushAdvance(301'000);
    h.Pump();
    ASSERT_TRUE(saver.Active);
    int before = saver.Steps;
    // 100 advances of 50 ms make 5,000 ms. Four steps a second give 20, and one more may already
    // be due. If a step due at 250 ms waits for the 300 ms tick, about 16 fit in, which the lower
    // bound of 15 allows.
    for (int i = 0; i < 100; ++i) h.Device.PushAdvance(50);  // five seconds
    h.Pump();
    int steps = saver.Steps - before;
    EXPECT_LE(steps, 4 * 5 + 1);
    EXPECT_GE(steps, 3 * 5);
}

TEST(StarSaver, TheFirstEventRemovesItAndIsSwallowed) {
    THarness h;
    TStarSaver saver(300);
    TSaverScope scope(saver);
    h.Device.PushKey(kbF9);  // the program information box, modal
    h.Device.PushAdvance(301'000);
    std::string boxRow;
    h.Device.PushAction([&] {
        EXPECT_TRUE(saver.Active);
        h.App->Paint();
        // The box covers this row, so a blank row shows that the saver lies over modal views too.
        EXPECT_EQ(h.Device.Row(10), std::string(80, ' '));
    });
    h.Device.PushKey(kbEnter);  // wakes the saver only
    // The box must still be there: had the Enter reached it, it would have closed and its text
    // would be missing from row 10.
    h.Device.PushAction([&] {
        EXPECT_FALSE(saver.Active);
        EXPECT_TRUE(saver.Image.empty());
        EXPECT_NE(h.Row(10).find("K O R V A N T I S   1.1"), std::string::npos);
    });
    h.Device.PushMouse(0, 3, 3);  // a mouse move also wakes it
    h.Device.PushKey(kbEnter);    // closes the box
    h.Pump();
    EXPECT_EQ(h.Row(10).find("K O R V"), std::string::npos);
}

TEST(StarSaver, EveryEventRestartsTheIdleCount) {
    THarness h;
    TStarSaver saver(300);
    TSaverScope scope(saver);
    h.Device.PushAdvance(200'000);
    h.Device.PushKey(kbRight);
    h.Device.PushAdvance(200'000);
    h.Device.PushAction([&] { EXPECT_FALSE(saver.Active); });
    // By now 400 s have passed in all, but only 200 s since the key. Another 100.1 s brings the
    // count from the key to 300.1 s, just over the limit.
    h.Device.PushAdvance(100'100);
    h.Device.PushAction([&] { EXPECT_TRUE(saver.Active); });
    h.Pump();
}
