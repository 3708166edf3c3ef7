// The controller of the wheel at the end of a dungeon.
#pragma once

#include <vector>

#include "core/mvc/BaseController.h"
#include "platform/base/NotYetBuilt.h"

class LotteryModel;
struct DupRollEntry;

class LotteryController : public Controller<LotteryController, LotteryModel> {
public:
    /// The wheel's slots; the wheel opens.
    void setLotteryAwardList(const std::vector<DupRollEntry>& /*slots*/) { notYetBuilt(); }
    /// The slot the wheel stops on, 0 for none.
    void setLotteryResult(int /*slot*/) { notYetBuilt(); }
    void closeUI() { notYetBuilt(); }
};
