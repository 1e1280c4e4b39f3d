#pragma once

#include <string>

#include "views/view.h"

// Button flags.
enum : uint8_t {
    bfNormal = 0x00,
    bfDefault = 0x01,
    bfLeftJust = 0x02,
    bfBroadcast = 0x04,
    bfGrabFocus = 0x08,
};

// A push button with a shadow. Pressing it (click, space, its hot key, or
// Enter while it is the default button) sends its command.
class TButton : public TView {
public:
    TButton(const TRect& bounds, std::string_view title, uint16_t command, uint8_t flags);
    explicit TButton(TStream& stream);

    std::string Title;
    uint16_t Command;
    uint8_t Flags;
    bool AmDefault;

    void Draw() override;
    void HandleEvent(TEvent& event) override;
    void SetState(uint16_t aState, bool enable) override;
    std::string_view GetPalette() const override;

    virtual void Press();
    void MakeDefault(bool enable);

    void Store(TStream& stream) const override;
    const TStreamRec& StreamRec() const override { return Registration; }
    static const TStreamRec Registration;

private:
    bool pressedLook_ = false;  // drawn pushed in while the mouse holds it
};
