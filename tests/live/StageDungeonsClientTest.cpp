// The staged dungeons played through the client against the development server: a tower floor and a boss challenge
// entered by the game master's command, fought by auto-battle to the pass, and left by the trace panel's leave button.
#include "live/support/Playing.h"
#include "zelgame/dup/DupMainController.h"
#include "zelgame/dup/model/DupModel.h"
#include "zelgame/dup/model/vo/DupBaseVo.h"
#include "zelgame/dup/view/trace/DupPressureTraceView.h"
#include "zelgame/dup/view/trace/DupStressTraceView.h"
#include "zelgame/global/MainPlayData.h"
#include "zelgame/scene/utils/MainPlayerStateUtil.h"

namespace {

using namespace std::chrono_literals;

class StageDungeonsClient : public AgainstServer {
protected:
    static bool isReadyOn(int mapId) {
        return MainPlayData::get().mapId == mapId && !MainPlayerStateUtil::getPlayerIsChangingMap();
    }
    static bool isPassed(int type) {
        const auto vo = DupMainController::getModel().getDupVo(type);
        return vo && vo->getIsPass();
    }
};

TEST_F(StageDungeonsClient, ATowerFloorIsFoughtToItsPassAndLeftByTheTracePanel) {
    advanceUntil([] { return isReadyOn(101); });
    gm("level 200");
    gm("dup 7001");
    advanceUntil([this] { return isReadyOn(2202) && isOpen<DupPressureTraceView>(); });
    EXPECT_EQ(DupMainController::getModel().getEnterDupId(), 7001);
    advanceUntil([] { return isPassed(DupDefine::PressureType); });
    click("btnQuit");
    advanceUntil([] { return isReadyOn(101); });
    EXPECT_FALSE(isOpen<DupPressureTraceView>());
    EXPECT_EQ(DupMainController::getModel().getEnterDupId(), 0);
}

TEST_F(StageDungeonsClient, ABossChallengeAsksBeforeLeavingUntilItsBossIsBeaten) {
    advanceUntil([] { return isReadyOn(101); });
    gm("level 200");
    gm("dup 1001");
    advanceUntil([this] { return isReadyOn(2201) && isOpen<DupStressTraceView>(); });
    advance(5s);  // the panel's intro
    click("btnQuit");
    EXPECT_TRUE(showsText("副本尚未完成"));
    click("btn_cancel");
    advanceUntil([] { return isPassed(DupDefine::StressType); });
    advance(3s);
    click("btnQuit");
    advanceUntil([] { return isReadyOn(101); });
    EXPECT_FALSE(isOpen<DupStressTraceView>());
}

}  // namespace
