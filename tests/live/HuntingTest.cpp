#include <vector>

#include "live/support/Playing.h"
#include "schema/monster.h"
#include "zelgame/global/MainPlayData.h"
#include "zelgame/hud/HudEvents.h"
#include "zelgame/hud/view/HudView.h"
#include "zelgame/relive/view/ReliveView.h"
#include "zelgame/scene/SceneController.h"
#include "zelgame/scene/model/vo/MonsterVo.h"
#include "zelgame/scene/subcontroller/OnHookController.h"
#include "zelgame/scene/utils/MainPlayerStateUtil.h"
#include "zelgame/setting/SettingController.h"
#include "zelgame/setting/model/SettingModel.h"

namespace {

class Hunting : public AgainstServer {
protected:
    static bool isReadyOn(int mapId) {
        return MainPlayData::get().mapId == mapId && !MainPlayerStateUtil::getPlayerIsChangingMap() &&
               MainPlayerStateUtil::getPlayerIsIdle();
    }
};

TEST_F(Hunting, ANewcomerWalksToTheFieldByTheWorldMapAndAutoBattleEarnsLevels) {
    advanceUntil([] { return isReadyOn(101); });
    fireGlobalEvent(Event::OpenMiniMap{});
    step();
    click("btnWorld");
    click("wtWujinxihai/btn");
    advanceUntil([] { return isReadyOn(102); });

    const int level = MainPlayData::get().level;
    OnHookController::get().startHookByCondition();
    advanceUntil([&] { return MainPlayData::get().level > level; });
    inspect<HudView>("hunting");
}

TEST_F(Hunting, OneWhomTheBossKillsRevivesAtTheEntry) {
    gm("map 103");
    advanceUntil([] { return isReadyOn(103); });
    SceneController::get().mainPlayerMoveTo(0, {1000, 650});
    advanceUntil([this] { return isOpen<ReliveView>(); });
    click("btn_relivepoint");
    advanceUntil([] { return !MainPlayerStateUtil::getPlayerIsDied(); });
    EXPECT_EQ(MainPlayData::get().hp, MainPlayData::get().max_hp);
    EXPECT_TRUE(MainPlayerStateUtil::getPlayerIsHooking());
}

TEST_F(Hunting, WithAutomaticRevivalOnOneWhomTheBossKillsStandsAgainWithoutAWindow) {
    SettingController::getModel().setValue(SettingDefine::AutoTP, true);
    gm("map 103");
    advanceUntil([] { return isReadyOn(103); });
    SceneController::get().mainPlayerMoveTo(0, {1000, 650});
    advanceUntil([] { return MainPlayerStateUtil::getPlayerIsDied(); });
    bool wasAsked = false;
    advanceUntil([&] {
        wasAsked = wasAsked || isOpen<ReliveView>();
        return !MainPlayerStateUtil::getPlayerIsDied();
    });
    EXPECT_FALSE(wasAsked);
    EXPECT_EQ(MainPlayData::get().hp, MainPlayData::get().max_hp);
}

TEST_F(Hunting, APatchOfOreStandsApartSoThatEachNameCanBeRead) {
    constexpr int ORE = 3002;
    constexpr float NAME_PLATE_WIDTH = 140;
    gm("map 102 3300 1500");
    std::vector<engine::Vec2> ores;
    advanceUntil([&] {
        ores.clear();
        for (const auto& monster : SceneController::getAllMonstersVo()) {
            if (monster->getConfig() && monster->getConfig()->id == ORE) ores.push_back(monster->getPosition());
        }
        return isReadyOn(102) && ores.size() >= 5;
    });
    for (std::size_t one = 0; one < ores.size(); ++one) {
        for (std::size_t other = one + 1; other < ores.size(); ++other)
            EXPECT_GE(ores[one].distance(ores[other]), NAME_PLATE_WIDTH - 1);
    }
}

}  // namespace
