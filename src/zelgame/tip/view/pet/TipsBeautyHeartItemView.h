// The tip of the pets' heart item: the bonus to all their attributes, and when reincarnation unlocks.
#pragma once

#include "core/mvc/BaseView.h"
#include "layout/TipsBeautyHeartItem.h"

class TipsBeautyHeartItemView : public View<layout::TipsBeautyHeartItem> {
public:
    using View::View;

    /// Whatever the item, it shows the heart.
    void active(int tid);

private:
    void onCreate() override;
};
