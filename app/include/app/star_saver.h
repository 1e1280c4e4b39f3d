#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "core/screen_buffer.h"
#include "views/view.h"

// The screen saver: after IdleSeconds without an event it covers the whole
// screen with a black star field in which stars appear, grow, shine and
// vanish. The next event (a key, any mouse action including the wheel)
// removes it and is swallowed. Driven by Update at
// quiet moments and WakeUp with every event; it is inserted into the
// application only while it is shown.
class TStarSaver : public TView {
public:
    explicit TStarSaver(uint16_t idleSeconds);

    uint16_t IdleSeconds;
    bool Active = false;
    // Times on the monotonic clock, in ms: a step of the wall clock (a change
    // to summer time, a correction from the network) neither starts nor
    // delays the saver.
    int64_t LastActivity;      // of the last event
    int64_t LastFrame;         // of the last step Update made
    std::vector<TCell> Image;  // the screen image, only while shown
    static constexpr int kStarCount = 50;
    std::array<int, kStarCount> Stars{};  // cell number (from 1) of each star; 0 for a free slot

    // Starts the saver when the user has been idle long enough, and steps the
    // star field at most four times a second while it is shown.
    void Update();
    // Notes an event; removes the saver and swallows the event if it was
    // shown.
    void WakeUp(TEvent& event);
    // Counts the idle time from now, as after an event.
    void NoteActivity() { LastActivity = Now(); }
    // One step of the animation, then the whole image.
    void Draw() override;
    // While shown: how many milliseconds until the next step is due.
    int MsUntilNextStep() const;
    // While hidden: how many milliseconds until Update shows it, if no
    // event comes first.
    int MsUntilStart() const;

    // The characters a star goes through: nothing, full stop, small bullet,
    // ring, sun.
    static constexpr uint8_t kBlank = 32, kDot = 46, kBullet = 7, kRing = 9, kSun = 15;
    // Where a star's cell goes next, given a random number source.
    template <class Random>
    static uint8_t NextStarChar(uint8_t ch, Random&& random);

private:
    void Start();
    bool FillImage();
    void Step();
    int64_t Now() const;
    double SecondsSince(int64_t stamp) const;
    TPoint imageSize_;
};

template <class Random>
uint8_t TStarSaver::NextStarChar(uint8_t ch, Random&& random) {
    switch (ch) {
        case kBlank: return kDot;
        case kDot: return random(80) == 1 ? kBullet : kDot;
        case kBullet: return random(20) == 1 ? kRing : kBullet;
        case kRing: return kSun;
        case kSun: return kBlank;
        default: return ch;
    }
}

// The saver of the run, created at start-up and never freed.
extern TStarSaver* StarSaver;
