/*
 * Leads a challenge either to a sweep, for a normal stage already cleared, or to a simulated
 * fight, for the next normal stage or an open elite one. Both pay with a daily challenge or a key,
 * give the stage's awards and count the pass, but a sweep pays up front and a fight only once it
 * is passed. The counters live in one record kept on the character, and handlers bring it up to
 * the present day before they read it. Normal progress is a single highest stage, while elite
 * stages are listed one by one.
 */
#include "devserver/topics/petDungeon/AwakenDungeon.h"

#include <algorithm>

#include "core/managers/ConfigManager.h"
#include "core/managers/SystemParam.h"
#include "devserver/server/Rewards.h"
#include "devserver/topics/bag/Bag.h"
#include "devserver/topics/petDungeon/StageCamps.h"
#include "devserver/topics/petFight/BattleCamps.h"
#include "devserver/topics/petFight/BattleReports.h"
#include "devserver/topics/session/Days.h"
#include "devserver/topics/session/Gm.h"
#include "devserver/topics/session/Progress.h"
#include "devserver/topics/session/Purse.h"
#include "params/petDungeon.h"
#include "schema/monster.h"
#include "schema/pet_dungeon.h"
#include "zelgame/bag/model/constData/BagDefine.h"
#include "zelgame/funcOpen/model/constData/FuncIds.h"
#include "zelgame/global/AttributeConsts.h"
#include "zelgame/pet/model/constData/PetConst.h"
#include "zelgame/petAwakenDup/model/PetAwakenDupConst.h"
#include "zelgame/petFight/model/constData/PetFightConst.h"
#include "zelgame/props/model/constData/PropsDefine.h"

namespace dev {
namespace {

using namespace PetAwakenDupConst;

constexpr int AWAKEN = PetConst::FormationType::Awaken;
constexpr int AWAKEN_WON = 1;
constexpr int BOUGHT = 0;
constexpr int REFUSED = 1;
constexpr int AWAKEN_SOURCE = BagDefine::SourceType::GM;
// The client's texts for refusals.
constexpr int NO_CHALLENGES = 33715;
constexpr int PASS_THE_STAGES_BEFORE = 33711;
constexpr int AWAKEN_EMPTY_FORMATION = 18333;
constexpr int DAILY_LIMIT = 33714;

const char* const AWAKEN_DAY = "awakenDungeon.day";

}  // namespace

AwakenDungeon::AwakenDungeon(Server& server) : Topic(server) {
    server.on(this, &AwakenDungeon::onChallenge);
    server.on(this, &AwakenDungeon::onBuy);
    server.topic<Days>().newDay.connect({this, &AwakenDungeon::onNewDay});
    // The forced reset works at any time of day, and the state is sent at once so that the client
    // shows the new counters.
    server.topic<Gm>().add("美人", "觉醒副本每日重置", "awakenreset", [this](Session& session, const Gm::Arguments&) {
        refreshDay(*session.character, true);
        session.send(stateOf(*session.character));
    });
}

SC_PET_AWAKEN_DUP& AwakenDungeon::stateOf(Character& character) {
    return character.kept<SC_PET_AWAKEN_DUP>();
}

void AwakenDungeon::onEntry(Session& session) {
    refreshDay(*session.character);
    session.send(stateOf(*session.character));
}

// Resets only what belongs to a day; top_stage and elite_pass are left alone. The challenges are
// set and not added to, so neither unused nor bought ones carry over. With always set, the reset
// happens even if the day is not new.
void AwakenDungeon::refreshDay(Character& character, bool always) {
    if (!_server.topic<Days>().isNewDay(character, AWAKEN_DAY) && !always) return;
    SC_PET_AWAKEN_DUP& state = stateOf(character);
    state.remain_times = DailyChallenges;
    state.buy_times = 0;
    state.can_buy_times = DailyPurchases;
    state.pass_counts.clear();
}

void AwakenDungeon::onNewDay(std::int64_t) {
    // Covers the players who are on line when the day turns; others are refreshed on entry.
    for (const auto& session : _server.players()) {
        refreshDay(*session->character);
        session->send(stateOf(*session->character));
    }
}

// A stage without an entry has not been passed since the last reset.
int AwakenDungeon::passesToday(const SC_PET_AWAKEN_DUP& state, int stageId) const {
    const auto found = std::ranges::find(state.pass_counts, stageId, &AwakenPassCount::dup_id);
    return found != state.pass_counts.end() ? found->pass_times : 0;
}

void AwakenDungeon::countPass(SC_PET_AWAKEN_DUP& state, int stageId) {
    const auto found = std::ranges::find(state.pass_counts, stageId, &AwakenPassCount::dup_id);
    if (found != state.pass_counts.end()) {
        ++found->pass_times;
    } else {
        state.pass_counts.push_back({stageId, 1});
    }
}

std::vector<RewardRecord> AwakenDungeon::awardsOf(const PetAwakeNormalRow& row) const {
    return awardItems(row.show_award);
}

SimCamp AwakenDungeon::enemyOf(const PetAwakeNormalRow& row) const {
    return StageCamps::of(row.name, row.formation_id, row.formation);
}

// Daily challenges go first, and a key is taken only when none remain. False means that neither
// was there and nothing was taken.
bool AwakenDungeon::spendChallenge(Session& session) {
    SC_PET_AWAKEN_DUP& state = stateOf(*session.character);
    if (state.remain_times > 0) {
        --state.remain_times;
        return true;
    }
    return _server.topic<Bag>().take(session, PropsDefine::IDAwakenKey, 1);
}

void AwakenDungeon::onChallenge(Session& session, const CS_CHALLENGE& request) {
    if (Progress::refusesClosed(session, FuncId::PetAwakenDup, CS_CHALLENGE::ID)) return;
    // Has to come before the state is read, or the limits of the day before would still apply.
    refreshDay(*session.character);
    const auto row = conf(table::pet_awake_normal_config).find(request.dup_id);
    if (!row) return session.refuse(CS_CHALLENGE::ID, PASS_THE_STAGES_BEFORE);
    const SC_PET_AWAKEN_DUP& state = stateOf(*session.character);
    const bool elite = row->type == StageType::Elite;
    // Stage ids of normal stages double as their order. With top_stage 7, stage 5 is swept, stage
    // 8 is fought and stage 9 is refused.
    if (!elite && row->id <= state.top_stage) return sweep(session, *row);
    const bool passedElite = std::ranges::find(state.elite_pass, row->id) != state.elite_pass.end();
    // An elite stage opens once normal progress has reached its open_stage, and closes for good
    // after one pass, so it is never swept.
    const bool open = elite ? state.top_stage >= row->open_stage && !passedElite : row->id == state.top_stage + 1;
    if (!open) return session.refuse(CS_CHALLENGE::ID, PASS_THE_STAGES_BEFORE);
    fight(session, *row);
}

void AwakenDungeon::sweep(Session& session, const PetAwakeNormalRow& row) {
    SC_PET_AWAKEN_DUP& state = stateOf(*session.character);
    // A day_time of 0 means no limit. The first clear is counted by fight as well, so a stage
    // limited to 3 leaves two sweeps on the day it is first won. The check stands before the
    // payment, so a refused sweep costs nothing.
    if (row.day_time != 0 && passesToday(state, row.id) >= row.day_time)
        return session.refuse(CS_CHALLENGE::ID, DAILY_LIMIT, {std::to_string(row.day_time)});
    if (!spendChallenge(session)) return session.refuse(CS_CHALLENGE::ID, NO_CHALLENGES);
    countPass(state, row.id);
    const auto awards = awardsOf(row);
    _server.topic<Bag>().give(session, awards, AWAKEN_SOURCE);
    // No fight takes place, so the report holds nothing but the won result.
    session.send(SC_CHALLENGE_RES{
        .dup_id = row.id, .report = {.result = AWAKEN_WON}, .reward_list = awards, .pass_type = PassType::Sweep});
    session.send(state);
}

void AwakenDungeon::fight(Session& session, const PetAwakeNormalRow& row) {
    const SimCamp mine = BattleCamps::ofCharacter(*session.character, AWAKEN);
    if (mine.members.empty()) return session.refuse(CS_CHALLENGE::ID, AWAKEN_EMPTY_FORMATION);
    SC_PET_AWAKEN_DUP& state = stateOf(*session.character);
    // Only looks whether a challenge or key is there, without taking it, so that a fight that
    // cannot be paid for is not started.
    if (state.remain_times <= 0 && _server.topic<Bag>().count(session, PropsDefine::IDAwakenKey) <= 0)
        return session.refuse(CS_CHALLENGE::ID, NO_CHALLENGES);
    PetBattleReport report =
        _server.topic<BattleReports>().fight(mine, enemyOf(row), PetFightConst::FightType::PetAwaken, row.id);
    // A won fight that misses the stage's condition is a failed stage, whose window says how far it came.
    const AwakenClears::Outcome outcome = _clears.judge(row, report);
    // Overwrites the simulation's own result, so judge has to read the report before this line.
    report.result = outcome.passed ? AWAKEN_WON : 0;
    std::vector<RewardRecord> awards;
    // The order matters: a stage that was not passed ends the condition before spendChallenge
    // runs, so a lost attempt costs neither a challenge nor a key.
    if (outcome.passed && spendChallenge(session)) {
        awards = awardsOf(row);
        _server.topic<Bag>().give(session, awards, AWAKEN_SOURCE);
        countPass(state, row.id);
        // Normal stages can be fought only one above the top, so setting top_stage moves it up by
        // exactly one.
        if (row.type == StageType::Elite) {
            state.elite_pass.push_back(row.id);
        } else {
            state.top_stage = row.id;
        }
    }
    session.send(state);
    session.send(SC_CHALLENGE_RES{.dup_id = row.id,
                                  .report = report,
                                  .reward_list = awards,
                                  .pass_number = outcome.passNumber,
                                  .pass_type = PassType::Chanllenge});
}

void AwakenDungeon::onBuy(Session& session, const CS_BUY_CHALLENGE_TIMES&) {
    if (Progress::refusesClosed(session, FuncId::PetAwakenDup, CS_BUY_CHALLENGE_TIMES::ID)) return;
    refreshDay(*session.character);
    SC_PET_AWAKEN_DUP& state = stateOf(*session.character);
    // Reads the counters through a reference when it is called, so a refusal sends them unchanged
    // and a success sends them after they went up.
    const auto answer = [&](int result) {
        session.send(SC_BUY_CHALLENGE_TIMES{result, state.remain_times, state.buy_times, state.can_buy_times});
    };
    // can_buy_times is the day's whole allowance and does not shrink; buy_times rises until it
    // meets it.
    if (state.buy_times >= state.can_buy_times) return answer(REFUSED);
    // Each purchase of the day costs one step more than the one before: with a base of 50 and a
    // step of 10, the third, at buy_times 2, costs 70. After the daily reset the price is back at
    // the base.
    const std::int64_t price =
        ConfigManager::getSystemParam(param::AwakenChallengePriceBase) +
        static_cast<std::int64_t>(ConfigManager::getSystemParam(param::AwakenChallengePriceStep)) * state.buy_times;
    if (!_server.topic<Purse>().pay(session, {{AttributeConsts::UPDATE_GOLD, price}}, {}, AWAKEN_SOURCE))
        return answer(REFUSED);
    ++state.remain_times;
    ++state.buy_times;
    answer(BOUGHT);
}

}  // namespace dev
