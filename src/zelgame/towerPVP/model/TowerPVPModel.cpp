/*
 * Keeps the contest's state and turns each server report into stored fields and events. Every
 * field has a constant rule that says where it is stored, whether an unchanged value is skipped
 * and what to tell afterwards; store applies the rule. Reports are applied field by field, so a
 * listener may run while later fields still hold their old values, and the order of the calls
 * matters. clearData works outside the rules and tells nobody. The functions at the end read award
 * tables and leave the state alone.
 */
#include "zelgame/towerPVP/model/TowerPVPModel.h"

#include <algorithm>

#include "core/managers/ConfigManager.h"
#include "core/utils/Lang.h"
#include "protocol/TowerPVPProtocol.h"
#include "texts/common.h"
#include "zelgame/global/GameData.h"
#include "zelgame/towerPVP/TowerPVPController.h"
#include "zelgame/towerPVP/model/constData/TowerPVPDefine.h"

namespace Ev = TowerPVPDefine::Event;

/// How one field is stored: only when it changes, or at every report; and what it tells the listeners.
template <class Value>
struct TowerFieldRule {
    enum Fires { ON_CHANGE, EVERY_REPORT };

    // A pointer to member, so that one store function can serve every field of the same type.
    Value TowerState::* field;
    Fires fires;
    /// Given the model and the value held before.
    void (*tell)(TowerPVPModel& model, const Value& before);
};

namespace {

constexpr auto FLOOR_AWARDS = table::ldzz_ceng_award;
constexpr auto POINT_STAGES = table::ldzz_jifen_award;
// The point stages the trace shows, one for each floor below the top.
constexpr int LAST_SHOWN_STAGE = TowerPVPDefine::MAX_FLOOR - 1;
// Marks a score that has not been reported yet, so that the first report is not taken for a gain.
constexpr int NO_SCORE = -1;

// For events without data; the earlier value is ignored.
template <class Event>
void tell(TowerPVPModel& model, const auto&) {
    model.dispatchEvent(Event{});
}

using IntRule = TowerFieldRule<int>;
using TextRule = TowerFieldRule<std::string>;
using TimeRule = TowerFieldRule<std::int64_t>;
using PositionRule = TowerFieldRule<std::pair<int, int>>;

constexpr IntRule CUR_KILL_NUM{&TowerState::curKillNum, IntRule::ON_CHANGE, tell<Ev::CUR_KILL_NUM>};
constexpr IntRule LIMIT_NUM{&TowerState::limitNum, IntRule::ON_CHANGE, tell<Ev::LIMIT_NUM>};
constexpr IntRule REMAIN_DEAD_COUNT{&TowerState::remainDeadCount, IntRule::ON_CHANGE, tell<Ev::REMAIN_DEAD_COUNT>};
// Runs once the new score is stored, so the getter gives the new one. From 30 to 45 the event
// carries 15; from -1 to 30 it carries 0.
constexpr IntRule SCORE{&TowerState::score, IntRule::ON_CHANGE, [](TowerPVPModel& model, const int& before) {
                            const int difference = before == NO_SCORE ? 0 : model.getScore() - before;
                            model.dispatchEvent(Ev::SCORE{difference});
                        }};
constexpr IntRule AWARD_STATE{&TowerState::awardState, IntRule::ON_CHANGE, tell<Ev::AWARD_STATE>};
// The event goes first, so listeners know the new floor before the controller opens its tip.
constexpr IntRule CUR_FLOOR{&TowerState::curFloor, IntRule::ON_CHANGE, [](TowerPVPModel& model, const int&) {
                                model.dispatchEvent(Ev::CUR_FLOOR{});
                                TowerPVPController::get().lvChange();
                            }};
constexpr IntRule TOP_FLOOR{&TowerState::topFloor, IntRule::ON_CHANGE, tell<Ev::TOP_FLOOR>};
constexpr IntRule SELF_MAX_FLOOR{&TowerState::selfMaxFloor, IntRule::ON_CHANGE, tell<Ev::SELF_MAX_FLOOR>};
/// Stored without an event.
constexpr IntRule SHOW_CTN{&TowerState::showCtn, IntRule::EVERY_REPORT, [](TowerPVPModel&, const int&) {}};
constexpr PositionRule BE_KILL_PLAYER{&TowerState::beKillPlayerPos, PositionRule::ON_CHANGE, tell<Ev::BE_KILL_PLAYER>};
constexpr TextRule TOP_PLAYER_ID{&TowerState::topPlayerId, TextRule::ON_CHANGE, tell<Ev::TOP_PLAYER_ID>};
constexpr TextRule TOP_PLAYER_NAME{&TowerState::topPlayerName, TextRule::ON_CHANGE, tell<Ev::TOP_PLAYER_NAME>};
// Told at every report because the value is time left, measured at that moment: the same number in
// a later report means a different end.
constexpr TimeRule BOX_TIME{&TowerState::boxTime, TimeRule::EVERY_REPORT, tell<Ev::BOX_TIME>};
constexpr TextRule CUR_FLOG_PLAYER_ID{&TowerState::curFlogPlayerId, TextRule::ON_CHANGE, tell<Ev::CUR_FLOG_PLAYER_ID>};
// Told even when the name is the same. The holder's id is stored before it, so a listener of this
// event finds both up to date.
constexpr TextRule CUR_FLOG_PLAYER_NAME{&TowerState::curFlogPlayerName, TextRule::EVERY_REPORT,
                                        tell<Ev::CUR_FLOG_PLAYER_NAME>};
constexpr TextRule FRIST_PLAYER_ID{&TowerState::fristPlayerId, TextRule::ON_CHANGE, tell<Ev::FRIST_PLAYER_ID>};
constexpr TextRule FRIST_PLAYER_NAME{&TowerState::fristPlayerName, TextRule::ON_CHANGE, tell<Ev::FRIST_PLAYER_NAME>};
constexpr IntRule FRIST_PLAYER_FLOOR{&TowerState::fristPlayerFloor, IntRule::ON_CHANGE, tell<Ev::FRIST_PLAYER_FLOOR>};
constexpr TimeRule MAX_BOX_TIME{&TowerState::maxBoxTime, TimeRule::ON_CHANGE, tell<Ev::MAX_BOX_TIME>};

}  // namespace

// Gives the names their vacant text before the first report arrives.
TowerPVPModel::TowerPVPModel() {
    clearData();
}

// Writes the state directly, without events, so open windows are not told. The next reports are
// then compared with the default values.
void TowerPVPModel::clearData() {
    _state = {};
    const std::string vacant = lang(text::PlaceVacant);
    _state.topPlayerName = _state.curFlogPlayerName = _state.fristPlayerName = vacant;
}

template <class Value>
void TowerPVPModel::store(const TowerFieldRule<Value>& rule, Value value) {
    Value& held = _state.*rule.field;
    // A repeated value stops here, with no event. Fields marked EVERY_REPORT go on even when
    // equal.
    if (rule.fires == TowerFieldRule<Value>::ON_CHANGE && held == value) return;
    // The new value is in place before the rule speaks, so listeners can read it from the model;
    // the old one is kept only to be passed along.
    const Value before = std::exchange(held, std::move(value));
    rule.tell(*this, before);
}

// An empty name becomes the vacant text before the comparison, so a place that stays vacant does
// not count as a change.
void TowerPVPModel::setName(const TowerFieldRule<std::string>& rule, const std::string& name) {
    store(rule, name.empty() ? lang(text::PlaceVacant) : name);
}

void TowerPVPModel::setCurKillNum(int kills) {
    store(CUR_KILL_NUM, kills);
}

void TowerPVPModel::setRemainDeadCount(int deaths) {
    store(REMAIN_DEAD_COUNT, deaths);
}

void TowerPVPModel::setScore(int score) {
    store(SCORE, score);
}

void TowerPVPModel::setAwardState(int state) {
    store(AWARD_STATE, state);
}

void TowerPVPModel::setCurFloor(int floor) {
    store(CUR_FLOOR, floor);
}

void TowerPVPModel::setBeKillPlayerPos(int x, int y) {
    // Both coordinates are stored as one pair, so a move in x and y sends one event, not two. A
    // second report of the same position sends none.
    store(BE_KILL_PLAYER, std::pair{x, y});
}

void TowerPVPModel::setShowCtn(int streak) {
    store(SHOW_CTN, streak);
}

void TowerPVPModel::parseTraceInfo(const SC_PVPPT_PERSON_INFO& info) {
    setCurKillNum(info.cur_kill_num);
    store(LIMIT_NUM, info.limit_num);
    setRemainDeadCount(info.remain_dead_count);
    setScore(info.score);
    setAwardState(info.award_state);
    setCurFloor(info.cur_floor);
    store(TOP_FLOOR, info.top_floor);
    // After the floor, so that a listener of the floor still sees the best of before.
    store(SELF_MAX_FLOOR, info.self_max_floor);
}

// Carries no limit, top floor or own best floor; those keep what parseTraceInfo stored last.
void TowerPVPModel::updateScore(const SC_PVPPT_SCORE& score) {
    setCurKillNum(score.cur_kill_num);
    setRemainDeadCount(score.remain_dead_count);
    setScore(score.score);
    setAwardState(score.award_state);
    setCurFloor(score.cur_floor);
    setBeKillPlayerPos(score.be_kill_x, score.be_kill_y);
    setShowCtn(score.show_ctn);
}

void TowerPVPModel::parseTopInfo(const SC_PVPPT_TOP_INFO& info) {
    store(TOP_PLAYER_ID, info.top_player_id);
    setName(TOP_PLAYER_NAME, info.top_player_name);
    // The server sends a moment and the model keeps the time left until it: a box_time of 1000 at
    // server time 940 is stored as 60. It is not counted down here. max_box_time below is stored
    // as received.
    store(BOX_TIME, info.box_time - GameData::get().getServerTime());
    store(CUR_FLOG_PLAYER_ID, info.cur_flog_player_id);
    setName(CUR_FLOG_PLAYER_NAME, info.cur_flog_player_name);
    store(FRIST_PLAYER_ID, info.frist_player_id);
    setName(FRIST_PLAYER_NAME, info.frist_player_name);
    store(FRIST_PLAYER_FLOOR, info.frist_player_floor);
    store(MAX_BOX_TIME, info.max_box_time);
}

// The short form of the top report, for the box holder alone. It uses the same two rules in the
// same order, id and then name.
void TowerPVPModel::updateCurBoxInfo(const std::string& playerId, const std::string& playerName) {
    store(CUR_FLOG_PLAYER_ID, playerId);
    setName(CUR_FLOG_PLAYER_NAME, playerName);
}

// Floors run from 1 to MAX_FLOOR. Anything outside, or a floor without a row, gives an empty list.
// The awards are returned as a copy.
std::vector<RewardRecord> TowerPVPModel::getOneFloorAwardList(int floor) {
    if (floor < 1 || floor > TowerPVPDefine::MAX_FLOOR) return {};
    const auto row = conf(FLOOR_AWARDS).find(floor);
    return row ? row->award_level : std::vector<RewardRecord>{};
}

// Each band's level is its upper limit, and the first band that reaches the player's level wins,
// so the bands must be in ascending order. With limits 40, 60 and 80, levels 41 to 60 take the
// second band, and level 81 gets an empty list.
std::vector<RewardRecord> TowerPVPModel::getAwardList(const std::vector<LdzzLevelAward>& bands, int playerLevel) {
    const auto band =
        std::ranges::find_if(bands, [playerLevel](const LdzzLevelAward& each) { return each.level >= playerLevel; });
    return band == bands.end() ? std::vector<RewardRecord>{} : band->index;
}

// A negative state becomes 0, and a state past the last shown stage stays on that stage. This
// result alone cannot tell whether the last stage has been collected; the next function does that
// from the raw state.
int TowerPVPModel::shownPointStage(int awardState) {
    return std::clamp(awardState, 0, LAST_SHOWN_STAGE);
}

bool TowerPVPModel::isEveryPointStageCollected(int awardState) {
    return awardState > LAST_SHOWN_STAGE;
}

Ptr<const LdzzJifenAwardRow> TowerPVPModel::getPointStage(int stage) {
    // Stage 0, which shownPointStage can return, has no row and gives null, so callers must check
    // the pointer.
    if (stage < 1) return nullptr;
    return conf(POINT_STAGES).find(stage);
}
