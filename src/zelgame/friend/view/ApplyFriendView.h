// The friend applications the player has received, answered one by one or all at once.
#pragma once

#include "layout/Applyfriends.h"
#include "zelgame/common/frames/FramedView.h"

namespace zel {
struct ItemEvent;
}

class ApplyFriendView : public UnFullScreenViewMaster<layout::Applyfriends> {
public:
    using UnFullScreenViewMaster::UnFullScreenViewMaster;

    void active();

private:
    void bindAllEvents() override;
    void addAllGlobalEventHandler() override;
    void onCreate() override { refreshCount(); }

    void refreshCount();
    /// The rows in view are filled as they come into it.
    void refreshList();
    void onRowAdd(const zel::ItemEvent& event);
    void agreeAll();
};
