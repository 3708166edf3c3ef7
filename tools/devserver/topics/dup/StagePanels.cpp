/*
 * Answers the lobby requests of the staged and region dungeons by working out panels, rankings,
 * sweeps and ticket purchases from a character's saved numbers. Progress comes from climbOf, which
 * walks a kind's sorted stages and yields the next stage and the highest one cleared; the panels,
 * the tower's sweep and the limit dungeon's sweep build on it. Rankings compare positions in the
 * same sorted list, for characters and bots alike. Counters are held by reference into the saves,
 * and the two purchases raise them only after Purse has accepted the payment. The limit dungeon's
 * cycle decides both which stage table is read and which of its awards count.
 */
#include "devserver/topics/dup/StagePanels.h"

#include <algorithm>

#include "devserver/server/Ranking.h"
#include "devserver/server/Rewards.h"
#include "devserver/server/Session.h"
#include "devserver/topics/bag/Bag.h"
#include "devserver/topics/dup/Dungeons.h"
#include "devserver/topics/dup/DupRules.h"
#include "devserver/topics/rank/Ranks.h"
#include "devserver/topics/schedule/Cycles.h"
#include "devserver/topics/session/Days.h"
#include "devserver/topics/session/Gm.h"
#include "devserver/topics/session/Players.h"
#include "devserver/topics/session/Progress.h"
#include "devserver/topics/session/Purse.h"
#include "platform/base/Numbers.h"
#include "schema/dup_config.h"
#include "schema/dup_limit_config.h"
#include "schema/dup_stress2_config.h"
#include "schema/dup_stress_config.h"
#include "schema/region_dup.h"
#include "texts/common.h"
#include "texts/dupView.h"
#include "zelgame/bag/model/constData/GetWaySources.h"
#include "zelgame/dup/DupDefine.h"
#include "zelgame/funcOpen/model/constData/FuncIds.h"
#include "zelgame/global/AttributeConsts.h"
#include "zelgame/loopactivity/model/constData/LoopActivityDefine.h"

namespace dev {
namespace {

using namespace DupDefine;

// These four are keys of stored numbers: the cycle lies on the character itself, the others in the
// dungeon saves under a stage or kind id. Renaming one makes the code read a different entry and
// lose sight of the progress kept under the old key.
constexpr const char* LIMIT_CYCLE = "limitCycle";
constexpr const char* LIMIT_SWEEPS = "limitSweeps";
constexpr const char* REGION_TICKETS = "regionTickets";
constexpr const char* CLIMBED_ON = "climbedOn";
constexpr std::size_t TOWER_RANK_LENGTH = 50;
/// Cycles above this one follow a server merge and read the second stage table.
constexpr int MERGE_CYCLES = 900;
// The free sweep counts towards this limit, so a day allows one free sweep and one paid one.
constexpr int LIMIT_SWEEPS_A_DAY = 2;
/// The first sweep of a day is free; each further one costs this much gold.
constexpr int LIMIT_SWEEP_GOLD = 20;
constexpr int BUFF_EVERY_SECONDS = 30;
constexpr int STAGE_AWARD_SOURCE = BagDefine::SourceType::Drop;
constexpr std::ptrdiff_t LIMIT_STAGES_A_PAGE = 4;

// Ascending order is a rule the callers rely on: climbOf takes the last cleared id as the highest,
// onLimitSweep stops at the first id beyond it, and highestFloorOf and isChestAgain turn places in
// the list into stage numbers. A kind without rows gives an empty list.
std::vector<int> stagesOf(int type) {
    std::vector<int> ids;
    for (const DupConfigRow& row : ConfigManager::getDupCfg()) {
        if (row.type == type) ids.push_back(row.id);
    }
    std::ranges::sort(ids);
    return ids;
}

// Cycle 900 still reads dup_limit_config and 901 is the first to read new01_dup_limit_config. The
// sweep looks its rows up by this name and the panel sends the same name to the client, so both
// sides agree on the table.
std::string limitTableOf(int cycle) {
    return cycle > MERGE_CYCLES ? "new01_dup_limit_config" : "dup_limit_config";
}

}  // namespace

StagePanels::StagePanels(Server& server) : Topic(server) {
    server.on(this, &StagePanels::onStressPanel);
    server.on(this, &StagePanels::onTowerPanel);
    server.on(this, &StagePanels::onTowerRank);
    server.on(this, &StagePanels::onTowerRankModel);
    server.on(this, &StagePanels::onLimitPanel);
    server.on(this, &StagePanels::onLimitSweep);
    server.on(this, &StagePanels::onRegionBuy);
    addGmCommands();
}

Dungeons& StagePanels::dungeons() {
    return _server.topic<Dungeons>();
}

// Runs from the constructor, so the Gm topic must be obtainable while this one is being built.
void StagePanels::addGmCommands() {
    _server.topic<Gm>().add("副本", "限时魔域轮次(901为合服后)", "limitcycle 3",
                            [this](Session& session, const auto& arguments) {
                                // The floor of 1 matches the one cycleOf applies on reading. While
                                // the limit dungeon is open in a running cycle, the panel sent
                                // next still shows that cycle's round, and the number stored here
                                // takes effect afterwards.
                                session.character->number(LIMIT_CYCLE) = std::max(1, arguments.get(0, 1));
                                sendLimitPanel(session);
                            });
}

// Both results come from one pass in ascending order: passed is overwritten by each cleared stage
// and so ends on the highest, while next is set once, on the first stage not done. For a tower of
// floors 1 to 5 with 1 to 3 cleared on earlier days and only 1 climbed today, next is 2 and passed
// is 3.
StagePanels::Climb StagePanels::climbOf(Session& session, int type) {
    DupSaves saves = dungeons().savesOf(*session.character);
    const std::int64_t today = _server.topic<Days>().today();
    Climb climb;
    for (const int id : stagesOf(type)) {
        if (saves.hasCleared(id)) climb.passed = id;
        // The tower is climbed anew each day; the other kinds go on where they stood.
        const bool done = type == PressureType ? saves.number(id, CLIMBED_ON) == today : saves.hasCleared(id);
        // Zero doubles as "not found yet", so next stays 0 when no stage is left to do. This
        // relies on stage ids not being 0.
        if (!done && climb.next == 0) climb.next = id;
    }
    return climb;
}

void StagePanels::markClimbedToday(Session& session, int floor) {
    // The day itself is stored rather than a flag, so the mark lapses when today() changes and
    // nothing has to be reset.
    dungeons().savesOf(*session.character).number(floor, CLIMBED_ON) = _server.topic<Days>().today();
}

// Covers the floors from today's next one up to the highest ever cleared; with next 2 and passed 3
// it returns records for 2 and 3. Marking them moves next on to 4, so a second call on the same
// day finds nothing to sweep.
std::vector<DupSweepRecord> StagePanels::sweepTower(Session& session) {
    const Climb climb = climbOf(session, PressureType);
    std::vector<DupSweepRecord> records;
    // Nothing is swept when the whole tower is done today, when no floor was ever cleared, or when
    // the next floor lies above the highest cleared one and has to be fought.
    if (climb.next == 0 || climb.passed == 0 || climb.next > climb.passed) return records;
    for (const int floor : stagesOf(PressureType)) {
        if (floor < climb.next || floor > climb.passed) continue;
        const auto row = ConfigManager::getDupCfg(floor);
        // A floor without a row or without missions gets award id 0, but is still recorded and
        // marked, so that it does not hold up the climb.
        const int awardId = row && !row->mission_list.empty() ? row->mission_list.front().pai : 0;
        records.push_back({.dup_id = floor, .type = RUN_AWARD_GROUP, .award_list = awardItems(awardId)});
        markClimbedToday(session, floor);
    }
    return records;
}

// The runs of the different bosses draw on one allowance: two on one boss and one on another leave
// 0. The result is held at 0 should more runs be counted than the limit.
int StagePanels::stressChallengesLeft(Session& session) {
    DupSaves saves = dungeons().savesOf(*session.character);
    int used = 0;
    for (const int id : stagesOf(StressType)) used += saves.runsToday(id);
    return std::max(0, STRESS_CHALLENGES - used);
}

void StagePanels::sendStressPanel(Session& session) {
    DupSaves saves = dungeons().savesOf(*session.character);
    SC_DUP_STRESS_PANEL panel{.pass_dupid = climbOf(session, StressType).passed,
                              .remain_times = stressChallengesLeft(session),
                              .total_times = STRESS_CHALLENGES};
    for (const DupStressConfigRow& row : ConfigManager::getStressDupCfg()) {
        panel.dup_stress_info.push_back({.dup_id = row.id, .star = static_cast<int>(saves.number(row.id, STARS))});
    }
    session.send(panel);
}

// The per-floor flag follows lifetime clears, whereas next_dupid follows today's climb, so a floor
// can be flagged as cleared and still be the next one to fight.
void StagePanels::sendTowerPanel(Session& session) {
    DupSaves saves = dungeons().savesOf(*session.character);
    const Climb climb = climbOf(session, PressureType);
    SC_DUP_STRESS2_PANEL panel{.next_dupid = climb.next, .pass_dupid = climb.passed};
    for (const int id : stagesOf(PressureType))
        panel.dup_stress2_info.push_back({.dup_id = id, .is_first = saves.hasCleared(id) ? 1 : 0});
    session.send(panel);
}

void StagePanels::onTowerRank(Session& session, const CS_DUP_STRESS2_RANK&) {
    SC_DUP_STRESS2_RANK answer;
    for (const Ranks::Contender& contender : _server.topic<Ranks>().contenders()) {
        const auto id = parseInteger(contender.entry.player_id);
        const int floor = highestFloorOf(contender, PressureType);
        // The packet carries a numeric player id, so a contender whose id does not parse is left
        // out, as is one who has passed no floor.
        if (!id || floor == 0) continue;
        const RankEntry& who = contender.entry;
        answer.list.push_back({.player_id = *id,
                               .player_name = who.player_name,
                               .vip = who.player_vip,
                               .value = floor,
                               .fight = who.rank_value,
                               .suffix_title = who.suffix_title_id,
                               .dress = who.model_id,
                               .level = who.player_level,
                               .guild_name = who.guild_name,
                               .avatar = who.player_avatar});
    }
    rankHighestFirst(answer.list, &DupTowerRankEntry::value);
    // The cut has to follow the ranking; made earlier, it would keep the first fifty contenders
    // found instead of the highest climbers.
    if (answer.list.size() > TOWER_RANK_LENGTH) answer.list.resize(TOWER_RANK_LENGTH);
    session.send(answer);
}

// Gives a place in the sorted list, not a stage id, so that characters and bots share one scale.
// The search runs from the top: with five stages and the third the highest cleared, the distance
// to rend() is 3.
int StagePanels::highestFloorOf(const Ranks::Contender& contender, int type) {
    const std::vector<int> floors = stagesOf(type);
    if (contender.character) {
        DupSaves saves = dungeons().savesOf(*contender.character);
        const auto passed =
            std::ranges::find_if(floors.rbegin(), floors.rend(), [&saves](int id) { return saves.hasCleared(id); });
        return passed == floors.rend() ? 0 : static_cast<int>(floors.rend() - passed);
    }
    // Bots climb as far as their id has them, so that the ranking stays the same from one request to the next.
    const auto seed = std::hash<std::string>{}(contender.entry.player_id);
    // The extra 1 lets a bot stand anywhere from 0, nothing passed, to the last stage, and keeps
    // the divisor from being zero when a kind has no stages.
    return static_cast<int>(seed % (floors.size() + 1));
}

int StagePanels::limitStageOf(const Ranks::Contender& contender) {
    return highestFloorOf(contender, LimitType);
}

// Unlike highestFloorOf, this returns the index written in the floor's config row, and 0 if the
// row is missing.
int StagePanels::towerFloorOf(Session& session) {
    const int passed = climbOf(session, PressureType).passed;
    if (passed == 0) return 0;
    const auto row = ConfigManager::getPressureConfig(passed);
    return row ? row->index : 0;
}

int StagePanels::limitRankOf(Session& session) {
    // Ranked by the furthest stage passed; those as far as the player stand behind him.
    const std::string& self = session.character->id();
    int mine = 0;
    std::vector<int> others;
    for (const Ranks::Contender& contender : _server.topic<Ranks>().contenders()) {
        const int stage = highestFloorOf(contender, LimitType);
        if (contender.entry.player_id == self)
            mine = stage;
        else
            others.push_back(stage);
    }
    // Only strictly further stages count: with mine at 9 and others at 12, 9 and 4, the rank is 2.
    return 1 + static_cast<int>(std::ranges::count_if(others, [mine](int stage) { return stage > mine; }));
}

void StagePanels::onTowerRankModel(Session& session, const CS_DUP_STRESS2_RANK_MODEL& request) {
    // Contenders are looked up by their id as text, while the request carries a number. An unknown
    // id gets no answer.
    const auto contender = _server.topic<Ranks>().contenderOf(std::to_string(request.player_id));
    if (!contender) return;
    const RankFigureRecord& figure = contender->figure;
    session.send(SC_DUP_STRESS2_RANK_MODEL{.player_id = request.player_id,
                                           .look = {.playerId = request.player_id,
                                                    .cloth = figure.cloth,
                                                    .ride = figure.ride,
                                                    .weapon = figure.weapon,
                                                    .wing = figure.wing,
                                                    .title = figure.title}});
}

int StagePanels::cycleOf(Session& session) {
    // While the activity cycle holds the limit dungeon open, its round is the stages' cycle; between cycles the game
    // master's choice stands.
    const Cycles& cycles = _server.topic<Cycles>();
    if (const auto running = cycles.running(); running && cycles.isKindOpen(LoopActivityDefine::TypeLimitDup))
        return running->round;
    return static_cast<int>(std::max<std::int64_t>(1, session.character->number(LIMIT_CYCLE)));
}

void StagePanels::sendLimitPanel(Session& session) {
    const Climb climb = climbOf(session, LimitType);
    const auto used = static_cast<int>(dungeons().savesOf(*session.character).daily(LimitType, LIMIT_SWEEPS));
    session.send(SC_DUP_LIMIT_PANEL{.next_dupid = climb.next,
                                    .pass_dupid = climb.passed,
                                    .rank = climb.passed == 0 ? 0 : limitRankOf(session),
                                    // Nothing is swept before the first stage is passed.
                                    .sweep_times = climb.passed == 0 ? 0 : std::max(0, LIMIT_SWEEPS_A_DAY - used),
                                    .total_sweep_times = LIMIT_SWEEPS_A_DAY,
                                    .cycle = cycleOf(session),
                                    .sweep_need_gold = used == 0 ? 0 : LIMIT_SWEEP_GOLD,
                                    .dup_cfg_name = limitTableOf(cycleOf(session))});
}

void StagePanels::onLimitSweep(Session& session, const CS_DUP_LIMIT_SWEEP&) {
    // Swept, like fought, only in the limit dungeon's open phase of a running activity cycle.
    if (!_server.topic<Cycles>().isKindOpen(LoopActivityDefine::TypeLimitDup))
        return session.refuse(CS_DUP_LIMIT_SWEEP::ID, text::ActivityNotOpen);
    // The sweeps are counted by the day: a new day gives them back.
    std::int64_t& used = dungeons().savesOf(*session.character).daily(LimitType, LIMIT_SWEEPS);
    const Climb climb = climbOf(session, LimitType);
    if (used >= LIMIT_SWEEPS_A_DAY) return session.refuse(CS_DUP_LIMIT_SWEEP::ID, text::NoRunsLeftVipHint);
    if (climb.passed == 0) return session.refuse(CS_DUP_LIMIT_SWEEP::ID, text::LimitPassEarlierFirst);
    const int cycle = cycleOf(session);
    std::vector<RewardRecord> awards;
    for (const int id : stagesOf(LimitType)) {
        // The ids ascend, so the first one past the highest cleared stage ends the collection.
        if (id > climb.passed) break;
        const auto row = ConfigManager::getConfig<DupLimitConfigRow>(limitTableOf(cycle), id);
        if (!row) continue;
        for (const DupLimitAward& award : row->sweep_award) {
            // One row holds the awards of several cycles; those of other cycles are passed over,
            // and a stage may add nothing.
            if (award.cycle == cycle) awards.push_back({.tid = award.tid, .num = award.num, .bind = award.bind});
        }
    }
    const std::vector<Purse::Price> price =
        used == 0 ? std::vector<Purse::Price>{}
                  : std::vector<Purse::Price>{{AttributeConsts::UPDATE_GOLD, LIMIT_SWEEP_GOLD}};
    // Payment comes before the count is raised, so a refusal for lack of gold uses up no sweep.
    if (!_server.topic<Purse>().pay(session, price, awards, STAGE_AWARD_SOURCE))
        return session.refuse(CS_DUP_LIMIT_SWEEP::ID, text::NotEnoughGold);
    ++used;
    // At least one sweep is used by now, so the next one quoted is at the full price.
    session.send(SC_DUP_LIMIT_SWEEP{.award_list = awards, .sweep_need_gold = LIMIT_SWEEP_GOLD});
}

bool StagePanels::isChestAgain(Session& session, int stageId) {
    const std::vector<int> stages = stagesOf(LimitType);
    const auto found = std::ranges::find(stages, stageId);
    if (found == stages.end() || !dungeons().savesOf(*session.character).hasCleared(stageId)) return false;
    // Counted from 1, so with eight stages the fourth is a chest, while the eighth is the last
    // stage and stays open to repeats.
    const std::ptrdiff_t index = found - stages.begin() + 1;
    return index % LIMIT_STAGES_A_PAGE == 0 && stageId != stages.back();
}

int StagePanels::buffStacks(std::int64_t seconds) {
    // Whole intervals only: 29 seconds give 0 stacks and 95 give 3. A negative time counts as 0.
    return static_cast<int>(std::max<std::int64_t>(0, seconds) / BUFF_EVERY_SECONDS);
}

void StagePanels::sendRegionPanel(Session& session) {
    DupSaves saves = dungeons().savesOf(*session.character);
    SC_DUP_REGION_PANEL panel;
    for (const int id : stagesOf(RegionType)) {
        if (saves.hasCleared(id)) panel.pass_list.push_back(id);
        const auto bought = static_cast<int>(saves.daily(id, REGION_TICKETS));
        if (bought > 0) panel.ticket_list.push_back({.dup_id = id, .times = bought});
    }
    session.send(panel);
}

void StagePanels::onRegionBuy(Session& session, const CS_DUP_REGION_BUY& request) {
    const auto point = ConfigManager::getExtraterritorialDupPiontConfig(request.dup_id);
    if (!point) return;
    // The tickets are for the field's dungeons, which open with the field.
    if (Progress::refusesClosed(session, FuncId::ExtraterritorialWar, CS_DUP_REGION_BUY::ID)) return;
    std::int64_t& bought = dungeons().savesOf(*session.character).daily(request.dup_id, REGION_TICKETS);
    // The cost list sets both the price and the daily limit: the number already bought is the
    // index of the next price. With three entries, the third ticket costs entry 2, and a fourth
    // request is dropped without an answer.
    if (bought >= static_cast<std::int64_t>(point->buy_cost.size())) return;
    const int cost = point->buy_cost.at(static_cast<std::size_t>(bought)).cost;
    // A bought ticket is told by a notice, as the field boss's are; it is no drop of the field.
    if (!_server.topic<Purse>().pay(session, {{AttributeConsts::UPDATE_GOLD, cost}},
                                    {{.tid = point->item_tid, .num = 1}},
                                    BagDefine::SourceType::EXTRATERRITORIAL_BOSS_TICKET)) {
        return session.refuse(CS_DUP_REGION_BUY::ID, text::NotEnoughGold);
    }
    // Raised only after payment, and before the two packets, so that both carry the new count.
    ++bought;
    session.send(SC_DUP_REGION_BUY{static_cast<int>(bought)});
    sendRegionPanel(session);
}

}  // namespace dev
