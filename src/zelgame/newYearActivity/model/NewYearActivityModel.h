// The state of the festival activities.
#pragma once

#include <vector>

#include "core/mvc/BaseModel.h"
#include "platform/base/NotYetBuilt.h"
#include "protocol/OperateActivityProtocol.h"

class NewYearActivityModel : public BaseModel {
public:
    /// The lucky wheel, whose packets the operating activities carry.
    void initRollPanelInfo(const SC_HAPPY_ROLL_CFG&) { notYetBuilt(); }
    void initRollPlayerInfo(const SC_HAPPY_ROLL_INFO&) { notYetBuilt(); }
    void initRollRanks(const std::vector<HappyRollRankEntry>&) { notYetBuilt(); }
    void initRollLogs(const std::vector<HappyRollLog>& /*own*/, const std::vector<HappyRollLog>& /*server*/) {
        notYetBuilt();
    }
    void rollAwardGet(const std::vector<RewardRecord>&) { notYetBuilt(); }
    void getRollAward(int /*index*/) { notYetBuilt(); }
};
