// The stage ladders played through the client over sockets. The tower: two floors fought one after the other, the
// second reached by the first result's count-down without leaving; the next day both are swept from the tower
// page, whose ranking and fame titles open from it. The limit dungeon: while its loop activity runs, a stage is passed
// from the HUD's limit button and then swept.
#include "live/support/Playing.h"
#include "platform/base/Numbers.h"
#include "zelgame/dup/DupMainController.h"
#include "zelgame/dup/model/DupModel.h"
#include "zelgame/dup/model/vo/DupBaseVo.h"
#include "zelgame/dup/view/dupView/DupLimitView.h"
#include "zelgame/dup/view/dupView/DupView.h"
#include "zelgame/dup/view/resultView/DupLimitSuccessView.h"
#include "zelgame/dup/view/resultView/DupPressureFameView.h"
#include "zelgame/dup/view/resultView/DupPressureRankView.h"
#include "zelgame/dup/view/resultView/DupPressureSuccessView.h"
#include "zelgame/dup/view/trace/DupPressureTraceView.h"
#include "zelgame/global/MainPlayData.h"
#include "zelgame/scene/utils/MainPlayerStateUtil.h"

namespace LaddersPlay {

using namespace std::chrono_literals;

constexpr int HOME_MAP = 101;
constexpr int TOWER_MAP = 2202;
constexpr int FIRST_FLOOR = 7001, SECOND_FLOOR = 7002;

class Ladders : public AgainstServer {
protected:
    Ladders() : AgainstServer(Link::Sockets, {.bots = 3}) {}

    static bool isReadyOn(int mapId) {
        return MainPlayData::get().mapId == mapId && !MainPlayerStateUtil::getPlayerIsChangingMap();
    }
    static bool isPassed(int type = DupDefine::PressureType) {
        const auto vo = DupMainController::getModel().getDupVo(type);
        return vo && vo->getIsPass();
    }
    static int enteredFloor() { return DupMainController::getModel().getEnterDupId(); }
    void fightFloor(int floor) {
        advanceUntil([floor] { return enteredFloor() == floor && isReadyOn(TOWER_MAP); });
        advanceUntil([this] { return isOpen<DupPressureTraceView>(); });
        advanceUntil([] { return isPassed(); });
    }
};

TEST_F(Ladders, TwoFloorsAreClimbedByTheCountDownThenSweptTheNextDay) {
    advanceUntil([] { return isReadyOn(HOME_MAP); });
    gm("level 200");
    gm("dup 7001");
    fightFloor(FIRST_FLOOR);
    advanceUntil([this] { return isOpen<DupPressureSuccessView>(); });
    EXPECT_TRUE(showsText("秒后自动继续挑战"));
    // The count-down walks the player to the stair and goes up without leaving the tower.
    fightFloor(SECOND_FLOOR);
    advanceUntil([this] { return isOpen<DupPressureSuccessView>(); });
    click("btnLeave2");
    advanceUntil([] { return isReadyOn(HOME_MAP); });

    gm("newday");
    advance(1s);
    DupMainController::get().openEnter(DupDefine::PressureType);
    advanceUntil([this] { return isOpen<DupView>(); });
    advance(0.5s);
    inspect<DupView>("tower-reset");
    click("btnSweep");
    advanceUntil([this] { return isOpen<DupPressureSuccessView>(); });
    inspect<DupPressureSuccessView>("swept-two");
    EXPECT_TRUE(showsText("第2层")) << "swept up to the highest floor passed";
    game().ui().close<DupPressureSuccessView>();
    advance(0.2s);
    click("btnRank");
    advanceUntil([this] { return isOpen<DupPressureRankView>(); });
    game().ui().close<DupPressureRankView>();
    advance(0.2s);
    click("btnFame");
    advanceUntil([this] { return isOpen<DupPressureFameView>(); });
}

TEST_F(Ladders, WhileTheLimitLoopRunsAStageIsPassedFromTheHudsLimitButtonAndThenSwept) {
    advanceUntil([] { return isReadyOn(HOME_MAP); });
    gm("level 200");
    gm("openday 9");  // past the first week, whose buttons would fold the line
    gm("cycle 1");
    gm("clocknext");
    advance(6s);
    advanceUntil([this] { return isVisible("btnDupLimit"); });
    click("btnDupLimit");
    advanceUntil([this] { return isOpen<DupLimitView>(); });
    advance(0.6s);
    inspect<DupLimitView>("running");
    EXPECT_EQ(textOf("btnFight"), "开始闯关");
    click("btnFight");
    advanceUntil([] { return DupMainController::getModel().getEnterDupId() == 8001; });
    advanceUntil([] { return isPassed(DupDefine::LimitType); });
    advanceUntil([this] { return isOpen<DupLimitSuccessView>(); });
    click("wtBar1/btnExit");
    advanceUntil([] { return isReadyOn(HOME_MAP); });

    click("btnDupLimit");
    advanceUntil([this] { return isOpen<DupLimitView>(); });
    advance(0.6s);
    EXPECT_EQ(textOf("labPassed"), "第1层");
    EXPECT_GE(parseInteger(textOf("labRank")).value_or(0), 1)
        << "ranked among the server's players once a stage is passed";
    click("btn3");
    advanceUntil([this] { return isOpen<DupLimitSuccessView>(); });
    inspect<DupLimitSuccessView>("swept-live");
    EXPECT_TRUE(isVisible("lvSweep"));
}

}  // namespace LaddersPlay
