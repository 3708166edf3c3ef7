/*
 * Dresses players, a pet's master, robots and statues in known outfits and checks which models and
 * names they show in each kind of scene. The fixture enters a scene, adds one player and flattens
 * its six model ids into an array, so a whole look is compared at once. An ordinary field shows
 * the outfit itself, while the tower and the war replace parts of it. Time is advanced by hand, so
 * looks and notices that end by themselves are checked without waiting. The draw order test at the
 * end works on a plain function and needs no scene.
 */
#include "core/utils/Lang.h"
#include "texts/common.h"
#include "texts/world.h"
#include "zelgame/scene/model/ModelAlone.h"
#include "zelgame/scene/model/consts/DynamicZOrderConsts.h"
#include "zelgame/scene/model/vo/PetVo.h"
#include "zelgame/scene/model/vo/RobotVo.h"
#include "zelgame/scene/model/vo/StatueVo.h"

namespace {

class FigureRules : public ModelAlone {
protected:
    /// Body, hair, mount, left wing, right wing, weapon.
    using Models = std::array<int, 6>;
    // What the outfit of `dressedPlayerIn` looks like where the scene prescribes nothing: ride
    // 10003 shows as 1403, wing 10002 as the pair 1652 and 1602.
    static constexpr Models OWN_MODELS{1101, 1211, 1403, 1652, 1602, 1302};

    // The scene has to be entered before the player is added, because an entry takes down what
    // stood in the scene before it. The mount is a parameter so that a test can pass one that has
    // no config.
    static Shared<PlayerVo> dressedPlayerIn(int sceneId, int ride = 10003) {
        model().enterScene(sceneId, {});
        model().addPlayer({.id = "she",
                           .camp = 1,
                           .name = "She",
                           .sex = 2,
                           .dress = 12000,
                           .weapon = 1302,
                           .ride = ride,
                           .wing = 10002});
        return model().getPlayer("she");
    }

    static Models modelsOf(const PlayerFigure& figure) {
        return {figure.getBodyModelId(),     figure.getHairModelId(),      figure.getRideModelId(),
                figure.getWingModelLeftId(), figure.getWingModelRightId(), figure.getWeaponModelId()};
    }
};

TEST_F(FigureRules, AFigureChangeHidesTheRestAndEndsByItself) {
    const auto player = dressedPlayerIn(FIELD);
    listen<ObjectEvent::RideChange, ObjectEvent::ChangeFigureChange>(*player);
    // Id 5 alters none of the six models, unlike 17 below.
    player->setChangeFigureId(5);
    EXPECT_EQ(modelsOf(*player), OWN_MODELS);

    player->setChangeFigureId(17);
    // The one-element initialiser leaves the other five ids at zero, so hair, mount, wings and
    // weapon must all be gone.
    EXPECT_EQ(modelsOf(*player), Models{2004});
    advance(2.1s);
    EXPECT_EQ(modelsOf(*player), OWN_MODELS);
    // The list covers everything since `listen`: id 5, id 17 and the end of 17 together raise just
    // two pairs of events.
    EXPECT_EQ(heard(), (Heard{"RideChange", "ChangeFigureChange", "RideChange", "ChangeFigureChange"}));
}

TEST_F(FigureRules, TheTowerShowsOthersNamelessAndAlike) {
    const auto player = dressedPlayerIn(TOWER);
    model().addPet({.id = "pet", .pet_tid = 101, .pet_name = "Fox", .player_id = "she", .player_name = "She"});
    // The new mount would be model 1405, yet the tower keeps showing 1401. With the second
    // argument set, the same mount shows as itself.
    player->setRide(10005);
    EXPECT_EQ(modelsOf(*player), (Models{1100, 1210, 1401, 1651, 1601, 1300}));
    player->setRide(10005, true);
    EXPECT_EQ(player->getRideModelId(), 1405);

    EXPECT_EQ(player->getName(), lang(text::MaskedPlayerName));
    EXPECT_EQ(model().getMainPlayer()->getName(), "Me");
    EXPECT_EQ(model().getPet("pet")->getName(), "Fox");
    // A pet keeps its own name, but its master's name is masked as well, or it would give away who
    // the nameless player is.
    EXPECT_EQ(model().getPet("pet")->getMasterName(), "<" + lang(text::MaskedPlayerName) + ">");
}

TEST_F(FigureRules, TheWarPrescribesMountsAndWingsAndATankHasNeither) {
    const auto player = dressedPlayerIn(WAR);
    // Camp 1 rides 1402 and camp 2 rides 1401, whatever mount is owned. Body, hair and weapon stay
    // the player's own.
    EXPECT_EQ(modelsOf(*player), (Models{1101, 1211, 1402, 1651, 1601, 1302}));
    player->setCamp(2);
    EXPECT_EQ(player->getRideModelId(), 1401);
    // The prescribed mount replaces one that is ridden; a player on foot stays on foot.
    player->setRide(0);
    EXPECT_EQ(player->getRideModelId(), 0);
    player->setTankType(1);
    Models tank = modelsOf(*player);
    // The body is blanked before the comparison because its id is not the point here; the other
    // five must be zero.
    tank[0] = 0;
    EXPECT_EQ(tank, Models{});
}

TEST_F(FigureRules, AFigureInAWindowKeepsItsOwnLooksWhereTheMapDressesPlayersAlike) {
    for (const int sceneId : {TOWER, WAR}) {
        SCOPED_TRACE(sceneId);
        model().enterScene(sceneId, {});
        // The figure is built directly and never added to the scene. The flag at the end is what
        // exempts it from the scene's rules.
        const PlayerVo figure(
            {.id = "0", .name = "She", .sex = 2, .dress = 12000, .weapon = 1302, .ride = 10003, .wing = 10002}, true);
        EXPECT_EQ(modelsOf(figure), OWN_MODELS);
        EXPECT_EQ(figure.getName(), "She");
    }
}

TEST_F(FigureRules, AnUnknownMountIsLoggedOnceAndLeftOut) {
    const auto player = dressedPlayerIn(FIELD, 999);
    EXPECT_EQ(player->getRideUpHeight(), 0);
    EXPECT_EQ(player->getRideModelId(), 0);
    // Two getters have looked the mount up by now, and one message is expected.
    EXPECT_EQ(takeErrors(), Heard{"mount config is nil! 999"});
}

TEST_F(FigureRules, RobotsAndStatuesReadTheirOwnKeys) {
    MapMonsterRecord record = monster("r");
    // Key 3 comes twice and the later value counts: 12000 gives body 1101. The weapon 1302 under
    // key 2 does not show, so the robot carries 1300.
    record.look_info = {{0, 2}, {3, 11000}, {3, 12000}, {5, 10003}, {4, 10002}, {2, 1302}};
    const RobotVo robot(record);
    EXPECT_EQ(modelsOf(robot), (Models{1101, 1211, 1403, 1652, 1602, 1300}));
    EXPECT_EQ(robot.getName(), "青苔团");
    EXPECT_EQ(robot.getSwinBodyModelID(), ObjectConsts::FemaleSwimModelID);

    // A statue takes its dress from key 1, so the 11000 under key 3, a robot's dress key, must not
    // reach its body.
    const StatueVo statue({.figureList = {{1, 12000}, {6, 10003}, {7, 10002}, {8, 1302}, {3, 11000}}});
    EXPECT_EQ(modelsOf(statue), OWN_MODELS);
}

TEST_F(FigureRules, OnlyTheMainPlayerIsToldOfRedNameAndFighting) {
    const auto other = dressedPlayerIn(FIELD);
    // Each call moves the clock on by half a second before it looks, which counts towards the
    // times below.
    const auto isTold = [this](int textId) {
        advance(0.5s);
        return showsText(lang(textId));
    };
    other->setEvil(BattleConsts::HERO_RED_NAME_EVIL + 1);
    EXPECT_FALSE(isTold(text::BecameRedNamed));
    model().getMainPlayer()->setEvil(BattleConsts::HERO_RED_NAME_EVIL + 1);
    EXPECT_TRUE(isTold(text::BecameRedNamed));

    model().getMainPlayer()->setPkStateTime(2);
    EXPECT_TRUE(isTold(text::EnteredPkState));
    // The new time replaces the one still running. After 2 s and the half second of `isTold` the
    // clock stands at 2.5 of 3 seconds, so nothing is told; one second later it stands at 3.5 and
    // the notice is there.
    model().getMainPlayer()->setPkStateTime(3);
    advance(2s);
    EXPECT_FALSE(isTold(text::LeftPkState));
    advance(0.5s);
    EXPECT_TRUE(isTold(text::LeftPkState));
    EXPECT_FALSE(model().getMainPlayer()->getIsInPkState());
}

TEST(DrawOrder, WingsCoverTheBodyOnlyFromBehind) {
    using namespace DynamicZOrderConsts;
    EXPECT_GT(getZOrder(Actions::Stand, Directions::Up, Type::WingLeft),
              getZOrder(Actions::Stand, Directions::Up, Type::Body));
    EXPECT_LT(getZOrder(Actions::Atk2, Directions::Down, Type::WingLeft),
              getZOrder(Actions::Atk2, Directions::Down, Type::Body));
    EXPECT_EQ(getZOrder(Actions::Move, Directions::LeftDown, Type::Weapon), 60);
    // Without an action there is no order to look up, and the result is 0.
    EXPECT_EQ(getZOrder(Actions::None, Directions::Up, Type::Body), 0);
}

}  // namespace
