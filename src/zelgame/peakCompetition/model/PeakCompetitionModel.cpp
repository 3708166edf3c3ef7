/*
 * Holds what the server has reported of the peak competition in four records: entry, preparation,
 * battle royale and knockout. An update method stores its values first and then, in most cases,
 * fires an event without the data or with only the changed part, so that open windows read the
 * model afresh. Some updates reach further: the entry data moves the activity hall's mark, and the
 * poison circle is handed to the scene model. The award getters read configuration tables and do
 * not depend on the reported state.
 */
#include "zelgame/peakCompetition/model/PeakCompetitionModel.h"

#include <algorithm>

#include "core/managers/ConfigManager.h"
#include "zelgame/peakCompetition/PeakCompetitionEvents.h"
#include "zelgame/peakCompetition/model/constData/PeakCompetitionDefine.h"
#include "zelgame/pet/topics/PetLooks.h"
#include "zelgame/playhall/PlayHallController.h"
#include "zelgame/playhall/model/PlayHallModel.h"
#include "zelgame/playhall/model/constData/PlayHallDefine.h"
#include "zelgame/scene/SceneController.h"
#include "zelgame/scene/model/SceneModel.h"

namespace {

namespace Define = PeakCompetitionDefine;

// Knockout rows by position.
constexpr int RUNNER_UP_ROW = 2;
constexpr int SEMI_FINAL_ROW = 3;
constexpr int QUARTER_FINAL_ROW = 4;
/// The activity hall's mark of the peak competition.
constexpr int HALL_MARK_KIND = 1;

/// The trace values that a single update may replace.
enum TraceKey { PLAYERS_IN = 1, LIVES_LEFT = 2, KILLS = 3, CIRCLE_CHANGE = 4, SCORE_RANK = 5 };

}  // namespace

PeakCompetitionModel::PeakCompetitionModel() {
    // The stages' texts are made as the module loads.
    Define::stageDesc(Define::Stage::MULTI_COMBAT);
}

// Each record goes back to its defaults as a whole, so a field added to one of them is cleared
// without a change here. No event is fired, and neither the hall's mark nor the scene's circle is
// touched.
void PeakCompetitionModel::reset() {
    _entry = {};
    _prepare = {};
    _royale = {};
    _knockout = {};
}

Ptr<const ActivityAllRow> PeakCompetitionModel::getActivityConfig() const {
    return conf(table::activity_all).find(PlayHallDefine::ActivityIdList::PeakCompetition);
}

bool PeakCompetitionModel::getIsPrepareStage() const {
    return Define::isPrepareStage(_entry.activityStage);
}

bool PeakCompetitionModel::getIsInProgressStage() const {
    return Define::isInProgressStage(_entry.activityStage);
}

bool PeakCompetitionModel::getIsOverStage() const {
    return Define::isOverStage(_entry.activityStage);
}

bool PeakCompetitionModel::isInMultiCombatForcePKModel() const {
    // The mode is the last one reported by updateMultiCombatMode. Forced and free-for-all are
    // separate values, so at most one of these two tests is true.
    return _royale.multiCombatMode == Define::Mode::FORCE;
}

bool PeakCompetitionModel::isInMultiCombatAllPKMode() const {
    return _royale.multiCombatMode == Define::Mode::ALL;
}

void PeakCompetitionModel::updateEnterViewData(int stage, int isCanJoin, std::int64_t waitEndTime,
                                               std::int64_t nextStartTime) {
    // The entry is stored before the hall is marked, because markHall reads the stage and
    // isCanJoin from it; windows hear of the change last. The values are given in the order of the
    // record's fields, so the two must be changed together.
    _entry = {stage, isCanJoin, waitEndTime, nextStartTime};
    markHall();
    fireGlobalEvent(Event::UpdatePeakCompetitionEnterView{});
}

// Three outcomes: the entered flag is set, taken back or left alone. A preparation stage with
// isCanJoin 1 takes it back, the same stage with isCanJoin 0 sets it, and a stage that is neither
// preparing nor in progress, with joining possible, leaves it as it was.
void PeakCompetitionModel::markHall() const {
    auto& hall = PlayHallController::getModel();
    const int id = PlayHallDefine::ActivityIdList::PeakCompetition;
    // This test must come before the next one, or a player who cannot join would lose the flag
    // during preparation.
    if (getIsInProgressStage() || _entry.isCanJoin == 0) return hall.setBattleFieldEnteredFlag(id, HALL_MARK_KIND);
    if (getIsPrepareStage()) hall.resetBattleFieldEnteredFlag(id, HALL_MARK_KIND);
}

void PeakCompetitionModel::updatePrepareTraceViewData(int stage, std::int64_t expVal, std::int64_t stageEndTime,
                                                      int myStatus, int canChallenge) {
    // Replaces the whole preparation record, experience included, so a later updatePrepareExpVal
    // builds on this one.
    _prepare = {stage, expVal, stageEndTime, myStatus, canChallenge};
    fireGlobalEvent(Event::UpdatePrepareTraceView{});
}

void PeakCompetitionModel::updatePrepareExpVal(std::int64_t expVal) {
    // Experience alone has its own event, so a gain need not redraw the whole trace. The value is
    // the new total, not an amount to add.
    _prepare.expVal = expVal;
    fireGlobalEvent(Event::UpdatePeakCompetitionExpGain{});
}

// Fields are set one by one because the royale record also holds the ranks, the mode, the result
// and the circle, which this report does not carry and which must survive it.
void PeakCompetitionModel::updateMultiCombatTraceViewData(const SC_MELEE1V1_PROMOTION_INFO& info) {
    _royale.currentAreaIdx = info.area;
    _royale.totalPlayerCount = info.total_count;
    _royale.currentPlayerCount = info.current_count;
    _royale.targetPlayerCount = info.target_count;
    _royale.currentLifeCount = info.life_left;
    _royale.totalLifeCount = info.life_total;
    _royale.myScoreRank = info.score_rank;
    _royale.myKillCount = info.kill_count;
    _royale.poisonCircleChangeTime = info.circle_change_time;
    _royale.multiCombatEndTime = info.end_time;
    fireGlobalEvent(Event::UpdateMultiCombatTraceView{});
}

// Replaces a single value of the trace between full reports. Example: key 3 with value 7 sets the
// kill count to 7 and fires the event with key 3, so a window can redraw that one line.
void PeakCompetitionModel::updateMultiCombatTraceData(int key, std::int64_t value) {
    // Counters are kept as int. The circle's change time below takes the unconverted value, since
    // a time may not fit in an int.
    const int count = static_cast<int>(value);
    switch (key) {
        case PLAYERS_IN: _royale.currentPlayerCount = count; break;
        case LIVES_LEFT: _royale.currentLifeCount = count; break;
        case KILLS: _royale.myKillCount = count; break;
        case CIRCLE_CHANGE: _royale.poisonCircleChangeTime = value; break;
        case SCORE_RANK: _royale.myScoreRank = count; break;
        // An unknown key changes no value, yet the event still goes out with it, so listeners must
        // put up with keys they do not know.
        default: break;
    }
    fireGlobalEvent(Event::UpdateMultiCombatTraceData{key});
}

void PeakCompetitionModel::updateMultiCombatMyRankData(int maxArea, int myArea, int rank, int kills, int surviveTime) {
    // The player's own area is kept apart from the area whose report is being looked at, which
    // updateMultiCombatReportData sets.
    _royale.maxAreaIdx = maxArea;
    _royale.myAreaIdx = myArea;
    _royale.myRankData = {rank, kills, surviveTime};
    fireGlobalEvent(Event::UpdatePeakCompetitionMultiCombatRankData{});
}

void PeakCompetitionModel::updateMultiCombatReportData(int area, std::vector<MeleeRankRecord> ranks,
                                                       std::vector<MeleePlayerInfo> survivors) {
    _royale.rankAreaIdx = area;
    // Sorted by rising rank, whatever order the report came in: ranks 3, 1, 2 become 1, 2, 3. The
    // sort is stable, so players of equal rank keep the order of the report.
    std::ranges::stable_sort(ranks, {}, &MeleeRankRecord::rank);
    // Both lists are taken by value and moved in, so they must not be used after this point.
    _royale.rankData = std::move(ranks);
    _royale.surviveData = std::move(survivors);
    fireGlobalEvent(Event::UpdatePeakCompetitionMultiCombatReportData{});
}

void PeakCompetitionModel::updateMultiCombatMode(int mode) {
    _royale.multiCombatMode = mode;
    fireGlobalEvent(Event::UpdatePeakCompetitionPKMode{});
}

void PeakCompetitionModel::updateMultiCombatResultData(int rank, int kills, int surviveTime) {
    // No event announces the result, so it has to be stored before anything that shows it is
    // opened.
    _royale.resultData = {rank, kills, surviveTime};
}

// Keeps the two circles in the royale record and passes the whole of it on to the scene model.
// Fields of the circle data not named here keep their earlier values.
void PeakCompetitionModel::updateDrupCircleData(const SC_MELEE1V1_PROMOTION_DANGEROUS& circle) {
    auto& data = _royale.poisonCircleData;
    data.innerCenter = {static_cast<double>(circle.inner_x), static_cast<double>(circle.inner_y)};
    data.innerRadius = circle.inner_radius;
    data.outterCenter = {static_cast<double>(circle.outer_x), static_cast<double>(circle.outer_y)};
    data.outterRadius = circle.outer_radius;
    // The server's number is taken over as the enum's value, so the two numberings must match.
    data.curCircleState = static_cast<MapConsts::PoisonCircelState>(circle.state);
    data.openInnerAndOutterCircle = true;
    data.showEnterCircleTips = true;
    // Comes last, so that the scene gets both circles, the state and the flags of the same report.
    SceneController::getModel().refreshPoisonCircleData(data);
}

void PeakCompetitionModel::updateSingleCombatMyRankData(int maxArea, int myArea, int place, int placeState) {
    _knockout.maxAreaIdx = maxArea;
    _knockout.myAreaIdx = myArea;
    // Place and its state belong to the player; the progress of the area being viewed arrives
    // separately with the report below.
    _knockout.myRankIdx = place;
    _knockout.myRankState = placeState;
    fireGlobalEvent(Event::UpdatePeakCompetitionSingleCombatRankData{});
}

void PeakCompetitionModel::updateSingleCombatReportData(int area, int progress,
                                                        const std::vector<MeleeBracketRecord>& records) {
    _knockout.rankAreaIdx = area;
    _knockout.currentRankIdx = progress;
    // The bracket is built anew from each report, so nothing of the area viewed before remains.
    // Example: a lone record at position 1 with round 4 leaves flag 1 for position 1 and 0 for the
    // other seven, which are empty.
    _knockout.bracket = PeakCompetitionBracket::build(records);
    fireGlobalEvent(Event::UpdatePeakCompetitionSingleCombatReportData{});
}

// Sets up a knockout match: both fighters and both pets, each found by id afterwards. It must run
// before the hp and join updates, which ignore ids they do not find. No event is fired here.
void PeakCompetitionModel::updateSingleCombatData(const MeleeFighter& fighterA, const MeleeFighter& fighterB,
                                                  const MeleePet& petA, const MeleePet& petB, int petAJoin,
                                                  int petBJoin, std::int64_t endTime) {
    // Without the clearing, fighters of the previous match would stay in the map and still accept
    // hp updates.
    _knockout.players.clear();
    _knockout.players.insert_or_assign(fighterA.player_id, fighterA);
    _knockout.players.insert_or_assign(fighterB.player_id, fighterB);
    _knockout.pets.clear();
    // The join state is not part of the pet's own record, so the two are stored side by side and
    // can change separately.
    _knockout.pets.insert_or_assign(petA.pet_id, KnockoutPet{petA, petAJoin});
    _knockout.pets.insert_or_assign(petB.pet_id, KnockoutPet{petB, petBJoin});
    _knockout.endTime = endTime;
}

void PeakCompetitionModel::updateSingleCombatPlayerHp(const std::string& playerId, std::int64_t hp,
                                                      std::int64_t maxHp) {
    const auto fighter = _knockout.players.find(playerId);
    // A report for someone outside the current match is dropped without an event.
    if (fighter == _knockout.players.end()) return;
    // Only the current hp is stored; maxHp reaches listeners through the event.
    fighter->second.hp = hp;
    fireGlobalEvent(Event::UpdatePeakCompetitionSingleCombatPlayerHp{playerId, hp, maxHp});
}

void PeakCompetitionModel::updateSingleCombatPetHp(const std::string& petId, std::int64_t hp, std::int64_t maxHp) {
    // Pets have ids and a map of their own, so a pet's hp never lands on a fighter.
    const auto pet = _knockout.pets.find(petId);
    if (pet == _knockout.pets.end()) return;
    pet->second.record.hp = hp;
    fireGlobalEvent(Event::UpdatePeakCompetitionSingleCombatPetHp{petId, hp, maxHp});
}

void PeakCompetitionModel::updateSingleCombatPetJoinState(const std::string& petId, int joinState) {
    const auto pet = _knockout.pets.find(petId);
    if (pet == _knockout.pets.end()) return;
    // The pet's record and hp stay as they are; listeners get the id and the new state.
    pet->second.joinState = joinState;
    fireGlobalEvent(Event::UpdatePeakCompetitionSingleCombatPetJoinState{petId, joinState});
}

void PeakCompetitionModel::updateSingleCombatResultData(int result, int place) {
    _knockout.resultData = {result, place};
}

std::vector<RewardRecord> PeakCompetitionModel::getMultiCombatSurviveAwardData() {
    const auto row = ConfigManager::getPeakCompetitionMultiCombatSurviveAward(1);
    // A missing row gives an empty list, so callers can go through the result without a check.
    return row ? row->award_alive : std::vector<RewardRecord>{};
}

const Table<DfjjRankAwardRow>& PeakCompetitionModel::getMultiCombatRankAwardData() {
    return ConfigManager::getPeakCompetitionMultiCombatRankAward();
}

// Finds the award by rank bands, whose two ends both belong to the band: one from 4 to 10 covers
// rank 4 as well as rank 10. The first band that fits wins, and a rank outside them all gives an
// empty list.
std::vector<RewardRecord> PeakCompetitionModel::getMultiCombatAwardDataByScoreRank(int rank) {
    for (const DfjjRankAwardRow& band : getMultiCombatRankAwardData()) {
        if (band.minrank <= rank && rank <= band.maxrank) return band.award;
    }
    return {};
}

// With a position this gives a single row, while the overload without one gives the whole table.
Ptr<const DfjjRankAwardRow> PeakCompetitionModel::getSingleCombatRankAwardData(int position) {
    return ConfigManager::getPeakCompetitionSingleCombatRankAward(position);
}

const Table<DfjjRankAwardRow>& PeakCompetitionModel::getSingleCombatRankAwardData() {
    return ConfigManager::getPeakCompetitionSingleCombatRankAward();
}

int PeakCompetitionModel::singleCombatRowOfPlace(int place) {
    switch (place) {
        case 2: return RUNNER_UP_ROW;
        case 4: return SEMI_FINAL_ROW;
        default: return QUARTER_FINAL_ROW;
    }
}

std::vector<RewardRecord> PeakCompetitionModel::getSingleCombatBoxAwardData() {
    // The box award is read from row 1 alone and, like the survival award, is empty when that row
    // is missing.
    const auto row = ConfigManager::getPeakCompetitionBoxAward(1);
    return row ? row->reward_show : std::vector<RewardRecord>{};
}

std::string PeakCompetitionModel::getPetHeadIconUrl(int dress) {
    return PetLooks::dressHeadIcon(dress);
}
