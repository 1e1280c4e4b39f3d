// Opening and closing each dialog of the program many times leaves no memory
// behind: the blocks the program holds are counted through the global
// allocation functions of this test binary.

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "app/commands.h"
#include "app/desk_app.h"
#include "core/keys.h"
#include "support/app_harness.h"
#include "views/desktop.h"

namespace {
std::atomic<long> liveBlocks{0};
}  // namespace

// The replacements below take blocks from malloc and give them back with
// free; once they are inlined, gcc sees a new-expression's block go to free
// and warns of a mismatch that is none.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
#endif

void* operator new(std::size_t size) {
    void* p = std::malloc(size ? size : 1);
    if (!p) throw std::bad_alloc();
    ++liveBlocks;
    return p;
}
void* operator new[](std::size_t size) { return operator new(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    void* p = std::malloc(size ? size : 1);
    if (p) ++liveBlocks;
    return p;
}
void* operator new[](std::size_t size, const std::nothrow_t& tag) noexcept { return operator new(size, tag); }
void operator delete(void* p) noexcept {
    if (!p) return;
    --liveBlocks;
    std::free(p);
}
void operator delete[](void* p) noexcept { operator delete(p); }
void operator delete(void* p, std::size_t) noexcept { operator delete(p); }
void operator delete[](void* p, std::size_t) noexcept { operator delete(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { operator delete(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { operator delete(p); }

using THarness = TAppHarness<TDeskApp>;

TEST(DialogMemory, OpeningAndClosingEachDialogLeavesNothingBehind) {
    struct Case {
        const char* name;
        std::vector<uint16_t> open;
        std::vector<uint16_t> close;
    };
    const Case cases[] = {
        {"quick help", {kbShiftF1}, {kbEnter}},
        {"contact", {kbShiftF9}, {kbEsc}},
        {"e-mail", {kbCtrlF9}, {kbEnter}},
        {"program information", {kbF9}, {kbEsc}},
        // Window, Configuration, Mouse; the speed changed and put back.
        {"mouse options", {kbAltW, kbEnd, kbEnter, 'm'}, {kbRight, kbEsc}},
        {"mouse options, OK", {kbAltW, kbEnd, kbEnter, 'm'}, {kbLeft, kbRight, kbTab, ' ', kbEnter}},
        // Window, Configuration, Screen & Colours; a colour changed.
        {"colours, Esc", {kbAltW, kbEnd, kbEnter, 's'}, {kbDown, kbTab, kbTab, kbRight, kbEsc}},
        {"colours, OK", {kbAltW, kbEnd, kbEnter, 's'}, {kbDown, kbDown, kbTab, kbDown, kbTab, kbRight, kbEnter}},
    };
    for (const auto& c : cases) {
        THarness h;
        auto cycle = [&] {
            for (uint16_t k : c.open) h.Device.PushKey(k);
            for (uint16_t k : c.close) h.Device.PushKey(k);
            h.Pump();
        };
        // The first round may set up what stays for the run (buffers that
        // keep their size).
        cycle();
        cycle();
        long before = liveBlocks;
        for (int i = 0; i < 200; ++i) cycle();
        EXPECT_EQ(liveBlocks - before, 0) << c.name;
        EXPECT_EQ(Desktop->SubViews().size(), 1u) << c.name;
    }
}
