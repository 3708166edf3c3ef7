// The exp dungeon: its trace panel and result window, the lobby it goes back to, and the awards of its waves.
#pragma once

#include "zelgame/dup/subcontroller/DupBaseController.h"

struct DupMissionRecord;

class DupExpController : public SubController<DupExpController, DupModel, DupBaseController> {
public:
    void removeDupTraceView() override;
    void showDupSuccessView(DupDefine::DupResultType resultType, const DupResultData& data) override;
    /// Back to the lobby's exp page, unless the player flies, and the page's data asked again.
    void requestViewDataWhenExitDup() override;
    /// The wave at that place, from 1, of the first exp dungeon of the lobby; empty past its end.
    Ptr<const DupMissionRecord> getFirstPaiAward(int position) const;
};
