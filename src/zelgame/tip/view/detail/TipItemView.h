// The tip of an item that has none of its own kind: what it is, and where it can be had.
#pragma once

#include "layout/ItemtipsNormal.h"
#include "zelgame/tip/view/detail/TimedItemTip.h"

class TipItemView : public TimedItemTip<layout::ItemtipsNormal> {
public:
    using TimedItemTip::TimedItemTip;

    void active(const Item& item) { refreshUIByData(item); }
    void refreshUIByData(const Item& item);

private:
    void showHead();
    void showGetWays();
    void follow(const GetWay& way);
};
