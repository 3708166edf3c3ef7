#include "live/support/Playing.h"
#include "zelgame/diceTreasureHunt/DiceTreasureHuntController.h"
#include "zelgame/diceTreasureHunt/model/DiceTreasureHuntModel.h"
#include "zelgame/diceTreasureHunt/view/DiceTreasureHuntGridView.h"
#include "zelgame/diceTreasureHunt/view/DiceTreasureHuntSideViews.h"
#include "zelgame/diceTreasureHunt/view/DiceTreasureHuntView.h"

namespace {

using namespace std::chrono_literals;

class DiceTreasureHuntPlay : public AgainstServer {
protected:
    void SetUp() override {
        AgainstServer::SetUp();
        gm("level 45");
        gm("gold 1000");
        advanceUntil([] { return DiceTreasureHuntController::get().isFunctionOpen(); });
        DiceTreasureHuntController::get().openEnter();
        advanceUntil([&] { return isOpen<DiceTreasureHuntView>(); });
    }

    static DiceTreasureHuntModel& board() { return DiceTreasureHuntController::getModel(); }

    void throwAndWalk() {
        click("btnDice");
        advanceUntil([&] { return !view<DiceTreasureHuntView>().isDiceEnabled(); });
        advanceUntil([&] { return view<DiceTreasureHuntView>().isDiceEnabled(); });
    }
};

TEST_F(DiceTreasureHuntPlay, ThrowsWalkTheBoardToItsEndAndTheBoardIsReset) {
    throwAndWalk();
    EXPECT_GE(board().getCurGridIndex(), 1);
    EXPECT_EQ(board().getHuntFreeCount(), 2);
    advanceUntil([] { return !board().getRecordDataList().empty(); });
    if (isOpen<DiceTreasureHuntAwardView>()) click("btnConfirm");

    gm("dicegrid 24");
    advanceUntil([] { return board().getCurGridIndex() == 24; });
    throwAndWalk();
    EXPECT_EQ(board().getCurGridIndex(), 25);
    advanceUntil([&] { return isOpen<DiceTreasureHuntResultView>(); });
    click("btnReset");
    click("btn_sure");
    advanceUntil([] { return board().getCurGridIndex() == 0; });
    EXPECT_FALSE(isOpen<DiceTreasureHuntResultView>());
    EXPECT_EQ(board().getResetCount(), 1);
    EXPECT_EQ(view<DiceTreasureHuntGridView>().getCurGridIndex(), 0);
}

}  // namespace
