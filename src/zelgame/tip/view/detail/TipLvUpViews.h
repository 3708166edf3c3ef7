// The two windows of the items that raise a level by one step.
#pragma once

#include "layout/TipsPlayerLvUp.h"
#include "layout/TipsSpecialItem.h"
#include "zelgame/tip/view/detail/TimedItemTip.h"

/// Offers to use the player's level-up item, or without one tells where it is had.
class TipDialogUseLvUpPropView : public View<layout::TipsPlayerLvUp> {
public:
    /// The level at which a player without such an item is told of it.
    static constexpr int ADVERTISED_LEVEL = 64;

    using View::View;

    void active(const Item& item);
    void deactive() override { _ui.effectArea->destroyAllChildren(); }

private:
    void bindAllEvents() override;

    Item _item;
};

/// The tip of a level-up or flight item.
class TipLvUpPropView : public TimedItemTip<layout::TipsSpecialItem> {
public:
    using TimedItemTip::TimedItemTip;

    void active(const Item& item) { refreshUIByData(item); }
    void deactive() override;
    void refreshUIByData(const Item& item);
};
