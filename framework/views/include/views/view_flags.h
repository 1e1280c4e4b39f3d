#pragma once

#include <cstdint>

// State flags (TView::State).
enum : uint16_t {
    sfVisible = 0x0001,
    sfCursorVis = 0x0002,
    sfCursorIns = 0x0004,
    sfShadow = 0x0008,
    sfActive = 0x0010,
    sfSelected = 0x0020,
    sfFocused = 0x0040,
    sfDragging = 0x0080,
    sfDisabled = 0x0100,
    sfModal = 0x0200,
    sfDefault = 0x0400,
    sfExposed = 0x0800,
};

// Option flags (TView::Options).
enum : uint16_t {
    ofSelectable = 0x0001,
    ofTopSelect = 0x0002,
    ofFirstClick = 0x0004,
    ofFramed = 0x0008,
    ofPreProcess = 0x0010,
    ofPostProcess = 0x0020,
    ofBuffered = 0x0040,
    ofTileable = 0x0080,
    ofCenterX = 0x0100,
    ofCenterY = 0x0200,
    ofCentered = 0x0300,
    ofValidate = 0x0400,
    ofVersion = 0x3000,
    ofVersion10 = 0x0000,
    ofVersion20 = 0x1000,
};

// Grow modes (TView::GrowMode): which edges follow the owner's lower right
// corner when the owner changes size.
enum : uint8_t {
    gfGrowLoX = 0x01,
    gfGrowLoY = 0x02,
    gfGrowHiX = 0x04,
    gfGrowHiY = 0x08,
    gfGrowAll = 0x0F,
    gfGrowRel = 0x10,
};

// Drag modes (TView::DragMode and the mode of DragView).
enum : uint8_t {
    dmDragMove = 0x01,
    dmDragGrow = 0x02,
    dmLimitLoX = 0x10,
    dmLimitLoY = 0x20,
    dmLimitHiX = 0x40,
    dmLimitHiY = 0x80,
    dmLimitAll = 0xF0,
};

// Event dispatch phases of a group (TGroup::Phase).
enum class TPhase : uint8_t { Focused, PreProcess, PostProcess };

// How TGroup::SetCurrent changes the selection.
enum class TSelectMode : uint8_t { Normal, Enter, Leave };

// The colour a view uses for a palette index that does not exist.
inline constexpr uint8_t kErrorAttr = 0xCF;
