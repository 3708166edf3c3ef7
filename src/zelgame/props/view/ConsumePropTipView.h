// The tip of a mount's or wing's pill, which also tells how many have been taken and can still be.
#pragma once

#include "zelgame/mount/model/MountPills.h"
#include "zelgame/props/view/ItemTipsView.h"

class ConsumePropTipView : public ItemTipsView {
public:
    using ItemTipsView::ItemTipsView;

    /// Pill kind 1 is the inner pill, any other the aptitude pill. `other` is of another player's mount or wings.
    void refreshUIByData(const Item& item, int mountType, int pillKind, const std::optional<MountPills>& other);

private:
    std::string getUseInfo() const;
    std::string getOtherInfo(const MountPills& pills) const;

    int _type = 0;
    bool _isInnerPill = false;
};
