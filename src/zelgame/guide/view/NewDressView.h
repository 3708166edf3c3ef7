// Presents a dress: the starter dress flies to the HUD's character button, any other opens the dress tab.
#pragma once

#include "core/mvc/BaseView.h"
#include "layout/MountsReceive.h"
#include "zelgame/guide/GuideShowcases.h"

class NewDressView : public View<layout::MountsReceive>, public ShowcaseReceiver {
public:
    using View::View;

    void active(int dressId, bool hasArrow = true);
    void deactive() override;
    void receive() override { onReceiveClick(); }

    void onReceiveClick();
    /// A tap on the backdrop takes it too.
    void onBgClick() { onReceiveClick(); }
    void removeGuideArrowt();

private:
    void bindAllEvents() override;
    void refreshView();
    void updateName(int nameRes);
    void checkGuide();

    int _dressId = 0;
    bool _hasArrow = true;
    bool _isGuideChecked = false;
    bool _hasGlow = false;
};
