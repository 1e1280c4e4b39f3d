#include "views/view_host.h"

#include "views/view.h"

namespace {

TViewHost*& CurrentHost() {
    static TViewHost* host = nullptr;
    return host;
}

// Stands in while no program runs.
TViewHost& Fallback() {
    static TViewHost fallback;
    return fallback;
}

}  // namespace

TViewHost::~TViewHost() {
    BuryTheDead();
    if (CurrentHost() == this) CurrentHost() = nullptr;
}

TViewHost& TViewHost::Current() {
    TViewHost* host = CurrentHost();
    return host ? *host : Fallback();
}

void TViewHost::TakeOver() { CurrentHost() = this; }

void TViewHost::QueueDestroy(TView* view) {
    if (view) graveyard_.push_back(view);
}

void TViewHost::BuryTheDead() {
    // A view's destructor may queue others; they go in the next round.
    while (!graveyard_.empty()) {
        std::vector<TView*> dead;
        dead.swap(graveyard_);
        for (TView* v : dead) delete v;
    }
}
