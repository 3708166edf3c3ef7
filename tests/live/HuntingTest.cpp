#include <algorithm>
#include <limits>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "devserver/topics/session/Players.h"
#include "devserver/topics/world/Combat.h"
#include "devserver/topics/world/StrikingPlace.h"
#include "devserver/topics/world/World.h"
#include "live/support/Playing.h"
#include "live/support/RawPlayer.h"
#include "protocol/MapProtocol.h"
#include "schema/monster.h"
#include "support/Standoff.h"
#include "zelgame/global/MainPlayData.h"
#include "zelgame/hud/HudEvents.h"
#include "zelgame/hud/view/HudView.h"
#include "zelgame/relive/view/ReliveView.h"
#include "zelgame/scene/SceneController.h"
#include "zelgame/scene/components/RenderObjectsComponent.h"
#include "zelgame/scene/model/consts/BattleConsts.h"
#include "zelgame/scene/model/vo/MonsterVo.h"
#include "zelgame/scene/model/vo/RobotVo.h"
#include "zelgame/scene/scene_objects/MainPlayerSo.h"
#include "zelgame/scene/scene_objects/RobotSo.h"
#include "zelgame/scene/subcontroller/OnHookController.h"
#include "zelgame/scene/utils/MainPlayerStateUtil.h"
#include "zelgame/scene/view/SceneView.h"
#include "zelgame/setting/SettingController.h"
#include "zelgame/setting/model/SettingModel.h"

namespace {

class Hunting : public AgainstServer {
protected:
    static bool isReadyOn(int mapId) {
        return MainPlayData::get().mapId == mapId && !MainPlayerStateUtil::getPlayerIsChangingMap() &&
               MainPlayerStateUtil::getPlayerIsIdle();
    }
    /// Waits until he stands on the field with his auto-fight off, so that only what comes at him fights.
    void standOnTheField() {
        advanceUntil([] { return isReadyOn(102); });
        OnHookController::get().stopOnHook();
    }
    /// Puts him down at a place of the field, standing there.
    void standOnTheFieldAt(dev::Vec2 place) {
        server.topic<dev::World>().changeMap(session(), 102, place);
        standOnTheField();
    }
    /// The field's monsters that fight, out of every safe area, in the world's order.
    std::vector<Ptr<dev::Actor>> fightingMonstersOfTheField() {
        dev::World& world = server.topic<dev::World>();
        std::vector<Ptr<dev::Actor>> monsters;
        for (const auto actor : world.actorsOn({102})) {
            const auto monster = actor->as<MapMonsterRecord>();
            if (monster && monster->is_attacked && !world.isSafe(102, actor->position)) monsters.push_back(actor);
        }
        return monsters;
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

// The field's monsters that come at a mounted player stand before him as he is drawn, his mount too, when they strike
// him: not in his horse.
TEST_F(Hunting, TheMonstersStrikeAMountedPlayerFromBeforeHisMount) {
    gm("mount 10001");
    gm("map 102");
    standOnTheField();
    const auto self = server.topic<dev::World>().actorOf(session());
    ASSERT_TRUE(self);
    const auto monsters = fightingMonstersOfTheField();
    ASSERT_FALSE(monsters.empty());
    const Ptr<dev::Actor> pack = monsters.back();
    // Within its notice, out of its reach: it comes up to strike him.
    constexpr float WITHIN_NOTICE = 140;
    standOnTheFieldAt(pack->position + dev::Vec2(WITHIN_NOTICE, 0));
    advanceUntil([] { return SceneController::getMainPlayerSo()->getIsRideUp(); });

    // Nearer than their two bodies by more than a step's rounding, the monster stands in him.
    constexpr float ROUNDING = 8;
    int blows = 0;
    std::vector<std::string> inside;
    Owner listening;
    server.topic<dev::Combat>().wounded.connect({listening, [&](dev::Actor& striker, dev::Actor& target, auto) {
                                                     if (!striker.as<MapMonsterRecord>() || !target.session) return;
                                                     ++blows;
                                                     const float apart = striker.position.distance(target.position);
                                                     if (apart < dev::bodyOf(striker) + dev::bodyOf(target) - ROUNDING)
                                                         inside.push_back(
                                                             fmt::format("{} from {:.0f} px", striker.id, apart));
                                                 }});
    advance(20s);
    EXPECT_GE(blows, 3) << "the monsters came at him";
    EXPECT_TRUE(inside.empty()) << inside.size() << " of " << blows << " blows, first " << inside.front();
}

// The monsters of a pack that come at a player spread round him to strike, each beside him and none in another, the
// one that stood where he came included: those that chase him from one side do not heap into one pile of bodies and
// plates behind him.
TEST_F(Hunting, APackThatComesAtAPlayerSpreadsRoundHimToStrike) {
    gm("level 30");
    gm("map 102");
    standOnTheField();
    std::vector<Ptr<dev::Actor>> pack;
    for (const auto monster : fightingMonstersOfTheField()) {
        if (pack.empty() || (pack.size() < 2 && monster->position.distance(pack.front()->position) < 200))
            pack.push_back(monster);
    }
    ASSERT_EQ(pack.size(), 2U);
    // Nearer than their two bodies by more than a step's rounding, one stands in the other.
    constexpr float ROUNDING = 8;
    std::vector<std::string> strikers;
    std::vector<std::string> inside;
    Owner listening;
    const auto standsIn = [&](const dev::Actor& striker, const dev::Actor& other) {
        return other.isAlive() && !other.as<MapPetRecord>() &&
               striker.position.distance(other.position) < dev::bodyOf(striker) + dev::bodyOf(other) - ROUNDING;
    };
    server.topic<dev::Combat>().wounded.connect(
        {listening, [&](dev::Actor& striker, dev::Actor& target, auto) {
             if (!striker.as<MapMonsterRecord>() || !target.session) return;
             if (std::ranges::find(strikers, striker.id) == strikers.end()) strikers.push_back(striker.id);
             for (const auto other : server.topic<dev::World>().actorsOn(striker.place())) {
                 if (other.get() != &striker && standsIn(striker, *other))
                     inside.push_back(fmt::format("{} in {} at {:.0f} px", striker.id, other->id,
                                                  striker.position.distance(other->position)));
             }
         }});
    // He stops by each in turn, half a body off it, so that both notice him, and then steps aside, so that both
    // come at him from one side.
    for (const auto monster : pack) {
        standOnTheFieldAt(monster->position + dev::Vec2(20, 0));
        advance(1s);
    }
    const dev::Vec2 away = pack.back()->position - pack.front()->position;
    standOnTheFieldAt(pack.back()->position + away.normalized() * 120);

    advance(12s);
    EXPECT_GE(strikers.size(), 2U) << "the pack came at him";
    EXPECT_TRUE(inside.empty()) << inside.size() << " blows from inside another, first " << inside.front();
}

/// The swordsman nearest the player, once the client draws him.
Ptr<RobotSo> nearestSwordsman() {
    Ptr<RobotSo> nearest;
    float distance = std::numeric_limits<float>::max();
    for (const auto& monster : SceneController::getAllMonstersVo()) {
        const auto swordsman = SceneController::getActorSo(monster->getId()).as<RobotSo>();
        const float away = monster->getPosition().distance(*SceneController::getMainPlayerPosition());
        if (swordsman && swordsman->getRo() && away < distance) {
            nearest = swordsman;
            distance = away;
        }
    }
    return nearest;
}

// The swordsmen by the ancient road are monsters that the server dresses as players: each is drawn riding, in his own
// dress, on his own mount and under his own name. He picks no duel, takes up one that is offered and falls as a
// monster does.
TEST_F(Hunting, ASwordsmanOfTheRidgeIsDrawnAsARiderAndFightsOnlyOneWhoStrikesHim) {
    constexpr int RED_ROBE_BODY = 1002;
    constexpr int FIGHT_LOOKS = 20;
    // Beside his horse, within his reach.
    constexpr float PASSING = 120;
    constexpr int SWORDSMAN = 3101;
    constexpr std::int64_t SWORDSMANS_LIFE = 5000;
    constexpr int ROAD = 202;
    gm("level 40");
    gm("map 202 2200 1950");
    advanceUntil([] { return isReadyOn(ROAD) && nearestSwordsman(); });
    OnHookController::get().stopOnHook();
    const Ptr<RobotSo> swordsman = nearestSwordsman();
    const std::string id = swordsman->getId();
    const engine::Vec2 stand = swordsman->getPosition();
    EXPECT_EQ(swordsman->getVo()->getName(), "剑客·秦川");
    EXPECT_TRUE(swordsman->getIsRideUp());
    EXPECT_EQ(swordsman->getRo()->getParts(Parts::Body)->asModel()->getRealConfigId(), RED_ROBE_BODY);
    EXPECT_NE(swordsman->getRo()->getParts(Parts::HorseFront), nullptr);

    // The swordsmen of the road are of level 10 and may fall to one blow of the player's; these last a few, so that
    // each strikes back.
    for (const Ptr<dev::Actor> actor : server.topic<dev::World>().actorsOn(ROAD)) {
        if (const auto monster = actor->as<MapMonsterRecord>(); monster && monster->tid == SWORDSMAN)
            actor->hp = actor->maxHp = SWORDSMANS_LIFE;
    }
    const std::int64_t life = MainPlayData::get().hp;
    SceneController::get().mainPlayerMoveTo(0, stand, {.radius = PASSING});
    advanceUntil([] { return MainPlayerStateUtil::getPlayerIsIdle(); });
    advance(3s);
    EXPECT_EQ(MainPlayData::get().hp, life) << "he struck a passer-by";

    SceneController::get().setMainPlayerTargetId(id);
    OnHookController::get().startHookByCondition();
    advanceUntil([&] { return MainPlayData::get().hp < life; });
    advanceUntil([&] { return !SceneController::getActorVo(id); });
    inspect<HudView>("a swordsman has fallen");
    // Auto-battle goes on to the next swordsman, who has a rider's body: the two riders fight side by side, their
    // figures overlapping by no more than a horse's head.
    advanceUntil([&id] {
        const auto hero = SceneController::getMainPlayerSo();
        const auto foe = hero->getTargetObject();
        return hero->isAttackState() && foe && foe->getId() != id && !drawnFigureOf(*foe).isEmpty();
    });
    int fought = 0;
    for (int look = 0; look < FIGHT_LOOKS; ++look) {
        advance(100ms);
        const auto hero = SceneController::getMainPlayerSo();
        const auto foe = hero->getTargetObject();
        const engine::Rect mine = drawnFigureOf(*hero), his = foe ? drawnFigureOf(*foe) : engine::Rect{};
        if (!hero->isAttackState() || mine.isEmpty() || his.isEmpty()) continue;
        ++fought;
        const float overlap = std::min(mine.right(), his.right()) - std::max(mine.x, his.x);
        EXPECT_LT(overlap, his.width / 4) << "after " << look * 100 << " ms";
    }
    EXPECT_GT(fought, 0);
    OnHookController::get().stopOnHook();
    SceneController::get().mainPlayerMoveTo(0, stand);

    // He comes back where he stood, in his own looks.
    advanceUntil([&] {
        const auto back = nearestSwordsman();
        return back && back->getId() != id && back->getVo()->getName() == "剑客·秦川";
    });
    EXPECT_EQ(nearestSwordsman()->getRo()->getParts(Parts::Body)->asModel()->getRealConfigId(), RED_ROBE_BODY);
}

// The spirits of good fortune by the ancient road: one comes up to gives its experience and leaves; a touch told
// from afar, as a hostile client might, gives nothing.
TEST_F(Hunting, ASpiritByTheRoadGivesItsExperienceOnlyToOneWhoComesUpToIt) {
    gm("map 202 3350 2000");
    const auto spiritInView = []() -> Ptr<MonsterVo> {
        for (const auto& monster : SceneController::getAllMonstersVo()) {
            if (monster->getType() == BattleConsts::MONSTER_TYPE_TOUCH) return monster;
        }
        return nullptr;
    };
    advanceUntil([&] { return isReadyOn(202) && spiritInView() != nullptr; });
    OnHookController::get().stopOnHook();
    const std::string id = spiritInView()->getId();
    const engine::Vec2 place = spiritInView()->getPosition();
    const auto onServer = [this, &id] { return server.topic<dev::World>().find(id) != nullptr; };

    RawPlayer stranger(server, "远客");
    arrive(stranger);
    stranger.gm("map 202 700 1100");
    advance(1s);
    const std::int64_t strangersExp = dev::baseData(stranger.session()).exp;
    stranger.send(CS_MAP_TOUCH_MONSTER{.id = id});
    advance(0.5s);
    EXPECT_TRUE(onServer()) << "a touch from afar took the spirit";
    EXPECT_EQ(dev::baseData(stranger.session()).exp, strangersExp);

    const int level = MainPlayData::get().level;
    const std::int64_t exp = MainPlayData::get().exp;
    SceneController::get().mainPlayerMoveTo(0, place);
    advanceUntil([&] { return SceneController::getActorVo(id) == nullptr; });
    EXPECT_FALSE(onServer());
    EXPECT_TRUE(MainPlayData::get().level > level || MainPlayData::get().exp > exp);
}

// The stone puppets by the ancient road are things: drawn without a name plate, broken by the blows of one who taps
// them, for their experience.
TEST_F(Hunting, AStonePuppetByTheRoadIsBrokenByTheBlowsOfOneWhoTapsIt) {
    gm("level 40");
    gm("map 202 2150 1600");
    const auto puppetInView = []() -> Ptr<ActorSo> {
        for (const auto& monster : SceneController::getAllMonstersVo()) {
            const auto thing = SceneController::getActorSo(monster->getId());
            if (thing && thing->isThingType() && thing->getRo()) return thing;
        }
        return nullptr;
    };
    advanceUntil([&] { return isReadyOn(202) && puppetInView() != nullptr; });
    OnHookController::get().stopOnHook();
    const Ptr<ActorSo> puppet = puppetInView();
    const std::string id = puppet->getId();
    EXPECT_EQ(puppet->getRo()->getParts(Parts::Title), nullptr);

    const int level = MainPlayData::get().level;
    const std::int64_t exp = MainPlayData::get().exp;
    const engine::Vec2 chest = puppet->getPosition() + engine::Vec2(0, 40);
    advanceUntil([&] {
        if (MainPlayerStateUtil::getPlayerIsIdle()) tap(SceneView::instance()->rootNode->convertToWorldSpace(chest));
        advance(0.5s);
        return SceneController::getActorVo(id) == nullptr;
    });
    EXPECT_TRUE(MainPlayData::get().level > level || MainPlayData::get().exp > exp);
}

}  // namespace
