#pragma once

#include "views/cluster.h"

// The colour dialog's choice on a monochrome screen: one of four
// attributes (normal, highlight, underline, inverse) as radio buttons.
// Choosing one broadcasts its foreground and background to the owner, as
// the colour selectors do; cmColorSet marks the attribute's choice.
class TMonoSelector : public TCluster {
public:
    explicit TMonoSelector(const TRect& bounds);

    // The attribute of each choice.
    static constexpr uint8_t kAttributes[] = {0x07, 0x0F, 0x01, 0x70};

    void Draw() override;
    void HandleEvent(TEvent& event) override;
    bool Mark(int item) override;
    void Press(int item) override;
    void MovedTo(int item) override;
    size_t DataSize() override { return 0; }

private:
    void ColorChanged();
};
