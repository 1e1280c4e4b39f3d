#pragma once

#include "views/cluster.h"

// A cluster of which exactly one item is marked: Value is its index, and
// moving the cursor marks the item under it.
class TRadioButtons : public TCluster {
public:
    using TCluster::TCluster;

    void Draw() override;
    bool Mark(int item) override;
    void Press(int item) override;
    void MovedTo(int item) override;
    void SetData(const void* rec) override;

    const TStreamRec& StreamRec() const override { return Registration; }
    static const TStreamRec Registration;
};
