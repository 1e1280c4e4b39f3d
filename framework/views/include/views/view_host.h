#pragma once

#include <vector>

class TView;

// What views need from whatever runs them: a way to ask for the screen to be
// painted again, and a safe place to destroy views that were removed while a
// handler of theirs may still be running. The running program is the host;
// while none exists, a stand-in host paints nothing and keeps removed views
// until it is told that no handler runs (BuryTheDead) or the process ends.
class TViewHost {
public:
    TViewHost() = default;
    virtual ~TViewHost();
    TViewHost(const TViewHost&) = delete;
    TViewHost& operator=(const TViewHost&) = delete;

    // The host the views use now.
    static TViewHost& Current();

    // Asks for the screen to be painted again at the next quiet moment.
    virtual void RequestPaint() {}

    // Takes a removed view and destroys it once no handler of it can be
    // running any more (never at once).
    void QueueDestroy(TView* view);
    // Destroys the queued views; called where no handler of a view runs.
    void BuryTheDead();
    // How many modal loops are running.
    int ExecutionDepth() const { return depth_; }

    // Counts one modal loop of the current host for as long as it lives.
    class TModalScope {
    public:
        TModalScope() : host_(Current()) { ++host_.depth_; }
        ~TModalScope() { --host_.depth_; }
        TModalScope(const TModalScope&) = delete;
        TModalScope& operator=(const TModalScope&) = delete;

    private:
        TViewHost& host_;
    };

protected:
    // Makes this host the current one until it is destroyed or another
    // host takes over.
    void TakeOver();

private:
    std::vector<TView*> graveyard_;
    int depth_ = 0;
};
