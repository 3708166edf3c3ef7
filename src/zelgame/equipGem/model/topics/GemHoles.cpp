/*
 * Keeps the holes of each worn slot and the figures derived from them: level sum, gem count,
 * lowest level and red flag. The server's gem list sets the holes first, then the counts are
 * renewed, then the hook for derived classes runs, and change events go out last, so listeners see
 * finished data. Bag and equipment changes only renew hole states. Red flags are worked out apart,
 * in updateRedPt, and only when marked as due. Slots and holes are numbered from 1, and a number
 * out of range yields null, 0 or false.
 */
#include "zelgame/equipGem/model/topics/GemHoles.h"

#include <algorithm>
#include <map>

#include "core/base/EventBus.h"
#include "platform/base/Log.h"
#include "platform/base/Numbers.h"
#include "protocol/PropsProtocol.h"
#include "schema/gemstone.h"
#include "zelgame/bag/model/BagModel.h"
#include "zelgame/equipGem/EquipGemEvents.h"
#include "zelgame/equipGem/model/topics/GemTables.h"

namespace {

using namespace EquipGemDefine;

}  // namespace

GemHoles::GemHoles() {
    for (int position = 1; Slot & slot : _slots) {
        for (int hole = 1; hole <= MaxGemNumOneEquip; ++hole) {
            // Every slot gets its full set of holes here, each with the gems of the type equal to
            // its number.
            slot.holes.emplace_back(position, hole, GemTables::gemsOfType(hole));
        }
        ++position;
    }
}

Ptr<GemHoles::Slot> GemHoles::slotAt(int position) {
    return findNth(_slots, position);
}

Ptr<const GemHoles::Slot> GemHoles::slotAt(int position) const {
    return findNth(_slots, position);
}

Ptr<GemHoleVo> GemHoles::getHoleVo(int position, int hole) {
    const auto slot = slotAt(position);
    return slot ? findNth(slot->holes, hole) : nullptr;
}

Ptr<const GemHoleVo> GemHoles::getHoleVo(int position, int hole) const {
    const auto slot = slotAt(position);
    return slot ? Ptr<const GemHoleVo>(findNth(slot->holes, hole)) : nullptr;
}

std::vector<Ptr<GemHoleVo>> GemHoles::getEquipHoleList(int position) {
    std::vector<Ptr<GemHoleVo>> holes;
    if (const auto slot = slotAt(position)) {
        // The pointers lead into the slot's own holes, so what a caller changes through them
        // changes the model.
        for (GemHoleVo& hole : slot->holes) holes.emplace_back(&hole);
    }
    return holes;
}

Ptr<const GemstoneRow> GemHoles::getGemStoneCfgVoByTid(int tid) {
    return GemTables::gemRow(tid);
}

int GemHoles::getGemTypeByTid(int tid) {
    return GemTables::gemType(tid);
}

int GemHoles::getGemLevByTid(int tid) {
    return GemTables::gemLevel(tid);
}

bool GemHoles::getHoleIsOpen(int equipLevel, int hole) {
    return GemTables::holeOpensAt(equipLevel, hole);
}

int GemHoles::getHoleMinOpenLv(int hole) {
    // Row n of the table belongs to hole n.
    const auto row = findNth(conf(table::gem_equip_level).rows(), hole);
    return row ? row->level : 0;
}

// Only a level's own row counts here, so a level of 130 or more without one has no holes.
bool GemHoles::getOneEquipHasHole(const PropsVo* equipment) {
    if (!equipment) return false;
    const auto row = conf(table::equip_gem).findFirst(&EquipGemRow::id, equipment->getMinlv());
    return row && !row->type.empty();
}

int GemHoles::getOneEquipTotalLev(int position) const {
    const auto slot = slotAt(position);
    // Summed up as the server's list is read, not at the call.
    return slot ? slot->levelSum : 0;
}

int GemHoles::getCurInlayGemNum() const {
    int count = 0;
    for (const Slot& slot : _slots) count += slot.gemCount;
    return count;
}

int GemHoles::getEquipGemNum(int position) const {
    const auto slot = slotAt(position);
    return slot ? slot->gemCount : 0;
}

int GemHoles::getLowestGemLevel(int position) const {
    const auto slot = slotAt(position);
    return slot ? slot->lowestLevel : 0;
}

int GemHoles::getChooseEquipPosWhenOpenView() const {
    for (int position = 1; position <= BagDefine::PlayerEquipMaxNum; ++position) {
        if (getOneEquipHasRedPt(position)) return position;
    }
    // With no red dot anywhere the view opens on the weapon.
    return BagDefine::PlayerEquipType::Weapon;
}

int GemHoles::getChooseHolePosWhenOpenView(int position) const {
    const auto slot = slotAt(position);
    if (!slot) return 0;
    // Only a hole whose gem can be replaced is picked, the lowest number first; 0 means that there
    // is none.
    const auto found = std::ranges::find(slot->holes, GemHoleState::CanReplace, &GemHoleVo::getHoleState);
    return found == slot->holes.end() ? 0 : found->getGemPos();
}

bool GemHoles::getOneEquipCanOneKeyLevup(int position) {
    const auto slot = slotAt(position);
    if (!slot) return false;
    // One hole that can take a gem or raise its own is enough for the whole slot.
    return std::ranges::any_of(slot->holes, [](GemHoleVo& hole) {
        return hole.getHoleState() == GemHoleState::CanInlay || hole.getCanLevUpFlag();
    });
}

bool GemHoles::getOneEquipHasRedPt(int position) const {
    const auto slot = slotAt(position);
    return slot && slot->isRed;
}

int GemHoles::getOneGemCanInlayBetter(int gemTid) const {
    const int type = GemTables::gemType(gemTid);
    if (type == 0) return 0;
    const int level = GemTables::gemLevel(gemTid);
    for (int position = 1; position <= BagDefine::PlayerEquipMaxNum; ++position) {
        // The gem's type is also the only hole number it fits, so one hole a slot is looked at. A
        // level 5 gem of type 3 passes over a slot whose hole 3 holds level 5 and picks the next
        // open one with level 4.
        const auto hole = getHoleVo(position, type);
        if (hole && hole->isOpen() && hole->getCurGemLv() < level) return position;
    }
    return 0;
}

std::vector<int>& GemHoles::sortGemList(std::vector<int>& gems) {
    // Stable, so gems of one type keep their order; the caller's own list is sorted and handed
    // back.
    std::ranges::stable_sort(gems, {}, &GemTables::gemType);
    return gems;
}

// Of two gems of one type the later wins; a template that is no gem is left out.
void GemHoles::updateStoneInfoList(const std::vector<GemPositionRecord>& list, int totalLevel) {
    // Set before the hook below, which works out the total tier from it.
    _totalLevel = totalLevel;
    std::set<int> changedPositions;
    std::set<int> changedHoles;
    for (const GemPositionRecord& record : list) {
        const auto slot = slotAt(record.pos);
        if (!slot) {
            log_error("gems for slot {}, which is no worn slot", record.pos);
            // A bad slot number costs only its own record; the others are still read.
            continue;
        }
        std::map<int, int> byHole;
        for (const int tid : record.stone_list) {
            if (const int type = GemTables::gemType(tid)) {
                byHole[type] = tid;
            } else {
                log_error("gem {} of slot {} is no known gem", tid, record.pos);
            }
        }
        slot->levelSum = 0;
        for (GemHoleVo& hole : slot->holes) {
            const auto mapped = byHole.find(hole.getGemPos());
            // A record is the slot's full set: a hole it does not mention gets 0 and is emptied.
            // Slots without a record keep their gems.
            if (hole.parseServerData(mapped == byHole.end() ? 0 : mapped->second)) {
                changedPositions.insert(record.pos);
                changedHoles.insert(hole.getGemPos());
            }
            slot->levelSum += hole.getCurGemLv();
        }
        // The worn piece gets the list as the server sent it, including templates left out above.
        if (const auto worn = BagModel::get().getPlayerEquipOnBodyByPos(record.pos))
            worn->setGemList(record.stone_list);
    }
    setRedPtCheck();
    // Before the hook, which may report a new achievement tier: whoever hears of it finds the
    // counts up to date.
    recount();
    onGemDataChanged();
    // The first data after the start or a clear renews the state of every hole, also in slots
    // without a record, and reports no slot or hole changes.
    if (_isFirstData) {
        for (Slot& slot : _slots) {
            for (GemHoleVo& hole : slot.holes) hole.updateHoleState();
        }
        _isFirstData = false;
        return;
    }
    // Sent once for each slot and hole number, after all slots are done: hole 3 changing in four
    // slots gives four slot events but one hole event.
    for (const int position : changedPositions) fireGlobalEvent(Event::GemEquipChange{position});
    for (const int hole : changedHoles) fireGlobalEvent(Event::GemHoleChange{hole});
}

void GemHoles::recount() {
    for (Slot& slot : _slots) {
        slot.gemCount = static_cast<int>(
            std::ranges::count_if(slot.holes, [](const GemHoleVo& hole) { return hole.getGemTid() != 0; }));
        // The minimum needs at least one hole, which the constructor ensures. A slot with fourteen
        // holes at level 5 and one at 2 has a lowest level of 2.
        slot.lowestLevel = std::ranges::min(slot.holes, {}, &GemHoleVo::getCurGemLv).getCurGemLv();
    }
}

void GemHoles::updateEquipGemHole(int position) {
    if (const auto slot = slotAt(position)) {
        for (GemHoleVo& hole : slot->holes) hole.updateHoleState();
    }
}

std::set<int> GemHoles::updateGemHoleByPos(int hole) {
    std::set<int> changed;
    for (int position = 1; position <= BagDefine::PlayerEquipMaxNum; ++position) {
        // Every slot is renewed, and only those whose state changed are returned.
        if (const auto vo = getHoleVo(position, hole); vo && vo->updateHoleState()) changed.insert(position);
    }
    return changed;
}

void GemHoles::updateRedPt() {
    // Makes the frequent timer call cost nothing while no change has been marked.
    if (!_isRedDirty) return;
    bool anyRed = false;
    for (int position = 1; Slot & slot : _slots) {
        const bool isRed = std::ranges::any_of(slot.holes, &GemHoleVo::getHasRedPt);
        // A slot reports only when its flag flips, so steady red dots cause no events.
        if (isRed != slot.isRed) {
            slot.isRed = isRed;
            fireGlobalEvent(Event::GemEquipChange{position});
        }
        anyRed = anyRed || isRed;
        ++position;
    }
    // The flag over all slots is compared after the loop, since one slot losing its dot does not
    // clear it while another is still red.
    if (anyRed != _systemRed) {
        _systemRed = anyRed;
        fireGlobalEvent(Event::GemRedPtChange{});
    }
    _isRedDirty = false;
}

void GemHoles::clear() {
    for (Slot& slot : _slots) {
        // The holes are emptied but stay in place, as other methods count on a full set.
        for (GemHoleVo& hole : slot.holes) hole.clear();
        slot.levelSum = slot.gemCount = slot.lowestLevel = 0;
        slot.isRed = false;
    }
    _totalLevel = 0;
    _systemRed = false;
    _isRedDirty = false;
    // Lets the next player's first gem list come in without change events.
    _isFirstData = true;
}
