/*
 * Puts players, pets and monsters on a plain stage and checks what their render objects make of
 * actions, parts, effects, marks and name plates. put turns a record into a value object and a
 * scene object and keeps the latter in objects until TearDown, so the references that the helpers
 * return hold for the whole test. Tests then call the object or its parts directly, let time pass
 * with advance, and count completed actions in calls. Some also save a picture through picture.
 */
#include "common/Screenshots.h"
#include "core/GameScene.h"
#include "platform/engine/loop/Director.h"
#include "platform/engine/scene/ColorLayer.h"
#include "support/InGame.h"
#include "zelgame/global/GameData.h"
#include "zelgame/global/MainPlayData.h"
#include "zelgame/scene/components/RenderObjectsComponent.h"
#include "zelgame/scene/components/render_objects/BubbleRo.h"
#include "zelgame/scene/components/render_objects/GraveRo.h"
#include "zelgame/scene/components/render_objects/HpBarRo.h"
#include "zelgame/scene/components/render_objects/WarningRo.h"
#include "zelgame/scene/model/vo/MonsterVo.h"
#include "zelgame/scene/model/vo/PetVo.h"
#include "zelgame/scene/model/vo/PlayerVo.h"
#include "zelgame/scene/scene_objects/MonsterSo.h"
#include "zelgame/scene/scene_objects/PetSo.h"
#include "zelgame/scene/scene_objects/PlayerSo.h"
#include "zelgame/scene/view/WindowModel.h"

namespace {

using engine::Vec2;
using testing::ElementsAre;

/// Scene objects on a bare stage of their own, in front of all else.
class Figures : public InGame {
protected:
    static constexpr int HORSE = 10001;

    // The base set-up has to run first, because the stage hangs from the running game's scene.
    void SetUp() override {
        InGame::SetUp();
        stage = game().scene().sceneTopMostRootLayer.getNode()->add<engine::Node>();
        stage->add<engine::ColorLayer>(engine::Color::hex(0x6d9a58), engine::Size(1280, 720));
    }
    // Also reaches objects whose render object a test has already destroyed, so destroy has to
    // bear that.
    void TearDown() override {
        for (const auto& object : objects) object->destroy();
    }

    // Overwrites id, hp and max_hp of the record before the value object is made from it, so a
    // caller cannot choose them: each figure stands at 70 of 100. The id follows the number of
    // objects so far and is thus unique within a test, as objects are only added.
    template <class So, class Vo, class Record>
    So& put(Record record) {
        record.id = "figure" + std::to_string(objects.size());
        record.hp = 70;
        record.max_hp = 100;
        const auto object = makeSceneObject<So>(makeShared<Vo>(record));
        objects.push_back(object);
        // All four nodes asked for are the stage, so every piece of the figure ends up beneath it.
        object->createRenderObject({stage, stage, stage, stage});
        return *object;
    }
    // Fills in a name and a dress where the record has none. Both riding flags are derived from
    // ride, so a caller sets only that; ride 0 means on foot, whatever the flags said.
    PlayerSo& player(MapPlayerRecord record = {}) {
        record.name = record.name.value_or("云中客");
        if (record.dress == 0) record.dress = 11000;
        record.ride_status = record.isRide = record.ride != 0;
        return put<PlayerSo, PlayerVo>(record);
    }
    MonsterSo& monster(int id = 2003, Vec2 at = {}) {
        return put<MonsterSo, MonsterVo>(MapMonsterRecord{.pos_x = int(at.x), .pos_y = int(at.y), .tid = id});
    }
    // Dereferences the title part unchecked, so the object must have its render object and that
    // part.
    static TitleRo& plateOf(const BaseSo& object) { return *object.getRo()->getParts<Parts::Title>(); }
    static int orderOf(const BaseSo& object, Parts id) { return object.getRo()->getPartsNode(id)->getLocalZOrder(); }

    // The wait gives pictures time to load. Without a path from screenshotPath nothing is saved
    // and the check passes.
    void picture(const std::string& name) {
        advance(0.2s);
        const auto path = screenshotPath(name);
        EXPECT_TRUE(!path || game().director().saveFrame(*path));
    }
    Callback<> counted() {
        return {owner, [this] { ++calls; }};
    }

    // Held weakly, since the scene's node tree owns the stage.
    Weak<engine::Node> stage;
    std::vector<Shared<BaseSo>> objects;
    Owner owner;
    int calls = 0;
};

TEST_F(Figures, PartsAreLayeredAndMirroredByFacing) {
    constexpr std::array PARTS{Parts::HorseBack, Parts::Body, Parts::Weapon,    Parts::WingRight,
                               Parts::WingLeft,  Parts::Hair, Parts::HorseFront};
    for (int facing = 1; facing <= 8; ++facing) {
        // Spreads the eight facings from x = 95 to x = 1180, within the 1280 pixels of the stage.
        const int x = facing * 155 - 60;
        for (PlayerSo* each :
             {&player({.pos_x = x, .pos_y = 480, .sex = 1, .weapon = 1301, .wing = 10001}),
              &player(
                  {.pos_x = x, .pos_y = 60, .dress = 12000, .weapon = 1304, .ride = HORSE + facing, .wing = 10003})}) {
            each->setDirState(static_cast<Directions>(facing), true);
            // Facings 6 to 8 show the body mirrored by a negative x scale. The title must not be
            // mirrored with it, or its text would read backwards.
            EXPECT_EQ(each->getRo()->getPartsNode(Parts::Body)->getScaleX() < 0, facing > 5);
            EXPECT_GT(each->getRo()->getPartsNode(Parts::Title)->getScaleX(), 0);
        }
    }
    std::vector<int> ridingUp;
    // Each round adds the walker first and the rider second, so index 1 is the rider with facing
    // 1.
    for (const Parts id : PARTS) ridingUp.push_back(orderOf(*objects.at(1), id));
    EXPECT_THAT(ridingUp, ElementsAre(20, 30, 40, 45, 50, 60, 70));
    picture("Figures");
}

TEST_F(Figures, AnActionCompletesOnceForAllPartsEvenAfterATurn) {
    PlayerSo& hero = player({.weapon = 1301, .wing = 10001});
    hero.playBodyPartStateAnimation(Actions::StandAtt4, false, counted());
    advance(0.5s);
    // The turn comes halfway through a swing of one second. At 1.4 seconds in all, an action that
    // merely went on would be complete, but the one begun anew has run only 0.9. The weapon and
    // wings play along, yet the callback runs once.
    hero.setDirState(Directions::Up, true);
    advance(0.9s);
    EXPECT_EQ(calls, 0) << "the fourth attack on foot lasts a second, and begins anew with a turn";
    advance(2s);
    EXPECT_EQ(calls, 1);
}

TEST_F(Figures, AnActionCompletesWithoutAnyPartToPlayIt) {
    MonsterSo& ghost = monster();
    // With the body gone no part is left to report an end, and the completion must still come, or
    // whoever waits for it would hang.
    ghost.getRo()->removeParts(Parts::Body);
    ghost.playBodyPartStateAnimation(Actions::Atk1, false, counted());
    advance(0.1s);
    EXPECT_EQ(calls, 1);

    // The stand replaces the attack before any time passes, and the attack's callback is dropped
    // with it: the count stays at 1.
    ghost.playBodyPartStateAnimation(Actions::Atk1, false, counted());
    ghost.playBodyPartStateAnimation(Actions::Stand, true);
    advance(0.1s);
    EXPECT_EQ(calls, 1);
}

TEST_F(Figures, WingsAndMountsPlayByTheirOwnRules) {
    PlayerSo& hero = player({.ride = HORSE, .wing = 10001});
    RenderObjectsComponent& ro = *hero.getRo();
    // Atk5 hides the wings of a rider, and the next action has to bring them back.
    hero.playBodyPartStateAnimation(Actions::Atk5, false);
    EXPECT_FALSE(ro.getParts(Parts::WingLeft)->isVisible());
    hero.playBodyPartStateAnimation(Actions::Atk1, false);
    EXPECT_TRUE(ro.getParts(Parts::WingLeft)->isVisible());
    EXPECT_EQ(ro.getParts<Parts::WingLeft>()->getAction(), Actions::Atk1);

    hero.playMountPartStateAnimation(true);
    EXPECT_EQ(ro.getParts<Parts::HorseBack>()->getAction(), Actions::Move);
    // For this model a ride move is answered with the name of the stand action.
    EXPECT_EQ(makeRo<HorseBackRo>(1422)->getActionName(Actions::RideMove), Actions::Stand);

    // Height lifts the body but leaves the mount on the ground.
    ro.setHeight(40);
    EXPECT_EQ(ro.getParts(Parts::Body)->getHeight(), 40);
    EXPECT_EQ(ro.getParts(Parts::HorseBack)->getHeight(), 0);
}

TEST_F(Figures, ANewPartTakesThePlaceAndTheVisibilityMeantForIt) {
    RenderObjectsComponent& ro = *player().getRo();
    // Set while no such part exists: the component remembers the wish and applies it to the part
    // created next.
    ro.setPartVisible(Parts::WingLeft, false);
    const auto wing = ro.createParts<Parts::WingLeft>(1651, WingRo::WingDirLeft);
    EXPECT_FALSE(wing->isVisible());
    wing->setPosition(0, 40);
    wing->setOffset(5, -3);

    const auto next = ro.replaceParts<Parts::WingLeft>(1652, WingRo::WingDirLeft);
    // Position (0, 40) plus offset (5, -3) gives (5, 37); the replacement inherits both without
    // being told, and stays hidden.
    EXPECT_EQ(next->getNode()->getPosition(), Vec2(5, 37));
    EXPECT_FALSE(next->isVisible());

    // An id without a model yields no part, and the old wing is gone all the same. One error is
    // logged.
    EXPECT_FALSE(ro.replaceParts<Parts::WingLeft>(5, WingRo::WingDirLeft));
    EXPECT_FALSE(ro.getParts(Parts::WingLeft));
    EXPECT_EQ(takeErrors().size(), 1);
}

TEST_F(Figures, TheFrontmostIsTouchedAndOnlyOneIsMarked) {
    // Both figures cover the touched point (300, 340). The one with the lower y stands in front,
    // so its id 1 wins until it is hidden.
    MonsterSo& near = monster(2003, {300, 300});
    MonsterSo& far = monster(2003, {300, 320});
    near.getRo()->setCheckIDAndMask(1, ObjectType::Monster);
    far.getRo()->setCheckIDAndMask(2, ObjectType::Monster);
    EXPECT_EQ(FigureNode::findTouched(*stage, {300, 340}, ObjectType::All), 1);
    // The mask filters by type; 0 means that nothing was touched.
    EXPECT_EQ(FigureNode::findTouched(*stage, {300, 340}, ObjectType::Npc), 0);
    near.setVisible(false);
    EXPECT_EQ(FigureNode::findTouched(*stage, {300, 340}, ObjectType::All), 2);

    const auto children = [&] { return near.getRo()->getNode()->getChildren().size(); };
    const auto unmarked = children();
    // The mark is on far when far's render object goes. Marking near afterwards must still work
    // and add exactly one child.
    far.setChoosed(true);
    far.destroyRenderObject();
    near.setChoosed(true);
    EXPECT_EQ(children(), unmarked + 1);
    // Unmarking a third monster takes the mark off near, because all figures share a single mark.
    monster().setChoosed(false);
    EXPECT_EQ(children(), unmarked);
}

TEST_F(Figures, ALastingTempEffectEndsWithItsObject) {
    MonsterSo& wolf = monster();
    EXPECT_FALSE(wolf.getRo()->playTempEffect(35001, {.target = Parts::SpecialFront}));
    // The result does not keep the effect alive. It stays set while the looping effect plays and
    // turns empty once the wolf's render object is destroyed.
    const auto aura = wolf.getRo()->playTempEffect(35304, {.repeats = true});
    advance(2s);
    EXPECT_TRUE(aura);
    wolf.destroyRenderObject();
    EXPECT_FALSE(aura);
}

TEST_F(Figures, OthersShowOneBuffAtATime) {
    constexpr int SHIELD = 1;
    constexpr int STUN = 601;
    MonsterSo& wolf = monster();
    BuffRo& buffs = *wolf.getRo()->createParts<Parts::Buff>(wolf);
    // An id without a buff is refused.
    EXPECT_FALSE(buffs.addBuffEffect(99999));
    buffs.addBuffEffect(SHIELD);
    buffs.addBuffEffect(STUN);
    // The shield sits at half the height of the figure. The stun, added while the shield shows,
    // gets neither a picture nor its dizziness.
    EXPECT_EQ(buffs.getEffect(SHIELD)->getPosition().y, wolf.getLocalBoundingBox().top() / 2);
    EXPECT_FALSE(buffs.getEffect(STUN));
    EXPECT_FALSE(wolf.isDizzyState());

    buffs.removeBuffEffect(SHIELD);
    // The refused stun was not queued, so it has to be added again after the shield has gone.
    buffs.addBuffEffect(STUN);
    EXPECT_TRUE(wolf.isDizzyState());
    buffs.removeBuffEffect(STUN);
    // Dizziness may outlast the removal of the buff for a moment, hence the short wait.
    advance(0.1s);
    EXPECT_FALSE(wolf.isDizzyState());
}

TEST_F(Figures, ASwordLightShowsTheSwingOfItsAction) {
    struct Case {
        KnifeLightType type;
        Actions action;
        // 0 stands for no swing at all, as for a gun.
        int effect;
        float height;
    };
    RenderObjectsComponent& ro = *player().getRo();
    for (const Case& each :
         {Case{KnifeLightType::PlayerStand, Actions::StandAtt3, 30013, 0},
          Case{KnifeLightType::Player, Actions::Atk4, 30004, 120},
          Case{KnifeLightType::PetKinfe, Actions::Atk5, 33016, 0}, Case{KnifeLightType::Gun, Actions::Atk3, 0, 0}}) {
        KnifeLightRo& light = *ro.createParts<Parts::SwordLight>(each.type);
        light.playKnifeLightAnimation(each.action, Directions::Left);
        const auto swing = light.getShownSwing();
        EXPECT_EQ(swing ? swing->getRealId() : 0, each.effect);
        // The height depends on the type of the light and its action: Player with Atk4 is raised
        // by 120, the others stay at 0.
        EXPECT_EQ(swing ? swing->getPosition().y : 0, each.height);
        advance(1s);
        // A swing removes itself when it has played, or spent ones would pile up under the light.
        EXPECT_TRUE(light.getNode()->getChildren().empty());
    }
}

TEST_F(Figures, APlayersPlateStacksItsLines) {
    TitleRo& plate = plateOf(player({.pos_x = 200, .pos_y = 300, .shield = 5, .shield_max = 10, .title_id = 4}));
    plate.updateGuildName("青云门", 1);
    plate.updateFameTitle(5);
    plate.updatePlayerFlyupIcon(2);
    plate.updateConvoyIcon(2);
    plate.updateBossOwnTag();
    // A live view of the plate: the checks further down see later updates through this same
    // reference.
    const TitleElements& lines = plate.getElements();
    const engine::Rect name = lines.nameLabel->getBoundingBox();
    EXPECT_EQ(lines.guildLabel->getString(), "青云门 帮主");
    // The left edge of the name and the right edge of the fame label lie equally far from x = 0,
    // so the pair is centred over the figure.
    EXPECT_FLOAT_EQ(-name.x, lines.fameLabel->getBoundingBox().right());
    // Each line is placed from the one beneath it: the guild above the top of the name, the boss
    // tag on the upper edge of the title.
    EXPECT_FLOAT_EQ(lines.guildLabel->getPositionY(), name.top() + BattleConsts::HERO_GUILD_OFFSET_Y);
    EXPECT_FLOAT_EQ(lines.bossOwnTag->getPositionY(),
                    lines.title->getPositionY() + lines.title->getContentSize().height);

    TitleRo& pet = plateOf(put<PetSo, PetVo>(MapPetRecord{.pos_x = 420, .pos_y = 300, .pet_tid = 104, .dress = 4130}));
    pet.updateName("星瑶");
    pet.updateMasterName("<云中客>");
    pet.updatePetZhuanShenTitle(2);
    pet.updatePetAwakenTitle(1);
    // Checked before the next two calls, which change the badges beside the name.
    EXPECT_EQ(pet.getElements().nameLabel->getPositionX(), 25);
    pet.updatePetAwakenTitle(3);
    pet.updatePetGodTitle(2);

    plateOf(monster(2005, {620, 300})).showDialogInTime("此山是我开，此树是我栽，留下买路财！", 5);
    RenderObjectsComponent& boss = *monster(2088, {900, 300}).getRo();
    boss.setChoosed(true);
    boss.createParts<Parts::Warning>(1)->setZOrder(-1);
    RenderObjectsComponent& other = *monster(2001, {1150, 150}).getRo();
    other.createParts<Parts::Bubble>()->updateContent("咕噜咕噜");
    other.getParts(Parts::Bubble)->setOffset(0, 110);
    const auto grave = other.createParts<Parts::Grave>();
    // A grave shows no countdown until it has been given a time.
    EXPECT_FALSE(grave->showsCountdown());
    grave->refreshTime("00:12:30");
    EXPECT_TRUE(grave->showsCountdown());
    other.getParts(Parts::Grave)->setOffset(100, 400);
    picture("NamePlates");

    plate.updateShieldBar(0, 0);
    // 150 of 100 would be a share of 1.5; the bar stops at 1.
    plate.updateHpBar(150, 100);
    EXPECT_EQ(lines.hpBarRo->getPosition().y, BattleConsts::HERO_HP_OFFSET_Y + 4);
    EXPECT_EQ(lines.hpBarRo->getShare(), 1);
    // An unknown title id also removes the title shown before.
    plate.updateTitle(404);
    EXPECT_FALSE(lines.title);
    EXPECT_THAT(takeErrors(), ElementsAre("can not find title id：404"));
}

// The server may send a count beyond the art; the plate then leaves that badge off rather than show a broken picture.
TEST_F(Figures, ABadgeForACountBeyondTheArtIsLeftOff) {
    constexpr int BEYOND = 99;
    TitleRo& plate = plateOf(player({.pos_x = 200, .pos_y = 300}));
    plate.updatePlayerFlyupIcon(BEYOND);
    plate.updateConvoyIcon(BEYOND);
    TitleRo& pet = plateOf(put<PetSo, PetVo>(MapPetRecord{.pos_x = 420, .pos_y = 300, .pet_tid = 104, .dress = 4130}));
    pet.updatePetZhuanShenTitle(BEYOND);
    pet.updatePetAwakenTitle(BEYOND);
    pet.updatePetGodTitle(BEYOND);
    picture("NamePlates-beyond the art");
    EXPECT_FALSE(plate.getElements().playerFlyupIcon);
    EXPECT_FALSE(plate.getElements().convoyIcon);
    EXPECT_FALSE(pet.getElements().zhuanshenTitle);
    EXPECT_FALSE(pet.getElements().petAwakenLabel);
    EXPECT_FALSE(pet.getElements().petGodStepTitle);
    // Two updates on the player's plate and three on the pet's make five.
    EXPECT_EQ(takeErrors().size(), 5U) << "each missing picture is logged";

    // A refused count must not block the badge for good.
    pet.updatePetGodTitle(2);
    EXPECT_TRUE(pet.getElements().petGodStepTitle) << "one the art has";
}

TEST_F(Figures, ANameIsColouredByCampOrElseByConduct) {
    using namespace BattleConsts;
    const auto colorOf = [](const TitleRo& plate) { return plate.getElements().nameLabel->getTextColor(); };
    const std::int64_t now = GameData::get().getServerTime();
    TitleRo& plate = plateOf(player({.camp = 2}));
    plate.updatePlayerPKColor(0, now + 3);
    EXPECT_EQ(colorOf(plate), HERO_NAME_PINK_COLOR);
    // The pink ends when server time passes the given moment, with no further call to the plate.
    advance(3.1s);
    EXPECT_EQ(colorOf(plate), HERO_NAME_COLOR);

    // Evil above the limit gives red even though the pink time still has seconds to run.
    plate.updatePlayerPKColor(HERO_RED_NAME_EVIL + 1, now + 9);
    EXPECT_EQ(colorOf(plate), HERO_NAME_RED_COLOR);

    plate.updatePlayerPKColor(0, now + 5);
    // Camp 2 of the figure had no effect on the colour until the main player got a camp of his
    // own.
    MainPlayData::get().camp = 1;
    plate.updateNameColor();
    // 3.1 + 3 seconds have passed since now was read, so the pink time set to now + 5 is over.
    advance(3s);
    EXPECT_EQ(colorOf(plate), CAMP_COLOR2) << "the end of the pink time must not undo the camp's colour";
}

TEST_F(Figures, ATaskToHandInOutranksANewOneAndASecondSpeechRestartsTheBubble) {
    TitleRo& plate = plateOf(monster());
    const TitleElements& lines = plate.getElements();
    // The marks are told apart by size alone, so their two pictures must differ in size.
    const auto mark = [&] { return lines.npcQuestionMarkImg->getContentSize(); };
    plate.updateNpcQuestionMarkImg(1);
    const engine::Size question = mark();
    // 3 does not replace the mark set by 1. After 2 has cleared it, the same 3 shows a mark of
    // another size.
    plate.updateNpcQuestionMarkImg(3);
    EXPECT_EQ(mark(), question);
    plate.updateNpcQuestionMarkImg(2);
    EXPECT_FALSE(lines.npcQuestionMarkImg);
    plate.updateNpcQuestionMarkImg(3);
    EXPECT_NE(mark(), question);

    plate.showDialogInTime("嗷", 1);
    plate.showDialogInTime("嗷呜——", 3);
    // The first speech would have ended after one second. Its timer must not close the second,
    // which lasts three.
    advance(2s);
    EXPECT_EQ(lines.dialogLabel->getString(), "嗷呜——");
    advance(1.1s);
    EXPECT_FALSE(lines.dialogLabel || lines.dialogBgImg);
}

TEST_F(Figures, AWindowShowsABodyOrAWholeRider) {
    const auto rider =
        WindowModel::ofPlayer({.dress = 11000, .ride = HORSE, .weapon = 1302, .wing = 10002, .title_id = 2});
    const auto pet = WindowModel::ofBody(4100);
    rider->setPosition(400, 200);
    pet->setPosition(800, 260);
    for (const auto& model : {rider, pet}) {
        stage->addChild(model);
        model->setScale(1.5F);
        model->playInUI(static_cast<int>(Actions::Atk1), Directions::LeftDown, false, counted());
    }
    picture("WindowModels");
    advance(2s);
    // One completion for each model, although the rider consists of several parts.
    EXPECT_EQ(calls, 2);
    rider->destroy();
    EXPECT_TRUE(rider->getChildren().empty());
}

}  // namespace
