// The minimap over the wire: opened from the HUD, its ticked fly row flies to a far point of the scene map for a pair
// of fly shoes, or, with none in the bag, for the gold that its question asks; a walk asked as the player comes onto
// another map by fly shoes ends where it was asked, for the server and for one who waits there; and a rise of the
// player's combat power pops its figure up before the HUD takes it.
#include <optional>

#include <fmt/format.h>

#include "core/managers/ConfigManager.h"
#include "core/utils/Lang.h"
#include "devserver/topics/bag/Bag.h"
#include "devserver/topics/session/Players.h"
#include "devserver/topics/world/World.h"
#include "live/support/Playing.h"
#include "live/support/RawPlayer.h"
#include "protocol/MapProtocol.h"
#include "schema/scene.h"
#include "texts/minimap.h"
#include "zelgame/fightShow/view/FightShowView.h"
#include "zelgame/global/MainPlayData.h"
#include "zelgame/minimap/view/MiniMapView.h"
#include "zelgame/minimap/view/UseGoldBuyFlyShoesView.h"
#include "zelgame/scene/SceneController.h"
#include "zelgame/scene/model/consts/BattleConsts.h"
#include "zelgame/scene/model/vo/SceneInfoVo.h"
#include "zelgame/scene/scene_objects/MainPlayerSo.h"
#include "zelgame/scene/subcontroller/OnHookController.h"
#include "zelgame/scene/utils/MainPlayerStateUtil.h"
#include "zelgame/scene/utils/MapUtil.h"
#include "zelgame/scene/utils/ResUtil.h"

using namespace std::chrono_literals;

namespace SceneWindowsPlay {

constexpr int FIELD = 102;
constexpr int FLY_SHOES = 10034;
constexpr std::int64_t FLIGHT_GOLD = 2;
/// How far the walk on arriving goes.
constexpr int WALK_GRIDS = 6;

class SceneWindows : public AgainstServer {
protected:
    SceneWindows() : AgainstServer(Link::Sockets) {}

    static bool isReadyOn(int mapId) {
        return MainPlayData::get().mapId == mapId && !MainPlayerStateUtil::getPlayerIsChangingMap() &&
               MainPlayerStateUtil::getPlayerIsIdle();
    }
    /// Taps the scene map's picture where it shows the point of the map.
    void tapMapAt(engine::Vec2 point) {
        const SceneRow& scene = *ConfigManager::getScene(MainPlayData::get().mapId);
        const auto grid = MapUtil::getMapConfigData(ResUtil::getMapPictureId(scene))->config;
        zel::Widget& image = widget("img_map");
        tap(image.convertToWorldSpace(
            {point.x * image.getWidth() / grid->width, point.y * image.getHeight() / grid->height}));
    }
    /// A walkable point of the field, well beyond the distance within which the map walks rather than flies.
    engine::Vec2 farFrom(engine::Vec2 here) {
        const engine::Vec2 wanted = here + engine::Vec2(2 * BattleConsts::ROLE_MAP_FLY_DISTANCE, 0);
        return server.topic<dev::World>().randomPointNear(FIELD, wanted, BattleConsts::GRID_LENGTH);
    }
    /// Whether the server and the client both have the player standing at the point, after his flight.
    bool standsAt(engine::Vec2 point) {
        constexpr float NEAR = BattleConsts::GRID_LENGTH;
        const auto shown = SceneController::getMainPlayerPosition();
        const auto self = server.topic<dev::World>().actorOf(session());
        return isReadyOn(FIELD) && shown && shown->distance(point) < NEAR && self &&
               self->position.distance(point) < NEAR;
    }
    std::int64_t shoes() { return server.topic<dev::Bag>().count(session(), FLY_SHOES); }
    /// At home with a pair of fly shoes, the scene map's world page open.
    void openTheWorldMapWithAPairOfShoes() {
        advanceUntil([] { return isReadyOn(dev::World::HOME_MAP); });
        gm(fmt::format("item {} 1", FLY_SHOES));
        advanceUntil([this] { return shoes() == 1; });
        click("img_bg");
        click("btnWorld");
    }
    std::int64_t allGold() {
        const PlayerBaseData& data = dev::baseData(session());
        return data.gold + data.bind_gold;
    }
};

TEST_F(SceneWindows, TheTickedFlyRowFliesToAFarPointForAPairOfShoesAndWithoutThemForGold) {
    gm("map 102");
    advanceUntil([] { return isReadyOn(FIELD); });
    gm(fmt::format("item {} 1", FLY_SHOES));
    gm("gold 100");
    advanceUntil([this] { return shoes() == 1; });

    click("img_bg");
    ASSERT_TRUE(isOpen<MiniMapView>());
    click("btnCheck");
    inspect<MiniMapView>("fly row ticked");
    const engine::Vec2 start = *SceneController::getMainPlayerPosition();
    const engine::Vec2 there = farFrom(start);
    ASSERT_GE(start.distance(there), BattleConsts::ROLE_MAP_FLY_DISTANCE);
    tapMapAt(there);
    advanceUntil([&] { return standsAt(there); });
    EXPECT_EQ(shoes(), 0);
    EXPECT_FALSE(isOpen<MiniMapView>()) << "the server's answer closes the map";

    // With no shoes left the map asks whether to pay gold for a pair.
    const std::int64_t gold = allGold();
    click("img_bg");
    tapMapAt(start);
    advanceUntil([this] { return isOpen<UseGoldBuyFlyShoesView>(); });
    inspect<UseGoldBuyFlyShoesView>("asking for gold");
    click("btn_sure");
    advanceUntil([&] { return standsAt(start); });
    EXPECT_EQ(allGold(), gold - FLIGHT_GOLD);
}

TEST_F(SceneWindows, TheWorldMapTurnsAwayFromARegionAboveHisLevelAndFliesToAnOpenOneForAPairOfShoes) {
    constexpr int CAVE = 103;
    openTheWorldMapWithAPairOfShoes();
    click("wtYingxinge/btn");
    advanceUntil([this] { return showsText(lang(text::MapNeedsLevel, ConfigManager::getScene(CAVE)->min_level)); });
    EXPECT_TRUE(isOpen<MiniMapView>());

    click("wtWujinxihai/btn");
    EXPECT_FALSE(isOpen<MiniMapView>());
    const SceneRow& field = *ConfigManager::getScene(FIELD);
    advanceUntil([&] { return standsAt({field.enter_posx, field.enter_posy}); });
    EXPECT_EQ(shoes(), 0);
}

// A walk asked the moment the player comes onto the field by fly shoes, while he still comes down and as he lands: he
// walks there, and the server has him where he stopped.
TEST_F(SceneWindows, AWalkAskedOnArrivingByFlyShoesFromAnotherMapEndsWhereItWasAsked) {
    // The new character's auto-fight, which would take him on to the field's monsters, is tapped off.
    advanceUntil([] { return isReadyOn(dev::World::HOME_MAP); });
    if (OnHookController::get().getIsAutoBattle()) click("handup");
    ASSERT_FALSE(OnHookController::get().getIsAutoBattle());
    // One who waits on the field sees each walk, which the server tells only of a player it has on the map.
    RawPlayer waiting(server, "waiting");
    waiting.gm("map 102");
    waiting.send(CS_MAP_ENTER{});
    const SceneRow& field = *ConfigManager::getScene(FIELD);
    const engine::Vec2 landing(field.enter_posx, field.enter_posy);
    for (const bool inTheFlight : {true, false}) {
        SCOPED_TRACE(inTheFlight ? "while he comes down" : "as he lands");
        gm("map 101");
        openTheWorldMapWithAPairOfShoes();
        click("wtWujinxihai/btn");

        advanceUntil([inTheFlight] {
            const auto player = SceneController::getMainPlayerSo();
            const auto scene = SceneController::getSceneInfo();
            return player && scene && scene->getSceneId() == FIELD && player->isChangeMapFlyState() == inTheFlight;
        });
        const engine::Vec2 there = server.topic<dev::World>().randomPointNear(
            FIELD, landing + engine::Vec2(WALK_GRIDS * BattleConsts::GRID_LENGTH, 0), BattleConsts::GRID_LENGTH);
        ASSERT_GT(there.distance(landing), 2 * BattleConsts::GRID_LENGTH);
        SceneController::get().mainPlayerMoveTo(0, there);
        advanceUntil([&] { return standsAt(there); });
        advance(1s);
        EXPECT_TRUE(standsAt(there)) << "he stays where he walked to";
        std::optional<MapPoint> seenGoing;
        for (const auto& walk : waiting.received<SC_MAP_PLAYERMOVE>()) {
            if (walk.player_id == MainPlayData::get().playerId && !walk.path_list.empty())
                seenGoing = walk.path_list.back();
        }
        ASSERT_TRUE(seenGoing);
        EXPECT_LT(there.distance(engine::Vec2(seenGoing->x, seenGoing->y)), 2) << "where the one waiting saw him go";
    }
}

TEST_F(SceneWindows, ARiseOfCombatPowerPopsItsGainUpAndHandsItToTheHud) {
    advanceUntil([] { return MainPlayerStateUtil::getPlayerIsIdle(); });
    const std::int64_t before = MainPlayData::get().fight;
    gm("title 5");
    advanceUntil([this] { return isOpen<FightShowView>(); });
    EXPECT_GT(MainPlayData::get().fight, before);
    advanceUntil([&] { return textOf("blNum") == fmt::format("+{}", MainPlayData::get().fight - before); });
    inspect<FightShowView>("a title's gain");
    advanceUntil([this] { return !isOpen<FightShowView>(); });
}

}  // namespace SceneWindowsPlay
