/*
 * Checks the turn-based battles of pets, first as a pure simulation and then through the stored
 * reports, the replay window and a restarted server. The helpers build camps from sample pets,
 * BattleSimulator turns two camps and an id into a report, and the tests read that report's
 * members and actions. Most comparisons keep the id and the enemy fixed and change one talent or
 * figure, so that a difference in the outcome can be laid to that change. The health of the
 * fighters is not taken on trust from the report but recomputed by playing its hurts one after
 * another.
 */
#include <algorithm>
#include <map>
#include <set>

#include "common/TempFolder.h"
#include "core/utils/Lang.h"
#include "devserver/topics/petFight/BattleCamps.h"
#include "devserver/topics/petFight/BattleReports.h"
#include "devserver/topics/petFight/PetArena.h"
#include "devserver/topics/petFight/RoundTalents.h"
#include "live/support/Playing.h"
#include "texts/common.h"
#include "zelgame/pet/PetController.h"
#include "zelgame/pet/model/constData/PetConst.h"
#include "zelgame/petFight/model/constData/PetFightConst.h"
#include "zelgame/petFight/view/PetFightReportEndView.h"
#include "zelgame/petFight/view/PetFightView.h"
#include "zelgame/scene/model/consts/BattleConsts.h"

namespace {

using dev::BattleSimulator;
using dev::BattleCamps::generated;
using dev::BattleCamps::ofPet;

// The id is the text of the tid, so two sample pets of one tid share an id. The dress steps by ten
// with the tid: 101 gives 4100 and 103 gives 4120. No skills are set; withTalent adds them.
PetRecord samplePet(int tid, int level, int awaken = 0) {
    return {.id = std::to_string(tid),
            .tid = tid,
            .name = "宠" + std::to_string(tid),
            .level = level,
            .star = 3,
            .dress = 4100 + (tid - 101) * 10,
            .awaken_lv = awaken};
}

/// Five on formation 1's places with its core held, an awakened one among them, and two on the bench.
dev::SimCamp fullCamp(const std::string& name) {
    dev::SimCamp camp{.playerName = name, .formation = 1, .furyInit = 50};
    const int places[] = {4, 0, 2, 6, 8};
    // This puts 101 on place 4, 102 on 0, 103 on 2, 104 on 6 and 105 on 8. With i == 1 it is pet
    // 102 that comes awakened.
    for (int i = 0; i < 5; ++i) camp.members.push_back(ofPet(samplePet(101 + i, 30, i == 1 ? 1 : 0), places[i]));
    camp.bench = {ofPet(samplePet(106, 30), 0), ofPet(samplePet(107, 30), 0)};
    return camp;
}

/// Health by fighter as the report leaves it, checking that no hurt takes anyone past 0 or the maximum.
std::map<int, std::int64_t> playOut(const PetBattleReport& report) {
    // Fighters of both camps, benches included, share these maps, so the check relies on ids that
    // are unique across the whole report.
    std::map<int, std::int64_t> health, maximum;
    for (const BattleCamp* camp : {&report.attack_camp, &report.defend_camp}) {
        for (const auto* group : {&camp->members, &camp->substitutes}) {
            for (const BattleMember& member : *group) {
                health[member.id] = member.hp_init;
                maximum[member.id] = member.hp_max;
            }
        }
    }
    for (const BattleAction& action : report.action_list) {
        for (const BattleHurt& hurt : action.hurt_list) {
            // Treatment and life-sucking add to the target's life; every other type is subtracted.
            // A fighter at 1000 with a hurt of 300 and then a treatment of 100 stands at 800.
            const bool heals =
                hurt.type == BattleConsts::BATTLE_HURT_TYPE_TREAT || hurt.type == BattleConsts::BATTLE_HURT_TYPE_SUCK;
            // A hurt that names a fighter of neither camp makes at() throw, which fails the test
            // instead of adding a new entry.
            auto& hp = health.at(hurt.target_id);
            hp += heals ? hurt.value : -hurt.value;
            // The bounds are checked after every single hurt, as a later heal could hide a life
            // that had dropped below 0. EXPECT lets the playing go on, so a map is still returned.
            EXPECT_GE(hp, 0) << "fighter " << hurt.target_id;
            EXPECT_LE(hp, maximum.at(hurt.target_id)) << "fighter " << hurt.target_id;
        }
    }
    return health;
}

// Works on its own copy of the pet, so a plain record can serve as the base of several variants.
PetRecord withTalent(PetRecord pet, int talent, int level) {
    pet.skills.push_back({.id = talent, .type = PetConst::PetSkillType::TalentSkill, .level = level});
    return pet;
}

// Counts single hurts over all actions, from either camp. An action that strikes three targets
// critically counts three.
int countOf(const PetBattleReport& report, int hurtType) {
    int count = 0;
    for (const BattleAction& action : report.action_list)
        count += static_cast<int>(std::ranges::count(action.hurt_list, hurtType, &BattleHurt::type));
    return count;
}

/// Five times the life: a long fight, with wounds to heal round after round.
dev::SimCamp sturdy(dev::SimCamp camp) {
    for (auto* group : {&camp.members, &camp.bench}) {
        for (dev::SimFighter& fighter : *group) {
            fighter.member.hp_max *= 5;
            // Set from the raised maximum, so the fighter still starts at full life: 1000 of 1000
            // becomes 5000 of 5000.
            fighter.member.hp_init = fighter.member.hp_max;
        }
    }
    return camp;
}

class PetBattles : public AgainstServer {};

// A talent's gains to battle pets are its own pet's in a turn-based battle; its gains to the player are not.
TEST_F(PetBattles, APetFightsWithWhatItsTalentsAddToBattlePets) {
    using Figure = std::int64_t dev::SimFighter::*;
    // The figure points at the SimFighter field to compare. It is null for life, which lies one
    // level deeper in member and cannot be reached by such a pointer.
    struct Case {
        int talent;
        int level;
        Figure figure;
        std::int64_t gain;
    };
    const Case cases[] = {
        {3103, 10, &dev::SimFighter::critical, 600},
        {3105, 10, &dev::SimFighter::defence, 1000},
        {3106, 4, &dev::SimFighter::attack, 480},
        {3108, 1, &dev::SimFighter::tenacity, 80},
        {3113, 10, nullptr, 1000},  // life, which the health of the report holds
    };
    const PetRecord plain = samplePet(103, 30);
    const dev::SimFighter before = ofPet(plain, 0);
    for (const Case& c : cases) {
        // Built from the same record and place as the one before, so the subtraction leaves the
        // talent's gain alone.
        const dev::SimFighter after = ofPet(withTalent(plain, c.talent, c.level), 0);
        if (c.figure) {
            EXPECT_EQ(after.*c.figure - before.*c.figure, c.gain) << c.talent;
        } else {
            EXPECT_EQ(after.member.hp_max - before.member.hp_max, c.gain) << c.talent;
            // The gain has to raise the starting life along with the maximum, or the pet would
            // enter the battle wounded.
            EXPECT_EQ(after.member.hp_init, after.member.hp_max) << c.talent;
        }
    }
    const dev::SimFighter playerOnly = ofPet(withTalent(plain, 3101, 10), 0);
    EXPECT_EQ(playerOnly.attack, before.attack) << "what a talent gives the player stays out of the battle";
    EXPECT_EQ(playerOnly.member.hp_max, before.member.hp_max);
}

TEST_F(PetBattles, CriticalStrikesAndMissesComeFromTheFiguresAndTenacityAndHitTakeThemBack) {
    // The place also picks the pet: places 4, 0 and 2 take pets 105, 101 and 103. All three carry
    // the same talent at the same level.
    const auto campOf = [](int talent, int level) {
        dev::SimCamp camp{.playerName = "甲", .formation = 1};
        for (const int pos : {4, 0, 2})
            camp.members.push_back(ofPet(withTalent(samplePet(101 + pos, 40), talent, level), pos));
        return camp;
    };
    // Overwrites the three figures of every fighter on the field, so the chance of a critical blow
    // or a miss is set by the test. The tenacity of 2400 used below is 600 of the pet's own plus
    // three times 600 from the side's round-battle talents.
    const auto enemy = [](std::int64_t tenacity, std::int64_t hit, std::int64_t evade) {
        dev::SimCamp camp = generated(7, "乙", 40);
        for (dev::SimFighter& fighter : camp.members) {
            fighter.tenacity = tenacity;
            fighter.hit = hit;
            fighter.evade = evade;
            fighter.roundTalents.clear();  // every critical blow and miss is then the first camp's or against it
        }
        return camp;
    };
    using BattleConsts::BATTLE_HURT_TYPE_CRIT, BattleConsts::BATTLE_HURT_TYPE_MISS;
    const auto critical = BattleSimulator::fight(7, campOf(3103, 10), enemy(0, 0, 0));
    EXPECT_GT(countOf(critical, BATTLE_HURT_TYPE_CRIT), 0);
    EXPECT_NE(playOut(critical), playOut(BattleSimulator::fight(7, campOf(3101, 10), enemy(0, 0, 0))))
        << "the same fight without the critical talent ends otherwise";
    // The control for the first fight: talent 3101 brings no critical strike, and without it not
    // one critical blow may fall.
    EXPECT_EQ(countOf(BattleSimulator::fight(7, campOf(3101, 10), enemy(0, 0, 0)), BATTLE_HURT_TYPE_CRIT), 0);
    // Each pet strikes with its talent's 600 and the 600 that each of the three round-battle talents gives the side.
    EXPECT_EQ(countOf(BattleSimulator::fight(7, campOf(3103, 10), enemy(2400, 0, 0)), BATTLE_HURT_TYPE_CRIT), 0)
        << "tenacity as high as the critical strike leaves none";

    const auto evaded = BattleSimulator::fight(7, campOf(3101, 1), enemy(0, 0, 600));
    EXPECT_GT(countOf(evaded, BATTLE_HURT_TYPE_MISS), 0);
    // Same pets, talent and enemy as in the evaded fight; the hit of 600 is the one difference,
    // and it equals the enemy's evasion.
    dev::SimCamp accurate = campOf(3101, 1);
    for (dev::SimFighter& fighter : accurate.members) fighter.hit = 600;
    EXPECT_EQ(countOf(BattleSimulator::fight(7, accurate, enemy(0, 0, 600)), BATTLE_HURT_TYPE_MISS), 0)
        << "hit as high as the evasion leaves none";
    // Called for its bound checks on a fight with misses; the returned map is not needed.
    playOut(evaded);
}

// 药香's talent leads to its round-battle talent, which gives the whole side 600 life a level ("回合战中，全队生命提升
// {0}点") in any formation, once the battle starts and only from a pet on the field.
TEST_F(PetBattles, ARoundBattleTalentGivesItsWholeSideWhatItsLevelSays) {
    // Pet 102 is in the camp at every level, at 0 without its talent, so the camps compared have
    // the same four pets and differ by the talent alone. On the field it takes place 2.
    const auto campWith = [](int level, bool onBench) {
        dev::SimCamp camp{.playerName = "甲", .formation = 2};
        camp.members = {ofPet(samplePet(101, 30), 4), ofPet(samplePet(103, 30), 8)};
        camp.bench = {ofPet(samplePet(105, 30), 0)};
        const PetRecord healer = level > 0 ? withTalent(samplePet(102, 30), 3102, level) : samplePet(102, 30);
        (onBench ? camp.bench : camp.members).push_back(ofPet(healer, onBench ? 0 : 2));
        return camp;
    };
    const dev::SimCamp enemy = generated(3, "乙", 30);
    const auto plain = BattleSimulator::fight(7, campWith(0, false), enemy);
    // Keyed by the pet's tid and not by the fighter's id, so the same pet can be found again in
    // another report.
    const auto lifeOf = [](const BattleCamp& camp) {
        std::map<int, std::int64_t> life;
        for (const auto* group : {&camp.members, &camp.substitutes})
            for (const BattleMember& member : *group) life[member.pet_tid] = member.hp_init;
        return life;
    };
    for (const int level : {1, 3}) {
        const auto report = BattleSimulator::fight(7, campWith(level, false), enemy);
        const auto before = lifeOf(plain.attack_camp);
        auto after = lifeOf(report.attack_camp);
        // Leaves the gain of each pet. At level 3 each of the four has to show 3 x 600 = 1800, pet
        // 105 on the bench among them.
        for (auto& [tid, life] : after) life -= before.at(tid);
        EXPECT_EQ(after, (std::map<int, std::int64_t>{
                             {101, 600 * level}, {102, 600 * level}, {103, 600 * level}, {105, 600 * level}}))
            << "level " << level << ": the substitute too";
        // The gain comes at the start of the battle and must lift the current life with the
        // maximum, for the enemy's fighters as for one's own.
        for (const BattleCamp* camp : {&report.attack_camp, &report.defend_camp})
            for (const BattleMember& member : camp->members) EXPECT_EQ(member.hp_init, member.hp_max);
        // The talent is for its own side, so the enemy's life is the same in both fights.
        EXPECT_EQ(lifeOf(report.defend_camp), lifeOf(plain.defend_camp));
        EXPECT_NE(playOut(report), playOut(plain)) << "the fight goes otherwise";
    }
    // Measured against the same line-up with pet 102 on the bench but without its talent, so
    // nothing but the benched talent could make a difference.
    const auto benched = BattleSimulator::fight(7, campWith(3, true), enemy);
    const auto benchedPlain = BattleSimulator::fight(7, campWith(0, true), enemy);
    EXPECT_EQ(lifeOf(benched.attack_camp), lifeOf(benchedPlain.attack_camp)) << "a talent on the bench gives nothing";
}

// The twelve manual pets' pages all say "回合战中，全队攻击提升{0}点", 50 a level: each skill leads to its round-battle
// talent, which gives the whole side that attack.
TEST_F(PetBattles, EveryManualPetsRoundBattleLineGivesItsSideTheAttackItNames) {
    // Lists the field first and then the bench. That fixed order lets two lists be subtracted
    // index by index below.
    const auto attacks = [](const dev::SimCamp& camp) {
        std::vector<std::int64_t> attack;
        for (const auto* group : {&camp.members, &camp.bench})
            for (const dev::SimFighter& fighter : *group) attack.push_back(fighter.attack);
        return attack;
    };
    for (int tid = 109; tid <= 120; ++tid) {
        const auto campWith = [tid](int level) {
            dev::SimCamp camp{.playerName = "甲", .formation = 1};
            const PetRecord owner = samplePet(tid, 30);
            // The talent's number follows from the pet's: 109 carries 3109 and 120 carries 3120.
            camp.members = {ofPet(level > 0 ? withTalent(owner, 3000 + tid, level) : owner, 4),
                            ofPet(samplePet(101, 30), 0)};
            camp.bench = {ofPet(samplePet(103, 30), 0)};
            return camp;
        };
        // The round-battle talents are applied to the camp directly and no fight is run, as the
        // attack can be read from the camp itself.
        const auto before = attacks(dev::RoundTalents::applied(campWith(0)));
        auto after = attacks(dev::RoundTalents::applied(campWith(2)));
        for (std::size_t i = 0; i < after.size(); ++i) after.at(i) -= before.at(i);
        // Level 2 at 50 a level gives 100, to the owner, to the other pet on the field and to the
        // one on the bench.
        EXPECT_EQ(after, (std::vector<std::int64_t>{100, 100, 100})) << "pet " << tid;
    }
}

// The god pets' own skill heals the whole side on the field at the start of every round ("回合战中每回合为己方全体恢复
// {1}点生命", 200 a level), never past the most, and says nothing while nobody lacks life.
TEST_F(PetBattles, AGodPetHealsItsSideOnTheFieldAtTheStartOfEveryRound) {
    // Level 0 leaves the pet in the camp without the talent. The whole camp is made sturdy after
    // it has been put together, so the god pet's life is multiplied too.
    const auto campWith = [](int level, bool onBench) {
        dev::SimCamp camp{.playerName = "甲", .formation = 1};
        camp.members = {ofPet(samplePet(101, 30), 4), ofPet(samplePet(103, 30), 0)};
        PetRecord god = samplePet(601, 30);
        god.skills.clear();
        if (level > 0) god = withTalent(god, 3601, level);
        (onBench ? camp.bench : camp.members).push_back(ofPet(god, onBench ? 0 : 2));
        return sturdy(camp);
    };
    const dev::SimCamp enemy = sturdy(generated(3, "乙", 30));
    // The pet carries talent 3601, while its heals appear in the report as actions of skill 4601.
    // The pointers lead into the report passed in, so it has to outlive them; where a temporary is
    // passed below, just the emptiness of the list is read.
    const auto healsOf = [](const PetBattleReport& report) {
        std::vector<const BattleAction*> heals;
        for (const BattleAction& action : report.action_list)
            if (action.skill_id == 4601) heals.push_back(&action);
        return heals;
    };
    const auto report = BattleSimulator::fight(7, campWith(2, false), enemy);
    const auto heals = healsOf(report);
    ASSERT_FALSE(heals.empty());
    EXPECT_GT(heals.front()->round, 1) << "nobody lacks life in the first round";
    // Fighter ids are given by the report, so the god pet's is looked up by its tid 601. It stays
    // 0 if no such member is found, and the actor check then fails.
    int godId = 0;
    for (const BattleMember& member : report.attack_camp.members) godId = member.pet_tid == 601 ? member.id : godId;
    // Holds the attacking side alone, which makes contains() the test for a fighter of one's own
    // side. The bench is empty in this fight, so the field is the whole side.
    std::map<int, std::int64_t> health, maximum;
    for (const BattleMember& member : report.attack_camp.members) {
        health[member.id] = member.hp_init;
        maximum[member.id] = member.hp_max;
    }
    std::set<int> roundsHealed;
    for (const BattleAction& action : report.action_list) {
        if (action.skill_id == 4601) {
            EXPECT_EQ(action.actor_id, godId);
            // The insertion reports false when the round is already in the set, which would mean a
            // second heal in it.
            EXPECT_TRUE(roundsHealed.insert(action.round).second) << "once a round";
            for (const BattleHurt& hurt : action.hurt_list) {
                ASSERT_TRUE(health.contains(hurt.target_id)) << "its own side only";
                EXPECT_EQ(hurt.type, BattleConsts::BATTLE_HURT_TYPE_TREAT);
                EXPECT_GT(health.at(hurt.target_id), 0) << "the fallen are not healed";
                // Level 2 at 200 a level heals 400, cut to what is lacking: a pet at 4700 of 5000
                // gets 300. The life compared is the one before this action, so the check has to
                // run before the loop that applies the hurts.
                EXPECT_EQ(hurt.value,
                          std::min<std::int64_t>(400, maximum.at(hurt.target_id) - health.at(hurt.target_id)));
            }
        }
        // Brings the side's life up to date for the next action, heals included. Hurts on the
        // enemy are passed over, as their life is not followed here.
        for (const BattleHurt& hurt : action.hurt_list) {
            if (!health.contains(hurt.target_id)) continue;
            const bool heals =
                hurt.type == BattleConsts::BATTLE_HURT_TYPE_TREAT || hurt.type == BattleConsts::BATTLE_HURT_TYPE_SUCK;
            health.at(hurt.target_id) += heals ? hurt.value : -hurt.value;
        }
    }
    playOut(report);
    EXPECT_TRUE(healsOf(BattleSimulator::fight(7, campWith(0, false), enemy)).empty());
    EXPECT_TRUE(healsOf(BattleSimulator::fight(7, campWith(2, true), enemy)).empty()) << "nothing from the bench";
}

TEST_F(PetBattles, TheSimulationIsTheSameForOneIdAndItsHurtsNeverPassTheBounds) {
    const auto first = BattleSimulator::fight(7, fullCamp("甲"), generated(3, "乙", 40));
    EXPECT_EQ(first, BattleSimulator::fight(7, fullCamp("甲"), generated(3, "乙", 40)));
    // The lists of actions are compared and not the whole reports, so a difference in some other
    // field cannot satisfy the check.
    EXPECT_NE(first.action_list, BattleSimulator::fight(8, fullCamp("甲"), generated(3, "乙", 40)).action_list);

    const auto health = playOut(first);
    // Counts the fighters with life left, substitutes as well, since a camp is beaten when its
    // bench has fallen too.
    const auto standing = [&](const BattleCamp& camp) {
        int left = 0;
        for (const auto* group : {&camp.members, &camp.substitutes})
            for (const BattleMember& m : *group) left += health.at(m.id) > 0;
        return left;
    };
    // A result of 1 is a win for the attacking camp. Other results are left unchecked, as this
    // fight is not required to end one way.
    if (first.result == 1) {
        EXPECT_EQ(standing(first.defend_camp), 0);
    }
    EXPECT_LE(first.action_list.back().round, BattleSimulator::MAX_ROUNDS);
}

// A formation may hold pets on its benches only, or lose its field's pets to a release: a camp with nobody on the field
// has lost before a blow, whoever waits on its bench, and the other side has someone to strike.
TEST_F(PetBattles, ACampWithNobodyOnTheFieldLosesAtOnce) {
    dev::SimCamp benchOnly = fullCamp("乙");
    // The field's pets are copied to the bench before the field is cleared; the other way round
    // they would be lost.
    benchOnly.bench.insert(benchOnly.bench.end(), benchOnly.members.begin(), benchOnly.members.end());
    benchOnly.members.clear();
    const auto lost = BattleSimulator::fight(7, fullCamp("甲"), benchOnly);
    EXPECT_EQ(lost.result, 1);
    EXPECT_TRUE(lost.action_list.empty());
    // With the sides swapped the empty field attacks, and the result 0 shows that it loses in that
    // role as well.
    EXPECT_EQ(BattleSimulator::fight(7, benchOnly, fullCamp("甲")).result, 0);
}

TEST_F(PetBattles, AnOrdinaryFightShowsEveryActionForm) {
    // Both camps are full, with a bench and an awakened pet each, so the forms looked for below
    // have their cause on either side. The id is fixed, and with it the course of the fight.
    const auto report = BattleSimulator::fight(11, fullCamp("甲"), fullCamp("乙"));
    const auto has = [&](auto test) { return std::ranges::any_of(report.action_list, test); };
    EXPECT_TRUE(has([](const BattleAction& a) { return !a.entrance_member.empty(); })) << "a substitute enters";
    EXPECT_TRUE(has([](const BattleAction& a) { return a.shape_change != 0; })) << "an awakened pet changes body";
    EXPECT_TRUE(has([](const BattleAction& a) { return a.skill_id == 9001; })) << "the formation skill fires";
    EXPECT_TRUE(has([](const BattleAction& a) { return !a.timeout_buff.empty() && a.actor_id == 0; }));
    for (const int talent : {3301, 3302, 3303})
        EXPECT_TRUE(has([&](const BattleAction& a) { return a.skill_id == talent; })) << talent;
    EXPECT_TRUE(has([](const BattleAction& a) {
        return std::ranges::any_of(a.hurt_list, [](const BattleHurt& h) { return !h.buffs.empty(); });
    }));
    playOut(report);
}

TEST_F(PetBattles, AStoredReportIsReplayedWithItsEndBanner) {
    // Going through BattleReports stores the report and gives it an id. The client is then asked
    // to show it by that id alone.
    const auto report =
        server.topic<dev::BattleReports>().fight(fullCamp("甲"), generated(5, "乙", 20), PetFightConst::FightType::PVP);
    PetController::get().sendLookPetBattleReport(report.id);
    advanceUntil([&] { return isOpen<PetFightView>(); });
    // The button is awaited separately, as the window opens before the fight can be skipped.
    advanceUntil([&] { return isVisible("btnSkip"); });
    click("btnSkip");
    advanceUntil([&] { return isOpen<PetFightReportEndView>(); });
    step();
    click("wt1");
    // Leaving the end banner has to take the fight window away with it.
    advanceUntil([&] { return !isOpen<PetFightView>(); });
}

// A record older than the reports the server keeps asks for one that has gone: the player is told, and nothing plays.
TEST_F(PetBattles, AReportNoLongerKeptIsToldAsGone) {
    const auto report =
        server.topic<dev::BattleReports>().fight(fullCamp("甲"), generated(5, "乙", 20), PetFightConst::FightType::PVP);
    // The id just before the one stored here stands for a report that is no longer kept.
    PetController::get().sendLookPetBattleReport(report.id - 1);
    advanceUntil([this] { return showsText(lang(text::ItemExpired)); });
    // Checked once the message is on screen, when the server's answer has surely come and a replay
    // would not be merely late.
    EXPECT_FALSE(isOpen<PetFightView>());
}

TEST_F(PetBattles, TheLatestReportsAndTheArenaRankingOutliveARestart) {
    // Declared before both servers, so the folder is still there when the last of them is
    // destroyed.
    const TempFolder folder;
    dev::Character first("c1", "a1");
    dev::Character second("c2", "a2");
    std::int64_t reportId = 0;
    {
        // The block ends this server before the next one opens the same data folder, so the two
        // never use it at once.
        dev::Server before(clock, files, {.dataFolder = folder.path()});
        reportId = before.topic<dev::BattleReports>()
                       .fight(fullCamp("甲"), generated(5, "乙", 20), PetFightConst::FightType::PVP)
                       .id;
        // The call itself enters the first character in the ranking, behind the generated
        // opponents. The second one is therefore two places behind them and not one.
        before.topic<dev::PetArena>().rankOf(first);
        EXPECT_EQ(before.topic<dev::PetArena>().rankOf(second), dev::PetArena::GENERATED_OPPONENTS + 2);
    }
    dev::Server after(clock, files, {.dataFolder = folder.path()});
    const auto kept = after.topic<dev::BattleReports>().find(reportId);
    ASSERT_TRUE(kept);
    // The winner's name is stored first, so the expected name depends on the result of the fight.
    EXPECT_EQ(kept->names.at(0), kept->report.result == 1 ? "甲" : "乙");
    // The first character is not asked for on this server. In a ranking made anew the second would
    // come in at GENERATED_OPPONENTS + 1, so the + 2 can come from the saved one alone.
    EXPECT_EQ(after.topic<dev::PetArena>().rankOf(second), dev::PetArena::GENERATED_OPPONENTS + 2)
        << "the ranking is the one saved, not a new one";
    const auto next = after.topic<dev::BattleReports>().fight(fullCamp("丙"), generated(6, "丁", 20), 1);
    // The numbering has to go on from the saved reports; starting over would give a new fight the
    // id of an old one.
    EXPECT_GT(next.id, reportId) << "a restart hands out no id twice";
}

}  // namespace
