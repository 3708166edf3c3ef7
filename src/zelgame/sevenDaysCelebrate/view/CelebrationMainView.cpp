/*
 * Draws the celebration window, while the derived class supplies the rules, requests and names.
 * Choosing a day marks its cell, fills the achievement list at once and leaves the showcase to the
 * next frame, where the old effect is cleared before a pet or an item is drawn from the day's head
 * row. Claims and exchanges take the rules' latch, note what is being claimed and then go to the
 * derived class. A chosen day of 0 means none, and new data is then ignored.
 */
#include "zelgame/sevenDaysCelebrate/view/CelebrationMainView.h"

#include "core/managers/ConfigManager.h"
#include "core/managers/TimerManager.h"
#include "core/ui/QualityLooks.h"
#include "core/ui/WidgetEffects.h"
#include "core/ui/WidgetMarks.h"
#include "core/utils/Common.h"
#include "core/utils/Lang.h"
#include "platform/ui/Events.h"
#include "schema/effect.h"
#include "schema/item_data.h"
#include "schema/pet_cfg.h"
#include "texts/common.h"
#include "texts/sevenDaysCelebrate.h"
#include "zelgame/common/AwardClaim.h"
#include "zelgame/forging/ForgingController.h"
#include "zelgame/props/PropsController.h"
#include "zelgame/sevenDaysCelebrate/CelebrationActions.h"
#include "zelgame/sevenDaysCelebrate/model/SevenDaysCelebrateModel.h"
#include "zelgame/sevenDaysCelebrate/view/CelebrationParts.h"
#include "zelgame/tip/TipController.h"

namespace {

/// The item day's effect sits this much lower than its own offset.
constexpr float ITEM_EFFECT_DROP = 30;
constexpr float QUARTER = 0.25F;
constexpr int STRENGTH_SHOWCASE_PAGE = 6;

}  // namespace

CelebrationMainView::CelebrationMainView(const ViewContext& context, std::string_view layoutFile,
                                         CelebrationWindowOptions options)
    : NoTabFrame(context, layoutFile), _board{zel::needMember(getRootWidget(), "board")}, _options(options) {}

void CelebrationMainView::bindAllEvents() {
    bindEvent(_board.pgRewards, zel::ItemAdd, &CelebrationMainView::onCellAdd);
    bindEvent(_board.wtPet.btnRecharge, &CelebrationMainView::onExchange);
    // A disabled exchange button answers a click with a tip; showBox enables it only while the
    // fragments suffice.
    bindEvent(_board.wtPet.btnRecharge, zel::DisabledClicked,
              [] { TipController::get().showMsgOnNode(lang(text::BoxConditionNotMet)); });
    bindEvent(_board.wtPet.wtIcon, [this] {
        if (_shownPetCard != 0) TipController::get().showTipsWithEffectByItemid(_shownPetCard);
    });
    bindEvent(_board.wtMounts.wtIcon, &CelebrationMainView::onItemIconClicked);
}

// Days count from 1 and cells from 0, so day 3 is cell 2. The count must not exceed the number of
// cells, because refreshDayRedDots indexes them up to it.
void CelebrationMainView::prepareDays(int dayCount) {
    _dayCount = dayCount;
    for (int day = 1; day <= countOf(_board.wtDay); ++day) {
        const auto& cell = _board.wtDay.at(day - 1);
        cell->setVisible(day <= dayCount);
        cell.imgSelect->setVisible(false);
        cell.imgChoice->setVisible(false);
        bindEvent(cell, [this, day] { onDayClicked(day); });
    }
    _board.wtMounts->setVisible(true);
    _board.wtPet->setVisible(false);
}

Ptr<zel::Widget> CelebrationMainView::dayCell(int day) const {
    return day >= 1 && day <= countOf(_board.wtDay) ? Ptr<zel::Widget>(_board.wtDay.at(day - 1)) : nullptr;
}

void CelebrationMainView::refreshDayRedDots() {
    const int today = rules().getCelebrateOpenDay();
    for (int day = 1; day <= _dayCount; ++day) {
        // The day is compared first, so on opening day 3 the rules are not asked about day 4 and
        // later, and those dots stay off.
        WidgetMarks::setRedDocVisible(_board.wtDay.at(day - 1).wtLight, day <= today && rules().getRedDotByDay(day));
    }
}

// Clicking the chosen day again does nothing. A later day, such as 5 on opening day 3, opens its
// preview and leaves the selection as it was.
void CelebrationMainView::onDayClicked(int day) {
    if (day == _selectedDay) return;
    if (day > rules().getCelebrateOpenDay()) return openPreview(day);
    selectDay(day);
}

void CelebrationMainView::selectDay(int day) {
    _selectedDay = day;
    for (int other = 1; other <= countOf(_board.wtDay); ++other) {
        const auto& cell = _board.wtDay.at(other - 1);
        cell.imgSelect->setVisible(other == day);
        cell.imgChoice->setVisible(other == day);
    }
    // The callback reads _selectedDay when it runs, so after two quick choices both runs draw the
    // later day, and the second first clears what the first drew.
    game().timerManager().delayToNextFrame({whileOpen(), [this] { rebuildShowcase(); }});
    fillList();
    _board.pgRewards->jumpToTop();
    onListFilled();
}

// _effectOnPet must still describe the old effect here, so this runs before a new showcase sets
// it. With both ids at 0, clicks on the icons do nothing.
void CelebrationMainView::clearShowcase() {
    if (_showcaseEffect != 0) {
        WidgetEffects::removeEffect(_effectOnPet ? _board.wtPet.wtIcon : _board.wtMounts.wtIcon, _showcaseEffect);
    }
    _showcaseEffect = 0;
    _shownItemId = 0;
    _shownPetCard = 0;
}

void CelebrationMainView::rebuildShowcase() {
    clearShowcase();
    const auto head = rules().getDayHeadRow(_selectedDay);
    if (!head) return;
    if (head->displayType == CelebrationDefine::DISPLAY_PET_DAY) return showPetDay(_selectedDay, *head);
    showItemDay(_selectedDay, *head);
}

void CelebrationMainView::showItemDay(int day, const CelebrationRow& head) {
    _board.wtMounts->setVisible(true);
    _board.wtPet->setVisible(false);
    _shownItemId = dayItemId(day);
    if (const auto effect = ConfigManager::getEffect(head.show)) {
        const auto icon = _board.wtMounts.wtIcon;
        // For an icon 200 high the drop is 50 with the quarter option and 30 without it, so an own
        // vertical offset of 10 becomes -40 or -20.
        const float drop = _options.quarterEffectShift ? icon->getSize().height * QUARTER : ITEM_EFFECT_DROP;
        WidgetEffects::addEffect(
            icon, head.show,
            {.offset = engine::Vec2{static_cast<float>(effect->offsetX), static_cast<float>(effect->offsetY) - drop}});
        _showcaseEffect = head.show;
        _effectOnPet = false;
    }
    _board.wtMounts.blabDayDes->setText(day);
    const std::string name = awardName(day);
    // An empty name hides the picture, since there is none to set. The text label stays and takes
    // the empty text, which wipes the previous day's name.
    _board.wtMounts.imgMountName->setVisible(!_options.awardNameAsText && !name.empty());
    _board.wtMounts.labMountName->setVisible(_options.awardNameAsText);
    if (_options.awardNameAsText) {
        _board.wtMounts.labMountName->setText(name);
    } else if (!name.empty()) {
        _board.wtMounts.imgMountName->setPictureName(name);
    }
}

// head.show is both the card's item id, used for the icon's tip, and the key to the pet's row.
// Without that row the name is empty and the star count 0, but the box is still drawn.
void CelebrationMainView::showPetDay(int day, const CelebrationRow& head) {
    _board.wtPet->setVisible(true);
    _board.wtMounts->setVisible(false);
    _board.wtPet.imgAlGot->setVisible(false);
    _shownPetCard = head.show;
    const auto pet = CelebrationRules::getPetConfigByItemId(head.show);
    if (pet && !pet->model.empty()) {
        WidgetEffects::addEffect(_board.wtPet.wtIcon, pet->model.front());
        _showcaseEffect = pet->model.front();
        _effectOnPet = true;
    }
    _board.wtPet.labPetName->setText(pet ? Common::stringInsert(pet->name, "\n") : std::string{});
    if (pet) QualityLooks::setNameColorByStep(_board.wtPet.labPetName, pet->color);
    showBox(day);
    const int color = pet ? pet->color : 0;
    if (_options.starsByQuality) {
        QualityLooks::setStarImgByStep(_board.wtPet.spbStar, color);
    } else {
        _board.wtPet.spbStar->setValue(color);
    }
}

// No box hides the mark, the need and the button; a claimed box shows only the mark; an unclaimed
// one shows the need and the button.
void CelebrationMainView::showBox(int day) {
    const auto box = rules().getAwardDataByDay(day);
    const bool claimed = box && rules().isPetHasGet(box->id);
    _board.wtPet.imgAlGot->setVisible(claimed);
    _board.wtPet.rlabModelNeed->setVisible(box && !claimed);
    _board.wtPet.btnRecharge->setVisible(box && !claimed);
    if (!box || claimed) return;
    const FragmentCount fragments = rules().hasEnoughFragmentNum(day);
    const auto item = ConfigManager::getItemData(box->costItemId);
    _board.wtPet.rlabModelNeed->setText(
        CelebrationParts::exchangeNeed(item ? item->name : std::string{}, box->num, fragments));
    _board.wtPet.btnRecharge->setEnabled(fragments.enough);
    _board.wtPet.btnRecharge->setGrayEnabled(!fragments.enough);
    WidgetMarks::setRedDocVisible(_board.wtPet.btnRecharge, fragments.enough);
}

void CelebrationMainView::fillList() {
    // The rows are replaced before the reset, because onCellAdd looks up each cell's row in _rows
    // by index.
    _rows = rules().getSortConfigAchieveListByDay(_selectedDay);
    _board.pgRewards->reset(countOf(_rows));
}

void CelebrationMainView::onCellAdd(const zel::ItemEvent& event) {
    if (event.index < 0 || event.index >= countOf(_rows)) return;
    fillCell(layout::CelebrationBody::ConItem{event.item}, _rows.at(event.index));
}

void CelebrationMainView::fillCell(const layout::CelebrationBody::ConItem& cell, const CelebrationRow& row) {
    const int state = rules().getAchievementState(row);
    CelebrationParts::showRowFaces(cell.btnGo, cell.btnGet, cell.imgGot, state);
    cell.btnGo.btnTxt->setText(row.btnDesc);
    const auto form = _options.wholeTenThousands ? CelebrationParts::NumberForm::WholeTenThousands
                                                 : CelebrationParts::NumberForm::Short;
    cell.rlTitle->setText(CelebrationParts::progressTitle(row.content, rules().getAchievementProgress(row.type),
                                                          row.needValue, {.form = form}));
    CelebrationParts::showRowAwards(cell.pgAchievement, row.award, state == AwardClaimState::AlreadyGot);
    // Both handlers hold a copy of the row, so a button keeps its own achievement even after
    // fillList replaces _rows.
    bindEvent(cell.btnGo, [this, row] {
        if (CelebrationActions::go(row.connect, row.getdes)) close();
    });
    bindEvent(cell.btnGet, [this, row] {
        // A click that cannot take the latch is dropped, and the claim is noted before its request
        // goes out.
        if (!rules().claimLatch().take()) return;
        rules().setAwardTypeAndId(CelebrationDefine::ClaimKind::Achievement, row.id);
        requestClaim(row);
    });
}

void CelebrationMainView::onExchange() {
    const int boxId = rules().getAwardDataIdByDay(_selectedDay);
    // The fragments are counted again at the click and before the latch is taken, so a refused
    // exchange does not hold the latch.
    if (!rules().hasEnoughFragmentNum(_selectedDay).enough) {
        return TipController::get().showMsgOnNode(lang(text::CelebrationFragmentsShort));
    }
    if (!rules().claimLatch().take()) return;
    rules().setAwardTypeAndId(CelebrationDefine::ClaimKind::Box, boxId);
    requestExchange(boxId);
}

void CelebrationMainView::onItemIconClicked() {
    if (_shownItemId == 0) return;
    // This id is handled before the item lookup, so the showcase needs no item row. With the
    // option off it is looked up like another item.
    if (_options.strengthShowcase && _shownItemId == SevenDaysCelebrateDefine::STRENGTH_SHOWCASE_ITEM) {
        ForgingController::get().openStrengShowView(STRENGTH_SHOWCASE_PAGE);
        return;
    }
    if (!ConfigManager::getItemData(_shownItemId)) return;
    TipController::get().showTipsByItemType(PropsController::createPropsVo({.itemTid = _shownItemId}));
}

void CelebrationMainView::onAchieveDataChanged() {
    if (_selectedDay == 0) return;
    // onDayClicked would ignore the day already chosen, so selectDay is called directly; the list
    // goes back to its top.
    selectDay(_selectedDay);
    refreshDayRedDots();
}

void CelebrationMainView::onBoxDataChanged() {
    if (_selectedDay == 0) return;
    // Only the showcase is rebuilt, so the achievement list keeps its place.
    game().timerManager().delayToNextFrame({whileOpen(), [this] { rebuildShowcase(); }});
    refreshDayRedDots();
}

void CelebrationMainView::deactive() {
    // The effect is removed while its id is still known. The day then returns to 0, so the same
    // day can be clicked again after reopening.
    clearShowcase();
    _selectedDay = 0;
    _rows.clear();
}
