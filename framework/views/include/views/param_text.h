#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "views/static_text.h"

// Static text whose Text is a format with ParamCount parameters taken from
// its data: the record holds ParamCount pointer-sized values, each a number
// for %d, %x and %c, or for %s a pointer to a std::string. The text is
// formatted when the data is set; %-8s pads on the right, %5d and %05d on
// the left, %% is a percent sign.
class TParamText : public TStaticText {
public:
    TParamText(const TRect& bounds, std::string_view format, int paramCount);
    explicit TParamText(TStream& stream);

    int ParamCount = 0;

    std::string GetText() const override;
    size_t DataSize() override;
    void GetData(void* rec) override;
    void SetData(const void* rec) override;

    void Store(TStream& stream) const override;
    const TStreamRec& StreamRec() const override { return Registration; }
    static const TStreamRec Registration;

private:
    std::vector<intptr_t> params_;
    std::string shown_;
};

// Formats format with params as TParamText does; a parameter that is not
// there counts as 0 or the empty text.
std::string FormatParams(std::string_view format, const std::vector<intptr_t>& params);
