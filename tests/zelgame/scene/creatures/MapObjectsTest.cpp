/*
 * Checks how monsters, towers, graves, loot, exits, jump points and npcs look and behave when the
 * hero taps them, comes near or lets time pass. Objects come from records or config entries,
 * advance runs the game's time, and the outcome is read from the model, the scene object, its
 * parts on the screen or the messages sent. Offsets made with near count from where the hero
 * stands at that moment, so a point needed after he moves has to be worked out before.
 */
#include <array>
#include <optional>

#include "core/managers/ConfigManager.h"
#include "platform/engine/text/TextNode.h"
#include "schema/item_data.h"
#include "zelgame/bossFamily/BossFamilyController.h"
#include "zelgame/bossFamily/model/BossFamilyModel.h"
#include "zelgame/changeSex/model/constData/ChangeSexDefine.h"
#include "zelgame/global/GameData.h"
#include "zelgame/global/MainPlayData.h"
#include "zelgame/scene/SceneController.h"
#include "zelgame/scene/components/render_objects/GraveRo.h"
#include "zelgame/scene/components/render_objects/WarningRo.h"
#include "zelgame/scene/creatures/AmongCreatures.h"
#include "zelgame/scene/model/vo/DropVo.h"
#include "zelgame/scene/model/vo/MonsterVo.h"
#include "zelgame/scene/model/vo/PlacedVos.h"
#include "zelgame/scene/scene_objects/DropSo.h"
#include "zelgame/scene/scene_objects/JumpPointSo.h"
#include "zelgame/scene/scene_objects/NpcSo.h"
#include "zelgame/scene/scene_objects/TowerSo.h"
#include "zelgame/scene/view/PlateRoom.h"

class MapObjects : public AmongCreatures {
protected:
    static constexpr int COPPER = 10012;

    // The given type replaces the record's own, so the wolf's template can stand in for a kind
    // whose look does not matter to the test.
    BaseSo& seeAs(BattleConsts::MonsterType type, const std::string& id, engine::Vec2 point, int tid = WOLF) {
        MapMonsterRecord record = monsterRecord(id, point, tid);
        record.type = type;
        return see(record);
    }

    /// A sample item's name and colour, on the ground in its own picture or in the one given.
    static DropLook lookOf(int tid, std::optional<int> picture = {}) {
        // The item is used unchecked, so tid must be among the configured items.
        const auto item = ConfigManager::getItemData(tid);
        return {.name = item->name, .color = item->defaultcolor, .dropType = picture.value_or(item->drop_type)};
    }

    /// An owner holds it for a minute.
    static Weak<DropSo> drop(const std::string& id, engine::Vec2 point, const std::string& ownerId = "0",
                             const DropLook& look = lookOf(COPPER)) {
        // The lock ends 60 seconds after the present server time. With the default owner "0" the
        // loot belongs to nobody and can be taken by walking over it.
        const auto vo = makeShared<DropVo>(MapDropRecord{.id = id,
                                                         .number = 2,
                                                         .pos_x = toInt(point.x),
                                                         .pos_y = toInt(point.y),
                                                         .player_id = ownerId,
                                                         .lock_time = GameData::get().getServerTime() + 60},
                                           look);
        world().addSceneDrop(vo);
        // The world makes the scene object itself, so it is looked up by the vo's id. The handle
        // is weak: it does not keep the loot alive, and a test can see it turn empty when the loot
        // ends.
        const auto so = Ptr<BaseSo>(world().getAllDrops().at(vo->getAoiObjID())).as<DropSo>();
        return so;
    }
};

TEST_F(MapObjects, ATapAttacksAMonsterButNotOneOfTheOwnCamp) {
    MainPlayData::get().camp = 2;
    MapMonsterRecord ally = monsterRecord("8", near(-150, 0));
    ally.camp = 2;
    const BaseSo& friendly = see(ally);
    const ActorSo& wolf = seeMonster("7", near(150, 0));
    advance(200ms);
    // Nothing has been chosen yet, so the empty id shows that this tap chose nobody.
    tapOn(friendly);
    EXPECT_EQ(hero().getTargetID(), "");

    tapOn(wolf);
    EXPECT_EQ(hero().getTargetID(), "7");
    advanceUntil([] { return hero().isAttackState(); });
}

TEST_F(MapObjects, EveryKindReportsItsDeathAlsoOutOfView) {
    using namespace BattleConsts;
    for (const MonsterType type : {MONSTER_TYPE_NORMAL, MONSTER_TYPE_CITY_THING, MONSTER_TYPE_TOUCH,
                                   MONSTER_TYPE_COLLECT, MONSTER_TYPE_AREAWAR_TOWER}) {
        // Adding the type gives each kind an id of its own.
        const std::string id = std::to_string(70 + type);
        // At 2500 the object is out of view and has no render object, so its death has to be
        // handled without one.
        EXPECT_FALSE(seeAs(type, id, near(2500, 0)).getRo());
        // Hp of 0 must take the monster out of the model at once, with no time run; the lookup is
        // repeated because the earlier result may no longer be valid.
        model().getMonster(id)->setHp(0);
        EXPECT_FALSE(model().getMonster(id)) << type;
    }
}

TEST_F(MapObjects, AMonsterTakesTheBodyAndNameOfItsNewTemplate) {
    const ActorSo& wolf = seeMonster("7", near(150, 0));
    // The change goes through the model, and the scene object held from before must follow it
    // without being made anew.
    model().getMonster("7")->setConfigID(2006);
    EXPECT_EQ(modelOf(wolf, Parts::Body), 2006);
    EXPECT_NE(plateOf(wolf).nameLabel->getString().find("斑斓虎"), std::string::npos);
}

TEST_F(MapObjects, ATowerBurnsUntilItIsNearlyWholeAndWarnsWhoComesNear) {
    const auto tower = Ptr(&seeAs(BattleConsts::MONSTER_TYPE_AREAWAR_TOWER, "7", near(481, 0))).as<TowerSo>();
    // Falling to 80, 60 and 40 percent adds one fire each. Recovery puts none out on the way, so
    // 70 still shows three, and at 81 all of them are gone.
    for (const auto& [percent, fires] : {std::pair{81, 0}, {80, 1}, {60, 2}, {40, 3}, {70, 3}, {81, 0}}) {
        tower->getVo()->setHp(MONSTER_HP * percent / 100);
        EXPECT_EQ(tower->getHurtEffectCount(), fires) << percent;
    }
    const auto warning = tower->getRo()->getParts(Parts::Warning);
    advance(500ms);
    EXPECT_FALSE(warning->isVisible());
    // One unit is enough: the tower was 481 away and is now 480 away, where the warning has to
    // show.
    place(hero(), near(1, 0));
    advance(500ms);
    EXPECT_TRUE(warning->isVisible());
}

TEST_F(MapObjects, ATouchMonsterIsReportedAgainAndAgainWithinItsReach) {
    // The first distance is just out of reach; a single unit nearer, at GRID_LENGTH + 49, the
    // reports begin.
    seeAs(BattleConsts::MONSTER_TYPE_TOUCH, "7", near(BattleConsts::GRID_LENGTH + 50, 0));
    advance(1s);
    EXPECT_TRUE(sent<CS_MAP_TOUCH_MONSTER>().empty());
    place(hero(), near(1, 0));
    advance(1s);
    // Two reports within one second show that touching repeats for as long as he stays, unlike an
    // exit, which asks once a visit.
    EXPECT_EQ(sent<CS_MAP_TOUCH_MONSTER>().size(), 2U);
}

TEST_F(MapObjects, AnExitAsksOnceForEachVisitToItsCircle) {
    const engine::Vec2 exit = model().getAllExits().at(1)->getPosition();
    // Returns how many leave messages have been sent so far in the test, not those of this stop,
    // so an unchanged number means that no new one went out.
    const auto standAt = [&](float x, float y) {
        place(hero(), exit + engine::Vec2(x, y));
        advance(500ms);
        return sent<CS_MAP_LEAVE>().size();
    };
    // The corner (70, 70) is about 99 from the centre and outside, though each of its coordinates
    // is smaller than the 79 that counts as inside next. A square reach would fail here.
    EXPECT_EQ(standAt(70, 70), 0U);
    EXPECT_EQ(standAt(79, 0), 1U);
    EXPECT_EQ(lastSent<CS_MAP_LEAVE>().exit_id, 1);
    screenshot("exit");
    // Moving about inside the circle is still the same visit. He has to leave it, as at 200 below,
    // before a return asks again.
    EXPECT_EQ(standAt(0, 0), 1U);
    EXPECT_EQ(standAt(200, 0), 1U);
    EXPECT_EQ(standAt(0, 0), 2U);
}

TEST_F(MapObjects, AJumpPointCarriesThePlayerToItsTarget) {
    const engine::Vec2 spot = near(200, 0);
    // Both points are fixed while the hero still stands at the start; near would give another
    // target once he has moved.
    const engine::Vec2 target = near(0, 200);
    SceneJumpPoint entry;
    entry.posx = toInt(spot.x);
    entry.posy = toInt(spot.y);
    entry.radius = 1;
    entry.tx = toInt(target.x);
    entry.ty = toInt(target.y);
    // The point is made by the test and not by the world, so the test itself updates it and
    // destroys it at the end.
    const auto point = makeSceneObject<JumpPointSo>(makeShared<JumpPointVo>(entry, 0));
    place(hero(), spot);
    point->update(FRAME);
    EXPECT_TRUE(hero().isJumpState());
    advanceUntil([] { return hero().isIdleState(); });
    EXPECT_EQ(hero().getPosition(), target);
    point->destroy();
}

TEST_F(MapObjects, ADropIsPickedUpByItsOwnerOrByWalkingOverAFreeOne) {
    drop("own", near(300, 0), hero().getId());
    drop("free", near(80, 0));
    // The nearest of the three, but held for player "2": it is not asked for, and the hero is told
    // how long he has to wait.
    drop("locked", near(0, 20), "2");
    advance(1500ms);
    EXPECT_TRUE(sent<CS_MAP_PICKUP>().empty());
    // The hero's own loot, 300 away, is asked for between 1.5 and 3 seconds after it fell, without
    // his moving.
    advance(1500ms);
    ASSERT_EQ(sent<CS_MAP_PICKUP>().size(), 1U);
    EXPECT_EQ(lastSent<CS_MAP_PICKUP>().ids.at(0), "own");
    EXPECT_TRUE(showsText("秒后可拾取"));

    // A single step takes him from 80 to 79 away from the free loot. While he stood still it was
    // left lying.
    place(hero(), near(1, 0));
    advance(400ms);
    EXPECT_EQ(lastSent<CS_MAP_PICKUP>().ids.at(0), "free");
}

TEST_F(MapObjects, ADropFliesToItsPickerAndEndsAlsoWhenThePickerHasGone) {
    PlayerSo& other = see(playerRecord("2", near(-300, 0)));
    const auto mine = drop("a", near(400, 0));
    const auto hers = drop("b", near(400, 0));
    world().flySceneDropToOwner(mine->getAoiID(), hero());
    world().flySceneDropToOwner(hers->getAoiID(), other);
    advance(250ms);
    // Both start at 400, so after a quarter of a second "a" must be more than halfway to the hero.
    EXPECT_LT(mine->getPosition().x, near(200, 0).x);
    // The picker goes while the loot is still in the air; its flight must end all the same, or the
    // loot would stay in the scene.
    model().removePlayer("2");
    advance(250ms);
    EXPECT_FALSE(mine || hers);
}

// Each grave of the boss family counts down, once a second, to the return of its own boss, in hours past a day too; the
// grave of a living boss shows nothing.
TEST_F(MapObjects, EachGraveCountsDownToItsOwnBossOnceASecond) {
    // Graves 541000 and 541001 stand for the bosses 540110 and 540111.
    constexpr std::int64_t AWAY = 25 * 3600 + 61;
    // Taken once, so that the return time and the expected text count from the same second: 25
    // hours and 61 seconds read 25:01:01.
    const std::int64_t now = GameData::get().getServerTime();
    BossFamilyController::getModel().setBossList(
        {{.tid = 540110, .is_live = 0, .refresh_time = now + AWAY}, {.tid = 540111, .is_live = 1}});
    // Reads the first text among the grave's children. A grave without one gives an empty string,
    // which is what a living boss's grave is expected to give.
    const auto lineOf = [](const BaseSo& grave) {
        const auto part = grave.getRo()->getParts<Parts::Grave>();
        for (const auto& child : part->getNode()->getChildren()) {
            if (const auto text = dynamic_cast<const engine::TextNode*>(child.get())) return text->getString();
        }
        return std::string();
    };
    const BaseSo& waiting = seeAs(BattleConsts::MONSTER_TYPE_GRAVE, "6", near(-200, 0), 541000);
    const BaseSo& living = seeAs(BattleConsts::MONSTER_TYPE_GRAVE, "8", near(200, 0), 541001);
    EXPECT_EQ(lineOf(waiting), "25:01:01");
    // Two seconds have gone by, so 25:01:01 becomes 25:00:59; the extra 100ms keeps the check
    // clear of the moment when the line changes.
    advance(2100ms);
    EXPECT_EQ(lineOf(waiting), "25:00:59");
    EXPECT_EQ(lineOf(living), "");
    screenshot("graves");
}

TEST_F(MapObjects, EveryKindIsDrawn) {
    using namespace BattleConsts;
    seeMonster("1", near(-450, 130));
    // The boss, the herb and the slime stand in the open middle of the screen, their plates clear of the HUD.
    seeMonster("2", near(-250, -10), 2088);
    seeAs(MONSTER_TYPE_COLLECT, "3", near(180, 90), 3001);
    seeAs(MONSTER_TYPE_TOUCH, "4", near(300, 40), 2001);
    seeAs(MONSTER_TYPE_CITY_THING, "5", near(-450, -60), 2002);
    seeAs(MONSTER_TYPE_GRAVE, "6", near(-280, -130));
    // The x of one point and the y of the other together give the place near(260, -60).
    model().addCollectBuff({.id = "7",
                            .pos_x = toInt(near(260, 0).x),
                            .pos_y = toInt(near(0, -60).y),
                            .buff_id = 5001,
                            .effect_id = 60205});
    // Each picture on the ground under an item that it suits: the currencies' own, the pouch of any other item, and
    // a sword, a potion, a scroll, a gift and a shield.
    constexpr std::array<int, 9> SUITED = {2030001, COPPER,   10002,    26010002, 5050001,
                                           10001,   28010001, 19010001, 2520001};
    // Three rows of three, far enough apart for their names, below the hero and clear of the skill buttons.
    for (int look = 0; look <= 8; ++look) {
        // The index is picture, place and id in one. Look 5, for example, gives column 2 and row
        // 1, hence near(120, -150), and the item SUITED holds at 5.
        const auto column = static_cast<float>(look % 3), row = static_cast<float>(look / 3);
        drop(std::to_string(look), near(-200 + 160 * column, -70 - 80 * row), "0", lookOf(SUITED.at(look), look));
    }
    advance(1s);
    screenshot("map-objects");
}

// Loot that falls behind a player lies at the height of his plate: its name gives way while it lies across the plate,
// and comes back once he walks on; two names of loot keep to where they fell, over one another or not.
TEST_F(MapObjects, TheNameOfLootGivesWayToAPlayersPlateThatItLiesAcross) {
    const engine::Vec2 spot = hero().getPosition() + engine::Vec2(200, 0);
    see(playerRecord("9", spot));
    advance(0.5s);
    const auto plate = FigureUtil::titleOf(actor("9"));
    // Straight behind him, as far back as its name comes up to his plate.
    Weak<DropSo> behind;
    // Where the name meets the plate depends on the sizes of both, so loot is tried from 20 to 200
    // back in steps of 10. Each trial needs a moment for its name to be placed before the boxes
    // are compared.
    for (float back = 20; back <= 200 && !behind; back += 10) {
        const auto loot = drop("behind", spot + engine::Vec2(0, back));
        advance(0.1s);
        if (PlateRoom::meet(FigureUtil::titleOf(*loot)->getShownBox(), plate->getShownBox())) {
            behind = loot;
        } else {
            // A miss is removed, so the next trial can use the same id and no stray loot is left
            // under the plate.
            world().removeSceneDrop(loot->getAoiID());
        }
    }
    ASSERT_TRUE(behind) << "no loot behind him lies across his plate";
    // Placed by the loot that was found, and not by the player, so that its name falls across the
    // plate as well.
    const auto beside = drop("beside", behind->getPosition() + engine::Vec2(30, 10));
    advance(0.5s);
    screenshot("loot-behind-a-player");
    EXPECT_TRUE(plate->isShown());
    EXPECT_FALSE(FigureUtil::titleOf(*behind)->isShown()) << "the loot's name lies across his";
    EXPECT_FALSE(FigureUtil::titleOf(*beside)->isShown());

    // Moves the player 300 to the right and leaves the loot where it is, so just the plate that
    // hid the names has gone.
    receive(SC_MAP_RESETPLAYERPOS{toInt(spot.x) + 300, toInt(spot.y), "9"});
    advance(0.5s);
    EXPECT_TRUE(FigureUtil::titleOf(*behind)->isShown());
    EXPECT_TRUE(FigureUtil::titleOf(*beside)->isShown()) << "it meets only other loot";
}

class Npcs : public InWorld {
protected:
    static constexpr int ELDER = 1001;
    // Looks the npc up anew at each call and expects it on the current map, as the result is
    // dereferenced unchecked.
    static NpcSo& elder() { return *world().getNpc(ELDER); }
    static int opacityOf(const NpcSo& npc) { return npc.getRo()->getNode()->getOpacity(); }
};

TEST_F(Npcs, ATapWalksThePlayerToIt) {
    elder().getVo()->setStatus(1);
    tapMap(elder().getPosition() + engine::Vec2(0, 20));
    advance(3s);
    // To where one stands to talk to him, beside him.
    const engine::Vec2 talk = SceneController::getNpcPosAndRadius(0, ELDER)->point;
    // Measured to the point where one talks to him and not to the elder himself, whom the player
    // is not meant to stand on.
    EXPECT_LE(hero().getPosition().distance(talk), BattleConsts::GRID_LENGTH);
    world().getNpc(ELDER + 1)->getVo()->setTalk("少侠，来看看货吧");
    advance(200ms);
    screenshot("npcs");
}

TEST_F(Npcs, OneThatCameIntoViewHiddenCanBeShownAgain) {
    elder().getVo()->setIsVisible(false);
    advance(1100ms);
    EXPECT_EQ(opacityOf(elder()), 0);
    // Stands for the elder coming into view while hidden: the new render object must take over the
    // hidden state and not start out visible.
    world().createRenderObjectInScene(elder());
    EXPECT_FALSE(elder().getRo()->getNode()->isVisible());

    // Both name and figure have to return; an opacity left at 0 by the earlier fade would keep him
    // unseen even with his node visible.
    elder().getVo()->setIsVisible(true);
    advance(100ms);
    EXPECT_TRUE(FigureUtil::titleOf(elder())->getNode()->isVisibleInTree());
    EXPECT_EQ(opacityOf(elder()), 255);
}

TEST_F(Npcs, OneThatFadesInEndsUpOpaqueWithoutUpdates) {
    // A copy, so that the fade flag does not reach the config entry which the elder himself uses.
    SceneNpc entry = *elder().getVo()->getConfig();
    entry.is_fadein = 1;
    const auto npc = makeSceneObject<NpcSo>(makeShared<NPCVo>(entry, 0));
    npc->createRenderObject({.parent = world().sceneObjectLayer});
    EXPECT_EQ(opacityOf(*npc), 0);
    // The npc was not handed to the world and the test never updates it, so the fade has to finish
    // on its own.
    advance(500ms);
    EXPECT_EQ(opacityOf(*npc), 255);
    npc->destroy();
}

class InTheTemple : public InWorld {
protected:
    static constexpr int TEMPLE = 104;
    InTheTemple() { startAt(TEMPLE, {1400, 540}); }
    static NpcSo& hermit() { return *world().getNpc(ChangeSexDefine::NpcId); }
};

TEST_F(InTheTemple, TheHermitChangesTheSexOfAPlayerOfLevel70Only) {
    // If the hermit belonged to another map, hermit() would have no npc to dereference, so this is
    // checked before its first use.
    ASSERT_EQ(ChangeSexDefine::NpcMapId, TEMPLE);
    tapMap(hermit().getPosition() + engine::Vec2(0, 20));
    advanceUntil([&] { return showsText("70级"); });
    screenshot("temple");
    EXPECT_FALSE(game().ui().isOpened("ChangeSexView"));

    // The same tap as before, with the level alone changed, so the window's opening depends on
    // that.
    MainPlayData::get().level = ChangeSexDefine::OpenLv;
    tapMap(hermit().getPosition() + engine::Vec2(0, 20));
    advance(1s);
    EXPECT_TRUE(game().ui().isOpened("ChangeSexView"));
}
