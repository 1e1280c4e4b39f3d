#include "app/star_saver.h"

#include <algorithm>

#include "app/random.h"
#include "core/clock.h"
#include "views/program.h"

TStarSaver* StarSaver = nullptr;

TStarSaver::TStarSaver(uint16_t idleSeconds)
    : TView(TRect(0, 0, 80, 50)), IdleSeconds(idleSeconds), LastActivity(Now()), LastFrame(Now()) {}

int64_t TStarSaver::Now() const { return Application ? Application->Device().Clock().MonotonicMs() : 0; }

double TStarSaver::SecondsSince(int64_t stamp) const { return static_cast<double>(Now() - stamp) / 1000.0; }

bool TStarSaver::FillImage() {
    // The star field covers the whole screen, whatever its size.
    imageSize_ = Application->Screen().Size();
    if (imageSize_.X <= 0 || imageSize_.Y <= 0) return false;
    Image.assign(static_cast<size_t>(imageSize_.X) * static_cast<size_t>(imageSize_.Y), TCell{kBlank, 0});
    for (TCell& cell : Image) {
        // Black background; foregrounds 2-7 and 10-15, never black or blue.
        int bright = Random(2);
        cell.Attr = static_cast<uint8_t>(bright * 8 + Random(6) + 2);
    }
    Stars.fill(0);
    SetBounds(TRect(0, 0, imageSize_.X, imageSize_.Y));
    return true;
}

void TStarSaver::Start() {
    if (!Application || !FillImage()) return;
    Application->Insert(this);
    Active = true;
}

int TStarSaver::MsUntilNextStep() const {
    // A step is due once more than a quarter second has passed.
    return 260 - static_cast<int>(SecondsSince(LastFrame) * 1000.0);
}

int TStarSaver::MsUntilStart() const {
    // It starts once more than IdleSeconds have passed.
    return std::max(1, IdleSeconds * 1000 + 1 - static_cast<int>(SecondsSince(LastActivity) * 1000.0));
}

void TStarSaver::Update() {
    if (!Active && SecondsSince(LastActivity) > IdleSeconds) Start();
    // A screen that changed its size gets a new field.
    if (Active && Application->Screen().Size() != imageSize_) FillImage();
    if (Active && SecondsSince(LastFrame) > 0.25) {
        DrawView();
        LastFrame = Now();
    }
}

void TStarSaver::WakeUp(TEvent& event) {
    if (event.What == evNothing) return;
    if (Active) {
        if (Owner) Owner->Delete(this);
        Image.clear();
        Image.shrink_to_fit();
        Active = false;
        ClearEvent(event);
    }
    LastActivity = Now();
}

void TStarSaver::Step() {
    int cells = imageSize_.X * imageSize_.Y;
    for (int& star : Stars) {
        if (star != 0) {
            TCell& cell = Image[static_cast<size_t>(star - 1)];
            cell.Char = NextStarChar(cell.Char, Random);
            if (cell.Char == kBlank) star = 0;
        } else {
            // Only cells of the visible screen take stars; the new star shows
            // from the next step on.
            star = Random(cells) + 1;
        }
    }
}

void TStarSaver::Draw() {
    if (Image.empty()) return;
    Step();
    WriteBuf(0, 0, imageSize_.X, imageSize_.Y, Image);
}
