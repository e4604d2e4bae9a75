#pragma once
// An item that covers four cells: the master on its own cell and three slave items, each on its cell,
// that answer for the master. The castle is built on it.

#include "items/MergeItem.h"

class BigMergeItem : public MergeItem {
public:
    static BigMergeItem* create();

    void initWithKind(const MergeKind& kind, MergeBoardBase* board) override;

    virtual bool isMaster() const { return master_.get() == this; }
    virtual BigMergeItem* getMaster() { return master_.get(); }
    /// The board wires a loaded castle: the master with itself, each slave with the master.
    virtual void setMaster(BigMergeItem* master) { master_ = master; }

private:
    engine::WeakRef<BigMergeItem> master_;
};
