#pragma once

#include <memory>
#include <string>

#include "headless/headless_device.h"
#include "views/program.h"

// Runs a program on an in-memory screen: the test scripts input on the
// device, pumps the event loop and reads the screen.
template <class TApp>
class TAppHarness {
public:
    explicit TAppHarness(int width = 80, int height = 25) : Device(width, height) {
        App = std::make_unique<TApp>(Device);
    }
    ~TAppHarness() { App.reset(); }

    // Handles events until the script is used up and the program has had a
    // few quiet moments, then paints.
    void Pump(int quietRounds = 3) {
        while (!Device.ScriptEmpty()) Step();
        for (int i = 0; i < quietRounds; ++i) Step();
        App->Paint();
    }
    void Step() {
        TEvent e;
        App->GetEvent(e);
        App->HandleEvent(e);
    }
    // Paints and returns row y as UTF-8.
    std::string Row(int y) {
        App->Paint();
        return Device.Row(y);
    }
    uint8_t Attr(int x, int y) {
        App->Paint();
        return Device.Attr(x, y);
    }

    THeadlessDevice Device;
    std::unique_ptr<TApp> App;
};
