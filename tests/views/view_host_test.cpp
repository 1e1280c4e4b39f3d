#include <gtest/gtest.h>

#include "test_app.h"
#include "views/desktop.h"
#include "views/group.h"
#include "views/view_host.h"
#include "views/window.h"

namespace {

constexpr uint16_t cmCloseSibling = 9001;

// Counts its destruction; on cmCloseSibling it destroys its sibling.
class TMortalView : public TView {
public:
    TMortalView(const TRect& r, int& deaths) : TView(r), deaths_(deaths) { EventMask |= evBroadcast; }
    ~TMortalView() override { ++deaths_; }
    TView* Sibling = nullptr;
    int Heard = 0;
    void HandleEvent(TEvent& event) override {
        TView::HandleEvent(event);
        if (event.What != evBroadcast || event.Message.Command != cmCloseSibling) return;
        ++Heard;
        if (Sibling) DestroyView(Sibling);
        Sibling = nullptr;
    }

private:
    int& deaths_;
};

}  // namespace

// Without a program, a view that closes a sibling during a broadcast must not
// free it while the broadcast still walks the group.
TEST(ViewHost, DestructionWithoutAProgramWaitsUntilTheHandlersAreDone) {
    int deaths = 0;
    TGroup group(TRect(0, 0, 20, 10));
    auto* a = new TMortalView(TRect(0, 0, 5, 5), deaths);
    auto* b = new TMortalView(TRect(5, 0, 10, 5), deaths);
    group.Insert(b);
    group.Insert(a);  // a is in front and hears the broadcast first
    a->Sibling = b;
    b->Sibling = a;
    Message(&group, evBroadcast, cmCloseSibling, nullptr);
    EXPECT_EQ(a->Heard, 1);
    EXPECT_EQ(deaths, 0) << "a removed view was destroyed while handlers ran";
    EXPECT_EQ(group.IndexOf(b), -1);
    EXPECT_EQ(group.IndexOf(a), 0);
    TViewHost::Current().BuryTheDead();
    EXPECT_EQ(deaths, 1);
}

// In a running program a window closed inside a modal loop lives until the
// outermost loop fetches its next event.
TEST(ViewHost, TheProgramDestroysClosedViewsBetweenTheEventsOfTheOutermostLoop) {
    TTestHarness h;
    EXPECT_EQ(&TViewHost::Current(), static_cast<TViewHost*>(h.App.get()));
    int deaths = 0;
    auto* v = new TMortalView(TRect(0, 0, 5, 5), deaths);
    Desktop->Insert(v);
    {
        TViewHost::TModalScope outer;
        TViewHost::TModalScope inner;
        DestroyView(v);
        TEvent e;
        h.App->GetEvent(e);
        EXPECT_EQ(deaths, 0);
    }
    {
        TViewHost::TModalScope outer;
        TEvent e;
        h.App->GetEvent(e);
        EXPECT_EQ(deaths, 1);
    }
}
