#pragma once

#include "views/view.h"

// The desktop's backdrop: the whole area filled with one pattern character.
class TBackground : public TView {
public:
    TBackground(const TRect& bounds, uint8_t pattern);
    explicit TBackground(TStream& stream);

    uint8_t Pattern;

    void Draw() override;
    std::string_view GetPalette() const override;

    void Store(TStream& stream) const override;
    const TStreamRec& StreamRec() const override { return Registration; }
    static const TStreamRec Registration;
};

// The desktop's default pattern, the light shade ░.
inline constexpr uint8_t kDesktopPattern = 0xB0;
