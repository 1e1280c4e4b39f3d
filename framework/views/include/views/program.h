#pragma once

#include "core/screen_buffer.h"
#include "core/screen_device.h"
#include "views/group.h"
#include "views/mouse_cooker.h"
#include "views/view_host.h"

class TDesktop;
class TMenuBar;
class TStatusLine;
class TProgram;

// The program object and its three main views, set while a program exists.
extern TProgram* Application;
extern TDesktop* Desktop;
extern TMenuBar* MenuBar;
extern TStatusLine* StatusLine;
// Which application palette is in force: apColor, apBlackWhite or
// apMonochrome. Set from the screen when the program starts.
extern int AppPalette;

// The root of the view tree: owns the screen, runs the event loop and
// supplies the application palette. Its subviews are the desktop, the status
// line and the menu bar.
class TProgram : public TGroup, public TViewHost {
public:
    explicit TProgram(TScreenDevice& device);
    ~TProgram() override;

    // Builds the desktop, the status line and the menu bar through the
    // Init operations; a derived class calls it from its constructor.
    void InitViews();
    // The screen between the menu bar and the status line: the desktop's
    // place, and where a window the program runs itself may lie.
    TRect WindowArea() const override;
    virtual void InitDesktop();
    virtual void InitStatusLine();
    virtual void InitMenuBar();

    // Fetches the next event: the pending one, else mouse or keyboard input,
    // else it runs Idle and gives evNothing. Waits when nothing happens.
    void GetEvent(TEvent& event) override;
    void PutEvent(TEvent& event) override;
    void HandleEvent(TEvent& event) override;
    std::string_view GetPalette() const override;

    // Runs at every quiet moment: updates the status line and announces a
    // change of the enabled commands.
    virtual void Idle();
    // How long GetEvent may wait for input before running Idle again;
    // kNoTimeout (the default) waits for input, however long it takes.
    virtual int IdleTimeout();
    static constexpr int kNoTimeout = -1;

    // Runs the program until cmQuit.
    virtual void Run();
    // Tears down the view tree.
    virtual void Done();
    virtual void OutOfMemory();
    // Returns p when it is valid; otherwise destroys it and returns null.
    TView* ValidView(TView* p);

    // Paints the screen now if anything asked for it.
    void Paint();
    void RequestPaint() override { needsPaint_ = true; }
    // Sends the whole screen to the device again.
    void RedrawScreen();
    // Hands the terminal to another program and takes it back.
    void Suspend();
    void Resume();

    TScreenDevice& Device() { return device_; }
    const TScreenBuffer& Screen() const { return screen_; }
    TCursorState CursorState() const;

private:
    // What a look for input found.
    enum class TFetch { Event, Nothing, Woken };
    TFetch FetchInput(TEvent& event, int timeoutMs);
    void ApplyScreenSize();

    TScreenDevice& device_;
    TScreenBuffer screen_;
    TEvent pending_;
    TMouseCooker mouse_;
    bool needsPaint_ = true;
    bool idledSinceInput_ = false;
    int64_t lastPaintMs_ = INT64_MIN / 2;
    // The shortest time between two paints while input keeps coming.
    static constexpr int64_t kPaintIntervalMs = 10;
};

// The application: the program with the framework's standard behaviour.
class TApplication : public TProgram {
public:
    using TProgram::TProgram;
};
