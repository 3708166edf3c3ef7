// The container of the HUD's panels, which fade with it.
#pragma once

#include "core/mvc/BaseView.h"
#include "layout/HudContainer.h"

class HudView : public View<layout::HudContainer> {
public:
    using View::View;

private:
    static constexpr double FADE_IN_SECONDS = 0.1;

    void onShow() override {
        View::onShow();
        fadeIn(FADE_IN_SECONDS);
    }
};
