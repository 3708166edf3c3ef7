/*
 * Finds the tip that suits an item and shows it, alone or as a worn piece beside a candidate.
 * showTipsByItemType is the general entry: showTipOfKind tries the kinds from top to bottom and
 * sends the item to the matching tip, and when it reports false the plain item tip is shown. The
 * equipment methods build on showPiece and showComparison, which host the views and then place
 * them. Hosted views share one container, TipHudView, so closing it ends them together.
 */
#include "zelgame/tip/topics/TipDetails.h"

#include <stdexcept>

#include "zelgame/bag/BagController.h"
#include "zelgame/pet/model/constData/PetConst.h"
#include "zelgame/props/model/constData/PropsDefine.h"
#include "zelgame/tip/TipController.h"
#include "zelgame/tip/view/detail/TipDressView.h"
#include "zelgame/tip/view/detail/TipEquipView.h"
#include "zelgame/tip/view/detail/TipHudView.h"
#include "zelgame/tip/view/detail/TipItemView.h"
#include "zelgame/tip/view/detail/TipLvUpViews.h"
#include "zelgame/tip/view/detail/TipSkillView.h"

namespace {

// Where the middle of an equipment tip lies.
constexpr float SINGLE_TIP_X = 550;
// A comparison shows both pieces at once, the worn one at the left and the candidate 350 further
// right.
constexpr float WORN_TIP_X = 452;
constexpr float CANDIDATE_TIP_X = 802;

Ptr<TipEquipView> showPiece(const Item& item, const Shared<PetInfoVo>& pet, bool withButtons) {
    // The view takes either an item or a tid; with an item the tid is 0, and
    // showPlayerEquipByItemid does the reverse with an empty Item.
    const auto tip = TipHudView::host<TipEquipView>(item, 0, pet);
    tip->placeAt(SINGLE_TIP_X);
    tip->setButtonsShown(withButtons);
    tip->setWareShown(withButtons);
    return tip;
}

Ptr<TipEquipView> showComparison(const Item& worn, const Item& candidate, const Shared<PetInfoVo>& pet) {
    const auto tip = showPiece(worn, pet, false);
    tip->placeAt(WORN_TIP_X);
    // showPiece ties this mark to the buttons and has just switched it off, so it is turned on
    // again afterwards.
    tip->setWareShown(true);
    TipHudView::host<TipUnWareEquipView>(candidate, worn, pet)->placeAt(CANDIDATE_TIP_X);
    // The worn piece's tip is returned, and showPlayerEquipCompair calls showAddFight on that one
    // only.
    return tip;
}

/// False for an item that has no tip of its own kind.
bool showTipOfKind(const Item& item) {
    using namespace BagDefine::ItemType;
    TipController& tips = TipController::get();
    const int tid = item->getTid();
    const int type = item->getType();
    const auto isMaterial = [&](int subtype) { return type == MATERIA && item->getSubtype() == subtype; };

    // The order of the tests matters: narrow kinds stand before the broad ones that would also
    // match. A pet chip, for instance, is a MATERIA too and would get the plain tip if the general
    // material branch came first.
    if (ItemTipTexts::levelItemKind(*item)) {
        tips.showLvUpPropTips(item);
    } else if (isMaterial(BagDefine::MateriaSubType::PetMaterial) && item->getEffectParam(1)) {
        tips.showPetChipTips(tid);
    } else if (type == DRESS || type == ChangeAppearance || isMaterial(BagDefine::MateriaSubType::ChangeAppearance)) {
        tips.showDressTips(tid);
    } else if (type == GirlCard || type == Title) {
        tips.showTipsWithEffectByItemid(tid);
    } else if (item->isPetEquip() && item->equipTipsUseVo) {
        tips.showPetEquipTips(item);
    } else if (type == PlayerEquip && item->equipTipsUseVo) {
        tips.showPlayerEquipTips(item);
    } else if (item->isPetEquip() || type == PlayerEquip || type == Gem) {
        // Equipment whose equipTipsUseVo is unset ends up here and is shown from its template, as
        // gems are.
        tips.showPlayerEquipByItemid(tid);
    } else if (type == BagDefine::ItemType::PetSkill) {
        tips.showPetSkillTipsByItemid(tid);
    } else if (type == Award && item->getEffect() == PropsDefine::PropEffect::ChooseAward) {
        // Awards with another effect don't stop here; they run on to the last tests, which decide
        // by the tid.
        BagController::get().checkChooseAwardInfo(item);
    } else if (type == Artifact) {
        tips.showPetArtifact(item->getEffectParam(1).value_or(0), false, false);
    } else if (type == Awaken) {
        tips.showPetAwakenTips(tid);
    } else if (type == MATERIA || type == NumberChange) {
        // Every other material and number item takes the plain tip, whatever its template.
        return false;
    } else if (tid == PetConst::PET_DAN_NEED_ITEM_ID) {
        tips.openBeautyHeartTips(tid);
    } else {
        return false;
    }
    return true;
}

}  // namespace

void TipDetails::showTipsByItemType(const Item& item) {
    // Checked first, since the tests in showTipOfKind read the item at once.
    if (!item) throw std::invalid_argument("args error!");
    if (!showTipOfKind(item)) showItemTips(item);
}

Ptr<BaseView> TipDetails::showItemTips(const Item& item) {
    return TipHudView::host<TipItemView>(item);
}

Ptr<BaseView> TipDetails::showLvUpPropTips(const Item& item) {
    return TipHudView::host<TipLvUpPropView>(item);
}

Ptr<BaseView> TipDetails::showPlayerEquipTips(const Item& item, bool withButtons) {
    const auto tip = showPiece(item, {}, withButtons);
    tip->showAddFight();
    if (item->getGemList().empty()) {
        // Without this, a piece that has no gems could stand beside the list of the piece shown
        // before it.
        TipEquipView::closeGemList();
    } else {
        game().ui().open(TipEquipView::GEM_LIST, tip->getParent(), {item});
    }
    return tip;
}

Ptr<BaseView> TipDetails::showPlayerEquipByItemid(int tid) {
    const auto tip = TipHudView::host<TipEquipView>(Item(), tid, Shared<PetInfoVo>());
    tip->placeAt(SINGLE_TIP_X);
    return tip;
}

void TipDetails::showPlayerEquipCompair(const Item& worn, const Item& candidate) {
    showComparison(worn, candidate, {})->showAddFight();
}

Ptr<BaseView> TipDetails::showPetEquipTips(const Item& item, bool withButtons, const Shared<PetInfoVo>& pet) {
    return showPiece(item, pet, withButtons);
}

void TipDetails::showPetEquipCompair(const Item& worn, const Item& candidate, const Shared<PetInfoVo>& pet) {
    showComparison(worn, candidate, pet);
}

Ptr<BaseView> TipDetails::showPetTalent(const Shared<PetSkillVo>& skill) {
    return TipHudView::host<TipSkillView>(skill);
}

void TipDetails::showPlayerGemLevupTips(const ViewArg& hole) {
    constexpr auto GEM_LEVEL_UP_TIP = "EquipGemLevupTips";
    const auto container = openUnlessOpen<TipHudView>();
    // The gem window is opened by name and not hosted as a view, so the container is told of it by
    // hand.
    container->markShown(GEM_LEVEL_UP_TIP);
    game().ui().open(GEM_LEVEL_UP_TIP, container, {hole});
}

void TipDetails::closePlayerGemLevupTips() {
    if (const auto container = game().ui().findView<TipHudView>()) container->doPropClose();
}

void TipDetails::closeAllTips() {
    game().ui().close<TipHudView>();
}

void TipDetails::showDressTips(int tid, std::optional<int> level) {
    openOrRefill<TipDressView>(nullptr, tid, level);
}

void TipDetails::showUseLvUpPropDialog(const Item& item) {
    openOrRefill<TipDialogUseLvUpPropView>(nullptr, item);
}
