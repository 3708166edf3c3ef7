/*
 * Sorts the region_point rows once into groups and difficulties, then answers every question about
 * a dungeon by looking up its point. The tests for forerunner, level and tickets each stand alone,
 * and the recommendation combines them over the dungeon's group. Bag contents, player level and
 * passed dungeons are read at the time of the call, so an answer can change between calls while
 * the sorted rows stay as built. Most lookups have a fallback for a dungeon without a point.
 */
#include "zelgame/extraterritorialWar/model/vo/ExtraterritorialDupEntranceVo.h"

#include <algorithm>

#include <fmt/format.h>

#include "core/managers/ConfigManager.h"
#include "schema/award.h"
#include "schema/dup_config.h"
#include "schema/region_dup.h"
#include "zelgame/bag/BagController.h"
#include "zelgame/bag/model/BagModel.h"
#include "zelgame/dup/topics/DupFieldDungeons.h"
#include "zelgame/extraterritorialWar/model/constData/ExtraterritorialDupEntranceDefine.h"
#include "zelgame/global/MainPlayData.h"

namespace {

using namespace ExtraterritorialDupEntranceDefine;

Ptr<const RegionPointRow> pointOf(int dupId) {
    return ConfigManager::getExtraterritorialDupPiontConfig(dupId);
}

// Difficulty 3 looks for the key PIC_3. A difficulty without a picture gets the table's first
// entry, so there is always one to return.
const LevelPic& levelPicOf(int difficulty) {
    const std::string key = fmt::format("PIC_{}", difficulty);
    const auto found = std::ranges::find(DUP_LEVEL_PIC, std::string_view(key), &LevelPic::key);
    return found == DUP_LEVEL_PIC.end() ? DUP_LEVEL_PIC.front() : *found;
}

}  // namespace

// Stores pointers to the table's own rows, which must therefore stay in place as long as this
// object lives.
ExtraterritorialDupEntranceVo::ExtraterritorialDupEntranceVo() {
    for (const RegionPointRow& point : conf(table::region_point).rows())
        _entranceConfigData[point.dup_group][point.dup_difficulty].push_back(&point);
    for (auto& [group, difficulties] : _entranceConfigData) {
        // getPlayerRecommendDupIdByDupId takes the front of each list as the difficulty's first
        // dungeon, which holds only after this sort by id.
        for (auto& [difficulty, rows] : difficulties) std::ranges::sort(rows, {}, &RegionPointRow::id);
    }
}

const ExtraterritorialDupEntranceVo::Difficulties& ExtraterritorialDupEntranceVo::getEntranceConfigDataByDupId(
    int dupId) const {
    // Static, because the method returns a reference and the empty result has to outlive the call.
    static const Difficulties none;
    const auto point = pointOf(dupId);
    const auto found = point ? _entranceConfigData.find(point->dup_group) : _entranceConfigData.end();
    return found == _entranceConfigData.end() ? none : found->second;
}

std::vector<RewardRecord> ExtraterritorialDupEntranceVo::getEntranceAwardListConfigData(int dupId) const {
    const auto point = pointOf(dupId);
    const auto award = point ? ConfigManager::getAwardInfo(point->awards) : nullptr;
    return award ? award->index : std::vector<RewardRecord>{};
}

int ExtraterritorialDupEntranceVo::getEntranceDupLevelByDupId(int dupId) const {
    const auto point = pointOf(dupId);
    return point ? point->dup_difficulty : 1;
}

int ExtraterritorialDupEntranceVo::getEntrancePreDupIdByDupId(int dupId) const {
    const auto point = pointOf(dupId);
    return point ? point->pre_dupid : 0;
}

std::string ExtraterritorialDupEntranceVo::getEntranceDupNameByDupId(int dupId) const {
    const auto point = pointOf(dupId);
    return point ? point->dup_name : std::string();
}

// The level comes from the dungeon configuration, not from the entrance point. Without a row or a
// level there the result is 0, which sets no bar.
int ExtraterritorialDupEntranceVo::getEntranceDupMinLvByDupId(int dupId) {
    const auto row = ConfigManager::getDupCfg(dupId);
    return row && !row->min_lv.empty() ? row->min_lv.front() : 0;
}

bool ExtraterritorialDupEntranceVo::isPassDupByDupId(int dupId) {
    return DupFieldDungeons::get().isRegionPass(dupId);
}

bool ExtraterritorialDupEntranceVo::isPassPreDupByCurDupId(int dupId) const {
    const int previous = getEntrancePreDupIdByDupId(dupId);
    // A forerunner of 0 means none is required, so the first dungeon of a chain counts as open.
    return previous == 0 || isPassDupByDupId(previous);
}

bool ExtraterritorialDupEntranceVo::hasNextDup(int dupId) const {
    const auto point = pointOf(dupId);
    return point && point->last_dupid != 0;
}

// A dungeon without a point fails with cost and holdings 0, whereas a point that costs 0 tickets
// passes even with none held.
ExtraterritorialDupEntranceVo::TicketTest ExtraterritorialDupEntranceVo::isDupTicketEnoughByDupId(int dupId) const {
    const auto point = pointOf(dupId);
    if (!point) return {};
    const std::int64_t held = BagController::getModel().getCntByItemTId(point->item_tid);
    return {.isEnough = point->cost_num <= held, .cost = point->cost_num, .held = held};
}

ExtraterritorialDupEntranceVo::LevelTest ExtraterritorialDupEntranceVo::isDupLvEnoughByDupId(int dupId) {
    const int minLevel = getEntranceDupMinLvByDupId(dupId);
    return {.isEnough = minLevel <= MainPlayData::get().getLevel(), .minLevel = minLevel};
}

// The map's keys rise, so the reverse walk starts at the hardest difficulty. If difficulty 3 fails
// on level but 2 meets all three tests, the first dungeon of 2 is returned, even if a later
// dungeon of 3 would have passed.
int ExtraterritorialDupEntranceVo::getPlayerRecommendDupIdByDupId(int dupId) const {
    const Difficulties& difficulties = getEntranceConfigDataByDupId(dupId);
    for (auto it = difficulties.rbegin(); it != difficulties.rend() && it->first >= 2; ++it) {
        if (it->second.empty()) continue;
        const int first = it->second.front()->id;
        if (isPassPreDupByCurDupId(first) && isDupLvEnoughByDupId(first).isEnough &&
            isDupTicketEnoughByDupId(first).isEnough) {
            return first;
        }
    }
    // Difficulty 1 is returned untested, so the caller can't take the result as proof that the
    // player may enter. A group without it gives back the id passed in.
    const auto lowest = difficulties.find(1);
    return lowest == difficulties.end() || lowest->second.empty() ? dupId : lowest->second.front()->id;
}

std::string ExtraterritorialDupEntranceVo::getEntranceLevelIconPic(int difficulty) {
    return std::string(levelPicOf(difficulty).icon);
}

std::string ExtraterritorialDupEntranceVo::getEntranceLevelNamePic(int difficulty) {
    return std::string(levelPicOf(difficulty).type);
}

std::string ExtraterritorialDupEntranceVo::getEntranceLevelName(int difficulty) {
    return std::string(levelPicOf(difficulty).name);
}

ExtraterritorialDupEntranceVo::TicketIcon ExtraterritorialDupEntranceVo::getEntranceTicketIconPicByDupId(
    int dupId) const {
    const auto point = pointOf(dupId);
    const int tid = point ? point->item_tid : 0;
    auto found = std::ranges::find(DUP_TICKET_PIC, tid, &TicketPic::itemTid);
    // Only the picture falls back; the itemTid returned stays the point's own, or 0 without a
    // point. DEFAULT_TICKET must keep its entry in DUP_TICKET_PIC, since found is dereferenced
    // next.
    if (found == DUP_TICKET_PIC.end()) found = std::ranges::find(DUP_TICKET_PIC, DEFAULT_TICKET, &TicketPic::itemTid);
    return {.icon = std::string(found->icon), .itemTid = tid};
}
