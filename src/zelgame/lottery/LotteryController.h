// The wheel at the end of a dungeon: the dungeon frame hands it the prizes and the server's slot, and it opens the
// wheel's window.
#pragma once

#include <vector>

#include "core/mvc/BaseController.h"

class LotteryModel;
struct DupRollEntry;

class LotteryController : public Controller<LotteryController, LotteryModel> {
public:
    /// The wheel's slots; the wheel opens.
    void setLotteryAwardList(const std::vector<DupRollEntry>& slots);
    /// The slot the wheel stops on, 0 for none.
    void setLotteryResult(int slot);
    /// Opens the wheel, or starts it again when it is open.
    void openEnter() override;
    void closeUI();

private:
    void addAllGlobalEventHandler() override;
};
