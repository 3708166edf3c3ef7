// The limit dungeon of the loop activity: its trace panel, its result window and the awards of a stage by cycle.
#pragma once

#include <vector>

#include "zelgame/dup/subcontroller/DupBaseController.h"

struct DupLimitAward;

class DupLimitController : public SubController<DupLimitController, DupModel, DupBaseController> {
public:
    void removeDupTraceView() override;
    void showDupSuccessView(DupDefine::DupResultType resultType, const DupResultData& data) override;

    bool isOpen() const { return true; }
    /// Kind 1: a stage's first-clear awards in a cycle, kind 2 its sweep awards; read from the table the server named.
    std::vector<DupLimitAward> getLimitCfgAward(int dupId, int cycle, int kind) const;
};
