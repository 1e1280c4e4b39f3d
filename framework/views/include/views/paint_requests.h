#pragma once

class TView;

// Asks the running program to paint the screen again at its next quiet
// moment.
void RequestPaint();

// Hands a removed view to the program, which destroys it when no handler
// of it can be running any more.
void QueueDestroy(TView* view);
