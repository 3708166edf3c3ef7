// The leader's list of the players who applied to join the team.
#pragma once

#include <vector>

#include "layout/TeamPopup.h"
#include "zelgame/common/frames/FramedView.h"
#include "zelgame/team/model/TeamMemberVo.h"

namespace zel {
struct ItemEvent;
}

class TeamApplyUI : public UnFullScreenViewMaster<layout::TeamPopup> {
public:
    using UnFullScreenViewMaster::UnFullScreenViewMaster;

    void active();

private:
    void bindAllEvents() override;
    void addAllGlobalEventHandler() override;
    void showList();
    void onRowAdd(const zel::ItemEvent& event);
    void onRefuseAll();

    std::vector<Shared<TeamMemberVo>> _applicants;
};
