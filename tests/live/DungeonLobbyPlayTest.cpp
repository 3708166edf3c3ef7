// The dungeon lobby played through the client over real sockets against the development server: from the HUD's
// dungeon button into an exp dungeon, fought by auto-battle to its pass, out to the run's result window, and from
// there into the next run.
#include "live/support/Playing.h"
#include "zelgame/dup/DupMainController.h"
#include "zelgame/dup/model/DupModel.h"
#include "zelgame/dup/model/vo/DupExpVo.h"
#include "zelgame/dup/view/dupView/DupExpView.h"
#include "zelgame/dup/view/dupView/DupView.h"
#include "zelgame/dup/view/resultView/DupExpSuccessView.h"
#include "zelgame/dup/view/traceView/DupExpTraceView.h"
#include "zelgame/funcOpen/view/FuncOpenView.h"
#include "zelgame/global/MainPlayData.h"
#include "zelgame/scene/utils/MainPlayerStateUtil.h"

namespace {

using namespace std::chrono_literals;

class DungeonLobbyPlay : public AgainstServer {
protected:
    static constexpr int VILLAGE = 101;
    // At level 35 the page chooses the level-30 exp dungeon, on map 2005.
    static constexpr int EXP_DUNGEON = 6003;
    static constexpr int EXP_MAP = 2005;
    static constexpr int MOST_FIGHT_SECONDS = 300;

    DungeonLobbyPlay() : AgainstServer(Link::Sockets) {}

    static bool isReadyOn(int mapId) {
        return MainPlayData::get().mapId == mapId && !MainPlayerStateUtil::getPlayerIsChangingMap();
    }
    static Ptr<DupExpVo> exp() { return DupMainController::getModel().getDupVoAs<DupExpVo>(DupDefine::ExpType); }
};

TEST_F(DungeonLobbyPlay, AnExpDungeonChosenInTheLobbyIsFoughtToItsPassAndSummedUpAfterLeaving) {
    advanceUntil([] { return isReadyOn(VILLAGE); });
    gm("level 35");  // past the guides of the functions that open up to level 34
    click("btnDup");
    advanceUntil([this] { return isOpen<DupExpView>(); });
    advanceUntil([] { return exp() && exp()->_total_times > 0; });
    EXPECT_EQ(view<DupExpView>().getSelectedPosition(), 2);
    click("btnChallenge");
    advanceUntil([this] { return isReadyOn(EXP_MAP) && isOpen<DupExpTraceView>(); });
    EXPECT_FALSE(isOpen<DupView>()) << "the lobby closes on the way in";
    EXPECT_EQ(DupMainController::getModel().getEnterDupId(), EXP_DUNGEON);

    // Three waves take longer than one wait allows; the pass takes the player out at once.
    const auto isSummedUp = [this] { return isReadyOn(VILLAGE) && isOpen<DupExpSuccessView>(); };
    for (int second = 0; second < MOST_FIGHT_SECONDS && !isSummedUp(); ++second) advance(1s);
    ASSERT_TRUE(isSummedUp());
    EXPECT_EQ(exp()->_dupId, EXP_DUNGEON);
    EXPECT_GT(exp()->_totalExp, 0);
    EXPECT_EQ(exp()->_remain_times, 1) << "one of two runs used";
    EXPECT_TRUE(showsText("剩余次数：1"));
    // The run's experience may open a function, whose greeting stands in front for a while.
    advanceUntil([this] { return !isOpen<FuncOpenView>(); });
    advance(3s);  // its icon's flight
    click("btnFight");
    advanceUntil([this] { return isReadyOn(EXP_MAP) && isOpen<DupExpTraceView>(); });
    EXPECT_FALSE(isOpen<DupExpSuccessView>());
}

}  // namespace
