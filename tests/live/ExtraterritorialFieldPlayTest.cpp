#include "live/support/Playing.h"
#include "platform/base/Owner.h"
#include "zelgame/extraterritorialWar/ExtraterritorialWarController.h"
#include "zelgame/extraterritorialWar/model/ExtraterritorialWarModel.h"
#include "zelgame/global/MainPlayData.h"
#include "zelgame/scene/utils/MapTypeUtil.h"

namespace {

class ExtraterritorialFieldPlay : public AgainstServer {
protected:
    ExtraterritorialFieldPlay() : AgainstServer(Link::Sockets) {}

    static ExtraterritorialWarModel& field() { return ExtraterritorialWarController::getModel(); }

    /// Holds the test's callbacks.
    Owner owner;
};

TEST_F(ExtraterritorialFieldPlay, ThePlayerEntersWithAnActionClaimsABoxMeetsTheFireAndGoesBack) {
    gm("level 80");
    const int home = MainPlayData::get().mapId;
    bool arrived = false;
    ExtraterritorialWarController::get().enterWarAndChallenge({owner, [&arrived] { arrived = true; }});
    advanceUntil([&arrived] { return arrived; });
    EXPECT_TRUE(MapTypeUtil::isInExtraterritorialWar());

    gm("fieldactive 60");
    advanceUntil([] { return field().getRedDotState(); });
    ExtraterritorialWarController::get().requestReceiveActiveAward(1);
    advanceUntil([] { return field().getTaskVo().getReceivedAwardIdxList().contains(1); });
    ExtraterritorialWarController::get().requestReceiveActiveAward(2);
    advanceUntil([] { return field().getTaskVo().getReceivedAwardIdxList().contains(2); });
    EXPECT_FALSE(field().getRedDotState()) << "box 3 needs 90";

    gm("fieldfire 900 1200 300");
    advanceUntil([] { return field().checkPoisonCircleWhetherAppear(); });
    gm("fieldfireoff");
    advanceUntil([] { return !field().checkPoisonCircleWhetherAppear(); });

    ExtraterritorialWarController::get().requesetQuitWar();
    advanceUntil([home] { return MainPlayData::get().mapId == home; });
}

}  // namespace
