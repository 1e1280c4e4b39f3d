#pragma once

#include <string>

#include "views/cluster.h"

// Bits per item (high byte) and the mask of one item's state (low byte) of
// a TMultiCheckBoxes.
enum : uint16_t {
    cfOneBit = 0x0101,
    cfTwoBits = 0x0203,
    cfFourBits = 0x040F,
    cfEightBits = 0x08FF,
};

// Check boxes with SelRange states per item, each a field of Value as
// Flags describes it; States holds the marker of each state. Pressing an
// item steps its state down, from the first state round to the last.
class TMultiCheckBoxes : public TCluster {
public:
    TMultiCheckBoxes(const TRect& bounds, TSItem* strings, uint8_t selRange, uint16_t flags, std::string_view states);
    explicit TMultiCheckBoxes(TStream& stream);

    uint8_t SelRange;
    uint16_t Flags;
    std::string States;

    void Draw() override;
    int MultiMark(int item) override;
    void Press(int item) override;
    size_t DataSize() override;

    void Store(TStream& stream) const override;
    const TStreamRec& StreamRec() const override { return Registration; }
    static const TStreamRec Registration;

private:
    // Where item's state starts in Value, or -1 when it lies beyond.
    int Shift(int item) const;
};
