#pragma once

#include "views/cluster.h"

// A cluster of items marked on their own: bit i of Value marks item i, and
// pressing an item turns its bit over.
class TCheckBoxes : public TCluster {
public:
    using TCluster::TCluster;

    void Draw() override;
    bool Mark(int item) override;
    void Press(int item) override;

    const TStreamRec& StreamRec() const override { return Registration; }
    static const TStreamRec Registration;
};
