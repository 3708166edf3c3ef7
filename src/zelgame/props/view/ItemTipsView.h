// The plain tip of an item: what it is, when it expires and where it can be had.
#pragma once

#include "core/mvc/BaseView.h"
#include "layout/ItemTipsPlain.h"
#include "zelgame/props/model/vo/PropsVo.h"

class ItemTipsView : public View<layout::ItemTipsPlain> {
public:
    using View::View;

    void deactive() override { killTimer(_countdown); }
    void refreshUIByData(const Item& item);

private:
    void addAllGlobalEventHandler() override;
    /// The tip stands above every window, so one opened after it would open under it: the player has turned to it.
    void closeUnder(const BaseView& opened);
    void refreshOutTime();
    void onGetWayClick(const GetWay& way);

    Item _data;
    TimerId _countdown = 0;
};
