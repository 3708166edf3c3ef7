// The exchange of a step-jump item that the mount or wings have outgrown, or whose time has run out, for step
// material.
#pragma once

#include "core/mvc/BaseView.h"
#include "layout/TipsUpdate02.h"
#include "zelgame/props/model/vo/PropsVo.h"

class FlyUpItemExchangeView : public View<layout::TipsUpdate02> {
public:
    using View::View;

    void active(Item item);

private:
    void bindAllEvents() override;

    Item _item;
};
