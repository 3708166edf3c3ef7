/*
 * Checks what the player does when auto battle plays for him: which skills he sends, whom he picks
 * as a target, where he goes and what switches the battle on or off. A test places monsters with
 * see or seeMonster, answers skill requests through onRequest as the server would, starts the hook
 * and runs time until the expected CS_BATTLE_SKILL has gone out. The hook is reached through a
 * static get() and stays on until something stops it, so tests that run several cases stop it
 * between them.
 */
#include <algorithm>
#include <functional>

#include "support/Heard.h"
#include "support/InMeadow.h"
#include "zelgame/areaWar/AreaWarController.h"
#include "zelgame/areaWar/model/AreaWarModel.h"
#include "zelgame/areaWar/model/constData/AreaWarConst.h"
#include "zelgame/global/MainPlayData.h"
#include "zelgame/global/PlayerEvents.h"
#include "zelgame/scene/SceneControlEvents.h"
#include "zelgame/scene/SceneController.h"
#include "zelgame/scene/model/consts/BattleConsts.h"
#include "zelgame/scene/model/consts/SkillConsts.h"
#include "zelgame/scene/subcontroller/OnHookController.h"
#include "zelgame/scene/utils/MainPlayerStateUtil.h"
#include "zelgame/setting/model/SettingModel.h"
#include "zelgame/setting/model/constData/SettingDefine.h"
#include "zelgame/tip/view/TipView.h"

namespace {

class AutoBattle : public InMeadow {
protected:
    static OnHookController& hook() { return OnHookController::get(); }

    /// One letter for each skill sent: its id for a special one, "n" for a normal attack.
    std::string skillsSent() const {
        std::string letters;
        for (const auto& skill : sent<CS_BATTLE_SKILL>()) {
            letters += skill.skill_id >= 5 && skill.skill_id <= 7 ? std::to_string(skill.skill_id) : "n";
        }
        return letters;
    }
};

TEST_F(AutoBattle, AllowedSkillsTakeTurnsWithNormalAttacks) {
    learn({1, 2, 3, 4, 5, 6, 7});
    // Skill 6 is learned too, but with this setting off it is missing from the expected order
    // below.
    ModelManager::getModel<SettingModel>().setValue(SettingDefine::Skill3, false);
    seeMonster("wolf", MEADOW + engine::Vec2(80, 0));
    // The argument is a delay in seconds, which is why nothing has been sent after 250 ms. A
    // second start while the battle is on changes nothing and returns false.
    EXPECT_TRUE(hook().startOnHook(0.3));
    EXPECT_FALSE(hook().startOnHook(0.3));
    advance(250ms);
    EXPECT_EQ(skillsSent(), "");
    // Each skill adds exactly one character, so the length of the string is the number of skills
    // sent.
    advanceUntil([&] { return skillsSent().size() >= 7; });
    EXPECT_EQ(skillsSent(), "7nn5nnn");
    EXPECT_EQ(lastSent<CS_BATTLE_SKILL>().target_ids, std::vector<std::string>{"wolf"});
}

TEST_F(AutoBattle, ItGoesOnToTheNextMonsterAndThenToTheNearestHangPoint) {
    onRequest<CS_BATTLE_SKILL>([this](const CS_BATTLE_SKILL& skill) {
        // The server's answer decides the fight: the target does not survive this hit, which
        // forces the hook to look for the next one.
        if (!skill.target_ids.empty()) seeSkill(player.id, skill.skill_id, {hitRecord(skill.target_ids[0], 0)});
    });
    // Point 2 is taken away and point 7 added while the map is open, so the hook has to choose
    // from the current points and not from those the map started with.
    receive(SC_MAP_RM_MONSTERPOINT{.hang_id = 2});
    receive(SC_MAP_ADD_MONSTERPOINT{{{.hang_id = 7, .pos_x = 1800, .pos_y = 1300}}});
    seeMonster("first", MEADOW + engine::Vec2(80, 0));
    seeMonster("second", MEADOW + engine::Vec2(-200, 0));
    hook().startOnHook();
    advanceUntil([] { return hero().getPosition() == engine::Vec2(1800, 1300); });
    EXPECT_TRUE(SceneController::getAllMonstersVo().empty());
}

TEST_F(AutoBattle, ItGathersWhenAskedTo) {
    see(monsterRecord("herb", MEADOW + engine::Vec2(200, 0), 3001));
    // The list limits the hook to gathering. It goes out as the same message as a blow, told apart
    // by skill id 900.
    hook().startOnHook(0, {{ObjectType::Collect}});
    advanceUntil([&] { return !sent<CS_BATTLE_SKILL>().empty(); });
    EXPECT_EQ(lastSent<CS_BATTLE_SKILL>().skill_id, 900);
    EXPECT_EQ(lastSent<CS_BATTLE_SKILL>().target_ids, std::vector<std::string>{"herb"});
}

TEST_F(AutoBattle, ItPassesOverWhatNoWayLeadsToUntilItMoves) {
    // The negative y puts this place outside the map, so no path can reach it.
    constexpr engine::Vec2 OFF_THE_MAP{1900, -100};
    struct Case {
        ObjectType kind;
        int tid;
    };
    for (const Case test : {Case{ObjectType::Monster, WOLF}, Case{ObjectType::Collect, 3001}}) {
        clearSent();
        see(monsterRecord("beyond", OFF_THE_MAP, test.tid));
        see(monsterRecord("within", MEADOW + engine::Vec2(1700, 0), test.tid));
        hook().startOnHook(0, {{test.kind}});
        // The unreachable one must neither block the search nor be struck from afar: the first
        // message already has to name the other.
        advanceUntil([&] { return !sent<CS_BATTLE_SKILL>().empty(); });
        EXPECT_EQ(lastSent<CS_BATTLE_SKILL>().target_ids, std::vector<std::string>{"within"});

        receive(SC_MAP_REMOVEMONSTER{.id = "within"});
        const engine::Vec2 near = hero().getPosition() + engine::Vec2(150, 0);
        // Despite its name the message moves whichever actor it names, here the monster. Standing
        // 150 pixels from the player it can be reached, so the earlier failure to find a way must
        // not be remembered against it.
        receive(SC_MAP_RESETPLAYERPOS{static_cast<int>(near.x), static_cast<int>(near.y), "beyond"});
        advanceUntil([&] { return lastSent<CS_BATTLE_SKILL>().target_ids == std::vector<std::string>{"beyond"}; });
        // The battle is stopped before the monster goes, so that the next kind starts with a fresh
        // hook and an empty field.
        hook().stopOnHook();
        receive(SC_MAP_REMOVEMONSTER{.id = "beyond"});
    }
}

TEST_F(AutoBattle, ItNeverStrikesInASafeArea) {
    changeMap(VILLAGE, {1400, 900});
    seeMonster("wolf", {1450, 900});
    hook().startOnHook(0);
    // The wolf stands 50 pixels away, nearer than the 80 at which other tests see blows, so only
    // the safe area can hold the player back.
    advance(2s);
    EXPECT_EQ(skillsSent(), "");
}

TEST_F(AutoBattle, OnlyASecondTapOnTheMapStopsIt) {
    hook().startOnHook();
    tapMap(MEADOW + engine::Vec2(100, 0));
    EXPECT_TRUE(isTold("再次点击"));
    // After three seconds the first tap has lapsed, so the next one counts as a first tap again
    // and the battle goes on. Only the tap that follows it directly stops it.
    advance(3s);
    tapMap(hero().getPosition() + engine::Vec2(100, 0));
    EXPECT_TRUE(hook().getIsAutoBattle());
    tapMap(hero().getPosition() + engine::Vec2(100, 0));
    EXPECT_FALSE(hook().getIsAutoBattle());
}

TEST_F(AutoBattle, SwitchedOffFromTheHudItLetsGoOfTheFightItWasFighting) {
    // The tough monster outlives many blows.
    onRequest<CS_BATTLE_SKILL>([this](const CS_BATTLE_SKILL& skill) {
        if (!skill.target_ids.empty()) seeSkill(player.id, skill.skill_id, {hitRecord(skill.target_ids[0], 900, 1)});
    });
    struct Case {
        const char* when;
        engine::Vec2 monsterOffset;
        /// Until the switch is tapped.
        std::function<bool()> isUnderWay;
        // Skills sent in the whole case, counted five seconds after the switch: none if the player
        // was still walking, and just the one already under way if he was striking.
        std::size_t strikes;
    };
    const std::vector<Case> cases{
        {"on its way to the monster", {500, 0}, [] { return hero().isMoveState(); }, 0},
        {"in its first blow", {80, 0}, [this] { return !sent<CS_BATTLE_SKILL>().empty(); }, 1}};
    for (const Case& test : cases) {
        clearSent();
        // Taken anew for each case, because the first one leaves the player somewhere on his way.
        const engine::Vec2 start = hero().getPosition();
        seeMonster(test.when, start + test.monsterOffset);
        hook().startOnHook(0);
        advanceUntil(test.isUnderWay);
        click("handup");
        // Long enough for another blow or step to show if the fight went on by itself.
        advance(5s);
        EXPECT_FALSE(hook().getIsAutoBattle()) << test.when;
        EXPECT_EQ(sent<CS_BATTLE_SKILL>().size(), test.strikes) << test.when;
        EXPECT_TRUE(hero().isIdleState()) << test.when;
        EXPECT_EQ(hero().getTargetID(), "") << test.when;
    }
}

TEST_F(AutoBattle, AStartThatIsStoppedAtOnceIsNotAnnounced) {
    const Heard<Event::MainPlayerActionChanged> actions;
    hook().startOnHook();
    hook().stopOnHook();
    advance(100ms);
    // Start and stop fall into the same frame, so whatever is announced afterwards must end with
    // an action that is not running.
    EXPECT_FALSE(actions.back().isIng);
}

TEST_F(AutoBattle, ARevivalStartsItExceptWhereTheMapForbids) {
    using namespace BattleConsts;
    struct Case {
        int mapType;
        int reliveType;
        bool isOn;
    };
    // On a normal map revival kind 0 is enough, on the family boss map it takes kind 1, and in the
    // area war even kind 1 starts nothing.
    for (const Case test : {Case{MAP_TYPE_NORMAL, 0, true},
                            {MAP_TYPE_BOSS_FAMILY, 0, false},
                            {MAP_TYPE_BOSS_FAMILY, 1, true},
                            {MAP_TYPE_AREA_WAR, 1, false}}) {
        // The case before may have left the battle on, and one that expects it to stay off would
        // then fail for the wrong reason.
        hook().stopOnHook();
        turnFieldInto(test.mapType);
        fireGlobalEvent(Event::MainPlayerRelive{test.reliveType});
        EXPECT_EQ(hook().getIsAutoBattle(), test.isOn) << test.mapType;
    }
}

TEST_F(AutoBattle, ItCallsThePetsOnceTheSettingAndTheAngerAllow) {
    learn({1, 50});
    ModelManager::getModel<SettingModel>().setValue(SettingDefine::Skill5, true);
    seeMonster("wolf", MEADOW + engine::Vec2(80, 0));
    hook().startOnHook();
    EXPECT_FALSE(MainPlayerStateUtil::getXpSkillCanPlay(true));
    EXPECT_TRUE(isTold("怒气不足"));

    MainPlayData::get().anger = 100;
    // The message about the missing anger is closed first, so that a tip found open below must
    // come from the two checks that follow.
    game().ui().close<TipView>();
    EXPECT_TRUE(MainPlayerStateUtil::getXpSkillCanPlay(true));
    EXPECT_TRUE(MainPlayerStateUtil::getSkill4CanPlay(true));
    EXPECT_FALSE(isOpen<TipView>()) << "an allowed skill floats an empty message";
    advance(15s);
    // The test has only asked whether the skill can be played, so this request was sent by auto
    // battle.
    EXPECT_FALSE(sent<CS_XP_BATTLE>().empty());
    EXPECT_TRUE(hook().getIsAutoBattle());
}

TEST_F(AutoBattle, AWarCartDrivesToItsTargetAndFiresItsCannon) {
    learn({1, 2, 3, 4, 5, 6, 7});
    turnFieldInto(BattleConsts::MAP_TYPE_AREA_WAR);
    MainPlayData::get().camp = AreaWarConst::One;
    AreaWarController::getModel().setTankType(AreaWarConst::Atk);
    // Read after the tank type is set, since the configuration row depends on it.
    const int cannon = AreaWarController::getModel().getTankCfg()->attack_skill;
    seeMonster("tower", MEADOW + engine::Vec2(700, 0));
    hook().startOnHook(0);
    // The cart may rush the last stretch; then it fires.
    advanceUntil([&] {
        // The rush is sent as a skill too, so waiting for just any skill could end before the
        // cannon has fired.
        return std::ranges::any_of(sent<CS_BATTLE_SKILL>(), [&](const auto& one) { return one.skill_id == cannon; });
    });
    // None of the seven skills learned above may be used while the player drives a cart.
    for (const auto& skill : sent<CS_BATTLE_SKILL>()) {
        EXPECT_TRUE(skill.skill_id == cannon || skill.skill_id == SkillConsts::RushSkillId) << skill.skill_id;
    }
    EXPECT_EQ(lastSent<CS_BATTLE_SKILL>().target_ids, std::vector<std::string>{"tower"});
}

}  // namespace

TEST_F(AutoBattle, ATargetThatNoWayLedToIsStruckOnceThePlayerStandsWithinReachOfIt) {
    // A boss on a rock off the meadow's ground: no way leads onto it, but a blow reaches it from the ground beside.
    constexpr engine::Vec2 ON_THE_ROCK{2460, 850};
    constexpr engine::Vec2 BESIDE_THE_ROCK{2380, 850};
    see(monsterRecord("boss", ON_THE_ROCK));
    hook().startOnHook();
    advance(1s);
    ASSERT_TRUE(sent<CS_BATTLE_SKILL>().empty()) << "no way leads to it from the meadow";

    // Now the player moves and not the boss. He stands 80 pixels from it, so the target passed
    // over a second ago has to be looked at again although it never stirred.
    receive(SC_MAP_RESETPLAYERPOS{static_cast<int>(BESIDE_THE_ROCK.x), static_cast<int>(BESIDE_THE_ROCK.y), player.id});
    advanceUntil([&] { return !sent<CS_BATTLE_SKILL>().empty(); });
    EXPECT_EQ(lastSent<CS_BATTLE_SKILL>().target_ids, std::vector<std::string>{"boss"});
}
