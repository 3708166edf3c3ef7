// Presents the first mount or the first wings; the mount is ridden, then its picture flies to the HUD.
#pragma once

#include "core/mvc/BaseView.h"
#include "layout/MountsReceive.h"
#include "zelgame/guide/GuideShowcases.h"

class NewMountView : public View<layout::MountsReceive>, public ShowcaseReceiver {
public:
    using View::View;

    /// `type` is a MOUNT_TYPE.
    void active(int type, int id);
    void deactive() override;
    void receive() override { onReceiveClick(); }

    void onReceiveClick();
    /// A tap on the backdrop takes it too.
    void onBgClick() { onReceiveClick(); }

private:
    void bindAllEvents() override;
    void addAllGlobalEventHandler() override;
    bool refreshView();
    bool updateMount();
    bool updateWing();
    void updateName();
    void onMountUpEnd();
    void flyEffect();

    int _type = 0;
    int _id = 0;
    int _figure = 0;
    bool _isReceiving = false;
    bool _hasGlow = false;
    TimerId _mountUpWait = 0;
};
