#include "devserver/topics/session/Players.h"
#include "live/support/Playing.h"
#include "live/support/RawPlayer.h"
#include "protocol/MapProtocol.h"
#include "zelgame/lookOther/LookOtherController.h"
#include "zelgame/lookOther/model/LookOtherDefine.h"
#include "zelgame/lookOther/model/LookOtherModel.h"
#include "zelgame/lookOther/view/LookOtherView.h"
#include "zelgame/pet/model/vo/PetInfoVo.h"
#include "zelgame/props/model/vo/PropsVo.h"
#include "zelgame/scene/SceneController.h"
#include "zelgame/scene/model/vo/PlayerVo.h"

using namespace std::chrono_literals;

namespace {

class LookOtherPlay : public AgainstServer {
protected:
    LookOtherPlay() : AgainstServer(Link::Sockets, {.bots = 3}) {}

    static LookOtherModel& looked() { return LookOtherController::getModel(); }
};

TEST_F(LookOtherPlay, AnotherPlayerAndABotAreLookedAtAndAStrangerIsRefused) {
    gm("level 60");
    RawPlayer other(server, "second");
    other.gm("strength 3 6");
    advance(1s);
    LookOtherController::get().lookOther(other.id());
    advanceUntil([] { return game().ui().isOpened<LookOtherView>(); });
    EXPECT_EQ(looked().roleBaseInfo().name, "second");
    ASSERT_TRUE(looked().getStrengLevelByPos(3)) << "the stored strengthening goes with the record";
    EXPECT_EQ(looked().getStrengLevelByPos(3)->str, 6);
    EXPECT_FALSE(looked().getStrengLevelByPos(4)) << "a slot never strengthened has no entry";

    game().ui().close<LookOtherView>();
    advanceUntil([] { return !SceneController::getAllPlayersVoList().empty(); });
    const std::string botId = SceneController::getAllPlayersVoList().front()->getId();
    LookOtherController::get().lookOther(botId, LookOtherDefine::LookTab::Ride);
    advanceUntil([&] { return game().ui().isOpened<LookOtherView>() && looked().roleBaseInfo().id == botId; });
    ASSERT_FALSE(looked().rolePetInfo().empty());
    EXPECT_EQ(looked().roleBaseInfo().fight, dev::Players::fightAtLevel(looked().roleBaseInfo().level))
        << "a bot shows the fight power of a player of its level";
    EXPECT_GT(looked().roleRideInfo()->step, 0);
    int worn = 0;
    for (int pos = 1; pos <= LookOtherModel::WornPositions; ++pos)
        worn += looked().getPlayerEquipOnBodyByPos(pos) ? 1 : 0;
    EXPECT_GT(worn, 0) << "a bot wears equipment";
    const auto weapon = looked().getPlayerEquipOnBodyByPos(1);
    ASSERT_TRUE(weapon);
    EXPECT_FALSE(weapon->getGemList().empty()) << "with a gem on its weapon";
    bool hasXinfa = false;
    for (const OtherPet& other : looked().rolePetInfo()) hasXinfa = hasXinfa || other.pet->getLearnSkillByIndex(1);
    EXPECT_TRUE(hasXinfa) << "and its pets wear xinfa";

    LookOtherController::get().lookOther("nobody");
    advanceUntil([this] { return showsText("没有找到该玩家"); });
}

}  // namespace
