/*
 * Draws the entrance to both boxes from the model and redraws single parts as global events
 * arrive. The super box half has three states: unavailable to the player, closed with progress
 * toward activation, and open with its time left. Its one button either sends the activation
 * request or opens the box, and a successful reply runs the same button handler again to go in.
 * Each half has its own countdown writing into its description label, so a state that puts other
 * text there must stop that countdown.
 */
#include "zelgame/beautyLottery/view/BeautyLotteryEnterView.h"

#include <cmath>
#include <string>

#include <fmt/format.h>

#include "core/managers/ConfigManager.h"
#include "core/ui/UIUtil.h"
#include "core/ui/WidgetEffects.h"
#include "core/utils/Lang.h"
#include "core/utils/Time.h"
#include "platform/base/Numbers.h"
#include "platform/engine/action/Action.h"
#include "schema/item_data.h"
#include "schema/pet_draw.h"
#include "texts/beautyLottery.h"
#include "texts/common.h"
#include "zelgame/beautyLottery/BeautyLotteryController.h"
#include "zelgame/beautyLottery/BeautyLotteryEvents.h"
#include "zelgame/beautyLottery/model/BeautyLotteryModel.h"
#include "zelgame/beautyLottery/view/LotteryPrizeCells.h"
#include "zelgame/common/NotchFit.h"
#include "zelgame/global/GameData.h"
#include "zelgame/tip/TipController.h"

using namespace engine::action;

namespace {

constexpr auto ENTRANCE_BACKGROUND = "jpg/img_BeautyEntrance.jpg";
// The same star value is shown on each featured card; it isn't read from the card's row.
constexpr int ENTRANCE_STARS = 5;
constexpr float ENTRANCE_DOT_OFFSET = 8;
constexpr engine::Vec2 ACTIVATION_OFFSET{5, 0};
constexpr float ACTIVATION_EFFECT_SCALE = 0.95F;

BeautyLotteryModel& entranceModel() {
    return BeautyLotteryController::getModel();
}

std::string centredText(const std::string& text) {
    return "<text align='center'>" + text + "</text>";
}

std::string godPetNamePicture(int petId) {
    return fmt::format("img_godPetName{}.png", petId);
}

}  // namespace

void BeautyLotteryEnterView::onCreate() {
    _ui.conBeautyLottery.btnBeautyLottery.lblName->setText(lang(text::GirlBoxEnter));
    _ui.conSuperLottery.rlblLevelNotEnough->setText(centredText(lang(text::SuperBoxLevelLocked)));
    _ui.imgBg->setPictureName(ENTRANCE_BACKGROUND);
    NotchFit::narrowWidth(*_ui.conTop);
}

void BeautyLotteryEnterView::bindAllEvents() {
    bindEvent(_ui.conTop.btnClose, [this] { close(); });
    bindEvent(_ui.conBeautyLottery.btnBeautyLottery, &BeautyLotteryEnterView::enterGirlBox);
    bindEvent(_ui.conSuperLottery.conDetail.conProgress, [this] {
        // While draws are still missing, the progress area is a second way into the girl box,
        // where they are made. Once the count is full, pressing it does nothing.
        if (!entranceModel().getBeautyLotteryVo()->getIsLotteryCountFull()) enterGirlBox();
    });
    bindEvent(_ui.conSuperLottery.btnSuperLottery, &BeautyLotteryEnterView::onSuperButton);
    bindEvent(_ui.conBeautyLottery.pgvPetItemList, zel::ItemAdd, &BeautyLotteryEnterView::onShowcaseAdd);
}

void BeautyLotteryEnterView::addAllGlobalEventHandler() {
    addGlobalEventHandler<Event::UpdateBeautyLotteryView>(&BeautyLotteryEnterView::refreshGirlPart);
    addGlobalEventHandler<Event::UpdateSuperLotteryActivateState>(&BeautyLotteryEnterView::onActivateState);
    addGlobalEventHandler<Event::UpdateSuperLotteryView>([this] {
        // New panel data can change the featured pet, and with it the order of the cards, so all
        // of them are filled again.
        refreshFeaturedCells();
        UIUtil::setRedDocVisible(_ui.conSuperLottery.btnSuperLottery, entranceModel().getSuperLotteryRedDotState(),
                                 ENTRANCE_DOT_OFFSET, ENTRANCE_DOT_OFFSET);
    });
    addGlobalEventHandler(&BeautyLotteryEnterView::onActivated);
}

void BeautyLotteryEnterView::active() {
    refreshFeaturedCells();
    refreshSuperPart();
    refreshShowcase();
    refreshGirlPart();
}

void BeautyLotteryEnterView::deactive() {
    // Both countdowns write into this view's labels, so neither may go on once the view is
    // inactive.
    _girlCountdown.stop();
    _superCountdown.stop();
}

void BeautyLotteryEnterView::enterGirlBox() {
    close();
    BeautyLotteryController::get().openBeautyLotteryView();
}

void BeautyLotteryEnterView::onSuperButton() {
    // While activation is possible the window stays open and waits for the reply, which comes back
    // through onActivated.
    if (entranceModel().getIsSuperLotteryCanActivate())
        return BeautyLotteryController::get().requestActivateSuperLottery();
    close();
    BeautyLotteryController::get().openSuperLotteryView();
}

void BeautyLotteryEnterView::onActivated(const Event::UpdateSuperLotteryActivate& event) {
    // Any result but 0 leaves the window unchanged.
    if (event.result != 0) return;
    // This second pass opens the super box only if the model has by now stopped reporting that
    // activation is possible.
    onSuperButton();
    TipController::get().showMsgOnNode(lang(text::SuperBoxActivated));
}

void BeautyLotteryEnterView::onActivateState() {
    // Only a box that is available but not running is redrawn here. A change that leaves the box
    // open is passed over.
    if (!BeautyLotteryController::get().isSuperLotteryFunctionOpen() ||
        entranceModel().getSuperLotteryVo()->getIsOpen())
        return;
    refreshFeaturedMarks();
    refreshSuperPart();
}

void BeautyLotteryEnterView::refreshFeaturedCells() {
    const auto superBox = entranceModel().getSuperLotteryVo();
    for (int position = 1; position <= FEATURED_CELLS; ++position) {
        // Each call sorts the shared list again, but with the same key, so positions 1 to 3 fit
        // together. While the box is open, position 1 is the featured pet's card, which is why the
        // halo belongs to the first cell.
        const BeautyLookingShowCfgRow* row = superBox->getSortedPetItem(position);
        // With fewer than three rows, the remaining cells keep what they showed.
        if (!row) continue;
        const auto& cell = nth(_ui.conSuperLottery.conDetail.conItem, position);
        const int card = row->pet_item_tid;
        cell.imgHeadIcon->setPictureName(fmt::format("icons/items/{}.png", card));
        cell.imgHeadIcon->setParam("scale_disabled", "1");
        // The handler holds a copy of the card id, so a later press doesn't depend on the row
        // pointer.
        bindEvent(cell.imgHeadIcon, [card] { TipController::get().showTipsWithEffectByItemid(card); });
        cell.pbStar->setValue(ENTRANCE_STARS);
        const auto item = ConfigManager::getItemData(card);
        // The first effect parameter serves as the pet id of the name picture: 12 gives
        // img_godPetName12.png. The test for empty must come first, since front() on an empty list
        // is undefined.
        if (item && !item->effect_param.empty())
            cell.imgName->setPictureName(godPetNamePicture(item->effect_param.front()));
    }
    refreshFeaturedMarks();
}

void BeautyLotteryEnterView::refreshFeaturedMarks() {
    const auto superBox = entranceModel().getSuperLotteryVo();
    const bool isOpen = superBox->getIsOpen();
    const auto halo = nth(_ui.conSuperLottery.conDetail.conItem, 1).imgLight;
    // The old rotation is stopped before anything else, or each refresh would add another endless
    // turn to the one already running.
    halo->stopAllActions();
    halo->setVisible(isOpen);
    if (!isOpen) return;
    constexpr float FULL_TURN = 360;
    // One full turn takes 3 seconds, 120 degrees a second, and ends where it began, so the repeats
    // join without a jump.
    halo->runAction(repeatForever(rotateBy(HALO_TURN_SECONDS, FULL_TURN)));
    _ui.conSuperLottery.imgSuperLotteryActivate.imgPetName->setPictureName(godPetNamePicture(superBox->getPetId()));
}

void BeautyLotteryEnterView::refreshSuperPart() {
    const auto& part = _ui.conSuperLottery;
    // Two kinds of open are kept apart here: whether the super box is available to the player at
    // all, and below, whether its end time has not yet passed.
    const bool isFunctionOpen = BeautyLotteryController::get().isSuperLotteryFunctionOpen();
    part.conDetail->setVisible(isFunctionOpen);
    part.imgSuperLotteryActivate->setVisible(isFunctionOpen);
    part.rlblLevelNotEnough->setVisible(!isFunctionOpen);
    part.imgLockedChest->setVisible(!isFunctionOpen);
    part.imgLockedChest->setGrayEnabled(true);
    part.imgSuperLotteryNotActivate->setVisible(!isFunctionOpen);
    // A locked box shows its lock alone: no way in, and no count or time of a box not yet the player's.
    part.rlblDesc->setVisible(isFunctionOpen);
    if (!isFunctionOpen) return part.btnSuperLottery->setVisible(false);
    const bool isOpen = entranceModel().getSuperLotteryVo()->getIsOpen();
    // The button shows only when it has something to do, entering or activating. With the box
    // closed and draws missing, the progress area takes its place.
    part.btnSuperLottery->setVisible(isOpen || entranceModel().getIsSuperLotteryCanActivate());
    part.imgSuperLotteryActivate->setVisible(isOpen);
    part.imgSuperLotteryNotActivate->setVisible(!isOpen);
    part.conDetail.conProgress->setVisible(!isOpen && !entranceModel().getBeautyLotteryVo()->getIsLotteryCountFull());
    // The effect is always taken off first, and refreshProgress puts it back only when the count
    // is reached. An open box therefore never keeps the sign that it can be activated.
    removeActivationEffect();
    if (isOpen) {
        part.btnSuperLottery.lblName->setText(lang(text::SuperBoxEnter));
        _superCountdown.startUntil(
            entranceModel().getSuperLotteryVo()->getOverTime(),
            [this](std::int64_t seconds) {
                _ui.conSuperLottery.rlblDesc->setText(
                    centredText(lang(text::SuperBoxOpenLeft, Time::getRemainTime4(static_cast<double>(seconds)))));
            },
            {}, {.lowersFirst = true});
    } else {
        // The countdown and the progress text share rlblDesc, so a countdown left running would
        // write over what refreshProgress sets.
        _superCountdown.stop();
        refreshProgress();
    }
    UIUtil::setRedDocVisible(part.btnSuperLottery, entranceModel().getSuperLotteryRedDotState(), ENTRANCE_DOT_OFFSET,
                             ENTRANCE_DOT_OFFSET);
}

void BeautyLotteryEnterView::refreshProgress() {
    const auto& part = _ui.conSuperLottery;
    const auto [count, needed] = entranceModel().getBeautyLotteryVo()->getLotteryCount();
    // A needed count of 0 gives a full bar instead of a division by zero. Otherwise 5 of 20 gives
    // 25, and 25 of 20 is held at 100.
    const double percent = needed > 0 ? std::min(100.0, 100.0 * count / needed) : 100;
    if (count < needed) {
        part.rlblDesc->setText(centredText(lang(text::SuperBoxNeedsDraws)));
    } else {
        part.rlblDesc->setText(centredText(lang(text::SuperBoxReady)));
        part.btnSuperLottery.lblName->setText(lang(text::SuperBoxActivate));
        // The check keeps a second copy of the effect from being laid over one already on the
        // button.
        if (!WidgetEffects::findEffect(part.btnSuperLottery, ACTIVATION_EFFECT))
            WidgetEffects::addEffectRo(part.btnSuperLottery, ACTIVATION_EFFECT,
                                       {.offset = ACTIVATION_OFFSET, .scale = ACTIVATION_EFFECT_SCALE});
    }
    // The text shows the count without the limit put on the bar, so 25 of 20 reads "25/20" beside
    // a full bar.
    part.conDetail.lblLotteryPercent->setText(std::to_string(count) + "/" + std::to_string(needed));
    part.conDetail.pbLotteryCount->setValue(percent);
}

void BeautyLotteryEnterView::removeActivationEffect() {
    WidgetEffects::removeEffect(_ui.conSuperLottery.btnSuperLottery, ACTIVATION_EFFECT);
}

void BeautyLotteryEnterView::refreshShowcase() {
    // Only the number of cells is set here; onShowcaseAdd fills each one as the list reports it.
    _ui.conBeautyLottery.pgvPetItemList->reset(countOf(entranceModel().getBeautyLotteryVo()->getPetItemDataList()));
}

void BeautyLotteryEnterView::onShowcaseAdd(const zel::ItemEvent& event) {
    // List indexes start at 0 and showcase positions at 1.
    const BeautyLookingShowCfgRow* row = entranceModel().getBeautyLotteryVo()->getPetItemDataList(event.index + 1);
    if (!row) return;
    const layout::BeautyLottertyEnterView::ConBeautyLottery::ConPetItem cell{event.item};
    // The configuration row is copied into a reward record, because the shared prize cell draws
    // that type.
    LotteryPrizeCells::show(
        cell.conItem,
        RewardRecord{.tid = row->pet_item_tid, .num = row->num, .bind = row->bind, .deadline = row->deadline});
    cell.rlblName->setText(centredText(LotteryPrizeCells::colouredName(row->pet_item_tid)));
}

void BeautyLotteryEnterView::refreshGirlPart() {
    const auto girlBox = entranceModel().getBeautyLotteryVo();
    const auto& description = _ui.conBeautyLottery.rlblDesc;
    if (girlBox->getOnceFreeCount() > 0) {
        description->setText(centredText(lang(text::FreeThisTime)));
        // A countdown still running would replace the free draw text with the time to the next
        // one.
        _girlCountdown.stop();
    } else {
        const std::int64_t now = GameData::get().getServerTime();
        // The target is the day change reckoned from the server's time, not the device clock.
        _girlCountdown.startUntil(Time::getNextDayZeroTime(now),
                                  [description](std::int64_t seconds) {
                                      description->setText(centredText(lang(
                                          text::GirlBoxFreeIn, Time::getRemainTime4(static_cast<double>(seconds)))));
                                  },
                                  {}, {.lowersFirst = true});
    }
    UIUtil::setRedDocVisible(_ui.conBeautyLottery.btnBeautyLottery, entranceModel().getBeautyLotteryRedDotState(),
                             ENTRANCE_DOT_OFFSET, ENTRANCE_DOT_OFFSET);
}
