// The friend applications the player has received, answered one by one or all at once.
#pragma once

#include "layout/Applyfriends.h"
#include "zelgame/common/frames/FramedView.h"

class ApplyFriendView : public UnFullScreenViewMaster<layout::Applyfriends> {
public:
    using UnFullScreenViewMaster::UnFullScreenViewMaster;

    void active();

private:
    void bindAllEvents() override;
    void addAllGlobalEventHandler() override;
    void onCreate() override { refreshCount(); }

    void refreshCount();
    void refreshList();
    void agreeAll();
};
