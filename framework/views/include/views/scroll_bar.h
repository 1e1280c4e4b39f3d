#pragma once

#include <array>

#include "views/view.h"

// Parts of a scroll bar, as reported by its clicks.
enum : int {
    sbLeftArrow = 0,
    sbRightArrow = 1,
    sbPageLeft = 2,
    sbPageRight = 3,
    sbUpArrow = 4,
    sbDownArrow = 5,
    sbPageUp = 6,
    sbPageDown = 7,
    sbIndicator = 8,
};

// A horizontal or vertical scroll bar holding a value between Min and Max.
// It tells its owner of every change with the broadcast cmScrollBarChanged.
class TScrollBar : public TView {
public:
    explicit TScrollBar(const TRect& bounds);
    explicit TScrollBar(TStream& stream);

    int Value = 0;
    int Min = 0;
    int Max = 0;
    int PgStep = 1;
    int ArStep = 1;
    // Left/up arrow, right/down arrow, page area, indicator, empty bar.
    std::array<uint8_t, 5> Chars{};

    void Draw() override;
    void HandleEvent(TEvent& event) override;
    std::string_view GetPalette() const override;

    void SetParams(int value, int min, int max, int pgStep, int arStep);
    void SetRange(int min, int max);
    void SetStep(int pgStep, int arStep);
    void SetValue(int value);
    // The change of value one click on the part brings.
    virtual int ScrollStep(int part);
    virtual void ScrollDraw();

    void Store(TStream& stream) const override;
    const TStreamRec& StreamRec() const override { return Registration; }
    static const TStreamRec Registration;

private:
    bool Vertical() const { return Size.X == 1; }
    int Length() const;
    int IndicatorPos() const;
    int PartAt(TPoint local) const;
    void DrawPos(int pos);
};
