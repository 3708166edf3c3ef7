// Gives another member of the guild a new rank: deputy master, elder, elite or member, within each rank's cap.
#pragma once

#include <string>

#include "layout/GuildChangeDuty.h"
#include "zelgame/common/frames/FramedView.h"

class ChangeGuildDutyView : public UnFullScreenViewMaster<layout::GuildChangeDuty> {
public:
    using UnFullScreenViewMaster::UnFullScreenViewMaster;

    /// Each opening draws the window for that member.
    void active(const std::string& playerId);

private:
    void bindAllEvents() override;
    void drawEntries();
    void onEntryPicked(int rank);
    void onAppoint();
    Ptr<zel::RadioButton> radioOf(int rank) const;

    std::string _playerId;
};
