/*
 * Decides what becomes of an item when the player uses, discards, wears or decomposes it, and
 * passes the work on to the controller concerned. use() is a chain of early returns: expired items
 * first, then those used directly, then those that lead to another feature. Requests that may wait
 * for an answer capture the item's id by value, so they don't depend on the item reference still
 * being valid. Nothing is stored between calls.
 */
#include "zelgame/bag/view/BagItemActions.h"

#include <fmt/core.h>

#include "core/Audio.h"
#include "core/utils/Lang.h"
#include "params/bag.h"
#include "texts/bag.h"
#include "texts/common.h"
#include "zelgame/bag/BagController.h"
#include "zelgame/bag/model/BagModel.h"
#include "zelgame/bag/view/BagUseView.h"
#include "zelgame/changeAppearance/ChangeAppearanceController.h"
#include "zelgame/changeSex/ChangeSexController.h"
#include "zelgame/changeSex/model/constData/ChangeSexDefine.h"
#include "zelgame/character/CharacterController.h"
#include "zelgame/forging/ForgingController.h"
#include "zelgame/forging/model/constData/ForgingConst.h"
#include "zelgame/funcOpen/FuncOpenController.h"
#include "zelgame/funcOpen/model/constData/FuncIds.h"
#include "zelgame/global/MainPlayData.h"
#include "zelgame/mountFlyUp/MountFlyUpController.h"
#include "zelgame/pet/PetController.h"
#include "zelgame/pet/PetEvents.h"
#include "zelgame/pet/model/PetModel.h"
#include "zelgame/pet/model/constData/PetConst.h"
#include "zelgame/props/PropsController.h"
#include "zelgame/props/model/constData/PropsDefine.h"
#include "zelgame/setting/SettingController.h"
#include "zelgame/tip/TipController.h"
#include "zelgame/welfare/WelfareController.h"

namespace {

namespace ComposeTab = ForgingConst::ComposeTabView;

// Handed to the views and guides opened from here as their front view.
constexpr auto BAG_WINDOW = "BagView";
/// It gives more the later it is used, so the player is asked first.
constexpr int SCALING_LEVEL_PILL = 1040002;
constexpr int BEAUTIES_CHIP = 2180001;
constexpr int EIGHTH_COMPOSE_TAB = 8;

/// A run of templates that are composed on one tab.
struct ComposeRoute {
    int firstTid;
    // Inclusive, as is firstTid.
    int lastTid;
    int tab;
    int firstPage;
    // When true, each template has a page of its own, counted up from firstPage; otherwise the
    // whole run shares firstPage.
    bool hasPageEach;
};

// The first range that contains the template wins, so ranges must not overlap. Medal has two runs
// because the lower templates take the later pages: 2300001 to 2300004 go to pages 5 to 8, and
// 2300005 to 2300008 to pages 1 to 4.
constexpr ComposeRoute COMPOSE_ROUTES[] = {
    {2240001, 2240004, ComposeTab::DressChipMaterial, 1, false},
    {2250003, 2250003, ComposeTab::PetHeart, 1, false},
    {2290001, 2290003, EIGHTH_COMPOSE_TAB, 1, true},
    {2300001, 2300004, ComposeTab::Medal, 5, true},
    {2300005, 2300008, ComposeTab::Medal, 1, true},
};

// An open call may yield no view, and then there is nothing to set.
void showInPlaceOfBag(Ptr<BaseView> opened) {
    if (opened) opened->setFrontView(BAG_WINDOW);
}

void askForCount(const Item& item) {
    if (const auto dialog = game().ui().open<BagUseView>()) dialog->onRefreshUI(item);
}

// The effect decides first, then the template, then the size of the stack. What none of these
// catches is used singly, at once or after a question.
void useDirectly(const Item& item, Owner& asker) {
    using namespace PropsDefine::PropEffect;
    switch (item->getEffect()) {
        case PlayerBlood:
        case PetBlood:
            // Without room in the pool, the use ends here and no count is asked for.
            if (ItemUse::checkBloodPoolRoom(*item)) askForCount(item);
            return;
        case RideFly: return MountFlyUpController::get().useMountFlyUpItem(item);
        case FeatherFly: return MountFlyUpController::get().useFeatherFlyUpItem(item);
        case ChangeAppearance: return ChangeAppearanceController::get().useChangeAppeaProp(item);
        case ChooseAward: return BagController::get().openChooseAward(item);
        default: break;
    }
    if (item->itemTid == ChangeSexDefine::ItemTid) return ChangeSexController::get().openFindNpcView();
    if (item->cnt > 1 && item->getUseall()) return askForCount(item);
    // Holds a copy of the id because the confirm dialog may run it after this function has
    // returned.
    const auto useOne = [id = item->itemId] { BagController::get().reqBagUseById(id, 1); };
    if (item->itemTid != SCALING_LEVEL_PILL) return useOne();
    TipController::get().showConfirm("", lang(text::UseLevelPillAsk), {asker, useOne});
}

/// False when the item is nothing that is composed.
bool goToComposing(const PropsVo& item) {
    ForgingController& forging = ForgingController::get();
    for (const ComposeRoute& route : COMPOSE_ROUTES) {
        if (item.itemTid < route.firstTid || item.itemTid > route.lastTid) continue;
        // For 2300003 this is 5 + (2300003 - 2300001) = 7. For 2240003, whose run shares a page,
        // it stays 1.
        const int page = route.firstPage + (route.hasPageEach ? item.itemTid - route.firstTid : 0);
        showInPlaceOfBag(forging.openComposeView(route.tab, page));
        return true;
    }
    if (item.isMaterial(BagDefine::MateriaSubType::ChangeAppearance)) {
        showInPlaceOfBag(forging.openComposeView(ComposeTab::HuanHua, 1));
        return true;
    }
    // A medal material outside the ranges above counts as handled although no view is opened,
    // which keeps the caller from going on to the link.
    return item.isMaterial(BagDefine::MateriaSubType::Medal);
}

void goToFeatureOf(const PropsVo& item) {
    // The guide has precedence: when it reports that it handled the item, composing is not tried.
    if (PropsController::get().usePropGuide(item, BAG_WINDOW) || goToComposing(item)) return;
    const bool isBeautiesChip = item.itemTid == BEAUTIES_CHIP;
    // Both the welfare side and the function's own lock must allow it. Otherwise the chip falls
    // through to the link below, with a fixed source in place of its own uicode.
    if (isBeautiesChip && WelfareController::get().isBeautiesOpen() &&
        FuncOpenController::get().isFuncOpen(FuncId::Beauties, false)) {
        WelfareController::get().openBeauties();
        return;
    }
    PropsController::get().openGetWayLink({.id = isBeautiesChip ? BagDefine::Source::Pet211 : item.getUicode(),
                                           .itemTid = item.itemTid,
                                           .itemId = item.itemId,
                                           .frontView = BAG_WINDOW});
}

void askToDestroy(const Item& item, Owner& asker) {
    TipController& tips = TipController::get();
    // Must come before the other checks, which dereference the item. Unlike use(), discarding
    // accepts an empty selection and answers it with a message.
    if (!item) return tips.showMsgOnNode(lang(text::NoItemSelected));
    if (!item->getDestroyable()) return tips.showMsgOnNode(lang(text::ItemNotDestroyable));
    const std::string name = fmt::format(
        "<font color={}>{}</font>", PropsDefine::PropNameColorExceptBag.at(item->getDefaultcolor()), item->getName());
    // The question states the count of the stack, but the request carries the id alone.
    tips.showConfirm(lang(text::PromptTitle), lang(text::DestroyItemAsk, name, item->cnt),
                     {asker, [id = item->itemId] { BagController::get().reqBagDestroy(id); }});
}

/// The piece whose place it would take; empty when that is free.
Item rivalOf(const PropsVo& piece) {
    // Player equipment is compared with the piece worn at the same position. Pet equipment is
    // compared with the piece found by the lookup that putOn() also uses to pick the pet.
    if (!piece.isPetEquip()) return BagModel::get().getPlayerEquipOnBodyByPos(piece.getSubtype());
    return PetController::getModel().getWorstPetEquipByEquipProp(piece).equip;
}

}  // namespace

// The item must not be null. Expiry is tested first, so an expired item can't reach a use request;
// a special one is offered for exchange instead.
void BagItemActions::use(const Item& item, Owner& asker) {
    if (item->getIsExpired()) {
        if (BagModel::getSpecialItem(item->itemTid)) return MountFlyUpController::get().openFlyUpItemExchangeView(item);
        return TipController::get().showMsgOnNode("此道具已过期");
    }
    if (item->getIsDirectUse()) return useDirectly(item, asker);
    // A uicode of 0 means that the item has no feature to lead to.
    if (item->getUicode() == 0) return TipController::get().showMsgOnNode(lang(text::ItemNotUsable));
    goToFeatureOf(*item);
}

void BagItemActions::discard(const Item& item, Owner& asker) {
    SettingController::get().operationLockView(SettingDefine::DropProp, [&] { askToDestroy(item, asker); });
}

void BagItemActions::putOn(const PropsVo& piece) {
    if (piece.getType() == BagDefine::ItemType::PetRebornEquip) {
        showInPlaceOfBag(PetController::get().openSubView(PetConst::ViewTab::Reincarnation));
    } else if (piece.getType() == BagDefine::ItemType::PetEquip) {
        // The index tells the listener which pet is to receive the piece.
        const int petIndex = PetController::getModel().getWorstPetEquipByEquipProp(piece).index;
        fireGlobalEvent(Event::FAST_USE_PET_EQUIP{petIndex, PetConst::getPosBySubtype(piece.getSubtype())});
    } else if (MainPlayData::get().level <= ConfigManager::getSystemParam(param::DirectWearLevel)) {
        BagController::get().reqOnEquip(piece.itemId);
    } else {
        showInPlaceOfBag(CharacterController::get().openNatureView(piece.getSubtype(), piece.itemId));
    }
}

void BagItemActions::decompose(const PropsVo& piece, Owner& asker) {
    // Plays before the question, so it is heard even if the player then declines.
    Audio::get().playEffect(DECOMPOSE_SOUND);
    const Item rival = rivalOf(piece);
    // What the piece has over its rival; a free place counts as 0. A piece of 500 against 420
    // gives 80 and is asked about, while one of 400 gives -20 and is decomposed without a
    // question.
    const std::int64_t gain = piece.getFight() - (rival ? rival->getFight() : 0);
    const auto request = [id = piece.itemId] { BagController::get().requesetEquipResolve({id}); };
    if (gain <= 0) return request();
    TipController::get().showConfirmWithNomoreHint("EquipTearDown", lang(text::DecomposeEquipmentAsk, gain),
                                                   {asker, request});
}
