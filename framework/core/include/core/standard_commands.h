#pragma once

#include <cstdint>

// Standard commands of the framework, with their classic numbers.
enum : uint16_t {
    cmValid = 0,
    cmQuit = 1,
    cmError = 2,
    cmMenu = 3,
    cmClose = 4,
    cmZoom = 5,
    cmResize = 6,
    cmNext = 7,
    cmPrev = 8,
    cmHelp = 9,
    cmOK = 10,
    cmCancel = 11,
    cmYes = 12,
    cmNo = 13,
    cmDefault = 14,

    cmCut = 20,
    cmCopy = 21,
    cmPaste = 22,
    cmUndo = 23,
    cmClear = 24,
    cmTile = 25,
    cmCascade = 26,

    // Broadcasts.
    cmReceivedFocus = 50,
    cmReleasedFocus = 51,
    cmCommandSetChanged = 52,
    cmScrollBarChanged = 53,
    cmScrollBarClicked = 54,
    cmSelectWindowNum = 55,
    cmListItemSelected = 56,

    // The colour dialog's own broadcasts.
    cmColorForegroundChanged = 71,
    cmColorBackgroundChanged = 72,
    cmColorSet = 73,
    cmNewColorItem = 74,
    cmNewColorIndex = 75,
    cmSaveColorIndex = 76,

    cmRecordHistory = 60,
    cmGrabDefault = 61,
    cmReleaseDefault = 62,
};

// Help contexts of the framework.
enum : uint16_t {
    hcNoContext = 0,
    hcDragging = 1,
};
