/*
 * Receives the server's packets on stores, equipment, dresses and gems. Store contents and
 * strengthening go into the bag model and dresses into the character model; the other handlers
 * mostly open views, show tips or fire global events. Where a handler both updates a model and
 * refreshes views, the update comes first, except for the suit level.
 */
#include "zelgame/bag/topics/ItemPackets.h"

#include "core/ui/UI.h"
#include "core/utils/Lang.h"
#include "texts/common.h"
#include "zelgame/bag/model/BagModel.h"
#include "zelgame/character/CharacterController.h"
#include "zelgame/character/model/CharacterModel.h"
#include "zelgame/character/view/DressStrenView.h"
#include "zelgame/forging/ForgingController.h"
#include "zelgame/global/GameData.h"
#include "zelgame/guide/view/NewDressView.h"
#include "zelgame/tip/TipController.h"

namespace {

// No weapon is announced for a suit level above this.
constexpr int HIGHEST_SUIT_LEVEL = 15;
constexpr int GEM_SOCKETED = 1;

}  // namespace

void ItemPackets::onSCBagData(const SC_BAG_DATA& packet) {
    getModel().initBag(packet.bag_kind, packet.capacity, packet.items);
}

void ItemPackets::onSCBagUpdate(const SC_BAG_UPDATE& packet) {
    getModel().updateBag(packet);
}

void ItemPackets::onSCOpenGift(const SC_OPEN_GIFT& packet) {
    TipController::get().showGetGiftResult(packet.rewards);
}

void ItemPackets::onSCAssetsGet(const SC_ASSETS_GET& packet) {
    fireGlobalEvent(Event::AddSceneAssets{packet.tid, packet.num, packet.source});
}

void ItemPackets::onSCPutEquipRes(const SC_PUT_EQUIP_RES&) {
    CharacterController::get().refreshEquipViews();
    fireGlobalEvent(Event::EquipOperateRet{});
}

// Only the amounts that are not 0 are listed, so the tip does not name a currency that brought
// nothing.
void ItemPackets::onSCEquipResolveRes(const SC_EQUIP_RESOLVE_RES& packet) {
    std::vector<RewardRecord> gains;
    if (packet.copper != 0) gains.push_back({BagDefine::VirtualItem::Copper, packet.copper});
    if (packet.essence != 0) gains.push_back({BagDefine::VirtualItem::Essence, packet.essence});
    CharacterController::get().showTearDownResult();
    fireGlobalEvent(Event::EquipTearDown{});
    TipController::get().showgetSomething(gains, "分解装备获得：");
}

// The view is refreshed after the model has taken the new levels, as it would otherwise have old
// ones to show.
void ItemPackets::onSCEquipStrength(const SC_EQUIP_STRENGTH& packet) {
    getModel().updateBodyStrengList(packet.list);
    ForgingController::get().refreshIntensifyView();
}

void ItemPackets::onSCEquipStrengthRes(const SC_EQUIP_STRENGTH_RES& packet) {
    fireGlobalEvent(Event::EquipStrengRes{packet.result});
}

void ItemPackets::onSCEquipStrSuit(const SC_EQUIP_STR_SUIT& packet) {
    const int level = packet.level;
    // Every third level brings a weapon: 3, 6, 9, 12 and 15.
    const bool givesWeapon = level > 0 && level <= HIGHEST_SUIT_LEVEL && level % BagModel::SUIT_LEVELS_A_WEAPON == 0;
    // Compares with the level still stored from before. Going from 5 to 6 shows the tip; a
    // repeated 6 does not, nor does any level while the strengthening view is closed.
    if (givesWeapon && getModel().getEquipSuitLevel() < level && game().ui().isOpened("EquipIntensifyView")) {
        TipController::get().showGetWeaponByLevel(level);
    }
    fireGlobalEvent(Event::SuitStrengLevelUpdate{level});
    // Stored last, because the comparison above needs the previous level. While the event is being
    // fired the model still holds that one, so listeners should take the level from the event.
    getModel().setEquipSuitLevel(level);
}

void ItemPackets::onSCDressList(const SC_DRESS_LIST& packet) {
    CharacterController::getModel().updateDress(packet.dresses);
    fireGlobalEvent(Event::UpdateDressView{});
    fireGlobalEvent(Event::UpdateDressRed{});
}

void ItemPackets::onSCDressStren(const SC_DRESS_STREN& packet) {
    game().ui().open<DressStrenView>(packet.dress_id);
}

// Shows nothing in examine mode. The arrow is removed only when opening actually yielded a view.
void ItemPackets::onSCDressAdd(const SC_DRESS_ADD& packet) {
    if (GameData::get().isExamineCreateView()) return;
    if (const auto view = game().ui().open<NewDressView>(packet.dress_id, false)) view->removeGuideArrowt();
}

void ItemPackets::onSCGemStonePutOn(const SC_GEM_STONE_PUT_ON& packet) {
    // Any other result passes without a message.
    if (packet.result == GEM_SOCKETED) TipController::get().showMsgOnNode(lang(text::GemSocketed));
}
