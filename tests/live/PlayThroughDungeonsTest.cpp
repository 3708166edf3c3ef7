// The dungeons from the HUD: each kind entered from its lobby, fought to its pass, and left for its result.
#include <string_view>

#include "live/support/PlayThrough.h"
#include "zelgame/dup/DupDefine.h"
#include "zelgame/dup/DupMainController.h"
#include "zelgame/dup/model/DupModel.h"
#include "zelgame/dup/model/vo/DupBaseVo.h"
#include "zelgame/dup/model/vo/DupMultiVo.h"
#include "zelgame/global/MainPlayData.h"
#include "zelgame/scene/utils/MapTypeUtil.h"

namespace {

constexpr int VILLAGE = 101;

bool isPassed(int dupType) {
    const auto run = DupMainController::getModel().getDupVo(dupType);
    return run && run->getIsPass();
}

DupMultiVo& multiRoom() {
    return *DupMainController::getModel().getDupVoAs<DupMultiVo>(DupDefine::MultiType);
}

}  // namespace

TEST_F(PlayThrough, EachKindOfDungeonIsEnteredFromItsLobbyFoughtToItsPassAndLeft) {
    // The lobby's kinds open by the level, and the VIP dungeons by the first recharge's VIP level.
    gm("level 60");
    gm("vip 1");
    gm("dupreset");
    advance(3s);
    backToHud();

    tapHud("btnDup");
    waitFor("DupExpView");
    click("btnChallenge");
    waitFor("DupExpTraceView");
    // The exp dungeon's pass takes the player out at once, to its summary.
    awaitFight("the exp dungeon's summary",
               [] { return MainPlayData::get().mapId == VILLAGE && game().ui().isOpened("DupExpSuccessView"); });
    backToHud();

    tapHud("btnDup");
    tapTab("DupPressureView");
    click("btnFight");
    waitFor("DupPressureTraceView");
    awaitFight("the tower floor's pass", [] { return isPassed(DupDefine::PressureType); });
    leaveDungeon();

    tapHud("btnDup");
    tapTab("DupVipView");
    click("PagedGridView_84/0/challenge");
    waitFor("DupVipTraceView");
    awaitFight("the VIP dungeon's pass", [] { return isPassed(DupDefine::VipType); });
    leaveDungeon();

    tapHud("btnBoss");
    waitFor("StressDupView");
    click("btnStart");
    waitFor("DupStressTraceView");
    awaitFight("the boss's fall", [] { return isPassed(DupDefine::StressType); });
    leaveDungeon();
}

TEST_F(PlayThrough, AQuickJoinedRoomThatIdlePlayersFillClearsAMultiPlayerDungeon) {
    gm("level 40");
    advance(3s);
    backToHud();
    tapHud("btnBoss");
    tapTab("DupMultiPlayerView");
    click("btnQuickJoin");
    // With no room waiting, the join opens one, which the idle players of the town fill, and which starts by itself.
    awaitThat("the full room", [] { return multiRoom().checkInTeam() && multiRoom().isFull(); });
    awaitThat("the room's dungeon", [this] { return MapTypeUtil::isInDup() && isInGame(); });
    waitFor("DupMultiTraceView");
    awaitFight("the room's pass", [] { return multiRoom().getIsPass(); });
    leaveDungeon();
}
