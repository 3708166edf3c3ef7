/*
 * Runs the pet dungeon from the client's requests, the server's clock and the change of day. The
 * handlers work on one state record per character, and top_stage in it sets both the next stage to
 * fight by hand and the last stage of a run. A run is only marked as started by its request; its
 * stages are fought later in advanceRun, which the tick, a new entry and the quick finish all
 * call. Run awards gather in the state and reach the bag with a claim, which has to wait until the
 * run is over.
 */
#include "devserver/topics/petDungeon/PetDungeons.h"

#include <algorithm>

#include "core/managers/ConfigManager.h"
#include "core/managers/SystemParam.h"
#include "devserver/topics/bag/Bag.h"
#include "devserver/topics/growth/Talents.h"
#include "devserver/topics/growth/Treasure.h"
#include "devserver/topics/love/Love.h"
#include "devserver/topics/pet/PetFormations.h"
#include "devserver/topics/pet/PetStore.h"
#include "devserver/topics/pet/PetTraining.h"
#include "devserver/topics/petDungeon/StageCamps.h"
#include "devserver/topics/petFight/BattleCamps.h"
#include "devserver/topics/petFight/BattleReports.h"
#include "devserver/topics/session/Days.h"
#include "devserver/topics/session/Gm.h"
#include "devserver/topics/session/Progress.h"
#include "devserver/topics/session/Purse.h"
#include "devserver/topics/shop/Recharge.h"
#include "params/petDungeon.h"
#include "platform/base/Numbers.h"
#include "schema/monster.h"
#include "schema/pet_dungeon.h"
#include "schema/vip_data.h"
#include "texts/common.h"
#include "zelgame/bag/model/constData/BagDefine.h"
#include "zelgame/funcOpen/model/constData/FuncIds.h"
#include "zelgame/global/AttributeConsts.h"
#include "zelgame/pet/model/constData/PetConst.h"
#include "zelgame/petDungeon/model/constData/PetDungeonConst.h"
#include "zelgame/petFight/model/constData/PetFightConst.h"

namespace dev {
namespace {

using PetDungeonConst::Status::Auto;
using PetDungeonConst::Status::Normal;

// The same formation fights the stages and receives their experience, so a change here moves both.
constexpr int DUNGEON = PetConst::FormationType::Dungeon;
constexpr int WON = 1;
// The stop reason of a run that cleared its last stage; a run stopped by the player reports it as
// well.
constexpr int REACHED_THE_TOP = 1;
constexpr int SOURCE = BagDefine::SourceType::GM;
// The client's texts for refusals.
constexpr int ALL_CLEARED = 10829;
constexpr int EMPTY_FORMATION = 18333;
constexpr int NO_RUNS_LEFT = 28002;
constexpr int NOT_YET = 7418;
/// Awards: copper bags and experience books, more for later stages; a chapter's end gives its showcase too.
constexpr int COPPER_BAG = 1060005;
constexpr int BOOK = 2050001;
constexpr int BIG_BOOK = 2060001;
constexpr int STAGES_PER_EXTRA_BAG = 5;
/// Run fights are told apart from the fights that the client replays.
constexpr std::int64_t RUN_FIGHT_IDS = 1'000'000'000;

// The key under which the day count tells whether this character's dungeon figures were already
// renewed today.
const char* const DAY = "petDungeon.day";
/// A gift's bonus to the stages' experience is in ten-thousandths.
constexpr double GIFT_BONUS_BASE = 10000.0;

/// The pets' experience of the stages from the first up to `upTo`.
std::int64_t stagesExp(int upTo) {
    std::int64_t sum = 0;
    for (int stage = 1; stage <= upTo; ++stage) {
        // A stage without a row adds nothing instead of ending the sum, so a gap in the table does
        // not cut off the stages after it.
        if (const auto row = conf(table::pet_dungeon_config).find(stage)) sum += row->pet_exp;
    }
    return sum;
}

}  // namespace

// The tick comes last: it looks at the runs at once and then schedules itself again, so this one
// call keeps the clock going.
PetDungeons::PetDungeons(Server& server) : Topic(server) {
    server.on(this, &PetDungeons::onStartFight);
    server.on(this, &PetDungeons::onStartRun);
    server.on(this, &PetDungeons::onQuickFinish);
    server.on(this, &PetDungeons::onClaim);
    server.on(this, &PetDungeons::onStop);
    server.topic<Days>().newDay.connect({this, &PetDungeons::onNewDay});
    addGmCommands();
    tick();
}

// Gives a reference into the character's kept record, so what a handler writes through it is the
// state that the next handler reads.
SC_PET_DUNGEON_INFO& PetDungeons::stateOf(Character& character) {
    return character.kept<SC_PET_DUNGEON_INFO>();
}

// The number of rows doubles as the number of the last stage, which holds as long as the table
// numbers its stages from 1 without gaps.
int PetDungeons::stageCount() {
    return conf(table::pet_dungeon_config).size();
}

std::vector<RewardRecord> PetDungeons::firstClearAwards(int stage) {
    // The division drops the remainder, so a bag is added at each fifth stage: stage 4 gives 1,
    // stage 5 gives 2 and stage 12 gives 1 + 2 = 3.
    std::vector<RewardRecord> awards{{.tid = COPPER_BAG, .num = 1 + stage / STAGES_PER_EXTRA_BAG, .bind = 1},
                                     {.tid = BOOK, .num = 2, .bind = 1}};
    const auto row = conf(table::pet_dungeon_config).find(stage);
    // Zero in the row means that the stage has no showcase award.
    if (row && row->award_show != 0) awards.push_back({.tid = row->award_show, .num = 1, .bind = 1});
    return awards;
}

std::vector<RewardRecord> PetDungeons::runAwards(int stage) {
    std::vector<RewardRecord> awards{{.tid = BOOK, .num = 1, .bind = 1}};
    // Only a stage whose number divides evenly by the chapter's length closes a chapter and gives
    // the big book.
    if (stage % PetDungeonConst::MissionNumPerChapter == 0) awards.push_back({.tid = BIG_BOOK, .num = 1, .bind = 1});
    return awards;
}

void PetDungeons::onEntry(Session& session) {
    refreshDay(*session.character);
    // A run kept going on the clock while the character was away. Its due stages are fought before
    // the state is sent, so that the state already holds their awards and the right current stage.
    if (stateOf(*session.character).fight_state == Auto) advanceRun(session, _server.wholeNow());
    session.send(stateOf(*session.character));
}

// Does nothing when the day was already counted for this character, so entry, the start of a run
// and the change of day can all call it without wiping the runs used today.
void PetDungeons::refreshDay(Character& character) {
    if (!_server.topic<Days>().isNewDay(character, DAY)) return;
    SC_PET_DUNGEON_INFO& state = stateOf(character);
    // Must be taken at the turn of the day, before new wins raise top_stage.
    state.yesterday_top_stage = state.top_stage;
    state.auto_fight_times = 0;
}

// Reaches the players who are connected; the others are renewed by refreshDay at their next entry.
void PetDungeons::onNewDay(std::int64_t) {
    for (const auto& session : _server.players()) {
        refreshDay(*session->character);
        session->send(SC_UPDATE_AUTO_FIGHT_TIMES{stateOf(*session->character).auto_fight_times});
    }
}

SimCamp PetDungeons::enemyOf(int stage) const {
    // The row is used without a check, so the stage must exist. Callers pass the stage after the
    // top one, once the end of the table is ruled out, or a stage of a run, which lies between 1
    // and the top one.
    const PetDungeonRow& row = *confById(table::pet_dungeon_config, stage);
    return StageCamps::of(row.name, row.formation_id, row.formation);
}

bool PetDungeons::wins(Character& character, int stage, std::int64_t fightId) {
    // The camp is built anew for each stage, so a change of formation or a grown pet counts from
    // the next stage of a run that is already going.
    const SimCamp mine = BattleCamps::ofCharacter(character, DUNGEON);
    return BattleSimulator::fight(RUN_FIGHT_IDS + fightId, mine, enemyOf(stage)).result == WON;
}

void PetDungeons::onStartFight(Session& session, const CS_START_FIGHT&) {
    if (Progress::refusesClosed(session, FuncId::Dup_Huihe, CS_START_FIGHT::ID)) return;
    SC_PET_DUNGEON_INFO& state = stateOf(*session.character);
    // A fight by hand could raise top_stage under a going run and so move its end, which is why it
    // has to wait.
    if (state.fight_state == Auto) return session.refuse(CS_START_FIGHT::ID, NOT_YET);
    // Has to come before the next stage's number is used, as there is no row behind the last one.
    if (state.top_stage >= stageCount()) return session.refuse(CS_START_FIGHT::ID, ALL_CLEARED);
    const SimCamp mine = BattleCamps::ofCharacter(*session.character, DUNGEON);
    if (mine.members.empty()) return session.refuse(CS_START_FIGHT::ID, EMPTY_FORMATION);
    const int stage = state.top_stage + 1;
    // Goes through the battle reports, unlike the fights of a run, because the client gets this
    // report to show.
    const PetBattleReport report =
        _server.topic<BattleReports>().fight(mine, enemyOf(stage), PetFightConst::FightType::Dungeon, stage);
    std::vector<RewardRecord> awards;
    // A lost fight changes nothing in the state, yet it is answered below with its report and an
    // empty award list, so the same stage can be tried again.
    if (report.result == WON) {
        state.top_stage = stage;
        awards = firstClearAwards(stage);
        _server.topic<Bag>().give(session, awards, SOURCE);
        givePetsExp(session, confById(table::pet_dungeon_config, stage)->pet_exp);
        _server.topic<Love>().count(session, LoveDeed::DungeonStage);
        _server.topic<Treasure>().count(session, TrumpDefine::WayType::VMChuangGuan);
    }
    session.send(SC_START_FIGHT{.cur_stage = state.cur_stage,
                                .fight_stage = stage,
                                .top_stage = state.top_stage,
                                .report = report,
                                .award_list = awards});
}

void PetDungeons::onStartRun(Session& session, const CS_START_AUTO_FIGHT&) {
    if (Progress::refusesClosed(session, FuncId::Dup_Huihe, CS_START_AUTO_FIGHT::ID)) return;
    SC_PET_DUNGEON_INFO& state = stateOf(*session.character);
    // Comes before the count of runs is checked; otherwise yesterday's runs could refuse the first
    // run of today.
    refreshDay(*session.character);
    if (state.fight_state == Auto) return;
    if (state.top_stage < ConfigManager::getSystemParam(param::PassAutoFight))
        return session.refuse(CS_START_AUTO_FIGHT::ID, NOT_YET);
    if (state.auto_fight_times >= ConfigManager::getSystemParam(param::TimesPerDayKey))
        return session.refuse(CS_START_AUTO_FIGHT::ID, NO_RUNS_LEFT);
    if (BattleCamps::ofCharacter(*session.character, DUNGEON).members.empty())
        return session.refuse(CS_START_AUTO_FIGHT::ID, EMPTY_FORMATION);
    state.fight_state = Auto;
    state.cur_stage = 1;
    state.auto_fight_start_stage = 1;
    // Only the list by stage starts empty. The total list stays, so awards of an earlier run that
    // were not claimed are kept and the new ones are added to them.
    state.stage_award_list.clear();
    state.next_finish_time = _server.wholeNow() + ConfigManager::getSystemParam(param::TimePerPassKey);
    // Counted at the start, so a run that is lost or stopped early has used up one of the day's
    // runs too.
    ++state.auto_fight_times;
    _server.topic<Love>().count(session, LoveDeed::DungeonAutoFight);
    session.send(SC_UPDATE_AUTO_FIGHT_TIMES{state.auto_fight_times});
    session.send(SC_AUTO_FIGHT_UPDATE{.fight_state = Auto,
                                      .cur_stage = state.cur_stage,
                                      .top_stage = state.top_stage,
                                      .next_finish_time = state.next_finish_time});
}

// Keeps each award twice: under its stage for display, and merged into the total that a claim pays
// out. Two stages that give one book each leave two stage entries but a single total record with
// num 2.
void PetDungeons::bank(SC_PET_DUNGEON_INFO& state, const PetDungeonStageAward& stage) {
    state.stage_award_list.push_back(stage);
    for (const RewardRecord& award : stage.awards) {
        const auto same = std::ranges::find_if(state.total_award_list, [&](const RewardRecord& kept) {
            // Bound and unbound items of one kind stay apart, since merging them would change the
            // binding of one of them.
            return kept.tid == award.tid && kept.bind == award.bind;
        });
        if (same != state.total_award_list.end()) {
            same->num += award.num;
        } else {
            state.total_award_list.push_back(award);
        }
    }
}

// Leaves the banked awards and the current stage as they are; with the state back to Normal, a
// claim becomes possible.
void PetDungeons::endRun(SC_PET_DUNGEON_INFO& state, int reason) {
    state.fight_state = Normal;
    state.next_finish_time = 0;
    (void)reason;
}

// With a limit it catches up on each stage due by then. At 10 seconds a stage, a next finish at
// 100 and a limit of 125, it fights the stages due at 100, 110 and 120 and leaves the next at 130.
// Without a limit it goes on until a loss or the top stage, which it must meet as the stage rises
// each time.
void PetDungeons::advanceRun(Session& session, std::optional<std::int64_t> until) {
    SC_PET_DUNGEON_INFO& state = stateOf(*session.character);
    if (state.fight_state != Auto) return;
    const int perStage = ConfigManager::getSystemParam(param::TimePerPassKey);
    SC_AUTO_FIGHT_UPDATE update{.fight_state = Auto};
    while (state.fight_state == Auto && (!until || state.next_finish_time <= *until)) {
        const int stage = state.cur_stage;
        // A loss ends the run at this stage without an award; what the earlier stages banked stays
        // to be claimed.
        if (!wins(*session.character, stage, ++_fights)) {
            endRun(state, PetDungeonConst::StopReasonLost);
            update.stop_reason = PetDungeonConst::StopReasonLost;
            break;
        }
        const PetDungeonStageAward cleared{.stage = stage, .awards = runAwards(stage)};
        bank(state, cleared);
        update.stages.push_back(cleared);
        // Not a test for equality, so a run also ends when top_stage was set below its current
        // stage in the meantime.
        if (stage >= state.top_stage) {
            endRun(state, REACHED_THE_TOP);
            update.stop_reason = REACHED_THE_TOP;
            break;
        }
        state.cur_stage = stage + 1;
        // Added to the due time and not to the present one, so a late tick does not slow the run
        // down.
        state.next_finish_time += perStage;
    }
    // The tick comes by far more often than stages fall due, so nothing is sent then. A run lost
    // at its first stage has no cleared stages either, but its changed state still goes out.
    if (update.stages.empty() && state.fight_state == Auto) return;
    update.fight_state = state.fight_state;
    update.cur_stage = state.cur_stage;
    update.top_stage = state.top_stage;
    update.next_finish_time = state.next_finish_time;
    session.send(update);
}

void PetDungeons::onQuickFinish(Session& session, const CS_PET_DUNGEON_QUICK_FINISH&) {
    SC_PET_DUNGEON_INFO& state = stateOf(*session.character);
    if (state.fight_state != Auto) return;
    const auto vip = conf(table::vip_data).find(_server.topic<Recharge>().vipLevel(*session.character));
    const bool free = vip && vip->petdungeon_auto_free == 1;
    const std::int64_t price = ConfigManager::getSystemParam(param::PriceCompleteKey);
    // The payment is tried only when the VIP row does not make it free, and the run is finished
    // only after it went through.
    if (!free && !_server.topic<Purse>().pay(session, {{AttributeConsts::UPDATE_GOLD, price}}, {}, SOURCE))
        return session.refuse(CS_PET_DUNGEON_QUICK_FINISH::ID, text::NotEnoughGold);
    advanceRun(session, std::nullopt);
}

void PetDungeons::onClaim(Session& session, const CS_PET_DUNGEON_GET_AWARD&) {
    SC_PET_DUNGEON_INFO& state = stateOf(*session.character);
    // While a run is going the total list is still being filled, so the claim is ignored until the
    // run ends.
    if (state.total_award_list.empty() || state.fight_state == Auto) return;
    // Given before the lists are cleared, as the bag receives the very list that is emptied next.
    _server.topic<Bag>().give(session, state.total_award_list, SOURCE);
    // The state sent at the next entry names the stages whose awards wait; none do now.
    state.total_award_list.clear();
    state.stage_award_list.clear();
    // The collection window counts the experience of every stage up to the top one, as a run clears them.
    givePetsExp(session, stagesExp(state.top_stage));
    session.send(SC_PET_DUNGEON_GET_AWARD{});
}

void PetDungeons::givePetsExp(Session& session, std::int64_t exp) {
    Character& character = *session.character;
    // The base is a floating figure, so small bonuses are not lost to whole division: a bonus of
    // 500 turns 1000 experience into 1050. Each pet gets the full gain; it is not shared out among
    // them.
    const auto gain =
        toInt<std::int64_t>(static_cast<double>(exp) * (1 + Talents::dungeonExpBonus(character) / GIFT_BONUS_BASE));
    auto& pets = PetStore::petsOf(character);
    for (const FormationMember& member : PetFormations::fightingFormation(character, DUNGEON).members) {
        // The formation holds ids only; a member whose pet the character no longer has is passed
        // over.
        const auto pet = std::ranges::find(pets, member.id, &PetRecord::id);
        if (pet != pets.end()) _server.topic<PetTraining>().gainExp(session, *pet, gain);
    }
}

void PetDungeons::onStop(Session& session, const CS_STOP_AUTO_FIGHT&) {
    SC_PET_DUNGEON_INFO& state = stateOf(*session.character);
    if (state.fight_state != Auto) return;
    endRun(state, REACHED_THE_TOP);
    session.send(SC_AUTO_FIGHT_UPDATE{.fight_state = Normal,
                                      .cur_stage = state.cur_stage,
                                      .top_stage = state.top_stage,
                                      .stop_reason = REACHED_THE_TOP});
}

// Looks at connected players only. The time a run spends unattended is made up for in onEntry.
void PetDungeons::tick() {
    for (const auto& session : _server.players()) advanceRun(*session, _server.wholeNow());
    _server.after(TickSeconds, {*this, [this] { tick(); }});
}

void PetDungeons::addGmCommands() {
    Gm& gm = _server.topic<Gm>();
    gm.add("美人", "闯关最高关卡", "petdungeon 12", [](Session& session, const Gm::Arguments& arguments) {
        SC_PET_DUNGEON_INFO& state = stateOf(*session.character);
        // Keeps the top stage within the table, so that no fight or run is led to a stage without
        // a row.
        state.top_stage = std::clamp(arguments.get(0, 0), 0, stageCount());
        session.send(state);
    });
    gm.add("美人", "自动闯关当前关卡立即结束", "petdungeonnext", [this](Session& session, const Gm::Arguments&) {
        SC_PET_DUNGEON_INFO& state = stateOf(*session.character);
        if (state.fight_state != Auto) return _server.topic<Gm>().refuse("没有正在自动闯关的关卡");
        // Makes just the current stage due: once it is won, the next one falls due a full stage's
        // time later.
        state.next_finish_time = _server.wholeNow();
        advanceRun(session, _server.wholeNow());
    });
    gm.addToAll("petdungeon 6");
}

}  // namespace dev
