/*
 * Indexes region_dup and region_point at construction and derives the dungeons' red dots from the
 * tickets held and from marks of opened entrances. Opening an entrance sets its mark and puts the
 * dot out; a bag change that touches one of the dungeon's tickets clears the mark, so the dot can
 * show again. The marks live only in this object, and a dungeon without one counts as not opened.
 */
#include "zelgame/extraterritorialWar/model/vo/ExtraterritorialDupVo.h"

#include <algorithm>
#include <set>

#include <fmt/format.h>

#include "core/base/EventBus.h"
#include "core/managers/ConfigManager.h"
#include "schema/region_dup.h"
#include "zelgame/bag/BagController.h"
#include "zelgame/bag/BagEvents.h"
#include "zelgame/bag/model/BagModel.h"
#include "zelgame/extraterritorialWar/ExtraterritorialWarEvents.h"

namespace {

const std::vector<RegionDupRow>& dupRows() {
    return conf(table::region_dup).rows();
}

std::int64_t held(int tid) {
    return BagController::getModel().getCntByItemTId(tid);
}

}  // namespace

ExtraterritorialDupVo::ExtraterritorialDupVo() {
    // Raised before each use, so positions start at 1.
    int position = 0;
    for (const RegionDupRow& row : dupRows()) {
        _dupIndexList[row.dup_id] = ++position;
        // An npc_id of 0 means no NPC. Where two rows name the same NPC, the later dungeon wins.
        if (row.npc_id != 0) _dupNpcList[row.npc_id] = row.dup_id;
        auto& tickets = _dupTicketTidList[row.dup_id];
        for (const auto& key : row.dup_key) tickets.push_back(key.tid);
    }
    // Rows keep the table's order within a group and are held by pointer, so the table must
    // outlive this object.
    for (const RegionPointRow& point : conf(table::region_point).rows()) _dupCfg[point.dup_group].push_back(&point);
}

const std::vector<RegionDupRow>& ExtraterritorialDupVo::getDupDataList() const {
    return dupRows();
}

int ExtraterritorialDupVo::getDupIndexByDupId(int dupId) const {
    const auto found = _dupIndexList.find(dupId);
    return found == _dupIndexList.end() ? 1 : found->second;
}

ExtraterritorialDupVo::DupNpc ExtraterritorialDupVo::checkIsDupNpc(int npcId) const {
    const auto found = _dupNpcList.find(npcId);
    if (found == _dupNpcList.end()) return {};
    return {.isDupNpc = true, .dupId = found->second};
}

std::int64_t ExtraterritorialDupVo::getTicketNumByDupId(int pointId) {
    const auto point = ConfigManager::getExtraterritorialDupPiontConfig(pointId);
    return point ? held(point->item_tid) : 0;
}

std::int64_t ExtraterritorialDupVo::getTotalTicket(int dupId) const {
    const auto point = ConfigManager::getExtraterritorialDupPiontConfig(dupId);
    if (!point) return 0;
    std::set<int> counted;
    std::int64_t total = 0;
    for (const auto member : getDupListByGroup(point->dup_group)) {
        // insert reports whether the item is new. If two points share an item of which 5 are held
        // and a third uses another with 2 held, the total is 7, not 12.
        if (counted.insert(member->item_tid).second) total += held(member->item_tid);
    }
    return total;
}

std::vector<Ptr<const RegionPointRow>> ExtraterritorialDupVo::getDupListByGroup(int group) const {
    const auto found = _dupCfg.find(group);
    return found == _dupCfg.end() ? std::vector<Ptr<const RegionPointRow>>{} : found->second;
}

std::string ExtraterritorialDupVo::getDupNameImgUrl(int position) {
    return fmt::format("img_typeduptempname{}.png", position);
}

std::string ExtraterritorialDupVo::getDupBgImgUrl(int position) {
    return fmt::format("img_tempdupbg{}.png", position);
}

void ExtraterritorialDupVo::setEntranceViewOpenState(int dupId, bool opened) {
    _entranceViewOpenStateList[dupId] = opened;
    // Only opening is announced; passing false changes the mark silently.
    if (opened) fireGlobalEvent(Event::UpdateExtraterritorialDupRedDot{dupId});
}

bool ExtraterritorialDupVo::getEntranceViewOpenState(int dupId) const {
    const auto found = _entranceViewOpenStateList.find(dupId);
    return found != _entranceViewOpenStateList.end() && found->second;
}

// Goes through every dungeon without stopping at the first hit, since one bag change can touch
// tickets of several and each needs its mark cleared. It fires no event itself; the result tells
// the caller that red dots may have changed.
bool ExtraterritorialDupVo::checkTicketCountEnough(const BagRefreshInfo& change) {
    bool anyTouched = false;
    for (const auto& [dupId, tickets] : _dupTicketTidList) {
        const bool touched =
            std::ranges::any_of(tickets, [&change](int tid) { return BagModel::isItemCountChangedInBag(change, tid); });
        if (!touched) continue;
        anyTouched = true;
        if (const auto mark = _entranceViewOpenStateList.find(dupId); mark != _entranceViewOpenStateList.end())
            mark->second = false;
    }
    return anyTouched;
}

bool ExtraterritorialDupVo::getDupRedDotState(int dupId) const {
    // The tickets counted here are the item_tid of the group's points, while those that clear the
    // mark are the dup_key items of region_dup.
    return !getEntranceViewOpenState(dupId) && getTotalTicket(dupId) > 0;
}

bool ExtraterritorialDupVo::getAllDupRedDotState() const {
    return std::ranges::any_of(dupRows(), [this](const RegionDupRow& row) { return getDupRedDotState(row.dup_id); });
}
