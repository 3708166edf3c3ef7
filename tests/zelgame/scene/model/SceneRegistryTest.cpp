/*
 * Feeds records of monsters, drops, players, pets and buffs to the scene model and checks what is
 * registered, which events tell of it and what the queries find. The fixture enters the field with
 * the main player at (1000, 1000), and the distances in the tests are measured from there. Objects
 * are looked up by id, while spatial queries answer with handles that `idsOf` turns back into ids.
 * A spatial query sees new or moved objects after a frame, hence the `step` before it. Many cases
 * deliver bad, repeated or late records, as these must neither stop the rest nor raise events
 * twice.
 */
#include "zelgame/global/AttributeConsts.h"
#include "zelgame/global/GameData.h"
#include "zelgame/scene/model/ModelAlone.h"
#include "zelgame/scene/model/vo/DropVo.h"
#include "zelgame/scene/model/vo/DynamicNPCVo.h"
#include "zelgame/scene/model/vo/MonsterVo.h"
#include "zelgame/scene/model/vo/PetVo.h"

namespace {

class InScene : public ModelAlone {
protected:
    void SetUp() override {
        ModelAlone::SetUp();
        model().enterScene(FIELD, {1000, 1000});
    }

    // Keeps the order of the handles, so nearest-first results can be compared. Each handle must
    // belong to an object still in the scene, since the result is dereferenced.
    static Heard idsOf(const std::vector<int>& handles) {
        Heard ids;
        for (const int handle : handles) ids.push_back(model().getObjectByAoiID(handle)->getId());
        return ids;
    }
};

TEST_F(InScene, EachKindOfMonsterComesAndGoesWithItsOwnEvents) {
    using namespace SceneEvent;
    using enum BattleConsts::MonsterType;
    listen<AddMonster, AddRobot, AddGrave, AddMonsterOtherType, RemoveMonster, RemoveMonsterOtherType, DieMonster,
           DieMonsterOtherType>(model());
    // The kind does not decide the events: the area war's tower is an ordinary `Monster` by kind
    // but is announced with the "OtherType" events.
    const struct {
        int type;
        ObjectType kind;
        std::string arrival, suffix;
    } cases[] = {
        {MONSTER_TYPE_BOSS, ObjectType::Monster, "AddMonster", ""},
        {MONSTER_TYPE_ROBOT, ObjectType::Monster, "AddRobot", ""},
        {MONSTER_TYPE_GRAVE, ObjectType::GraveMonster, "AddGrave", ""},
        {MONSTER_TYPE_COLLECT, ObjectType::Collect, "AddMonsterOtherType", "OtherType"},
        {MONSTER_TYPE_TOUCH, ObjectType::TouchMonster, "AddMonsterOtherType", "OtherType"},
        {MONSTER_TYPE_AREAWAR_TOWER, ObjectType::Monster, "AddMonsterOtherType", "OtherType"},
    };
    for (const auto& [type, kind, arrival, suffix] : cases) {
        // The second "a" has another type and is ignored, so the kind of the first one stands and
        // two arrivals are heard instead of three.
        model().addMonsterList({monster("a", 0, 0, type), monster("a"), monster("b", 0, 0, type)});
        EXPECT_EQ(model().getMonster("a")->getAoiType(), kind);
        // Removing "a" twice raises one event. With "b" dead as well the scene is empty again, and
        // the next round can reuse the ids.
        model().removeMonsterList({"a", "a"});
        model().dieMonster("b");
        EXPECT_EQ(heard(), (Heard{arrival, arrival, "RemoveMonster" + suffix, "DieMonster" + suffix}));
    }
}

TEST_F(InScene, ABadMonsterDoesNotStopTheRestOfItsList) {
    auto unknown = monster("unknown"), dead = monster("dead");
    auto gathered = monster("gathered", 0, 0, BattleConsts::MONSTER_TYPE_COLLECT);
    unknown.tid = 5;
    dead.hp = 0;
    // The main player has already gathered this one, so it must not appear again.
    gathered.collected_ids = {"other", "me"};
    model().addMonsterList({unknown, dead, gathered, monster("good")});
    // A change to an unknown model is logged and leaves the monster as it was.
    model().changeMonsterModel("good", 6, 0);
    // The main player cannot be removed like any other player and stays in the list below.
    model().removePlayer("me");

    EXPECT_EQ(idsOf(model().getAllAoiList()), (Heard{"good", "me"}));
    EXPECT_EQ(model().getMonster("good")->getConfigID(), SLIME);
    EXPECT_TRUE(model().getCollectDropInRange({-50, -50, 100, 100}).empty());
    EXPECT_EQ(takeErrors(), (Heard{"Can not find monster . id : 5", "Can not find monster . id : 6"}));
}

TEST_F(InScene, AnEarlyModelChangeHoldsOnlyWithinItsScene) {
    // Neither monster exists yet. The change is kept and applied when "a" arrives, but entering
    // another scene forgets the one kept for "b".
    model().changeMonsterModel("a", WOLF, 0);
    model().changeMonsterModel("b", WOLF, 0);
    model().addMonster(monster("a"));
    EXPECT_EQ(model().getMonster("a")->getName(), "灰狼");

    model().enterScene(LAIR, {});
    model().addMonster(monster("b"));
    EXPECT_EQ(model().getMonster("b")->getConfigID(), SLIME);
}

TEST_F(InScene, AListenerMayRemoveWhatIsBeingRemovedOrLeaveTheScene) {
    model().addMonsterList({monster("a"), monster("b")});
    // The listener removes the very monster whose death is being told. The outer call must cope
    // with finding it gone, and "b" must be untouched.
    model().addEventListener<SceneEvent::DieMonster>(&listener, [] { model().removeMonster("a"); });
    model().dieMonster("a");
    EXPECT_EQ(idsOf(model().getAllAoiList()), (Heard{"b", "me"}));

    // Here the whole scene goes down in the middle of a removal, and the removal still has to
    // return normally.
    model().addEventListener<SceneEvent::RemoveMonster>(&listener, [] { model().leaveScene(); });
    model().removeMonster("b");
    EXPECT_TRUE(model().getAllAoiList().empty());
}

TEST_F(InScene, DropsFallOnceAndAreLockedForOthers) {
    const std::int64_t now = GameData::get().getServerTime();
    const MapDropRecord locked{
        .id = "d", .tid = ITEM, .number = 3, .pos_x = 1010, .pos_y = 1000, .player_id = "other", .lock_time = now + 5};
    // The far drop lies 1281 pixels from the main player, just out of reach; one step to x = 1001
    // makes it 1280, and it is found. The locked drop is much nearer but passed over, as it is
    // reserved for someone else.
    model().addDropList({locked, {.id = "far", .tid = ITEM, .pos_x = 2281, .pos_y = 1000}});
    EXPECT_FALSE(model().getNearestDropVo());
    model().getMainPlayer()->setPosition({1001, 1000});
    EXPECT_EQ(model().getNearestDropVo()->getId(), "far");
    // Runs past the 5 seconds of the lock, after which the nearer drop is free for all.
    advance(6s);
    const auto drop = model().getNearestDropVo();
    EXPECT_EQ(drop->getName(), "Pearlx3");
    EXPECT_TRUE(model().getDropNeedAnimation("d"));

    // The owner is read inside the listener, so the picker must be set before the event is raised.
    model().addEventListener<SceneEvent::RemoveDrop>(&listener, [&] { note(drop->getOwnerId()); });
    model().removeDropList({{"d", "picker"}});
    EXPECT_EQ(heard(), Heard{"picker"});
    // The same id has already fallen in this scene and appears without the animation. Entering a
    // scene, even the same one, starts afresh.
    model().addDrop(locked);
    EXPECT_FALSE(model().getDropNeedAnimation("d"));
    model().enterScene(FIELD, {});
    model().addDrop(locked);
    EXPECT_TRUE(model().getDropNeedAnimation("d"));
}

TEST_F(InScene, CollectBuffsGoByExactPlaceAndClientFiguresReplaceTheirNamesakes) {
    listen<SceneEvent::RemoveCollectBuff, SceneEvent::AddDynamicNPC, SceneEvent::RemoveDynamicNPC>(model());
    model().addCollectBuff({.pos_x = 10, .pos_y = 20, .buff_id = 1});
    // One pixel off, or another buff id at the right place, removes nothing and raises nothing.
    model().removeCollectBuff(1, {10, 21});
    model().removeCollectBuff(2, {10, 20});
    EXPECT_TRUE(heard().empty());
    model().removeCollectBuff(1, {10, 20});
    model().addDynamicNPC({.dynamicStrId = "sage"});
    // The name is taken, so the first figure is removed before the second is added.
    model().addDynamicNPC({.dynamicStrId = "sage"});
    model().removeAllDynamicNPC();
    EXPECT_EQ(heard(),
              (Heard{"RemoveCollectBuff", "AddDynamicNPC", "RemoveDynamicNPC", "AddDynamicNPC", "RemoveDynamicNPC"}));
}

TEST_F(InScene, SkillShapesFindTheirKindsNearestFirst) {
    model().addMonsterList({monster("far", 1200, 1000), monster("near", 1050, 1000), monster("behind", 850, 1000),
                            monster("herb", 1020, 1000, BattleConsts::MONSTER_TYPE_COLLECT)});
    model().addPlayer({.id = "other", .pos_x = 1100, .pos_y = 1000});
    // Without this frame the queries would not know the new objects yet.
    step();

    // The far one reaches in with its volume.
    EXPECT_EQ(idsOf(model().getSkillTargetsInCircle({1000, 1000}, 170)), (Heard{"near", "other", "behind", "far"}));
    // The shape runs 120 pixels to the right, so "far" at 200 is out of it and "behind" is on the
    // wrong side. The herb is nearest of all at 20 but is a thing to collect and no target.
    EXPECT_EQ(idsOf(model().getSkillTargetsInSkewRect({1000, 1000}, {1120, 1000}, 80)), (Heard{"near", "other"}));
    EXPECT_EQ(idsOf(model().getMonsterTargetsInSector({1000, 1000}, {1300, 1000}, 120)), (Heard{"near", "far"}));
    EXPECT_EQ(idsOf(model().getTargetsPlayerInCircle({1000, 1000}, 400)), Heard{"other"});
    // A plain range counts the main player too, which the target query above leaves out.
    EXPECT_EQ(model().getPlayerInRange({900, 900, 300, 200}).size(), 2);
}

TEST_F(InScene, TheGridHearsOfAMoveFromEightPixelsOn) {
    model().addMonster(monster("m", 500, 500));
    step();
    const auto moved = model().getMonster("m");
    // Seven pixels along each axis are some 9.9 in a straight line, yet the grid keeps the old
    // place: the threshold of 8 holds for each axis by itself. One more pixel in x is enough to
    // move it.
    moved->setPosition({507, 507});
    step();
    EXPECT_EQ(model().getNearestMonsterId({500, 500}, 1), moved->getAoiObjID());
    moved->setPosition({508, 507});
    step();
    EXPECT_EQ(model().getNearestMonsterId({508, 507}, 1), moved->getAoiObjID());
}

TEST_F(InScene, AttributesReachOnlyTheActorsThatHaveThem) {
    using namespace AttributeConsts;
    model().addPlayer({.id = "other", .name = "s1.Old"});
    model().addPet({.id = "pet", .pet_tid = 101});
    model().addMonster(monster("herb", 0, 0, BattleConsts::MONSTER_TYPE_COLLECT));
    const std::vector<AttrUpdateEntry> list{{.type = UPDATE_PLAYER_NAME, .text = "s2.New.Name"},
                                            {UPDATE_LEVEL, 40},
                                            {UPDATE_DRESS, 1000},
                                            {UPDATE_MAX_HP, 5'000'000'000},
                                            {PEAK_COMPETITION_FRAME, 7},
                                            {UPDATE_SEX, 2},
                                            {.type = UPDATE_COLLECTED_LIST, .ids = {"other"}}};
    // The same list goes to four ids. Each actor takes the entries it has a use for, and the id
    // nobody bears is passed over.
    for (const char* id : {"other", "pet", "herb", "nobody"}) model().updateActorPropertyList(id, list);

    const auto player = model().getPlayer("other");
    // The server prefix ends at the first dot; later dots belong to the name.
    EXPECT_EQ(player->getName(), "New.Name");
    // A dress of 1000 turns into the default dress for a player, while the pet takes 1000 as its
    // body model.
    EXPECT_EQ(player->getDressId(), GameConsts::SEX_MAN_DEFAULT_DRESS);
    EXPECT_EQ(player->getFameTitleId(), 7);
    EXPECT_EQ(player->getSex(), 0);
    EXPECT_EQ(model().getPet("pet")->getBodyModelId(), 1000);
    EXPECT_EQ(model().getPet("pet")->getLevel(), 40);
    EXPECT_NE(model().getMonster("herb")->getLevel(), 40);
    // The value does not fit into 32 bits and must arrive whole.
    EXPECT_EQ(model().getMonster("herb")->getMaxHp(), 5'000'000'000);

    // The first entry makes the herb disappear, and the second then finds its target gone while
    // the same list is still being worked through.
    model().updateActorPropertyList("herb", {{.type = UPDATE_COLLECTED_LIST, .ids = {"me"}}, {UPDATE_HP, 1}});
    EXPECT_FALSE(model().getMonster("herb"));
}

TEST_F(InScene, HurtsAddUpWithoutGoingBelowZeroOrBeingCapped) {
    using enum BattleConsts::HurtType;
    // Starts at 100 of 100. The fire takes 130, which stops at 0 instead of -30, the unknown type
    // 99 does nothing, and the cure adds 150. The result stays above the maximum, and without the
    // stop at 0 it would be 120.
    model().updateActorHpBySeeHurt("me", {{BATTLE_HURT_TYPE_FIRE, 130}, {99, 7}, {BATTLE_HURT_TYPE_CURE, 150}});
    EXPECT_EQ(model().getMainPlayer()->getHp(), 150);
    EXPECT_EQ(MainPlayData::get().hp, 150);
}

TEST_F(InScene, BuffsAreListedOnceAndTheMainPlayersComeOnlyByTheirOwnWay) {
    model().addMonster(monster("m"));
    const auto actor = model().getMonster("m");
    listen<ObjectEvent::AddBuff, ObjectEvent::UpdateBuff, ObjectEvent::RemoveBuff>(*actor);
    // The repeated buff 1 replaces the earlier one: it is removed and added anew at the end of the
    // list. That leaves 601 first and 1 second, so the update to level 4 shows at index 1.
    for (const int buffId : {1, 601, 1}) model().addBuff({.buff_id = buffId, .target_id = "m"});
    model().updateBuff({.buff_id = 1, .target_id = "m", .attrs = {{AttributeConsts::UPDATE_BUFF_VALUE_ADD, 4}}});
    // The actor does not carry this buff, and no event may come of it.
    model().removeBuff(602, "m");
    EXPECT_EQ(heard(), (Heard{"AddBuff", "AddBuff", "RemoveBuff", "AddBuff", "UpdateBuff"}));
    ASSERT_EQ(actor->getBuffList().size(), 2);
    EXPECT_EQ(actor->getBuffList()[0]->getBuffLevel(), 1);
    EXPECT_EQ(actor->getBuffList()[1]->getBuffLevel(), 4);

    // An actor out of view hears nothing; the server's next record of it carries its buffs.
    model().addBuff({.buff_id = 5, .target_id = "gone"});
    model().updateBuff({.buff_id = 5, .target_id = "gone"});
    model().removeBuff(5, "gone");
    model().updateActorPropertyList("gone", {{.type = AttributeConsts::UPDATE_HP, .value = 1}});
    EXPECT_TRUE(heard().empty());

    // A buff for the main player sent this way is ignored; the one given through
    // `addMainPlayerBuff` takes effect.
    model().addBuff({.buff_id = 611, .target_id = "me"});
    EXPECT_FALSE(model().getMainPlayer()->getIsInCrazyBuff());
    model().addMainPlayerBuff({.buff_id = 611});
    EXPECT_TRUE(model().getMainPlayer()->getIsInCrazyBuff());
}

TEST_F(InScene, ThePoisonCircleShrinksAndTellsWhoCrossesIt) {
    using enum MapConsts::PoisonCircelState;
    const auto progressAt = [](MapConsts::PoisonCircelState state, double outer) {
        model().refreshPoisonCircleData({.innerRadius = 1000,
                                         .outterRadius = outer,
                                         .curCircleState = state,
                                         .openInnerAndOutterCircle = true,
                                         .showEnterCircleTips = true});
        return model().getPoisonCircleProgress();
    };
    EXPECT_EQ(progressAt(WaitNextShrink, 3000), 100);
    EXPECT_EQ(progressAt(Shrinking, 3000), 100);
    // The width left is compared with the width at the start: (2000 - 1000) / (3000 - 1000) is 50
    // percent.
    EXPECT_EQ(progressAt(Shrinking, 2000), 50);
    EXPECT_EQ(progressAt(WaitNextShrink, 1000), 100);
    // Nothing is left to shrink, so the answer is 0, though the same radii read 100 while the
    // circle was waiting.
    EXPECT_EQ(progressAt(Shrinking, 1000), 0);

    listen<Event::EnterPoisonArea, Event::LeavePoisonArea>(EventBus::get());
    // The edge at 1000 still counts as inside. The way from 1001 to 1002 stays in the poison and
    // must not be told again, so four moves give two events.
    for (const int x : {1000, 1001, 1002, 999}) {
        model().getMainPlayer()->setPosition({x, 0});
        step();
        EXPECT_EQ(model().getIsInPoisonArea(), x > 1000);
    }
    EXPECT_EQ(heard(), (Heard{"EnterPoisonArea", "LeavePoisonArea"}));
    model().leaveScene();
    EXPECT_FALSE(model().getPoisonCircleVo());
}

}  // namespace
