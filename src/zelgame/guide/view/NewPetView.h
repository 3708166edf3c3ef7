// Presents the first companion; closing it brings the companion feature's unlock presentation.
#pragma once

#include "core/mvc/BaseView.h"
#include "layout/PetReceive.h"
#include "zelgame/guide/GuideShowcases.h"

class NewPetView : public View<layout::PetReceive>, public ShowcaseReceiver {
public:
    using View::View;

    void active();
    void deactive() override;
    void receive() override { onReceiveClick(); }

    void onReceiveClick() { close(); }

private:
    void bindAllEvents() override;
    void onCreate() override;
    void updatePet();

    int _figure = 0;
    bool _hasGlow = false;
};
