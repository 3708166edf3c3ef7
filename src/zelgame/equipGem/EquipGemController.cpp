/*
 * Links the server, the bag and the gem model. The requests change nothing locally; the model's
 * gems change when the server's gem list comes in. Bag and equipment refreshes are narrowed down
 * to the gem types or slots they touch, and only those holes work out their state again. Red dots
 * are left to a timer, so a burst of changes costs one pass at its next tick.
 */
#include "zelgame/equipGem/EquipGemController.h"

#include <set>

#include "core/Audio.h"
#include "core/GameMode.h"
#include "core/ui/UI.h"
#include "protocol/PropsProtocol.h"
#include "zelgame/bag/BagEvents.h"
#include "zelgame/bag/model/BagModel.h"
#include "zelgame/equipGem/EquipGemEvents.h"
#include "zelgame/equipGem/model/EquipGemModel.h"
#include "zelgame/equipGem/model/topics/GemTables.h"
#include "zelgame/equipGem/view/EquipGemAchieveTips.h"

namespace {

constexpr double RED_DOT_PERIOD = 1.5;

/// Every item of the refresh, as the store that it concerns holds or held it.
template <class Visit>
void forEachItem(const BagRefreshInfo& change, int kind, Visit visit) {
    for (const auto& ids : {change.addIdList, change.refreshIdList}) {
        for (const std::int64_t id : ids) {
            // An id that the store does not hold is skipped.
            if (const auto item = BagModel::get().getItemById(id, kind)) visit(*item);
        }
    }
    // Removed items come as the items themselves, so they need no look-up by id.
    for (const auto& item : change.delList) visit(*item);
}

}  // namespace

void EquipGemController::addAllGlobalEventHandler() {
    addGlobalEventHandler(&EquipGemController::onBagRefresh);
    addGlobalEventHandler(&EquipGemController::onEquipRefresh);
    addGlobalEventHandler<Event::GemTotalAchieveChange>([] { game().ui().open<EquipGemAchieveTips>(); });
}

// One timer for the whole run: the refresh does nothing while nothing has changed.
void EquipGemController::gameStartCallback() {
    // The timer outlives a return to the login, and the check keeps a second game start from
    // adding another.
    if (_redDotTimer == 0)
        _redDotTimer =
            game().timer().setTimer(RED_DOT_PERIOD, {this, [] { EquipGemController::getModel().updateRedPt(); }});
}

void EquipGemController::backLogin() {
    // Drops the former player's gems, so that the next gem list is taken as first data.
    getModel().clear();
}

void EquipGemController::reqGemStonePutOn(int position, int gemTid) {
    sendNetMsg(CS_GEM_STONE_PUT_ON{.pos = position, .tid = gemTid});
    game().audio().playEffect("baoshixiangqiang");
}

void EquipGemController::reqGemStonePutOff(int position, int gemTid) {
    sendNetMsg(CS_GEM_STONE_PUT_OFF{.pos = position, .tid = gemTid});
}

void EquipGemController::reqGemStoneLvUp(int position, int gemTid) {
    sendNetMsg(CS_GEM_STONE_LV_UP{.pos = position, .stone_tid = gemTid});
    game().audio().playEffect("ui_dzhc");
}

void EquipGemController::onSCGemStoneInfo(const SC_GEM_STONE_INFO& packet) {
    getModel().updateStoneInfoList(packet.list, packet.total_level);
}

void EquipGemController::onBagRefresh(const Event::BagRefresh& event) {
    // A set, so that ten changed gems of type 3 cost one pass over the slots, not ten.
    std::set<int> types;
    forEachItem(event, BagDefine::BagType::BAG, [&](const PropsVo& item) {
        const int type = GemTables::gemType(item.itemTid);
        // Type 0 means that the gem tables do not know the template, whatever the item's own type
        // says.
        if (item.getType() == BagDefine::ItemType::Gem && item.getSubtype() >= 1 &&
            item.getSubtype() <= EquipGemDefine::MaxGemNumOneEquip && type != 0)
            types.insert(type);
    });
    // The gem type serves as the hole number, since hole n takes gems of type n.
    for (const int type : types) getModel().updateGemHoleByPos(type);
}

void EquipGemController::onEquipRefresh(const Event::EquipRefresh& event) {
    std::set<int> positions;
    forEachItem(event, BagDefine::BagType::EQUIP, [&](const PropsVo& item) {
        // A worn piece's subtype is the number of its slot.
        if (item.getType() == BagDefine::ItemType::PlayerEquip) positions.insert(item.getSubtype());
    });
    for (const int position : positions) getModel().updateEquipGemHole(position);
}
