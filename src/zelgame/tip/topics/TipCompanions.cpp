/*
 * Chooses and opens the windows for pets, their skills and their artifacts. An item's template id
 * is first looked up in item_data, where the type, the quality and the effect parameters decide
 * which window fits and which pet or skill it is about. Some tips are hosted by TipHudView and
 * handed back to the caller, while the show windows and popups are opened straight through the
 * game's UI. The methods share no state; the three popups with figures ask the UI whether they are
 * already open.
 */
#include "zelgame/tip/topics/TipCompanions.h"

#include "core/GameMode.h"
#include "core/ui/UI.h"
#include "schema/item_data.h"
#include "schema/pet_cfg.h"
#include "zelgame/bag/model/constData/BagDefine.h"
#include "zelgame/tip/TipController.h"
#include "zelgame/tip/view/detail/TipHudView.h"
#include "zelgame/tip/view/pet/TipArtifactViews.h"
#include "zelgame/tip/view/pet/TipAwakenEquipView.h"
#include "zelgame/tip/view/pet/TipEffectViews.h"
#include "zelgame/tip/view/pet/TipGodPetShowView.h"
#include "zelgame/tip/view/pet/TipGodXFView.h"
#include "zelgame/tip/view/pet/TipPetNotes.h"
#include "zelgame/tip/view/pet/TipPetPopups.h"
#include "zelgame/tip/view/pet/TipPetShowViews.h"
#include "zelgame/tip/view/pet/TipXFView.h"
#include "zelgame/tip/view/pet/TipsBeautyHeartItemView.h"

namespace {

/// A popup that shows is refilled where it stands, without starting its opening anew.
template <class Popup, class... Args>
void openOrSetData(const Args&... args) {
    // Popup::setData has to accept the same arguments in the same order as opening it does, since
    // one list serves both ways.
    if (const auto popup = game().ui().getOpenedUI<Popup>()) return popup->setData(args...);
    game().ui().open<Popup>(args...);
}

// The quality steps of the cards that the show windows serve.
constexpr int HIGHEST_NORMAL_STEP = 2;
// Cards of the steps 3 to 5 lie between the two limits and take the senior window.
constexpr int GOD_STEP = 6;

/// A card of the god step may name a pet that has no god field, whose tip is the senior one.
bool isGodPet(int petTid) {
    const auto pet = conf(table::pet_cfg).find(petTid);
    // A pet counts as god by its god_lingyu_icon alone; a petTid without a row in pet_cfg gives
    // false.
    return pet && !pet->god_lingyu_icon.empty();
}

}  // namespace

Ptr<BaseView> TipCompanions::showTipsWithEffectByItemid(int tid, const std::optional<std::string>& askingView) {
    using namespace BagDefine::ItemType;
    const ItemDataRow& item = *confById(table::item_data, tid);
    if (item.type == GirlCard) {
        if (item.defaultcolor <= HIGHEST_NORMAL_STEP) {
            game().ui().open<TipNormalPetShowView>(tid, askingView, std::nullopt);
        } else if (item.defaultcolor >= GOD_STEP && isGodPet(item.effect_param.at(0))) {
            // For a card the first effect parameter is the pet's id, and the god window is filled
            // from it rather than from tid.
            showGodPetWithPetTid(item.effect_param.at(0));
        } else {
            game().ui().open<TipSeniorPetShowView>(tid, askingView, std::nullopt);
        }
        // The window opened above stands by itself, so there is no hosted preview to return.
        return nullptr;
    }
    if (item.type == DRESS) {
        TipController::get().showDressTips(tid);
        return nullptr;
    }
    return TipHudView::host<TipEffectView>(tid);
}

void TipCompanions::showPetChipTips(int chipTid) {
    const ItemDataRow& chip = *confById(table::item_data, chipTid);
    // A chip's first effect parameter is the tid of its card. The card's quality picks the window,
    // while the chip's own tid is what the window gets. There is no god branch, so a chip whose
    // card has step 6 opens the senior window.
    const ItemDataRow& card = *confById(table::item_data, chip.effect_param.at(0));
    if (card.defaultcolor <= HIGHEST_NORMAL_STEP) {
        game().ui().open<TipNormalPetShowView>(chipTid, std::nullopt, true);
    } else {
        game().ui().open<TipSeniorPetShowView>(chipTid, std::nullopt, true);
    }
}

void TipCompanions::openBeautyHeartTips(int tid) {
    game().ui().open<TipsBeautyHeartItemView>(tid);
}

void TipCompanions::showGodPetWithPetTid(int petTid) {
    game().ui().open<TipGodPetShowView>()->refreshWithPetTid(petTid);
}

void TipCompanions::showPetFitSuccess(const std::vector<AttrEntry>& attrs, std::int64_t playerFight,
                                      std::int64_t playerGain) {
    openOrSetData<TipPetFitView>(attrs, playerFight, playerGain);
}

void TipCompanions::showPetLevelUp(const std::vector<AttrEntry>& attrs, std::int64_t petFight, std::int64_t petGain,
                                   int level) {
    openOrSetData<TipPetLevelUpView>(attrs, petFight, petGain, level);
}

void TipCompanions::showPetSkillUp(const std::vector<AttrEntry>& attrs, std::int64_t playerFight, std::int64_t petFight,
                                   std::int64_t playerGain, std::int64_t petGain) {
    openOrSetData<TipPetSkillUpView>(attrs, playerFight, petFight, playerGain, petGain);
}

void TipCompanions::openFitSlotTips() {
    game().ui().open<TipOpenFitSoltView>();
}

void TipCompanions::showSkillExpCritView(const std::string& text) {
    game().ui().open<TipSkillExpCritView>(text);
}

Ptr<BaseView> TipCompanions::showPetSkillTipsByItemid(int bookTid) {
    const ItemDataRow& book = *confById(table::item_data, bookTid);
    // A book holds the skill id and, optionally, the level: parameters {301, 4} show skill 301 at
    // level 4, {301} shows it at level 1.
    return showPetSkillTips(book.effect_param.at(0), book.effect_param.size() > 1 ? book.effect_param[1] : 1);
}

Ptr<TipXFView> TipCompanions::showPetSkillTips(int skillId, int level, const std::string& btn1Text,
                                               Callback<> btn1Action, const std::string& btn2Text,
                                               Callback<> btn2Action, const PetSkillTipOptions& options) {
    return TipHudView::host<TipXFView>(skillId, level, btn1Text, std::move(btn1Action), btn2Text, std::move(btn2Action),
                                       options);
}

Ptr<TipGodXFView> TipCompanions::showGodPetSkillTips(const Shared<PetSkillVo>& skill, const Shared<PetInfoVo>& pet,
                                                     bool viewOnly) {
    return game().ui().open<TipGodXFView>(skill, pet, viewOnly);
}

Ptr<BaseView> TipCompanions::showPetAwakenTips(int tid, const Shared<PetInfoVo>& pet) {
    return TipHudView::host<TipAwakenEquipView>(tid, pet);
}

Ptr<BaseView> TipCompanions::showPetArtifact(int artifactId, bool isGet, bool isShowUpBtn) {
    return TipHudView::host<TipArtifactView>(artifactId, isGet, isShowUpBtn);
}

void TipCompanions::showPetArtifactList() {
    openUnlessOpen<TipArtifactListView>();
}
