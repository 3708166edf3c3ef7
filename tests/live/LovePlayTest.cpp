#include "live/support/Playing.h"
#include "zelgame/bag/BagController.h"
#include "zelgame/bag/model/BagModel.h"
#include "zelgame/love/LoveController.h"
#include "zelgame/love/model/LoveModel.h"
#include "zelgame/love/model/constData/LoveDefine.h"
#include "zelgame/love/view/LoveContentTabView.h"
#include "zelgame/love/view/LoveGeneralTabView.h"
#include "zelgame/love/view/LoveView.h"
#include "zelgame/petExchange/PetExchangeController.h"
#include "zelgame/petExchange/view/PetExchangeMasterView.h"

namespace {

using std::chrono::milliseconds;
using std::chrono::seconds;
constexpr int FOUR_BEAUTIES_MATERIAL = 2180001;

class LovePlay : public AgainstServer {
protected:
    static LoveModel& model() { return LoveController::getModel(); }
    static std::int64_t held(int tid) { return BagController::getModel().getCntByItemTId(tid); }
    static int claimedArenaTasks() {
        int claimed = 0;
        for (const LoveTaskRow& task : model().getTaskInfoList(LoveDefine::GirlMatch))
            claimed += task.state == LoveDefine::AlreadyGot;
        return claimed;
    }
};

TEST_F(LovePlay, TasksAreDoneClaimedAndTheStageAwardIsClaimedFromTheHud) {
    gm("level 40");
    advanceUntil([] { return LoveController::get().isOpen(); });
    gm("lovetask 1 3");
    gm("lovetask 1 1");
    advanceUntil([] { return model().getLoveValue() == 50; });
    click("btnSwitch");
    advance(seconds(1));
    click("btnGirlHonor");
    advanceUntil([] { return static_cast<bool>(game().ui().getOpenedUI<LoveGeneralTabView>()); });
    advance(milliseconds(600));

    // The first stage, at 50, is reached: its award is claimed on the overview.
    const std::int64_t before = held(FOUR_BEAUTIES_MATERIAL);
    click("btnGet");
    advanceUntil([before] { return held(FOUR_BEAUTIES_MATERIAL) == before + 5; });
    EXPECT_FALSE(model().isHaveStageAward());

    // The arena's page: both tasks are claimed, then the player goes to the arena.
    click("typeRow");
    advanceUntil([] { return static_cast<bool>(game().ui().getOpenedUI<LoveContentTabView>()); });
    advance(milliseconds(300));
    for (int claims = 1; claims <= 2; ++claims) {
        click("pgTasks/0/btnGet");
        advanceUntil([claims] { return claimedArenaTasks() == claims; });
        advance(milliseconds(300));
    }
    EXPECT_FALSE(model().isHaveAwardOnLoveType(LoveDefine::GirlMatch));
    click("btnGoTop");
    advance(seconds(1));
}

TEST_F(LovePlay, APetCardIsExchangedForItsClassMaterial) {
    gm("exchangekit");
    advanceUntil([] { return held(FOUR_BEAUTIES_MATERIAL) >= 100; });
    PetExchangeController::get().openView();
    advanceUntil([] { return static_cast<bool>(game().ui().getOpenedUI<PetExchangeMasterView>()); });
    advance(milliseconds(300));
    const std::int64_t before = held(FOUR_BEAUTIES_MATERIAL);
    click("lvItems/0/btnExchange");
    advanceUntil([] { return held(11000213) == 1; });
    EXPECT_EQ(held(FOUR_BEAUTIES_MATERIAL), before - 20);
}

}  // namespace
