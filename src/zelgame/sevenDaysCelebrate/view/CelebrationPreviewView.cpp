/*
 * Shows one coming day from the arguments that the opener passes. show() stores them first,
 * because the drawing helpers and the icon's click handler read them from _args, then fills the
 * awards and the name and branches to a pet or an item. At most one effect is tracked in _effect;
 * it is removed before the next is drawn and when the window is deactivated.
 */
#include "zelgame/sevenDaysCelebrate/view/CelebrationPreviewView.h"

#include <algorithm>

#include "core/managers/ConfigManager.h"
#include "core/ui/WidgetEffects.h"
#include "layout/CelebrationPreview.h"
#include "platform/base/Numbers.h"
#include "schema/item_data.h"
#include "schema/pet_cfg.h"
#include "zelgame/common/AwardCells.h"
#include "zelgame/common/PetNameColumn.h"
#include "zelgame/forging/ForgingController.h"
#include "zelgame/pet/model/topics/PetXinfaRules.h"
#include "zelgame/pet/model/vo/PetSkillVo.h"
#include "zelgame/props/PropsController.h"
#include "zelgame/sevenDaysCelebrate/model/SevenDaysCelebrateModel.h"
#include "zelgame/tip/TipController.h"

namespace {

constexpr int NO_NAME = 0;
constexpr int WITH_NAME = 1;
constexpr float PREVIEW_EFFECT_DROP_SHARE = 0.25F;
constexpr int PREVIEW_SHOWCASE_PAGE = 6;
/// The preview's showcase is lower than the main window's: its figure and its item's ring are drawn smaller, so that
/// they stand inside it.
constexpr float PREVIEW_FIGURE_SCALE = 0.8F;
// The column count is held between 1 and this: 2 awards give 2 columns, 6 give 4, and an empty
// list still gives 1.
constexpr int AWARDS_A_ROW = 4;
/// The strengthening stone shows the showcase's page of the ninth step.
constexpr int STRENGTH_STONE = 2030003;
constexpr int STRENGTH_STONE_PAGE = 9;

}  // namespace

CelebrationPreviewView::CelebrationPreviewView(const ViewContext& context, std::string_view layoutFile,
                                               CelebrationPreviewOptions options)
    : BaseView(context, layoutFile), _preview{zel::needMember(getRootWidget(), "wtBg")}, _options(options) {}

void CelebrationPreviewView::bindAllEvents() {
    bindEvent(_preview.btnClose, [this] { close(); });
    bindEvent(_preview.wtIcon, &CelebrationPreviewView::onIconClicked);
}

void CelebrationPreviewView::show(const CelebrationPreviewArgs& args) {
    _args = args;
    _preview.blabNumber->setText(args.dayIdx);
    AwardCells::show(_preview.pgItemList, args.awardData);
    // Fewer awards than a row holds stand in the middle under their caption.
    _preview.pgItemList->editBox().columns = std::clamp(countOf(args.awardData), 1, AWARDS_A_ROW);
    showAwardName();
    _preview.imgEffect->setVisible(!args.effectImgUrl.empty());
    if (!args.effectImgUrl.empty()) _preview.imgEffect->setPictureName(args.effectImgUrl);
    // The fight value starts hidden, and the item or pet branch shows it again only when it has a
    // value, so none is left from an earlier day.
    _preview.wtFight->setVisible(false);
    // This must come before a branch stores a new id in _effect, or the old effect could no longer
    // be removed.
    clearEffect();
    if (args.displayType == CelebrationDefine::DISPLAY_PET_DAY) return showPetDay();
    showItemDay();
}

// A pet day never shows the award name here, even if one was passed, since the pet has its own
// name column. For a text name, awardNameUrl holds the words themselves rather than a picture
// name.
void CelebrationPreviewView::showAwardName() {
    const bool petDay = _args.displayType == CelebrationDefine::DISPLAY_PET_DAY;
    const bool withName = !_args.awardNameUrl.empty() && !petDay;
    _preview.wtLeftShow->setState(withName ? WITH_NAME : NO_NAME);
    _preview.wtLeftShow.imgAwardName->setVisible(withName && !_args.awardNameIsText);
    _preview.wtLeftShow.labAwardName->setVisible(withName && _args.awardNameIsText);
    if (!withName) return;
    if (_args.awardNameIsText) return _preview.wtLeftShow.labAwardName->setText(_args.awardNameUrl);
    _preview.wtLeftShow.imgAwardName->setPictureName(_args.awardNameUrl);
}

void CelebrationPreviewView::showItemDay() {
    _preview.wtPetName->setVisible(false);
    _preview.spbStar->setVisible(false);
    if (_args.show != 0) {
        const auto icon = _preview.wtIcon;
        EffectOptions placing{.scale = PREVIEW_FIGURE_SCALE};
        // An icon 200 high moves the effect by -50 vertically; without the option the offset stays
        // at its default.
        if (_options.quarterEffectShift)
            placing.offset = engine::Vec2{0, -icon->getHeight() * PREVIEW_EFFECT_DROP_SHARE};
        WidgetEffects::addEffect(icon, _args.show, placing);
        _effect = _args.show;
    }
    // The fight value appears only for an item that PetXinfaRules finds a skill for.
    if (const auto skill = PetXinfaRules::getXFInfoByItemId(_args.itemId)) {
        _preview.wtFight->setVisible(true);
        _preview.wtFight.labFight->setText(skill->getFight());
    }
}

void CelebrationPreviewView::showPetDay() {
    _preview.wtPetName->setVisible(true);
    _preview.spbStar->setVisible(true);
    const auto pet = CelebrationRules::getPetConfigByItemId(_args.show);
    // Without a pet row the method ends here, so no effect is added and the card tip does not open
    // by itself.
    if (!pet) return;
    if (!pet->model.empty()) {
        WidgetEffects::addEffect(_preview.wtIcon, pet->model.front(), {.scale = PREVIEW_FIGURE_SCALE});
        _effect = pet->model.front();
    }
    PetNameColumn::show(_preview.wtPetName.labPetName, _preview.spbStar, *pet);
    // front() on an empty list is undefined, so the list is checked first, as with the model
    // above.
    if (!pet->combat.empty()) {
        _preview.wtFight->setVisible(true);
        _preview.wtFight.labFight->setText(pet->combat.front());
    }
    // The pet's card tip comes at once with the window.
    onIconClicked();
}

// The order of the cases matters. A pet day uses show as the card's item id, not itemId. The two
// strengthening ids come before the item lookup, so their pages open without an item row, and the
// stone's page does not depend on the options. An item that has no row gives no tip.
void CelebrationPreviewView::onIconClicked() {
    if (_args.displayType == CelebrationDefine::DISPLAY_PET_DAY) {
        TipController::get().showTipsWithEffectByItemid(_args.show);
        return;
    }
    if (_options.strengthShowcase && _args.itemId == SevenDaysCelebrateDefine::STRENGTH_SHOWCASE_ITEM) {
        ForgingController::get().openStrengShowView(PREVIEW_SHOWCASE_PAGE);
        return;
    }
    if (_args.itemId == STRENGTH_STONE) {
        ForgingController::get().openStrengShowView(STRENGTH_STONE_PAGE);
        return;
    }
    if (!ConfigManager::getItemData(_args.itemId)) return;
    TipController::get().showTipsByItemType(PropsController::createPropsVo({.itemTid = _args.itemId}));
}

// An id of 0 means that no effect is placed, so calling this twice in a row is harmless.
void CelebrationPreviewView::clearEffect() {
    if (_effect != 0) WidgetEffects::removeEffect(_preview.wtIcon, _effect);
    _effect = 0;
}

void CelebrationPreviewView::deactive() {
    // Drawing an empty list takes the place of the last day's awards.
    AwardCells::show(_preview.pgItemList, std::vector<RewardRecord>{});
    clearEffect();
}

// The empty braces keep the option defaults: no quarter shift, and item 77777777 opens the
// strengthening showcase.
SevenDaycelebrationPreview::SevenDaycelebrationPreview(const ViewContext& context)
    : CelebrationPreviewView(context, layout::CelebrationPreview::FILENAME, {}) {}
