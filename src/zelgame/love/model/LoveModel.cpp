/*
 * Holds the love value, the claimed stages and each task's count and state, and combines them with
 * the config tables into rows and panels ready to show. The tables are indexed once at
 * construction; after that, four update methods write the server's answers. Each of the four
 * writes its state before it fires events, so a listener that reads the model back sees the new
 * values. The getters compute their results from that state on every call. Stage positions count
 * from 1, and a stage's id doubles as the love value needed to reach it.
 */
#include "zelgame/love/model/LoveModel.h"

#include <algorithm>
#include <utility>

#include <fmt/format.h>

#include "core/managers/ConfigManager.h"
#include "core/ui/QualityLooks.h"
#include "core/utils/Lang.h"
#include "platform/base/Log.h"
#include "platform/base/Numbers.h"
#include "schema/award.h"
#include "schema/item_data.h"
#include "texts/love.h"
#include "zelgame/love/LoveEvents.h"
#include "zelgame/love/model/constData/LoveDefine.h"

using namespace LoveDefine;

namespace {

/// A claimable row first, then those not earned, then the claimed ones.
int orderOf(int state) {
    switch (state) {
        case CanGet: return 1;
        case AlreadyGot: return 3;
        default: return 2;
    }
}

// Names a stage after the first item of its award, coloured by the item's quality. An award
// without items, or an item without data, gives an empty name.
std::string stageName(const AwardRow& award) {
    if (award.index.empty()) return {};
    const auto item = ConfigManager::getItemData(award.index.front().tid);
    if (!item) return {};
    // Keeps the index inside the colour table, because at() throws on anything outside it.
    const int quality = std::clamp(item->defaultcolor, 0, Quality::MaxTypeNumber);
    return fmt::format("<font align = 'center' color = '{}'>{}</font>",
                       Quality::PropNameColor.at(static_cast<std::size_t>(quality)), item->name);
}

}  // namespace

// Keeps pointers into the config tables, so those rows must stay in place while the model lives.
// Every configured task gets a zeroed entry here, which is why later code can call
// _loveTaskTab.at(row->id) unchecked.
void LoveModel::initConfig() {
    for (const QingyuanCfgRow& row : ConfigManager::getLoveTaskCfg()) {
        _typeConfig[row.type].push_back(&row);
        _loveTaskTab[row.id] = {};
    }
    for (const QingyuanStageAwardRow& row : ConfigManager::getLoveStageCfg()) _stageConfig.push_back(&row);
    // The searches for the next stage and the browsing limit stop at the first match, so they
    // depend on thresholds in ascending order.
    std::ranges::sort(_stageConfig, {}, &QingyuanStageAwardRow::id);
}

bool LoveModel::applyRecord(const LoveTaskRecord& record) {
    const auto task = _loveTaskTab.find(record.qingyuan_task_id);
    if (task == _loveTaskTab.end()) {
        log_warn("a love task {} that the table lacks", record.qingyuan_task_id);
        return false;
    }
    // The record replaces the old count and state; nothing is added up.
    task->second = {record.do_count, record.award_state};
    return true;
}

void LoveModel::initLoveInfo(int loveValue, const std::vector<int>& claimedStages,
                             const std::vector<LoveTaskRecord>& tasks) {
    _loveVal = loveValue;
    _stageAwardGotTab = {claimedStages.begin(), claimedStages.end()};
    // Tasks that the packet leaves out must fall back to count 0 and CanNotGet instead of keeping
    // what an earlier packet said.
    for (auto& [id, task] : _loveTaskTab) task = {};
    for (const LoveTaskRecord& record : tasks) applyRecord(record);
    // Has to be set before LoveInfoInit goes out: the overview's handler reads the flag and would
    // skip its refill without it.
    _isNeedRefreshOnTab = true;
    fireGlobalEvent(Event::LoveInfoInit{});
    fireGlobalEvent(Event::LoveEnterIconRed{});
}

void LoveModel::afterGetLoveTaskAward(int taskId) {
    // An unknown id changes nothing, yet both events still go out. The love value stays as it was;
    // it changes only through initLoveInfo() and updateLoveInfo().
    if (const auto task = _loveTaskTab.find(taskId); task != _loveTaskTab.end()) task->second.state = AlreadyGot;
    fireGlobalEvent(Event::LoveAfterGetTaskAward{});
    fireGlobalEvent(Event::LoveEnterIconRed{});
}

void LoveModel::afterGetLoveStageAward(int stage) {
    _stageAwardGotTab.insert(stage);
    fireGlobalEvent(Event::LoveAfterGetStageAward{stage});
    fireGlobalEvent(Event::LoveEnterIconRed{});
}

void LoveModel::updateLoveInfo(int loveValue, const std::vector<LoveTaskRecord>& tasks) {
    // Stores the new value at once but keeps the old one, to tell further down whether it rose.
    const int before = std::exchange(_loveVal, loveValue);
    // Collects types in a set, so that several records of one activity cause one event. Records of
    // types 2, 2 and 1 fire LoveUpdateInfo for 1 and then for 2; records with unknown ids add no
    // type.
    std::set<int> touched;
    for (const LoveTaskRecord& record : tasks) {
        if (!applyRecord(record)) continue;
        if (const auto type = getLoveTaskType(record.qingyuan_task_id)) touched.insert(*type);
    }
    for (const int type : touched) fireGlobalEvent(Event::LoveUpdateInfo{type});
    // An equal or lower value is stored without this event and leaves the refresh flag alone.
    if (before < loveValue) {
        _isNeedRefreshOnTab = true;
        fireGlobalEvent(Event::LoveLoveValueChanged{});
    }
    fireGlobalEvent(Event::LoveEnterIconRed{});
}

std::vector<LoveTypeSummary> LoveModel::getTypeInfoList() const {
    std::vector<LoveTypeSummary> list;
    // Walks the types upwards and ends at the first one without rows. The break after GirlExplore
    // keeps a higher type in the table away from tabNameOf() and lookOf(), which know 1 to 4 only.
    for (int type = GirlMatch; _typeConfig.contains(type); ++type) {
        LoveTypeSummary summary{.type = type, .name = lang(tabNameOf(type)), .icon = lookOf(type)->icon};
        for (const QingyuanCfgRow* row : _typeConfig.at(type)) {
            ++summary.totalProgress;
            summary.totalLoveVal += row->award_qingyuan;
            // Earned tasks count whether claimed or not. Three tasks worth 10, 20 and 30 in the
            // states CanNotGet, CanGet and AlreadyGot give progress 2 of 3 and love value 50 of
            // 60.
            if (_loveTaskTab.at(row->id).state == CanNotGet) continue;
            ++summary.curProgress;
            summary.curLoveVal += row->award_qingyuan;
        }
        list.push_back(std::move(summary));
        if (type == GirlExplore) break;
    }
    return list;
}

Ptr<const QingyuanStageAwardRow> LoveModel::stageAt(int index) const {
    const auto found = findNth(_stageConfig, index);
    return found ? *found : nullptr;
}

bool LoveModel::isClaimed(const QingyuanStageAwardRow& stage) const {
    return _stageAwardGotTab.contains(stage.id);
}

bool LoveModel::isClaimable(const QingyuanStageAwardRow& stage) const {
    return !isClaimed(stage) && stage.id <= _loveVal;
}

// Skips claimed stages only, so an unclaimed early stage wins over later ones. With thresholds
// 100, 200 and 300, the first claimed and a love value of 250, the result is index 2, claimable.
// Without stages the index is 0.
LoveStageIndex LoveModel::getNextLoveStageIndex() const {
    for (int index = 1; index <= getStageCount(); ++index) {
        const auto stage = stageAt(index);
        if (!isClaimed(*stage)) return {index, stage->id <= _loveVal};
    }
    return {getStageCount(), false};
}

// With thresholds 100, 200 and 300, a love value of 250 gives 3, the first stage still out of
// reach. At 300 none is left and the count is returned, again 3.
int LoveModel::getMaxShowStageIndex() const {
    for (int index = 1; index <= getStageCount(); ++index) {
        if (stageAt(index)->id > _loveVal) return index;
    }
    return getStageCount();
}

std::optional<LoveStagePanel> LoveModel::getStageAwardPanelData(int index) const {
    const auto stage = stageAt(index);
    if (!stage) return std::nullopt;
    LoveStagePanel panel{.stageVal = stage->id,
                         .effectId = stage->show_id,
                         .fight = stage->battle_value,
                         .awardId = stage->award_id,
                         .img = getImageByStageIndex(index),
                         .curLoveVal = _loveVal,
                         .totalLoveVal = stage->id};
    if (const auto award = ConfigManager::getAwardInfo(stage->award_id)) panel.name = stageName(*award);
    if (isClaimed(*stage)) {
        panel.state = AlreadyGot;
    } else if (stage->id <= _loveVal) {
        panel.state = CanGet;
    } else {
        panel.state = CanNotGet;
        panel.desc = lang(text::LoveStageCondition, stage->id);
    }
    // The right arrow ends at the browsing limit, the left one at stage 1. A red dot on an arrow
    // means that some stage on that side, not just the neighbour, can be claimed. With thresholds
    // 100, 200 and 300, a love value of 250 and nothing claimed, index 2 shows both arrows and a
    // dot on the left only.
    const int limit = getMaxShowStageIndex();
    panel.leftShow = index > 1;
    panel.rightShow = index < limit;
    for (int other = 1; other <= getStageCount(); ++other) {
        if (!isClaimable(*stageAt(other))) continue;
        if (other < index) panel.leftRed = true;
        if (other > index) panel.rightRed = true;
    }
    return panel;
}

// Empty past the browsing limit as well as for a missing stage; the overview uses this to decide
// whether it may slide to a stage.
std::optional<int> LoveModel::getEffectIdByStageIndex(int index) const {
    const auto stage = stageAt(index);
    if (!stage || index > getMaxShowStageIndex()) return std::nullopt;
    return stage->show_id;
}

std::string LoveModel::getImageByStageIndex(int index) const {
    const auto stage = stageAt(index);
    if (!stage || stage->image.empty()) return {};
    return "icons/love/" + stage->image;
}

bool LoveModel::isHaveStageAward() const {
    return std::ranges::any_of(_stageConfig,
                               [this](const QingyuanStageAwardRow* stage) { return isClaimable(*stage); });
}

// Looks for CanGet only, so claimed and unearned tasks light no red dot. A type without rows
// answers false.
bool LoveModel::isHaveAwardOnLoveType(int type) const {
    const auto rows = _typeConfig.find(type);
    if (rows == _typeConfig.end()) return false;
    return std::ranges::any_of(rows->second,
                               [this](const QingyuanCfgRow* row) { return _loveTaskTab.at(row->id).state == CanGet; });
}

std::vector<LoveTaskRow> LoveModel::getTaskInfoList(int type) const {
    std::vector<LoveTaskRow> list;
    const auto rows = _typeConfig.find(type);
    if (rows == _typeConfig.end()) return list;
    for (const QingyuanCfgRow* row : rows->second) {
        const TaskState& task = _loveTaskTab.at(row->id);
        LoveTaskRow line{.id = row->id,
                         .desc = row->condition,
                         .curProgress = task.cnt,
                         .totalProgress = row->progress_type == ProgressType1 ? row->value : 1,
                         .getVal = row->award_qingyuan,
                         .state = task.state,
                         .order = orderOf(task.state)};
        line.progressStr = lang(line.curProgress < line.totalProgress ? text::LoveProgress : text::LoveProgressDone,
                                line.curProgress, line.totalProgress);
        line.getValStr = lang(text::LoveValueWorth, row->award_qingyuan);
        if (const auto award = ConfigManager::getAwardInfo(row->award_id)) {
            for (const RewardRecord& reward : award->index)
                line.awards.push_back({reward.tid, reward.num, reward.bind, reward.deadline});
        }
        list.push_back(std::move(line));
    }
    // Ties within a state are broken by id. Task 5 unearned, task 7 claimed and task 9 claimable
    // come out as 9, 5, 7.
    std::ranges::sort(list, [](const LoveTaskRow& a, const LoveTaskRow& b) {
        return std::pair{a.order, a.id} < std::pair{b.order, b.id};
    });
    return list;
}

LoveTopInfo LoveModel::getTopInfoOnTab(int type) const {
    const auto look = lookOf(type);
    if (!look) return {};
    return {lang(look->desc), look->icon, look->titleIcon};
}

Ptr<const QingyuanCfgRow> LoveModel::getLoveTaskConfig(int taskId) const {
    return ConfigManager::getLoveTaskCfg(taskId);
}

std::optional<int> LoveModel::getLoveTaskType(int taskId) const {
    const auto row = getLoveTaskConfig(taskId);
    return row ? std::optional(row->type) : std::nullopt;
}
