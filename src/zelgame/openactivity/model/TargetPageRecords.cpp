/*
 * Keeps what the server reports for three pages and turns it into display rows. Each init call
 * refills the claim states, each after-claim call changes one state according to the server's
 * result code, and the list methods join those states with today's counts and, for the levy and
 * the target, with the config rows of the current open day. The red dot checks run over all stored
 * states, not just those of today's rows. The feedback record also raises a refresh flag on each
 * change, which stays up until a caller clears it.
 */
#include "zelgame/openactivity/model/TargetPageRecords.h"

#include <algorithm>

#include "core/managers/ConfigManager.h"
#include "core/utils/Lang.h"
#include "platform/base/Log.h"
#include "platform/base/Numbers.h"
#include "schema/award.h"
#include "schema/openactivity_pay.h"
#include "texts/openactivity_pay.h"
#include "zelgame/common/AwardClaim.h"
#include "zelgame/global/GameData.h"
#include "zelgame/openactivity/model/constData/OpenActivityDefine.h"

namespace {

using namespace OpenActivityDefine;

constexpr int TARGET_CLAIM_SUCCEEDED = 0;
constexpr int SECOND_CLAIMED = 1;
/// On the second day a levy stage's level is a name.
constexpr int LEVEL_NAME_DAY = 2;
// Level 1 stands at index 0, so levelOf looks up num - 1.
constexpr std::array<int, 5> LEVEL_NAMES{text::LevyLevelOne, text::LevyLevelTwo, text::LevyLevelThree,
                                         text::LevyLevelFour, text::LevyLevelFive};
/// On the third day the target texts stand the other way round.
constexpr int SWAPPED_TEXT_DAY = 3;

// Looks up without inserting, which operator[] would do; that also lets the const getters use it.
// The fallback is what an unreported id counts as.
template <class Value>
Value valueIn(const std::map<int, Value>& values, int key, Value otherwise) {
    const auto found = values.find(key);
    return found == values.end() ? otherwise : found->second;
}

// Used by the target and feedback lists, whose state 2 means already claimed. The levy list does
// its own ordering, because its state 2 still has a second award open.
void sortTargetsByState(std::vector<OpenActivityAwardRow>& rows) {
    AwardClaim::sortRows(rows, &OpenActivityAwardRow::state, &OpenActivityAwardRow::id);
}

std::string levelOf(int day, int num) {
    // On day 2, num 3 gives LEVEL_NAMES.at(2), the third name; num 6 on that day, or any num on
    // another day, becomes plain digits. The range check keeps at() from throwing.
    if (day == LEVEL_NAME_DAY && num >= 1 && num <= countOf(LEVEL_NAMES)) return lang(LEVEL_NAMES.at(num - 1));
    return std::to_string(num);
}

/// The stage's own two awards, at positions 2s-1 and 2s of its list, each showing its award's first item.
std::vector<LevyStageItem> stageItems(const Up7dayStageRow& stage) {
    std::vector<LevyStageItem> items;
    // Stage 1 takes positions 1 and 2, stage 3 takes 5 and 6.
    for (int position = 2 * stage.id - 1; position <= 2 * stage.id; ++position) {
        // Positions count from 1. One beyond the end of the list is skipped, so the result can
        // hold fewer than two items.
        if (position < 1 || position > countOf(stage.index)) continue;
        const Up7dayStageAward& entry = stage.index.at(static_cast<std::size_t>(position - 1));
        const auto award = ConfigManager::getAwardInfo(entry.award);
        // An unknown or empty award gives a default record instead of calling front() on nothing;
        // the item is still added with its own acer, award and sort.
        const RewardRecord first = award && !award->index.empty() ? award->index.front() : RewardRecord{};
        items.push_back({.itemTid = first.tid,
                         .cnt = first.num,
                         .itemAcer = entry.acer,
                         .itemAward = entry.award,
                         .itemSort = entry.sort});
    }
    return items;
}

}  // namespace

void LevyInMessRecord::initLevyInMessDataInit(std::int64_t todayPayNum,
                                              const std::vector<openactivity::LevyStageRecord>& list) {
    _todayPayNum = todayPayNum;
    _awardGetStates.clear();
    for (const auto& stage : list) {
        _awardGetStates[stage.id] = stage.state;
        _nowProgress[stage.id] = stage.progress;
    }
}

// True means the result was one of the two known codes and the state was written. The write
// creates an entry when the stage had none.
bool LevyInMessRecord::afterLevyInMessGetAward(int stage, int result) {
    if (result == TARGET_CLAIM_SUCCEEDED) {
        _awardGetStates[stage] = CanReGet_LIM;
    } else if (result == SECOND_CLAIMED) {
        _awardGetStates[stage] = AlreadyGot_LIM;
    } else {
        return false;
    }
    return true;
}

// A missing row is logged and returned as null, so callers must test it: the list method gives an
// empty list without a day row and leaves out a stage without a stage row.
Ptr<const Up7dayRow> LevyInMessRecord::getLIMConfig(int day) {
    const auto row = ConfigManager::getUp7day(day);
    if (!row) log_error("up_7day has no row for open day {}", day);
    return row;
}

Ptr<const Up7dayStageRow> LevyInMessRecord::getLIMAwardItem(int stage) {
    const auto row = ConfigManager::getUp7dayStage(stage);
    if (!row) log_error("up_7day_stage has no row {}", stage);
    return row;
}

int LevyInMessRecord::getLIMAwardState(int stage) const {
    return valueIn(_awardGetStates, stage, CanNotGet_LIM);
}

std::vector<OpenActivityAwardRow> LevyInMessRecord::getLevyInMessListData() const {
    const int day = GameData::get().getOpenDays();
    const auto config = getLIMConfig(day);
    if (!config) return {};
    std::vector<OpenActivityAwardRow> rows;
    for (const int id : config->stage) {
        const auto stage = getLIMAwardItem(id);
        if (!stage) continue;
        const int state = getLIMAwardState(id);
        const auto progress = _nowProgress.find(id);
        const int counted = progress == _nowProgress.end() ? 0 : progress->second;
        // A stage with no reported progress is never reached, even if it needed 0 people.
        const bool reached = progress != _nowProgress.end() && counted >= stage->people;
        const bool paidToday = _todayPayNum > 0;
        // Claimable now is 1, waiting is 0, finished is -1. State 2 depends on today's pay: with 0
        // paid it waits, with 6 paid it is claimable.
        const int order = state == CanGet_LIM || (state == CanReGet_LIM && paidToday)       ? 1
                          : state == CanNotGet_LIM || (state == CanReGet_LIM && !paidToday) ? 0
                                                                                            : -1;
        // The unreached text has the id right after the reached one. With 50 people needed and 30
        // counted, the row uses condition_desc_id + 1.
        rows.push_back({.id = id,
                        .desc = lang(reached ? config->condition_desc_id : config->condition_desc_id + 1,
                                     levelOf(day, stage->num), stage->people, counted, stage->people),
                        .state = state,
                        .needPeopleNum = stage->people,
                        .todayPayNum = _todayPayNum,
                        .progress = counted,
                        .index = stageItems(*stage),
                        .order = order});
    }
    // Claimable rows come first, then waiting, then finished ones; equal rows go by rising id.
    std::ranges::stable_sort(rows, [](const OpenActivityAwardRow& a, const OpenActivityAwardRow& b) {
        return a.order != b.order ? a.order > b.order : a.id < b.id;
    });
    return rows;
}

// The test is the same as for order 1 in the list, so a change to what counts as claimable has to
// be made in both places.
bool LevyInMessRecord::isHaveAwardOnLIMFunc() const {
    return std::ranges::any_of(_awardGetStates, [this](const auto& entry) {
        return entry.second == CanGet_LIM || (entry.second == CanReGet_LIM && _todayPayNum > 0);
    });
}

void SevenDaysTargetRecord::initSevenDaysTargetDataInit(const std::vector<openactivity::SevenDaysTargetRecord>& list) {
    _awardGetStates.clear();
    for (const auto& target : list) {
        _awardGetStates[target.id] = target.state;
        _nowProgress[target.id] = target.progress;
    }
}

// Unlike the levy there is no second award: result 0 closes the target, and every other result
// leaves it as it was.
bool SevenDaysTargetRecord::afterSevenDaysTargetGetAward(int id, int result) {
    if (result != TARGET_CLAIM_SUCCEEDED) return false;
    _awardGetStates[id] = AlreadyGot;
    return true;
}

Ptr<const SevendaysTargetCfgRow> SevenDaysTargetRecord::getSDTAwardItem(int id) {
    const auto row = ConfigManager::getSevendaysTargetCfg(id);
    if (!row) log_error("sevendays_target_cfg has no row {}", id);
    return row;
}

int SevenDaysTargetRecord::getSDTAwardState(int id) const {
    return valueIn(_awardGetStates, id, CanNotGet);
}

std::vector<OpenActivityAwardRow> SevenDaysTargetRecord::getSevenDaysTargetListData() const {
    const int day = GameData::get().getOpenDays();
    std::vector<OpenActivityAwardRow> rows;
    // Each open day owns five consecutive ids: day 1 has 1 to 5, day 3 has 15 - 5 + 1 = 11 to 15.
    for (int id = TARGETS_A_DAY * day - TARGETS_A_DAY + 1; id <= TARGETS_A_DAY * day; ++id) {
        const auto target = getSDTAwardItem(id);
        if (!target) continue;
        const auto progress = _nowProgress.find(id);
        std::string desc;
        if (progress == _nowProgress.end()) {
            desc = lang(target->desc_id + 1, target->target_value, 0, target->target_value);
        } else if (day == SWAPPED_TEXT_DAY) {
            // With a target of 10 and progress 12, this day picks desc_id + 1, while other days
            // pick desc_id. The text here also takes two values instead of three.
            const bool met = progress->second >= target->target_value;
            desc = lang(met ? target->desc_id + 1 : target->desc_id, target->target_value, progress->second);
        } else {
            const bool met = progress->second >= target->target_value;
            desc = lang(met ? target->desc_id : target->desc_id + 1, target->target_value, progress->second,
                        target->target_value);
        }
        rows.push_back({.id = id,
                        .desc = desc,
                        .state = getSDTAwardState(id),
                        .awards = target->awards,
                        .taskLevel = target->target_value});
    }
    sortTargetsByState(rows);
    return rows;
}

bool SevenDaysTargetRecord::isHaveAwardOnSDTFunc() const {
    return std::ranges::any_of(_awardGetStates, [](const auto& entry) { return entry.second == CanGet; });
}

void XFFeedbackRecord::initXFFeedbackDataInit(int todayXFNum, const std::vector<openactivity::XFFeedbackAward>& list) {
    _todayXFNum = todayXFNum;
    _awardDatas.clear();
    // Awards are keyed by id, so if an id came twice the later entry would win.
    for (const auto& award : list) _awardDatas[award.id] = award;
    _isNeedRefreshLv = true;
}

// Uses find so that a claim for an unknown id is refused instead of creating an empty award.
bool XFFeedbackRecord::afterXFFeedbackGetAward(int id, int result) {
    const auto found = _awardDatas.find(id);
    if (result != TARGET_CLAIM_SUCCEEDED || found == _awardDatas.end()) return false;
    found->second.state = AlreadyGot;
    _isNeedRefreshLv = true;
    return true;
}

bool XFFeedbackRecord::updateXFFeedbackXFNum(int todayXFNum) {
    if (todayXFNum == _todayXFNum) return false;
    _todayXFNum = todayXFNum;
    // Works out the states locally from the new count, with no new award list. An award needing 5
    // is closed at 4 and claimable at 5, and a lower count closes it again; claimed awards are
    // left alone so they cannot reopen.
    for (auto& [id, award] : _awardDatas) {
        if (award.state != AlreadyGot) award.state = todayXFNum < award.num ? CanNotGet : CanGet;
    }
    _isNeedRefreshLv = true;
    return true;
}

int XFFeedbackRecord::getXFFBAwardState(int id) const {
    const auto found = _awardDatas.find(id);
    return found == _awardDatas.end() ? CanNotGet : found->second.state;
}

std::vector<OpenActivityAwardRow> XFFeedbackRecord::getXFFeedbackListData() const {
    std::vector<OpenActivityAwardRow> rows;
    for (const auto& [id, award] : _awardDatas) {
        // Chooses the text from the count alone, with the same threshold as updateXFFeedbackXFNum;
        // the row's state is the stored one.
        const bool reached = award.num <= _todayXFNum;
        rows.push_back({.id = id,
                        .desc = lang(reached ? text::SkillFeedbackReached : text::SkillFeedbackNotReached, award.num,
                                     _todayXFNum, award.num),
                        .state = award.state,
                        .awards = award.awards,
                        .needXFNum = award.num});
    }
    sortTargetsByState(rows);
    return rows;
}

bool XFFeedbackRecord::isHaveAwardOnXFFBFunc() const {
    return std::ranges::any_of(_awardDatas, [](const auto& entry) { return entry.second.state == CanGet; });
}
