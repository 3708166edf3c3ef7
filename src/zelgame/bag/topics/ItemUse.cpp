/*
 * Sends the player's requests about items and first decides, where needed, whether a request
 * should go out at all. Using an item may instead open a view, ask a question or show a message,
 * depending on its type and on the pet, dress and blood pool state. The file also compares
 * equipment with what is worn, and the count of worse pieces is built on that comparison. Nothing
 * in the bag is changed here; the functions only read the models.
 */
#include "zelgame/bag/topics/ItemUse.h"

#include <algorithm>

#include "core/net/Net.h"
#include "core/utils/Lang.h"
#include "params/items.h"
#include "protocol/PropsProtocol.h"
#include "texts/common.h"
#include "zelgame/bag/model/BagModel.h"
#include "zelgame/character/CharacterController.h"
#include "zelgame/character/model/CharacterModel.h"
#include "zelgame/character/model/constData/CharacterDefine.h"
#include "zelgame/global/MainPlayData.h"
#include "zelgame/pet/PetController.h"
#include "zelgame/pet/model/PetModel.h"
#include "zelgame/props/model/constData/PropsDefine.h"
#include "zelgame/tip/TipController.h"

namespace {

constexpr int ARTIFACT_STAR_PANEL = 2;

// True means that the artifact is worn and its view was opened, so the item itself is not to be
// used. A missing parameter is looked up as 0.
bool showWornArtifact(const PropsVo& item) {
    const auto medal = PetController::getModel().getArtifactVo(item.getEffectParam(1).value_or(0));
    if (!medal || !medal->getIsWare()) return false;
    PetController::get().openArtifactUpLvlView({ARTIFACT_STAR_PANEL, medal->getMedalID()});
    return true;
}

// Tells the player why when the answer is no, so callers need no message of their own.
bool checkDirectUse(const PropsVo& item) {
    if (!item.getIsDirectUse()) TipController::get().showMsgOnNode(lang(text::ItemNotDirectlyUsable));
    return item.getIsDirectUse();
}

// Measures a pet piece against the worst one of its subtype and type that the pets wear.
EquipComparison comparePetEquip(const PropsVo& item) {
    const Item worst = PetController::get().getWorstEquipOnPet(item.getSubtype(), item.getType()).equip;
    const std::int64_t share = item.getSpecialAttrPerAdd().value;
    // With nothing to compare against, or when the piece is unbound, it counts as better without
    // any comparison.
    if (!worst || !item.ifBind()) return {true, share, share > 0 ? std::nullopt : std::optional(item.getFight())};
    const std::int64_t shareGain = share - worst->getSpecialAttrPerAdd().value;
    const std::int64_t fightGain = item.getFight() - worst->getFight();
    // A gain in either value is enough, and equal fight counts too: share +2 with fight -50 is
    // better, while share 0 with fight -1 is worse.
    return shareGain > 0 || fightGain >= 0 ? EquipComparison{true, shareGain, fightGain}
                                           : EquipComparison{false, fightGain};
}

}  // namespace

void ItemUse::reqBagUseOneID(ItemId itemId, std::int64_t count, std::vector<int> choices) {
    sendNetMsg(CS_USE_BY_ID{itemId, count, std::move(choices)});
}

void ItemUse::reqBagUseOneTID(int tid, std::int64_t count, std::vector<int> choices) {
    sendNetMsg(CS_USE_BY_TID{tid, count, std::move(choices)});
}

// An unknown id does nothing. Pet cards have their own path because of the limit on pets.
void ItemUse::reqBagUseById(ItemId itemId, std::int64_t count) {
    using namespace BagDefine::ItemType;
    const Item item = BagModel::get().getUnitByItemId(itemId);
    if (!item) return;
    const int type = item->getType();
    if (type == GirlCard) return usePetCard(*item, count);
    // For dresses and artifacts the show functions return true when they have dealt with the item,
    // hence the negation; the request goes out only for one that is not yet owned or worn.
    const bool isUsed = type == DRESS      ? !showOwnedDress(*item)
                        : type == Artifact ? !showWornArtifact(*item)
                                           : checkDirectUse(*item);
    if (isUsed) reqBagUseOneID(itemId, count);
}

bool ItemUse::showOwnedDress(const PropsVo& item) {
    const auto dressId = item.getEffectParam(1);
    // Without a dress id the item counts as dealt with, and no request is sent.
    if (!dressId) return true;
    if (!CharacterController::getModel().getDressLimitTimeByTid(*dressId)) return false;
    CharacterController::get().openSubView(CharacterDefine::ViewIndex::Dress, *dressId);
    return true;
}

// At the limit no request is sent; the player is offered the merge view instead. Below it the card
// is used by template, not by item id.
void ItemUse::usePetCard(const PropsVo& card, std::int64_t count) {
    if (PetController::getModel().getPetCount() < ConfigManager::getSystemParam(param::MostPets)) {
        return reqBagUseOneTID(card.itemTid, count);
    }
    TipController::get().showConfirm("提示", lang(text::TooManyPetsAsk),
                                     {_questions, [] { PetController::get().openPetMergeView(); }}, {},
                                     {.sureText = "前往合体"});
}

// How many of this item still fit into its pool; empty when the item does not fill one.
std::optional<std::int64_t> ItemUse::getBloodPoolRoom(const PropsVo& item) {
    using namespace PropsDefine::PropEffect;
    if (item.getEffect() != PlayerBlood && item.getEffect() != PetBlood) return std::nullopt;
    const MainPlayData& player = MainPlayData::get();
    const std::int64_t room =
        item.getEffect() == PlayerBlood
            ? ConfigManager::getSystemParam(param::PlayerBloodCapacity) - player.playerBloodRemainCapcity
            : ConfigManager::getSystemParam(param::PetBloodCapacity) - player.petBloodRemainCapcity;
    // Rounds down, so room for 1000 with 300 an item gives 3. The divisor is kept at 1 or more,
    // which rules out division by zero.
    return floorDiv(room, std::max(1, item.getEffectParam(1).value_or(1)));
}

bool ItemUse::checkBloodPoolRoom(const PropsVo& item) {
    // An item that fills no pool counts as having room.
    if (getBloodPoolRoom(item).value_or(1) >= 1) return true;
    const bool isPlayers = item.getEffect() == PropsDefine::PropEffect::PlayerBlood;
    TipController::get().showMsgOnNode(lang(isPlayers ? text::PlayerBloodPoolFull : text::PetBloodPoolFull));
    return false;
}

void ItemUse::reqBagUseByTid(int tid, std::int64_t count) {
    const Item item = BagModel::get().getItemByTid(tid);
    // The pool is checked first, so a full one is reported before an item that cannot be used
    // directly. The count is then cut to what fits: 10 asked with room for 3 sends 3.
    if (item && checkBloodPoolRoom(*item) && checkDirectUse(*item))
        reqBagUseOneTID(tid, std::min(count, getBloodPoolRoom(*item).value_or(count)));
}

void ItemUse::reqBagTidy() {
    sendNetMsg(CS_BAG_TIDY{.bag_kind = BagModel::BAG, .flag = 1});
}

void ItemUse::reqBagDestroy(ItemId itemId) {
    sendNetMsg(CS_BAG_DESTORY{BagModel::BAG, itemId});
}

void ItemUse::reqOnEquip(ItemId itemId) {
    // Holds the id by value, since the dialog may call it after this function has returned.
    const auto wear = [itemId] { sendNetMsg(CS_ON_EQUIP{itemId}); };
    const Item item = BagModel::get().getUnitByItemId(itemId);
    // Only an unbound pet piece needs the question, because wearing binds it. An id that is not
    // found is sent on as well.
    if (!item || item->getType() != BagDefine::ItemType::PetEquip || item->ifBind()) return wear();
    TipController::get().showConfirm("提示", "该装备穿戴后会变为绑定状态，确认穿戴吗？", {_questions, wear});
}

void ItemUse::requesetEquipResolve(std::vector<ItemId> itemIds) {
    sendNetMsg(CS_EQUIP_RESOLVE{std::move(itemIds)});
}

void ItemUse::reqBagSwap(int fromKind, int fromPos, int toKind, int toPos) {
    sendNetMsg(CS_BAG_SWAP{fromKind, fromPos, toKind, toPos});
}

void ItemUse::reqBagSpilt(int kind, ItemId itemId, std::int64_t count) {
    sendNetMsg(CS_BAG_SPLIT{kind, itemId, count});
}

void ItemUse::reqBagTransfer(int kind, ItemId itemId) {
    sendNetMsg(CS_BAG_TRANSFER{kind, itemId});
}

void ItemUse::requestDressList() {
    sendNetMsg(CS_DRESS_LIST{});
}

void ItemUse::requestWearDress(int dressId) {
    sendNetMsg(CS_DRESS_PUT{dressId});
}

void ItemUse::reqDressStren(int dressId) {
    sendNetMsg(CS_DRESS_STREN{dressId});
}

EquipComparison ItemUse::isBatterEquip(const PropsVo& item) const {
    if (item.isPetEquip()) return comparePetEquip(item);
    if (item.getType() != BagDefine::ItemType::PlayerEquip) return {};
    // The subtype of player equipment is also the number of its worn slot.
    const Item worn = BagModel::get().getPlayerEquipOnBodyByPos(item.getSubtype());
    const std::int64_t gain = item.getFight() - (worn ? worn->getFight() : 0);
    // An empty slot makes any piece better, even one with no fight; otherwise equal fight is not
    // enough, unlike for pet pieces.
    return {!worn || gain > 0, gain};
}

// Compares every player and pet piece in the bag anew on each call, so the cost grows with the
// bag.
int ItemUse::getWorstEquipCount() const {
    int worse = 0;
    for (const int type : {BagDefine::ItemType::PlayerEquip, BagDefine::ItemType::PetEquip}) {
        for (const Item& item : BagModel::get().getBagItemListByType(type)) worse += isBatterEquip(*item) ? 0 : 1;
    }
    return worse;
}
