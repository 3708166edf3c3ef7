// The multi-player dungeon: its trace panel and result window, and the room page again after a run.
#pragma once

#include "zelgame/dup/subcontroller/DupBaseController.h"

class DupMultiController : public SubController<DupMultiController, DupModel, DupBaseController> {
public:
    void removeDupTraceView() override;
    void showDupSuccessView(DupDefine::DupResultType resultType, const DupResultData& data) override;
    /// The room's match ends; the rooms page opens again while runs are left.
    void requestViewDataWhenExitDup() override;
    bool isOpen() const;

    /// Opens the help window at a page, and remembers which.
    void openHelpView(DupDefine::DupHelpViewType page, int dupId);
    /// The help window was last opened to invite others.
    bool isShowInviteView() const { return _helpPage == DupDefine::Invite; }

private:
    DupDefine::DupHelpViewType _helpPage = DupDefine::Agree;
};
