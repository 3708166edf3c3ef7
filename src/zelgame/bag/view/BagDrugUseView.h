// Offers to refill a blood pool that has run empty: with a potion from the bag, or by buying one.
#pragma once

#include "layout/MedicineBag.h"
#include "zelgame/bag/model/BloodPool.h"
#include "zelgame/common/frames/FramedView.h"

class BagDrugUseView : public UnFullScreenViewMaster<layout::MedicineBag> {
public:
    using UnFullScreenViewMaster::UnFullScreenViewMaster;

    /// A BloodPool's type.
    void active(int type = BloodPool::PLAYER);

private:
    void bindAllEvents() override;
    void onSureClicked();

    BloodPool _pool;
};
