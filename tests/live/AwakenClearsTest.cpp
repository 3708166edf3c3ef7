// What the awakening dungeon's stages ask beyond a won fight, as the server judges a fight's report.
#include <gtest/gtest.h>

#include "core/managers/ConfigManager.h"
#include "devserver/topics/petDungeon/AwakenClears.h"
#include "live/support/Playing.h"
#include "live/support/RawPlayer.h"
#include "protocol/PetAwakenDupProtocol.h"
#include "protocol/SysProtocol.h"
#include "schema/pet_dungeon.h"
#include "texts/petAwakenDup.h"
#include "zelgame/petFight/model/constData/PetFightConst.h"
#include "zelgame/scene/model/consts/BattleConsts.h"

namespace {

// The two values that the tests put into a report's result or compare it with; a report made with
// LOST lets a case keep all its pets and still fail.
constexpr int WON = 1;
constexpr int LOST = 0;

// A pet starts at full life, since hp_init and hp_max are the same number. With the default of
// 1000 a blow of 1000 fells it and one of 500 leaves half.
BattleMember pet(int id, std::int64_t hp = 1000) {
    return {.id = id, .type = PetFightConst::ObjectType::Pet, .pet_tid = 101, .hp_init = hp, .hp_max = hp, .pos = id};
}

/// Three pets and a substitute that never comes on; the hurts fall on the first two in the last round.
PetBattleReport fightOf(int result, int rounds, std::vector<BattleHurt> hurts) {
    // The report holds a single action, and its round is the one place where the number of rounds
    // is written. A judge that counts rounds has to read them from there.
    PetBattleReport report{.result = result};
    report.attack_camp.members = {pet(1), pet(2), pet(3)};
    report.attack_camp.substitutes = {pet(4)};
    report.defend_camp.members = {pet(101)};
    report.action_list.push_back({.round = rounds, .actor_id = 101, .hurt_list = std::move(hurts)});
    return report;
}

// The value is the life taken, given as a positive number.
BattleHurt blow(int target, std::int64_t value) {
    return {.type = BattleConsts::BATTLE_HURT_TYPE_NORMAL, .target_id = target, .value = value};
}

class AwakenElites : public AgainstServer {};

TEST_F(AwakenElites, AStageWithAConditionIsPassedOnlyByAWinThatMeetsItAndItsResultTellsHowFarItCame) {
    struct Case {
        const char* what;
        int stage;
        PetBattleReport report;
        dev::AwakenClears::Outcome expected;
    };
    // The meaning of passNumber goes with the stage. Stage 101 counts the pets standing, and the
    // substitute counts too: four less one fallen is 3, enough to pass. Stage 102 counts rounds,
    // of which 10 pass and 12 do not. Stage 103 gives the life left in ten-thousandths of the
    // whole team's: 4000 less 1000 is 3000, so 7500; 4000 less 1500 is 2500, so 6250. The lost
    // fight fails with all four standing, yet its number is still told.
    const Case cases[] = {
        {"a normal stage asks for the win", 1, fightOf(WON, 7, {blow(1, 1000)}), {true, 7}},
        {"three standing of four", 101, fightOf(WON, 4, {blow(1, 1000)}), {true, 3}},
        {"two standing", 101, fightOf(WON, 4, {blow(1, 1000), blow(2, 1000)}), {false, 2}},
        {"a loss", 101, fightOf(LOST, 15, {}), {false, 4}},
        {"won in the tenth round", 102, fightOf(WON, 10, {}), {true, 10}},
        {"won in the twelfth", 102, fightOf(WON, 12, {}), {false, 12}},
        {"none fallen, a quarter of the life lost", 103, fightOf(WON, 5, {blow(1, 500), blow(2, 500)}), {true, 7500}},
        {"one fallen", 103, fightOf(WON, 5, {blow(1, 1000), blow(2, 500)}), {false, 6250}},
    };
    const dev::AwakenClears clears;
    for (const Case& c : cases) {
        // The row is dereferenced unchecked, so a stage added to the cases must exist in the
        // table.
        const auto outcome = clears.judge(*confById(table::pet_awake_normal_config, c.stage), c.report);
        EXPECT_EQ(outcome.passed, c.expected.passed) << c.what;
        EXPECT_EQ(outcome.passNumber, c.expected.passNumber) << c.what;
    }
}

// The first elite stage asks for three pets left standing: two can never pass it.
TEST_F(AwakenElites, TwoPetsNeverPassAStageThatAsksForThreeStanding) {
    RawPlayer player(server, "elite");
    player.gm("level 100");
    for (const char* pet : {"pet 106", "pet 108"}) player.gm(pet);
    // Written straight into the kept state, so that the elite stage is open without playing the
    // three normal stages first.
    player.character().kept<SC_PET_AWAKEN_DUP>().top_stage = 3;
    player.send(CS_CHALLENGE{.dup_id = 101});
    const auto results = player.received<SC_CHALLENGE_RES>();
    ASSERT_EQ(results.size(), 1U);
    const BattleCamp& mine = results.back().report.attack_camp;
    // Members and substitutes are added up because either list may hold a pet; the sum shows that
    // both pets entered the fight.
    EXPECT_EQ(mine.members.size() + mine.substitutes.size(), 2U);
    EXPECT_NE(results.back().report.result, WON);
    // With two pets at most two can stand at the end, one short of the three asked, so the outcome
    // holds however the fight itself goes.
    EXPECT_LE(results.back().pass_number, 2) << "the pets left standing";
    EXPECT_TRUE(player.character().kept<SC_PET_AWAKEN_DUP>().elite_pass.empty());
}

// A passed stage is swept as often as its day allows, and the refusal after that says how often.
TEST_F(AwakenElites, ASweepPastTheDaysLimitIsRefusedWithTheLimit) {
    RawPlayer player(server, "清扫");
    player.gm("level 60");
    // Stage 1 now lies below the highest stage passed, which makes the challenge a sweep; the test
    // sets up no pets for it.
    player.character().kept<SC_PET_AWAKEN_DUP>().top_stage = 3;
    const int limit = confById(table::pet_awake_normal_config, 1)->day_time;
    // The loop runs one time more than the limit allows: with a limit of 3 it sends four requests,
    // of which three are answered with a result and the last with an error.
    for (int sweep = 0; sweep <= limit; ++sweep) player.send(CS_CHALLENGE{.dup_id = 1});
    EXPECT_EQ(player.received<SC_CHALLENGE_RES>().size(), static_cast<std::size_t>(limit));
    const auto errors = player.received<SC_SYS_ERROR>();
    ASSERT_FALSE(errors.empty());
    EXPECT_EQ(errors.back().text_id, 33714);  // "该关卡每日最多通过{0}次"
    EXPECT_EQ(errors.back().args, std::vector<std::string>{std::to_string(limit)});
}

// A stage beyond the next, an elite stage not yet open or passed already, and a fight with neither a challenge nor a
// key left are refused, and nothing is fought or spent.
TEST_F(AwakenElites, AStageNotOpenAnEliteAlreadyPassedOrAFightWithNothingLeftIsRefused) {
    RawPlayer player(server, "locked");
    player.gm("level 60");
    for (const char* pet : {"pet 101", "pet 102"}) player.gm(pet);
    // A reference, not a copy: what the test writes here is what the server judges by, and what
    // the server spends shows up here.
    SC_PET_AWAKEN_DUP& state = player.character().kept<SC_PET_AWAKEN_DUP>();
    state.top_stage = 3;
    state.elite_pass = {101};
    const int left = state.remain_times;
    // Challenges must be left at this point, or the refusals of the locked stages could come from
    // having none.
    ASSERT_GT(left, 0);
    struct Case {
        const char* what;
        int stage;
        int text;
    };
    const auto refused = [&](const Case& c) {
        // Forgetting the earlier messages first ties the empty result list and the last refusal to
        // this one request.
        player.forget();
        player.send(CS_CHALLENGE{.dup_id = c.stage});
        EXPECT_TRUE(player.received<SC_CHALLENGE_RES>().empty()) << c.what;
        EXPECT_EQ(player.lastRefusal(), c.text) << c.what;
    };
    // With top_stage at 3 the next stage is 4, so 5 is one too far. Having no row in the table is
    // refused with the same text as being locked.
    for (const Case& c : {Case{"a stage beyond the next", 5, text::PassTheStagesBefore},
                          Case{"an elite stage not yet open", 102, text::PassTheStagesBefore},
                          Case{"an elite stage passed already", 101, text::PassTheStagesBefore},
                          Case{"a stage of no row", 999, text::PassTheStagesBefore}}) {
        refused(c);
    }
    EXPECT_EQ(state.remain_times, left) << "nothing spent";
    // Stages 4 and 1 are both open to this player, so with the challenges gone the refusal can no
    // longer be about the stage. The text differs from the one above for that reason.
    state.remain_times = 0;
    refused({"the next stage with no challenge and no key left", 4, text::NoChallengesAtAll});
    refused({"a sweep with no challenge and no key left", 1, text::NoChallengesAtAll});
    EXPECT_EQ(state.top_stage, 3);
}

}  // namespace
