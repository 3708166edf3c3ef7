/*
 * Shows the celebration window: a list of day tabs, the award of the selected day in the middle
 * and that day's missions. readAll() resets the lists, and the tab of the default day selects
 * itself as it is added, which fills the rest through selectDay(). Days still to come open a
 * preview instead. Later events refresh only the parts they touch. Award models are created once
 * per day, hidden when another day is shown, and removed when the round or ring changes. Claims
 * from missions and from the pet box share the model's latch.
 */
#include "zelgame/fourDaysCelebration/view/FourDaysCelebrationView.h"

#include "core/managers/ConfigManager.h"
#include "core/ui/QualityLooks.h"
#include "core/ui/WidgetEffects.h"
#include "core/ui/WidgetMarks.h"
#include "core/utils/Common.h"
#include "core/utils/Lang.h"
#include "core/utils/Time.h"
#include "platform/base/Log.h"
#include "platform/ui/Events.h"
#include "schema/celebration.h"
#include "schema/effect.h"
#include "schema/item_data.h"
#include "schema/pet_cfg.h"
#include "texts/common.h"
#include "texts/sevenDaysCelebrate.h"
#include "zelgame/common/AwardClaim.h"
#include "zelgame/forging/ForgingController.h"
#include "zelgame/fourDaysCelebration/FourDaysCelebrationController.h"
#include "zelgame/fourDaysCelebration/FourDaysCelebrationEvents.h"
#include "zelgame/fourDaysCelebration/model/FourDaysCelebrationModel.h"
#include "zelgame/fourDaysCelebration/model/constData/FourDaysCelebrationDefine.h"
#include "zelgame/pet/model/topics/PetXinfaRules.h"
#include "zelgame/pet/model/vo/PetSkillVo.h"
#include "zelgame/props/PropsController.h"
#include "zelgame/sevenDaysCelebrate/CelebrationActions.h"
#include "zelgame/sevenDaysCelebrate/SevenDaysCelebrateController.h"
#include "zelgame/sevenDaysCelebrate/view/CelebrationParts.h"
#include "zelgame/tip/TipController.h"

namespace {

constexpr int TAB_NORMAL = 0;
constexpr int TAB_SELECTED = 1;
/// With the day to select beyond these, the tab list starts at its bottom.
constexpr int TABS_IN_VIEW = 4;
// Used by both onTabAdd() and refreshTabRedDots(), so a mark does not move when it is refreshed.
constexpr engine::Vec2 TAB_RED_DOT_OFFSET{-5, 0};
constexpr float MODEL_DROP = 30;
constexpr float SMALL_MODEL = 0.5F;
/// A model drawn at half size shrinks towards its feet; lifted by this it stands clear of the day's caption under it.
constexpr float SMALL_MODEL_LIFT = 70;
constexpr float PERCENT = 100;
constexpr int STRENGTH_STONE = 2030003;
constexpr int STRENGTH_STONE_PAGE = 9;

FourDaysCelebrationModel& celebration() {
    return FourDaysCelebrationController::getModel();
}

}  // namespace

void FourDaysCelebrationView::bindAllEvents() {
    bindEvent(_ui.pgvDayTabItemList, zel::ItemAdd, &FourDaysCelebrationView::onTabAdd);
    bindEvent(_ui.pgvMissionItemList, zel::ItemAdd, &FourDaysCelebrationView::onMissionAdd);
    bindEvent(_ui.conMiddle.conPet.btnExchange, &FourDaysCelebrationView::onExchange);
    // The button is disabled while fragments are short; a click on it still tells the player why
    // nothing happens.
    bindEvent(_ui.conMiddle.conPet.btnExchange, zel::DisabledClicked,
              [] { TipController::get().showMsgOnNode(lang(text::BoxConditionNotMet)); });
    bindEvent(_ui.btnHelp, &FourDaysCelebrationView::showHelp);
    bindEvent(_ui.btnClose, [this] { close(); });
}

void FourDaysCelebrationView::addAllGlobalEventHandler() {
    addGlobalEventHandler<Event::UpdateFourDaysCelebrationView>(&FourDaysCelebrationView::readAll);
    addGlobalEventHandler(&FourDaysCelebrationView::onAchievementChange);
    addGlobalEventHandler<Event::UpdateFourDaysCelebrationPet>([this] {
        // Day 0 means that no tab has been selected yet, so there is no award part to redraw.
        if (_curSelectedDayIdx != 0) showAwardPart(_curSelectedDayIdx);
        // A box that has been got may take away the last reason for its day's mark.
        refreshTabRedDots();
    });
}

void FourDaysCelebrationView::active() {
    readAll();
}

void FourDaysCelebrationView::readAll() {
    const auto& model = celebration();
    _acitivityDayCnt = model.getDayCount();
    _curActivityDayIdx = model.getCurDayIdx();
    // Must be known before the tab list is reset, because onTabAdd() compares each new tab with
    // it.
    _defaultSelectedDayIdx = model.getHasRedDotDayIdx();
    // Clearing the selection lets the default tab select itself again; otherwise selectDay() would
    // return early when the day is unchanged.
    _curSelectedDayIdx = 0;
    // Models are remembered by day number alone, so day 2 of the new ring would show the model of
    // day 2 of the old one.
    if (model.getActivityRoundIdx() != _curActivityRoundIdx || model.getActivityRingIdx() != _curActivityRingIdx) {
        hideModels();
        for (const auto& [day, effect] : _modelEffect) WidgetEffects::removeEffect(_ui.conMiddle.conModel, effect);
        _modelEffect.clear();
        _curActivityRoundIdx = model.getActivityRoundIdx();
        _curActivityRingIdx = model.getActivityRingIdx();
    }
    const auto title = FourDaysCelebrationDefine::byRing(FourDaysCelebrationDefine::TITLE_URL, _curActivityRingIdx);
    // A ring without a title of its own takes the first one.
    _ui.imgTitle->setPictureName(title ? *title : FourDaysCelebrationDefine::TITLE_URL.front());
    // Emptied before the tabs are reset, since adding the default tab fills the missions again.
    _ui.pgvMissionItemList->reset(0);
    _ui.pgvDayTabItemList->reset(_acitivityDayCnt);
    // Day 5 starts the list at its bottom and day 4 at its top, so that the tab to select is in
    // view.
    if (_defaultSelectedDayIdx > TABS_IN_VIEW) {
        _ui.pgvDayTabItemList->jumpToBottom();
    } else {
        _ui.pgvDayTabItemList->jumpToTop();
    }
    _countdown.start(
        celebration().getActivityEndTime(),
        [this](std::int64_t secondsLeft) {
            // Zero is left to showEnded(); showTimeLeft() subtracts a second and needs at least 1.
            if (secondsLeft > 0) showTimeLeft(secondsLeft);
        },
        [this] { showEnded(); });
}

void FourDaysCelebrationView::onTabAdd(const zel::ItemEvent& event) {
    const int day = event.index + 1;
    const layout::FourDayCelebrate::ConTab tab{event.item};
    const auto award = celebration().getActivityAwardConfig(day);
    // The tab keeps its layout pictures when the day has no award row.
    if (award) {
        tab.imgName->setPictureName(CelebrationParts::serverPicture(award->img_tabname));
        tab.imgName->sizeToPicture();
        tab.imgIcon->setPictureName(CelebrationParts::serverPicture(award->img_icon));
        tab.imgIcon->sizeToPicture();
        // The scale comes as a percentage: 80 draws the icon at 0.8.
        tab.imgIcon->setScale(static_cast<float>(award->icon_scale) / PERCENT);
    }
    const bool petDay = award && award->display_type == CelebrationDefine::DISPLAY_PET_DAY;
    const auto pet = petDay ? FourDaysCelebrationModel::getPetConfigByItemTId(award->itemId) : nullptr;
    // Stars belong to pet days whose item is found in the pet configuration; list items may be
    // used again, so they are also hidden here.
    tab.spbStar->setVisible(pet != nullptr);
    if (pet) tab.spbStar->setValue(pet->color);
    tab.sconTab.imgSelect.lblDay->setText(fmt::format("第{}天", day));
    tab.sconTab.imgNormal.lblDay->setText(fmt::format("第{}天", day));
    // Sets the state anew on each add, so a tab that scrolls back into view shows the current
    // selection.
    tab.sconTab->setState(day == _curSelectedDayIdx ? TAB_SELECTED : TAB_NORMAL);
    WidgetMarks::setRedDocVisible(tab, celebration().getRedDotStateByDayIdx(day), TAB_RED_DOT_OFFSET.x,
                                  TAB_RED_DOT_OFFSET.y);
    bindEvent(tab, [this, day] { onTabClicked(day); });
    // Selects the default day once per readAll(): after that the selection is no longer 0, and
    // adding the tab again while scrolling does not reset the window.
    if (day == _defaultSelectedDayIdx && _curSelectedDayIdx == 0) onTabClicked(day);
}

void FourDaysCelebrationView::onTabClicked(int day) {
    // A day to come leaves the selected tab and its contents as they are.
    if (day > _curActivityDayIdx) return openPreview(day);
    selectDay(day);
}

void FourDaysCelebrationView::openPreview(int day) {
    const auto award = celebration().getActivityAwardConfig(day);
    if (!award) return log_error("day {} of the four-day celebration has no award", day);
    // The preview's awards come from the first mission in display order; a day without missions
    // previews none.
    const auto& missions = celebration().getActivityConfig(day);
    SevenDaysCelebrateController::get().openSevenDaycelebrationPreview(
        {.dayIdx = day,
         .displayType = award->display_type,
         .show = award->show,
         .awardData = missions.empty() ? std::vector<RewardRecord>{} : missions.front().pre_award,
         .awardNameUrl = CelebrationParts::serverPicture(award->img_awardname),
         .itemId = award->itemId,
         .effectImgUrl = award->pic == 1 ? CelebrationParts::serverPicture(award->img_icon) : std::string{}});
}

void FourDaysCelebrationView::selectDay(int day) {
    // Clicking the selected tab again keeps the missions where they were scrolled to.
    if (day == _curSelectedDayIdx) return;
    _curSelectedDayIdx = day;
    _defaultSelectedDayIdx = day;
    // Only tabs in view exist as items; onTabAdd() gives the others their state when they appear.
    for (const auto& [index, item] : _ui.pgvDayTabItemList->getVisitItems()) {
        layout::FourDayCelebrate::ConTab{item}.sconTab->setState(TAB_NORMAL);
    }
    if (const auto item = _ui.pgvDayTabItemList->getVisitItem(day - 1)) {
        layout::FourDayCelebrate::ConTab{item}.sconTab->setState(TAB_SELECTED);
    }
    showAwardPart(day);
    fillMissions();
    _ui.pgvMissionItemList->jumpToTop();
}

void FourDaysCelebrationView::refreshTabRedDots() {
    for (int day = 1; day <= _acitivityDayCnt; ++day) {
        if (const auto item = _ui.pgvDayTabItemList->getVisitItem(day - 1)) {
            WidgetMarks::setRedDocVisible(item, celebration().getRedDotStateByDayIdx(day), TAB_RED_DOT_OFFSET.x,
                                          TAB_RED_DOT_OFFSET.y);
        }
    }
}

// Hides and stops the models without removing them, so returning to a day needs no new one.
void FourDaysCelebrationView::hideModels() {
    for (const auto& [day, effect] : _modelEffect) {
        if (const auto model = WidgetEffects::findEffect(_ui.conMiddle.conModel, effect)) {
            model->setVisible(false);
            model->stop();
        }
    }
}

void FourDaysCelebrationView::showAwardPart(int day) {
    const auto award = celebration().getActivityAwardConfig(day);
    // Done before the award is checked, so a day without one does not keep the model of the day
    // before.
    hideModels();
    if (!award) return log_error("The activityData is nil");
    const bool petDay = award->display_type == CelebrationDefine::DISPLAY_PET_DAY;
    auto& middle = _ui.conMiddle;
    // For a pet day this is provisional; showPet() then leaves the stamp only when the box has
    // been got.
    middle.imgGot->setVisible(petDay);
    middle.conPet->setVisible(petDay);
    middle.imgModel->setVisible(!petDay);
    middle.conNormalAward->setVisible(!petDay);
    if (petDay) {
        showPet(day, *award);
    } else {
        showFeaturedAward(day, *award);
    }
    // Looked up after the award has been drawn, because showPet() and showFeaturedAward() create
    // the day's model on its first showing.
    const auto own = _modelEffect.find(day);
    if (own == _modelEffect.end()) return;
    if (const auto model = WidgetEffects::findEffect(middle.conModel, own->second)) {
        model->setVisible(true);
        model->play();
    }
}

void FourDaysCelebrationView::showFeaturedAward(int day, const FourDayAwardCfg& award) {
    auto& middle = _ui.conMiddle;
    // The entry is written only when the effect was added, so a failed one is tried again the next
    // time the day is shown.
    if (award.show != 0 && !_modelEffect.contains(day)) {
        const auto effect = ConfigManager::getEffect(award.show);
        engine::Vec2 offset =
            effect ? engine::Vec2{static_cast<float>(effect->offsetX), static_cast<float>(effect->offsetY) - MODEL_DROP}
                   : engine::Vec2{0, -MODEL_DROP};
        // With an effect offset of 10 the height is 10 - 30 = -20 beside a picture, and -20 + 70 =
        // 50 for a model shown without one.
        if (award.pic != 1) offset.y += SMALL_MODEL_LIFT;
        if (WidgetEffects::addEffect(middle.conModel, award.show, {.offset = offset})) _modelEffect[day] = award.show;
    }
    // Hidden first, because the widget may still show the value of another day; it returns only
    // for an item that has a skill.
    middle.wtFightPower->setVisible(false);
    middle.conNormalAward.blblDayIdx->setText(day);
    middle.conNormalAward.imgAward->setPictureName(CelebrationParts::serverPicture(award.img_awardname));
    const bool picture = award.pic == 1;
    // Narrows what showAwardPart() set for normal days: the picture is shown only when the award
    // asks for it.
    middle.imgModel->setVisible(picture);
    if (picture) middle.imgModel->setPictureName(CelebrationParts::serverPicture(award.img_icon));
    if (!picture && _modelEffect.contains(day)) {
        if (const auto model = WidgetEffects::findEffect(middle.conModel, _modelEffect.at(day))) {
            model->setScale(SMALL_MODEL);
        }
    }
    if (const auto skill = PetXinfaRules::getXFInfoByItemId(award.itemId)) {
        middle.wtFightPower->setVisible(true);
        middle.wtFightPower.blabPower->setText(skill->getFight());
    }
    // The click handler keeps the number and not the award, which lives in the model and is
    // replaced when the rows are regrouped.
    const int itemId = award.itemId;
    bindEvent(middle.conModel, [itemId] {
        if (itemId == STRENGTH_STONE)
            return static_cast<void>(ForgingController::get().openStrengShowView(STRENGTH_STONE_PAGE));
        // An item without configuration has no tips to show, so the click does nothing.
        if (!ConfigManager::getItemData(itemId)) return;
        TipController::get().showTipsByItemType(PropsController::createPropsVo({.itemTid = itemId}));
    });
}

void FourDaysCelebrationView::showPet(int day, const FourDayAwardCfg& award) {
    auto& middle = _ui.conMiddle;
    // The pet is found by `show` here, while the tab's stars use `itemId`.
    const auto pet = FourDaysCelebrationModel::getPetConfigByItemTId(award.show);
    showExchange(day);
    // The first entry of the pet's model list is the one displayed.
    if (pet && !pet->model.empty() && !_modelEffect.contains(day)) {
        if (WidgetEffects::addEffect(middle.conModel, pet->model.front())) _modelEffect[day] = pet->model.front();
    }
    auto& name = middle.conPet.conPetName;
    name.lblName->setText(pet ? Common::stringInsert(pet->name, "\n") : std::string{});
    if (pet) QualityLooks::setNameColorByStep(name.lblName, pet->color);
    // A pet that is not configured leaves an empty name and no stars.
    name.spbStar->setValue(pet ? pet->color : 0);
    // After the box is got, the stamp takes the place of the cost line and the exchange button.
    const bool got = celebration().isPetHasGot(celebration().getPetAwardIdByDayIdx(day));
    middle.imgGot->setVisible(got);
    middle.conPet.conNeed->setVisible(!got);
    middle.conPet.btnExchange->setVisible(!got);
    middle.wtFightPower->setVisible(pet && !pet->combat.empty());
    if (pet && !pet->combat.empty()) middle.wtFightPower.blabPower->setText(pet->combat.front());
    const int card = award.show;
    bindEvent(middle.conModel, [card] { TipController::get().showTipsWithEffectByItemid(card); });
}

void FourDaysCelebrationView::showExchange(int day) {
    const int key = celebration().getPetAwardIdByDayIdx(day);
    // The cost line and the button are hidden once the box is got, so there is nothing to refresh.
    if (celebration().isPetHasGot(key)) return;
    const auto box = celebration().getPetAwardDataByDayIdx(day);
    const auto held = celebration().hasEnoughFragmentToExchangePet(day);
    // Without a box row the line falls back to an empty name and a need of 0, and the default
    // count keeps the lookup harmless.
    const auto item = box ? ConfigManager::getItemData(box->cost_item_id) : nullptr;
    auto& pet = _ui.conMiddle.conPet;
    pet.conNeed.rlblDesc->setText(
        CelebrationParts::exchangeNeed(item ? item->name : std::string{}, box ? box->num : 0, held));
    pet.btnExchange->setEnabled(held.enough);
    pet.btnExchange->setGrayEnabled(!held.enough);
    WidgetMarks::setRedDocVisible(pet.btnExchange, held.enough);
}

void FourDaysCelebrationView::onExchange() {
    // The count is read again at the click, since the bag may have changed after the button was
    // last refreshed.
    if (!celebration().hasEnoughFragmentToExchangePet(_curSelectedDayIdx).enough) {
        return TipController::get().showMsgOnNode(lang(text::CelebrationFragmentsShort));
    }
    const int key = celebration().getPetAwardIdByDayIdx(_curSelectedDayIdx);
    // The latch is taken before the claim is noted: a second click must not overwrite the claim
    // whose reply is awaited, or that reply would show the wrong awards.
    if (!celebration().claimLatch().take()) return;
    celebration().setGainAwardTypeAndId(CelebrationDefine::ClaimKind::Box, key);
    FourDaysCelebrationController::get().requestGetBoxAward(key);
}

void FourDaysCelebrationView::fillMissions() {
    _ui.pgvMissionItemList->reset(countOf(celebration().getActivityConfig(_curSelectedDayIdx)));
}

void FourDaysCelebrationView::onMissionAdd(const zel::ItemEvent& event) {
    const auto& list = celebration().getActivityConfig(_curSelectedDayIdx);
    // The list widget and the model can differ in length for a moment, so an index outside the
    // day's rows is ignored.
    if (event.index < 0 || event.index >= countOf(list)) return;
    // Copied, because the click handlers below outlive this call and new progress sorts the
    // model's list again.
    const FourDayAchieveCfg row = list.at(event.index);
    const layout::FourDayCelebrate::ConMissionItem cell{event.item};
    // One state decides the award marks and which of the go button, the claim button and the stamp
    // is shown.
    const int state = celebration().getAchievementState(row.sort);
    cell.rlblTitle->setText(
        CelebrationParts::progressTitle(row.content, celebration().getAchievementProgress(row.type), row.need_value,
                                        {.form = CelebrationParts::NumberForm::Plain, .clampToNeed = true}));
    CelebrationParts::showRowAwards(cell.lvAwardItemList, row.award, state == AwardClaimState::AlreadyGot);
    CelebrationParts::showRowFaces(cell.btnGo, cell.btnReceive, cell.imgGot, state);
    cell.btnGo.lblName->setText(row.btnDesc);
    bindEvent(cell.btnGo, [this, row] {
        // The window closes only when the jump reports success.
        if (CelebrationActions::go(row.connect, row.getdes)) close();
    });
    bindEvent(cell.btnReceive, [row] {
        // Shares the latch with the pet exchange, so one claim of either sort waits at a time.
        if (!celebration().claimLatch().take()) return;
        celebration().setGainAwardTypeAndId(CelebrationDefine::ClaimKind::Achievement, row.sort);
        FourDaysCelebrationController::get().requestGetAchievementAward(row.type, row.sort);
    });
}

void FourDaysCelebrationView::onAchievementChange(const Event::UpdateFourDaysCelebrationAchievement& event) {
    if (_curSelectedDayIdx != 0 && celebration().isMissionItemListNeedRefresh(_curSelectedDayIdx, event.kinds)) {
        // New progress can change the order of the rows, so the whole list is filled again rather
        // than single cells.
        fillMissions();
        const auto award = celebration().getActivityAwardConfig(_curSelectedDayIdx);
        if (award && award->display_type == CelebrationDefine::DISPLAY_PET_DAY) showExchange(_curSelectedDayIdx);
    }
    // Runs even when the selected day is not concerned, as the kinds may belong to missions of
    // other days.
    refreshTabRedDots();
}

void FourDaysCelebrationView::showEnded() {
    _ui.rlblActTime->setText(fmt::format("<font color='#fc1b1b'>{}</font>", lang(text::ActivityNotOpen)));
}

void FourDaysCelebrationView::showTimeLeft(std::int64_t left) {
    // One second is taken off before splitting: 86401 seconds left show 1 day 0 hours, 86400
    // already show 23 hours 59 minutes, and the last second shows 0 minutes 0 seconds.
    const Time::Duration split = Time::getDHMSByTime(static_cast<double>(left - 1));
    std::string text;
    // Shows the two largest units that matter; seconds appear only in the last hour.
    if (split.days >= 1) {
        text = lang(text::TimeLeftDaysHours, split.days, split.hours);
    } else if (split.hours >= 1) {
        text = lang(text::TimeLeftHoursMinutes, split.hours, split.minutes);
    } else {
        text = lang(text::TimeLeftMinutesSeconds, split.minutes, static_cast<int>(split.seconds));
    }
    _ui.rlblActTime->setText(fmt::format("<font color='#ffffff'>{}</font>", text));
}

void FourDaysCelebrationView::showHelp() {
    const auto rule = FourDaysCelebrationDefine::byRing(FourDaysCelebrationDefine::RULE_DESC, _curActivityRingIdx);
    // A ring without a rule text of its own falls back to the first one.
    TipController::get().showHelp(lang(rule.value_or(FourDaysCelebrationDefine::RULE_DESC.front())),
                                  _ui.btnHelp->getScreenCenter());
}

void FourDaysCelebrationView::deactive() {
    // Stopped first, so no tick writes to the window after it has closed.
    _countdown.stop();
    if (_curSelectedDayIdx != 0) {
        if (const auto item = _ui.pgvDayTabItemList->getVisitItem(_curSelectedDayIdx - 1)) {
            layout::FourDayCelebrate::ConTab{item}.sconTab->setState(TAB_NORMAL);
        }
    }
    // The models stay attached for the next opening; readAll() removes them if the round or ring
    // has changed by then.
    hideModels();
}
