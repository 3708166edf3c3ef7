// The fireworks tab's front page: the festival's slogan, and the way out to the hunting grounds where the fireworks
// drop.
#pragma once

#include "core/mvc/BaseView.h"
#include "layout/SpringFrontPage.h"
#include "zelgame/newYearActivity/model/constData/NewYearActivityDefine.h"

class NewYearFestivalFrontPageView : public View<layout::SpringFrontPage> {
public:
    using View::View;

    void active(const FestivalPageData& data = {});

private:
    void bindAllEvents() override;
    void goHunting();

    FestivalPageData _data;
};
