/*
 * Places players, pets and monsters around the hero and checks who may be attacked, whom a skill
 * strikes, and whom target switching and auto battle choose. Records go into the scene through see
 * or seeMonster, and the answers come from AttackRules, TargetController and SceneController.
 * These read shared state such as MainPlayData, the field's map type and the hero's facing and
 * target, so a test has to set what it needs there before it asks.
 */
#include <set>

#include "support/InMeadow.h"
#include "zelgame/global/MainPlayData.h"
#include "zelgame/scene/SceneController.h"
#include "zelgame/scene/model/consts/BattleConsts.h"
#include "zelgame/scene/subcontroller/AttackRules.h"
#include "zelgame/scene/subcontroller/TargetController.h"

namespace {

using namespace BattleConsts;
using namespace GameConsts;
using AttackRules::Verdict;
using Ids = std::vector<std::string>;

class Targets : public InMeadow {
protected:
    // Offsets count from MEADOW and not from the hero; a positive dx lies ahead of him once he
    // faces right.
    static engine::Vec2 at(int dx, int dy = 0) { return MEADOW + engine::Vec2(dx, dy); }
};

TEST_F(Targets, AnotherPlayerAndItsPetAreJudgedByMapAndMode) {
    constexpr engine::Vec2 SAFE_GROUND{480, 1800};
    // The defaults describe a player who may be attacked, so a row names just what differs, and
    // the empty row is the allowed case itself.
    struct Case {
        int mapType = MAP_TYPE_NORMAL;
        int mode = PK_MODE_ALL;
        int level = 30;
        std::string guild = "0";
        int server = 2;
        int camp = 2;
        engine::Vec2 point = MEADOW;
        Verdict verdict = Verdict::Allowed;
    };
    // Neighbouring rows fix the borders: level 29 is refused where the default 30 passes. In
    // custom mode a shared guild is reported before a shared server, as the row with both expects
    // GuildMember.
    const std::vector<Case> cases{
        {},
        {.level = 29, .verdict = Verdict::LevelTooLow},
        {.point = SAFE_GROUND, .verdict = Verdict::SafeArea},
        {.mode = PK_MODE_PEACE, .verdict = Verdict::PeaceMode},
        {.mode = PK_MODE_FORECE},
        {.mode = PK_MODE_FORECE, .guild = "9", .verdict = Verdict::Ally},
        {.mode = PK_MODE_CUSTOM},
        {.mode = PK_MODE_CUSTOM, .guild = "9", .server = 1, .verdict = Verdict::GuildMember},
        {.mode = PK_MODE_CUSTOM, .server = 1, .verdict = Verdict::SameServer},
        {.mapType = MAP_TYPE_BUEL_HUASHAN, .mode = PK_MODE_PEACE},
        {.mapType = MAP_TYPE_AREA_WAR, .mode = PK_MODE_PEACE},
        {.mapType = MAP_TYPE_AREA_WAR, .camp = 1, .verdict = Verdict::Refused},
        {.mapType = MAP_TYPE_SAFE, .verdict = Verdict::SafeArea},
        {.mapType = MAP_TYPE_DUPLICATE, .verdict = Verdict::Refused},
    };
    MainPlayData& self = MainPlayData::get();
    // Camp and server 1 differ from the rows' default 2, so the other player shares one of them
    // only in a row that says so.
    self.camp = self.masterServerId = 1;
    self.setCustomModeData(true, true, true, true);
    int number = 0;
    for (const Case& test : cases) {
        const std::string id = std::to_string(++number);
        SCOPED_TRACE(id);
        turnFieldInto(test.mapType);
        self.pkMode = test.mode;
        // Both sides get the row's guild. "0" on both does not make them allies, as the plain
        // PK_MODE_FORECE row shows, while "9" does.
        self.guildId = test.guild;
        MapPlayerRecord other = playerRecord(id, test.point);
        other.level = test.level;
        other.guild_id = test.guild;
        other.master_serverid = test.server;
        other.camp = test.camp;
        EXPECT_EQ(AttackRules::judgeAttack(see(other)), test.verdict);
        // The pet stands on the meadow even when its owner is on SAFE_GROUND, yet must get
        // SafeArea too: the owner's place decides, not its own.
        EXPECT_EQ(AttackRules::judgeAttack(see(petRecord("p" + id, id, MEADOW))), test.verdict);
    }
    // The rows use the ids 1 to 14, so no owner "404" was seen for this pet to be judged by.
    EXPECT_FALSE(TargetController::checkIsTargetCanAttack(&see(petRecord("stray", "404", MEADOW))));
    EXPECT_FALSE(TargetController::checkIsTargetCanAttack(&hero()));
}

TEST_F(Targets, ARefusalIsToldOnlyWhenAskedFor) {
    const PlayerSo& other = see(playerRecord("2", at(50)));
    // The silent check goes first; after the other one the message would already have been told.
    TargetController::checkIsTargetCanAttack(&other);
    EXPECT_FALSE(isTold("和平模式"));
    TargetController::checkIsTargetCanAttack(&other, true);
    EXPECT_TRUE(isTold("和平模式"));
}

TEST_F(Targets, ASkillHitsItsTargetAndThenWhatItsAreaHolds) {
    hero().setDirState(Directions::Right, true);
    seeMonster("near", at(100));
    seeMonster("far", at(300));
    seeMonster("behind", at(-200));
    // At 60 he is nearer than any monster, so he would show up in the lists below if peace mode
    // did not keep him out.
    see(playerRecord("peaceful", at(60)));
    EXPECT_EQ(TargetController::getTargetList(1).targets, (Ids{"near"}));
    EXPECT_EQ(TargetController::getTargetList(5).targets, (Ids{"near", "far"}));
    EXPECT_EQ(TargetController::getTargetList(6).targets, (Ids{"near", "far"}));
    EXPECT_TRUE(TargetController::getTargetList(40).targets.empty());

    // A chosen target turns the strike towards itself: skill 5 now takes the one behind and leaves
    // the two ahead, while skill 7 reaches both sides and lists the chosen one first.
    hero().setTargetID("behind");
    EXPECT_EQ(TargetController::getTargetList(5).targets, (Ids{"behind"}));
    EXPECT_EQ(TargetController::getTargetList(7).targets, (Ids{"behind", "near", "far"}));
    // With "behind" this makes five on that side, of which skill 1 takes four.
    for (const auto* id : {"a", "b", "c", "d"}) seeMonster(id, at(-80));
    EXPECT_EQ(TargetController::getTargetList(1).targets.size(), 4U);
}

TEST_F(Targets, SwitchingGoesRoundThoseNearby) {
    SceneController::get().playerChangeTarget(true);
    EXPECT_TRUE(isTold("没有可选择的目标"));
    seeMonster("a", at(100));
    seeMonster("b", at(-200));
    seeMonster("tooFar", at(700));
    see(playerRecord("peaceful", at(60)));
    Ids chosen;
    // Two monsters qualify, so the third turn must come back to the first. Which of them comes
    // first is left open, hence the comparison as sets.
    for (int turn = 0; turn < 3; ++turn) {
        SceneController::get().playerChangeTarget();
        chosen.push_back(hero().getTargetID());
    }
    EXPECT_EQ((std::set{chosen[0], chosen[1]}), (std::set<std::string>{"a", "b"}));
    EXPECT_EQ(chosen[2], chosen[0]);
}

TEST_F(Targets, AutoBattlePrefersTheAppointedThenTheNearestOfItsTemplate) {
    hero().setDirState(Directions::Right, true);
    seeMonster("near", at(100));
    seeMonster("far", at(200));
    seeMonster("boar", at(240), 2004);
    // The result is dereferenced unchecked, so this serves for searches that find somebody; the
    // last one below, which finds nobody, asks directly.
    const auto chosen = [](const HookSearch& search) { return TargetController::getOnHookTarget(search)->getId(); };
    EXPECT_EQ(chosen({}), "near");
    EXPECT_EQ(chosen({.excludedId = "near"}), "far");
    EXPECT_EQ(chosen({.templateId = 2004}), "boar");
    EXPECT_EQ(chosen({.appointedIds = {"boar"}}), "boar");
    EXPECT_FALSE(TargetController::getOnHookTarget({.kind = ObjectType::Player}));
}

// As in the goddess's defence, where she stands off to the side and the wave that besieges her right ahead.
TEST_F(Targets, AutoBattleFightsTheMonsterAheadWhenNoneToTheSidesCanBeFought) {
    hero().setDirState(Directions::Right, true);
    MapMonsterRecord goddess = monsterRecord("goddess", at(0, 800));
    goddess.type = MONSTER_TYPE_GODDESS;
    see(goddess);
    seeMonster("ahead", at(300));
    const auto chosen = TargetController::getOnHookTarget({});
    ASSERT_TRUE(chosen);
    EXPECT_EQ(chosen->getId(), "ahead");

    // It stands about 608 away against 300 for the one ahead, so distance alone would not choose
    // it.
    seeMonster("aside", at(-100, 600));
    EXPECT_EQ(TargetController::getOnHookTarget({})->getId(), "aside") << "those to the sides still come first";
}

TEST_F(Targets, InTheAreaWarEnemyPlayersComeBeforeMonstersAndTheOwnCampIsSpared) {
    turnFieldInto(MAP_TYPE_AREA_WAR);
    MainPlayData::get().camp = 1;
    MapMonsterRecord ours = monsterRecord("ours", at(40));
    ours.camp = 1;
    see(ours);
    seeMonster("theirs", at(200));
    // The result is empty although "theirs" stands at 200, within the 300 asked for; auto battle,
    // on the next line, does take it.
    EXPECT_EQ(TargetController::getNearestTargetId(300), "");
    EXPECT_EQ(TargetController::getOnHookTarget({})->getId(), "theirs");

    // At 240 the enemy is farther off than the monster at 200, so his being chosen shows that
    // players go first.
    MapPlayerRecord enemy = playerRecord("enemy", at(240));
    enemy.camp = 2;
    see(enemy);
    EXPECT_EQ(TargetController::getOnHookTarget({})->getId(), "enemy");
}

}  // namespace
