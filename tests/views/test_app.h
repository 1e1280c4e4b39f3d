#pragma once

#include "support/app_harness.h"
#include "views/program.h"

// The framework's application with its default menu bar and status line.
class TTestApp : public TApplication {
public:
    explicit TTestApp(TScreenDevice& device) : TApplication(device) { InitViews(); }
};

using TTestHarness = TAppHarness<TTestApp>;
