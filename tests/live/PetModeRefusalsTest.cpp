// What no window of the pet modes sends, from players who speak the wire by hand while the client plays beside them:
// a request below the mode's level, a challenge of a ranked place that is not offered, fights and sweeps while the
// activity is settled or over, a cool-down bought off once nothing waits behind it, a formation larger than its open
// positions. Each is refused and leaves money and standing as they were. An attack's chain of battles and the awards
// of one who left before the end follow the same server.
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "core/managers/ConfigManager.h"
#include "devserver/topics/pet/PetStore.h"
#include "devserver/topics/petDungeon/PetBosses.h"
#include "devserver/topics/schedule/Cycles.h"
#include "devserver/topics/schedule/Hall.h"
#include "devserver/topics/session/Players.h"
#include "live/support/Playing.h"
#include "live/support/RawPlayer.h"
#include "params/petDungeon.h"
#include "protocol/ExploreProtocol.h"
#include "protocol/MailProtocol.h"
#include "protocol/PetAwakenDupProtocol.h"
#include "protocol/PetBossProtocol.h"
#include "protocol/PetDreamlandProtocol.h"
#include "protocol/PetDungeonProtocol.h"
#include "protocol/PetProtocol.h"
#include "protocol/SysProtocol.h"
#include "schema/pet_dungeon.h"
#include "texts/common.h"
#include "texts/petDungeon.h"
#include "zelgame/global/AttributeConsts.h"
#include "zelgame/loopactivity/model/constData/LoopActivityDefine.h"
#include "zelgame/petDungeon/model/constData/PetDungeonConst.h"
#include "zelgame/playhall/model/constData/PlayHallDefine.h"

namespace {

using namespace std::chrono_literals;

constexpr int NOT_OPEN = 7418;
constexpr int CLEARING = 6318;
constexpr int CLEARED = 0;
constexpr int DREAMLAND = PlayHallDefine::ActivityIdList::PetDreamland;

class PetModeRefusals : public AgainstServer {
protected:
    int bossState() const {
        const auto list = server.topic<dev::Cycles>().states().list;
        const auto kind = std::ranges::find(list, LoopActivityDefine::TypeGirlDup, &LoopActivityStateInfo::type);
        return kind != list.end() ? kind->state : 0;
    }
    /// Moves the cycle on until the pet boss stands in this state; its end, also when the round has gone.
    void moveBossTo(int state) {
        const auto reached = [&] {
            if (state != LoopActivityDefine::StateEnd) return bossState() == state;
            return bossState() != LoopActivityDefine::StateOpen && bossState() != LoopActivityDefine::StateClearing;
        };
        for (int phase = 0; phase < 20 && !reached(); ++phase) {
            gm("cyclenext");
            advance(0.5s);
        }
        ASSERT_TRUE(reached()) << state;
    }
    static int placeOf(const std::vector<dev::PetBosses::Standing>& ranking, const std::string& id) {
        const auto found = std::ranges::find(ranking, id, &dev::PetBosses::Standing::playerId);
        return static_cast<int>(found - ranking.begin()) + 1;
    }
    void dreamlandOpens() {
        gm("clockto 19 31");
        advanceUntil(
            [&] { return server.topic<dev::Hall>().stateOf(DREAMLAND) == PlayHallDefine::ActivityNoticeState::Start; });
    }
    static std::vector<DreamlandFormationEntry> allPetsOf(RawPlayer& player) {
        std::vector<DreamlandFormationEntry> formation;
        for (const PetRecord& pet : dev::PetStore::petsOf(player.character())) formation.push_back({pet.id});
        return formation;
    }
};

TEST_F(PetModeRefusals, APetBossChallengeIsTakenOnlyForAnOfferedPlaceWhileTheActivityIsOpen) {
    gm("cycle 1");
    moveBossTo(LoopActivityDefine::StateOpen);
    RawPlayer first(server, "上位");
    RawPlayer second(server, "下位");
    for (RawPlayer* player : {&first, &second}) {
        player->gm("level 45");
        for (const char* pet : {"pet 101", "pet 102"}) player->gm(pet);
        player->send(CS_PET_BOSS_SWEEP{});  // the figures of this round
    }
    const auto ranking = server.topic<dev::PetBosses>().standings();
    const int firstPlace = placeOf(ranking, first.id());
    const int secondPlace = placeOf(ranking, second.id());
    ASSERT_EQ(secondPlace, firstPlace + 1);
    // The lowest of the generated players, above them both, has passed stages that they have not.
    const dev::PetBosses::Standing& generated = ranking.at(dev::PetBosses::GeneratedPlayers - 1);
    const int generatedPlace = dev::PetBosses::GeneratedPlayers;
    ASSERT_LT(generatedPlace, firstPlace);
    ASSERT_NE(generated.topStage, 0);

    struct Case {
        const char* what;
        RawPlayer& who;
        int rank;
        std::string id;
    };
    const Case refused[] = {
        {"a place below one's own", first, secondPlace, second.id()},
        {"one's own place", first, firstPlace, first.id()},
        {"a place above whose holder has gone further", second, generatedPlace, generated.playerId},
        {"a place whose holder is someone else", second, firstPlace, generated.playerId},
    };
    for (const Case& c : refused) {
        c.who.forget();
        c.who.send(CS_PET_BOSS_CHALLENGE_PLAYER{.rank = c.rank, .player_id = c.id});
        EXPECT_TRUE(c.who.received<SC_PET_BOSS_CHALLENGE_PLAYER>().empty()) << c.what;
    }
    const auto unchanged = server.topic<dev::PetBosses>().standings();
    EXPECT_TRUE(std::ranges::equal(unchanged, ranking, {}, &dev::PetBosses::Standing::playerId,
                                   &dev::PetBosses::Standing::playerId));

    second.forget();
    second.send(CS_PET_BOSS_CHALLENGE_PLAYER{.rank = firstPlace, .player_id = first.id()});
    EXPECT_EQ(second.received<SC_PET_BOSS_CHALLENGE_PLAYER>().size(), 1U) << "the place above, at the same stage";

    for (const auto& [state, text] :
         {std::pair{LoopActivityDefine::StateClearing, CLEARING}, std::pair{LoopActivityDefine::StateEnd, NOT_OPEN}}) {
        moveBossTo(state);
        const auto before = server.topic<dev::PetBosses>().standings();
        const int place = placeOf(before, second.id());
        const auto& above = before.at(static_cast<std::size_t>(place - 2));
        second.forget();
        second.send(CS_PET_BOSS_CHALLENGE_PLAYER{.rank = place - 1, .player_id = above.playerId});
        EXPECT_TRUE(second.received<SC_PET_BOSS_CHALLENGE_PLAYER>().empty()) << "state " << state;
        EXPECT_EQ(second.lastRefusal(), text) << "state " << state;
        second.forget();
        second.send(CS_PET_BOSS_FIGHT{});
        EXPECT_TRUE(second.received<SC_PET_BOSS_FIGHT>().empty()) << "state " << state;
        EXPECT_EQ(second.lastRefusal(), text) << "state " << state;
        // A sweep mark above the current stage moves nothing on either.
        second.gm("petbosssweep 9");
        second.forget();
        second.send(CS_PET_BOSS_SWEEP{});
        EXPECT_TRUE(second.received<SC_PET_BOSS_SWEEP>().empty()) << "state " << state;
        EXPECT_EQ(second.lastRefusal(), text) << "state " << state;
    }
}

// Each mode's requests from a player below the level of its function (or of the hall's activity) are refused while the
// mode itself is open, and cost nothing.
TEST_F(PetModeRefusals, EachModeRefusesAPlayerBelowItsLevel) {
    gm("cycle 1");
    moveBossTo(LoopActivityDefine::StateOpen);
    dreamlandOpens();
    // Made at the first level and raised to the 20th: what opens later has never opened.
    RawPlayer player(server, "新手", RawPlayer::Unmade{});
    player.makeCharacter();
    player.gm("level 20");
    player.gm("gold 1000");
    for (const char* pet : {"pet 101", "pet 102"}) player.gm(pet);
    player.send(CS_DREAMLAND_FORMATION_UPDATE{allPetsOf(player)});
    const std::int64_t gold = player.gold();
    constexpr int FUNCTION_CLOSED = 33;
    constexpr int OPENS_AT_LEVEL = 3001;
    struct Case {
        const char* what;
        std::function<void()> send;
        int refusal;
        std::function<bool()> answered;
    };
    const Case cases[] = {
        {"the awakening dungeon's challenge", [&] { player.send(CS_CHALLENGE{.dup_id = 1}); }, FUNCTION_CLOSED,
         [&] { return !player.received<SC_CHALLENGE_RES>().empty(); }},
        {"a challenge bought", [&] { player.send(CS_BUY_CHALLENGE_TIMES{}); }, FUNCTION_CLOSED,
         [&] { return !player.received<SC_BUY_CHALLENGE_TIMES>().empty(); }},
        {"the pet boss's fight", [&] { player.send(CS_PET_BOSS_FIGHT{}); }, FUNCTION_CLOSED,
         [&] { return !player.received<SC_PET_BOSS_FIGHT>().empty(); }},
        {"the dreamland's attack", [&] { player.send(CS_DREAMLAND_START_FIGHT{}); }, OPENS_AT_LEVEL,
         [&] { return !player.received<SC_FIGHT_INFO>().empty(); }},
        {"the pet dungeon's fight", [&] { player.send(CS_START_FIGHT{}); }, FUNCTION_CLOSED,
         [&] { return !player.received<SC_START_FIGHT>().empty(); }},
        {"the pet dungeon's run", [&] { player.send(CS_START_AUTO_FIGHT{}); }, FUNCTION_CLOSED,
         [&] { return !player.received<SC_AUTO_FIGHT_UPDATE>().empty(); }},
        {"an expedition's start", [&] { player.send(CS_START_EXPLORE{.explore_id = 1}); }, FUNCTION_CLOSED,
         [&] { return !player.received<SC_UPDATE_EXPLORE_INFO>().empty(); }},
    };
    for (const Case& c : cases) {
        player.forget();
        c.send();
        EXPECT_EQ(player.lastRefusal(), c.refusal) << c.what;
        EXPECT_FALSE(c.answered()) << c.what;
    }
    EXPECT_EQ(player.gold(), gold);
}

TEST_F(PetModeRefusals, ADreamlandFormationHoldsNoMoreThanItsOpenPositions) {
    RawPlayer player(server, "七位");  // at level 30 three fit slots are open: four positions
    for (const char* pet : {"pet 101", "pet 102", "pet 103", "pet 104", "pet 105"}) player.gm(pet);
    const auto pets = allPetsOf(player);
    ASSERT_EQ(pets.size(), 5U);
    player.send(CS_DREAMLAND_FORMATION_UPDATE{pets});
    const auto answers = player.received<SC_DREAMLAND_FORMATION_UPDATE>();
    ASSERT_FALSE(answers.empty());
    ASSERT_EQ(answers.back().formation.size(), 4U);
    EXPECT_EQ(answers.back().formation.back().id, pets.at(3).id) << "the first four, in their order";
}

TEST_F(PetModeRefusals, APetThatLeavesTheRosterLeavesTheDreamlandFormation) {
    RawPlayer player(server, "放生");
    for (const char* pet : {"pet 101", "pet 102", "pet 103"}) player.gm(pet);
    // The manual holds enough of their own skills for any of them to go.
    for (const char* copies : {"skillcopy 3101 7", "skillcopy 3102 7", "skillcopy 3103 7"}) player.gm(copies);
    const auto pets = allPetsOf(player);
    ASSERT_EQ(pets.size(), 3U);
    player.send(CS_DREAMLAND_FORMATION_UPDATE{pets});
    player.forget();
    player.send(CS_PET_DROP{pets.at(1).id});
    ASSERT_EQ(player.received<SC_PET_DROP>().size(), 1U);
    const auto answers = player.received<SC_DREAMLAND_FORMATION_UPDATE>();
    ASSERT_EQ(answers.size(), 1U) << "the client is told of the formation without it";
    const std::vector<std::string> left{pets.at(0).id, pets.at(2).id};
    EXPECT_TRUE(std::ranges::equal(answers.back().formation, left, {}, &DreamlandFormationEntry::id));
}

// Each report of an attack is the battle of the formation's next pet against the dream stage at its position, so
// that the battle screen, which names the stage by that position, names the stage that is fought.
TEST_F(PetModeRefusals, EachBattleOfAnAttackIsAgainstTheDreamStageOfItsFirstPetsPosition) {
    dreamlandOpens();
    RawPlayer player(server, "幻境");
    player.gm("level 45");
    for (const char* pet : {"pet 101", "pet 102", "pet 103", "pet 104", "pet 105"}) player.gm(pet);
    player.send(CS_DREAMLAND_FORMATION_UPDATE{allPetsOf(player)});
    player.send(CS_DREAMLAND_START_FIGHT{});
    const auto attacks = player.received<SC_FIGHT_INFO>();
    ASSERT_EQ(attacks.size(), 1U);
    const SC_FIGHT_INFO& attack = attacks.front();
    ASSERT_FALSE(attack.report_list.empty());
    int position = 1;
    for (std::size_t k = 0; k < attack.report_list.size(); ++k) {
        const PetBattleReport& report = attack.report_list.at(k);
        const auto stage = conf(table::pet_dreamland_config).find(position);
        ASSERT_TRUE(stage) << "report " << k + 1 << " starts with the pet at position " << position;
        EXPECT_EQ(report.defend_camp.player_name, stage->name) << "report " << k + 1;
        const std::size_t pets = 1 + report.attack_camp.substitutes.size();
        EXPECT_EQ(attack.damage_list.at(k).pet_damage.size(), pets) << "the pets that fought in it";
        position += static_cast<int>(pets);
        if (report.result != 1) {
            EXPECT_EQ(k + 1, attack.report_list.size()) << "a lost stage ends the attack";
        }
    }
    EXPECT_LE(position - 1, 5) << "no pet fights twice";

    // The rank names each player with his fight, and tells one not on it his own row at place 0.
    RawPlayer watcher(server, "旁观");
    for (RawPlayer* asker : {&player, &watcher}) {
        asker->send(CS_GET_DAMAGE_RANK{});
        const auto ranks = asker->received<SC_DAMAGE_RANK>();
        ASSERT_FALSE(ranks.empty());
        const DreamlandRankEntry& mine = ranks.back().my_rank;
        EXPECT_EQ(mine.name, asker->name());
        EXPECT_GT(mine.fight, 0) << mine.name;
        EXPECT_EQ(mine.rank, asker == &player ? ranks.back().rank_list.front().rank : 0) << mine.name;
    }
}

TEST_F(PetModeRefusals, TheDreamlandsEndPaysOneWhoLeftByMailAndSellsNoCooldownAfterIt) {
    dreamlandOpens();
    {
        RawPlayer leaver(server, "先走");
        leaver.gm("pet 101");
        leaver.send(CS_DREAMLAND_FORMATION_UPDATE{allPetsOf(leaver)});
        leaver.send(CS_DREAMLAND_START_FIGHT{});
        ASSERT_EQ(leaver.received<SC_FIGHT_INFO>().size(), 1U);
    }
    const auto away = server.characters().findByAccount("先走");
    ASSERT_TRUE(away);
    RawPlayer stayer(server, "留下");
    stayer.gm("pet 101");
    stayer.gm("gold 1000");
    stayer.send(CS_DREAMLAND_FORMATION_UPDATE{allPetsOf(stayer)});
    stayer.send(CS_DREAMLAND_START_FIGHT{});
    ASSERT_EQ(stayer.received<SC_FIGHT_INFO>().size(), 1U);
    const std::size_t mailsBefore = away->kept<SC_MAIL_LIST>().mails.size();

    gm("clockto 21 01");
    advanceUntil(
        [&] { return server.topic<dev::Hall>().stateOf(DREAMLAND) != PlayHallDefine::ActivityNoticeState::Start; });
    advance(1s);
    EXPECT_EQ(stayer.received<SC_OVER_AWARD>().size(), 1U);
    const auto& mails = away->kept<SC_MAIL_LIST>().mails;
    ASSERT_EQ(mails.size(), mailsBefore + 1) << "the awards of his place";
    EXPECT_FALSE(mails.back().attach_list.empty());

    // A cool-down that still runs once the activity is over holds nothing back; buying it off is refused.
    stayer.character().number("dreamland.cd") = server.wholeNow() + 600;
    const std::int64_t gold = stayer.gold();
    stayer.send(CS_CLEAR_CD{});
    const auto answers = stayer.received<SC_CLEAR_CD>();
    ASSERT_EQ(answers.size(), 1U);
    EXPECT_NE(answers.back().result, CLEARED);
    EXPECT_EQ(stayer.gold(), gold);
}

// The pet dungeon fights only when no run is going, a stage is left and the line-up holds a pet; a run starts only from
// its top stage, with runs left today.
TEST_F(PetModeRefusals, ADungeonFightOrRunThatItsStateForbidsIsRefused) {
    RawPlayer runner(server, "runner");
    runner.gm("level 45");
    for (const char* pet : {"pet 101", "pet 102"}) runner.gm(pet);
    RawPlayer bare(server, "bare");
    bare.gm("level 45");
    SC_PET_DUNGEON_INFO& state = runner.character().kept<SC_PET_DUNGEON_INFO>();
    const auto refusalOf = [](RawPlayer& player, const auto& request) {
        player.forget();
        player.send(request);
        return player.lastRefusal();
    };
    EXPECT_EQ(refusalOf(runner, CS_START_AUTO_FIGHT{}), text::ActivityNotOpen) << "below the top stage of runs";
    EXPECT_EQ(refusalOf(bare, CS_START_FIGHT{}), text::FormationIsEmpty);

    state.top_stage = ConfigManager::getSystemParam(param::PassAutoFight);
    EXPECT_EQ(refusalOf(runner, CS_START_AUTO_FIGHT{}), 0) << "a run starts";
    ASSERT_EQ(state.fight_state, PetDungeonConst::Status::Auto);
    EXPECT_EQ(refusalOf(runner, CS_START_FIGHT{}), text::ActivityNotOpen) << "during the run";
    runner.send(CS_STOP_AUTO_FIGHT{});
    state.auto_fight_times = ConfigManager::getSystemParam(param::TimesPerDayKey);
    EXPECT_EQ(refusalOf(runner, CS_START_AUTO_FIGHT{}), text::NoRunsLeftVipHint);

    state.top_stage = conf(table::pet_dungeon_config).size();
    EXPECT_EQ(refusalOf(runner, CS_START_FIGHT{}), text::AllStagesCleared);
    EXPECT_TRUE(runner.received<SC_START_FIGHT>().empty());
}

}  // namespace
