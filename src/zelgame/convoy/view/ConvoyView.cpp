/*
 * Fills the escort window and turns its presses into requests. onCreate sets up what does not
 * change while the window lives, active refills the rest at an opening, and the global events
 * redraw single parts in between. updatePet keeps the shown level in _petIndex, which the cost
 * line, the bag check and the refresh press all read to find the next level's row. A refresh press
 * changes nothing here by itself: the level is drawn again when UpdateConvoyLevel arrives. A start
 * sends its request and closes the window.
 */
#include "zelgame/convoy/view/ConvoyView.h"

#include <algorithm>
#include <array>

#include <fmt/format.h>

#include "core/GameMode.h"
#include "core/managers/ConfigManager.h"
#include "core/ui/UIUtil.h"
#include "core/utils/Color.h"
#include "core/utils/Lang.h"
#include "platform/ui/Checkbox.h"
#include "platform/ui/Label.h"
#include "platform/ui/Picturebox.h"
#include "platform/ui/StateContainer.h"
#include "platform/ui/StatePicture.h"
#include "platform/ui/bars/ProgressBar.h"
#include "platform/ui/bars/StarBar.h"
#include "platform/ui/rich/RichLabel.h"
#include "schema/convoy_award_config.h"
#include "schema/convoy_refresh_config.h"
#include "schema/item_data.h"
#include "schema/pet_cfg.h"
#include "texts/common.h"
#include "texts/convoy.h"
#include "zelgame/bag/BagController.h"
#include "zelgame/bag/BagEvents.h"
#include "zelgame/bag/model/BagModel.h"
#include "zelgame/convoy/ConvoyController.h"
#include "zelgame/convoy/ConvoyEvents.h"
#include "zelgame/convoy/model/ConvoyAwards.h"
#include "zelgame/convoy/model/ConvoyModel.h"
#include "zelgame/convoy/view/ConvoyLooks.h"
#include "zelgame/global/MainPlayData.h"
#include "zelgame/guide/GuideController.h"
#include "zelgame/guide/model/constData/GuideDefine.h"
#include "zelgame/playhall/PlayHallEvents.h"
#include "zelgame/props/model/constData/PropsDefine.h"
#include "zelgame/shop/ShopController.h"
#include "zelgame/shop/model/ShopModel.h"
#include "zelgame/shop/model/constData/ShopDefine.h"
#include "zelgame/tip/TipController.h"

namespace {

// Levels count from 1 and the slots in wtBeauty from 0, so the top level 4 sits at index 3; hence
// the "- 1" wherever a slot is taken.
constexpr int TOP_LEVEL = ConvoyView::LEVELS;
constexpr int START_EFFECT = 70031;
constexpr engine::Vec2 START_EFFECT_OFFSET{2, -1};
constexpr double GUIDE_SECONDS = 2;
constexpr int FAVOR_ITEM = 1190001;
constexpr std::string_view NO_DOUBLE_KEY = "ConvoyNoDouble";
// State numbers shared by imgMark, scImprove and scBtns: updatePet gives all three the same one,
// so their layouts must keep this order.
enum Look { Plain = 0, Top = 1 };

const ConvoyModel& escort() {
    return ConvoyController::getModel();
}

/// The level above, whose row holds what a refresh costs; empty at the top.
Ptr<const ConvoyRefreshRow> nextLevelRow(int level) {
    return ConvoyLooks::levelRow(level + 1);
}

std::int64_t ownedOf(int itemTid) {
    return BagController::getModel().getCntByItemTId(itemTid);
}

/// The companion behind the goddess's card: the first number of the card's effect.
Ptr<const PetCfgRow> goddessPet(const ConvoyRefreshRow& row) {
    // A missing card, or one without effect numbers, gives null, and initModels then hides the
    // stars.
    const auto card = ConfigManager::getItemData(row.award_id);
    if (!card || card->effect_param.empty()) return nullptr;
    return ConfigManager::getPetCfg(card->effect_param.front());
}

// A stage with fewer records than the index asks for counts as 0, so showSlotAwards can add it
// without a check of its own.
std::int64_t firstCount(const std::vector<RewardRecord>& records, std::size_t index) {
    return index < records.size() ? records.at(index).num : 0;
}

}  // namespace

void ConvoyView::onCreate() {
    setTitle(lang(text::EscortWindowTitle));
    initModels();
    updateDoubleTime();
    chooseAutoBuy(false);
    auto& bar = *_ui.pbFavorability;
    // The jump to 0 is made with the animation off, so a new window does not show the bar running;
    // it is on again before active sets the real value.
    bar.setAnimEnabled(false);
    bar.jumpToValue(0);
    bar.setAnimEnabled(true);
}

void ConvoyView::bindAllEvents() {
    bindEvent(_ui.btnHelp,
              [this] { TipController::get().showHelp(lang(text::EscortRules), _ui.btnHelp->getScreenCenter()); });
    // The press flips the flag and chooseAutoBuy writes the checkbox from it, so the box and
    // _autoBuy cannot drift apart.
    bindEvent(_ui.cbAutoBuy, [this] { chooseAutoBuy(!_autoBuy); });
    bindEvent(_ui.scBtns.btnConvoy, &ConvoyView::onBtnConvoy);
    bindEvent(_ui.scImprove.btnImprove, &ConvoyView::onBtnImprove);
    // Of the four models the top one alone opens a tip. Its row is looked up at the press, and
    // without a row the press does nothing.
    bindEvent(_ui.wtBeauty.at(TOP_LEVEL - 1).wtModel, [] {
        if (const auto row = ConvoyLooks::levelRow(TOP_LEVEL))
            TipController::get().showTipsWithEffectByItemid(row->award_id);
    });
    bindEvent(_ui.pbFavorability, [this] {
        TipController::get().showHelp(lang(text::FavorabilityHelp), _ui.pbFavorability->getScreenCenter());
    });
    bindEvent(_ui.btnGetFavor, [this] {
        TipController::get().showHelp(lang(text::FavorabilityHelp), _ui.btnGetFavor->getScreenCenter());
    });
}

void ConvoyView::addAllGlobalEventHandler() {
    addGlobalEventHandler<Event::UpdateConvoyTimesLeft>(&ConvoyView::updateTimesLeft);
    addGlobalEventHandler<Event::UpdateConvoyLevel>(&ConvoyView::updatePetRefresh);
    addGlobalEventHandler<Event::BagRefresh>([this](const Event::BagRefresh& change) { onBagRefresh(change); });
    addGlobalEventHandler<Event::UpdateConvoyFavorability>(&ConvoyView::updateFavorability);
    addGlobalEventHandler<Event::UpdateActivityNotice>(&ConvoyView::updateDoubleState);
}

// The awards are filled here and not in onCreate because they depend on the player's level, which
// may have risen since the last opening. The guide comes last, when the refresh button it points
// at has its state.
void ConvoyView::active(bool isGuide) {
    initAwards();
    updateTimesLeft();
    updatePetRefresh();
    updateDoubleState();
    updateFavorability();
    if (isGuide) checkGuide();
}

void ConvoyView::deactive() {
    // updatePet puts the effect back at the next opening if the level is still the top one.
    clearBtnEffect();
}

void ConvoyView::initModels() {
    for (const ConvoyRefreshRow& row : ConfigManager::getConvoyRefreshConfig()) {
        const int level = ConfigManager::getConvoyRefreshConfig().positionOf(row);
        // The layout has four slots: a fifth row would ask for index 4, and at() would throw.
        if (level > LEVELS) break;
        const Slot& slot = _ui.wtBeauty.at(static_cast<std::size_t>(level - 1));
        UIUtil::addEffect(slot.wtModel, row.model);
        slot.imgName->setPictureName(fmt::format("img_escortName{}.png", level));
        if (level != TOP_LEVEL) continue;
        const auto pet = goddessPet(row);
        // The stars belong to the top slot's pet and show its colour; without a pet row they are
        // hidden, so that no rank left from the layout is seen.
        slot.stars->setVisible(pet != nullptr);
        if (pet) UIUtil::setBigStarImgByStep(slot.stars, pet->color);
    }
}

void ConvoyView::updateDoubleTime() {
    const auto times = ConvoyLooks::doubleAwardTimes();
    _ui.labTime1->setText(times.at(0));
    _ui.labTime2->setText(times.at(1));
}

void ConvoyView::initAwards() {
    const auto& levels = ConfigManager::getConvoyRefreshConfig();
    for (int level = 1; level <= LEVELS; ++level) {
        const auto row = levels.find(level);
        const Slot& slot = _ui.wtBeauty.at(static_cast<std::size_t>(level - 1));
        // A level without a row hides its awards, and the fill below is skipped because it reads
        // the row.
        slot.wtAwards->setVisible(row != nullptr);
        if (row) showSlotAwards(slot, level);
    }
}

// The level must have a row, as its fields are read directly; initAwards calls this after finding
// one. The award ids depend on the player's level and the row's type, and id 0 stands for a player
// level without an awards row.
void ConvoyView::showSlotAwards(const Slot& slot, int level) {
    const auto row = ConvoyLooks::levelRow(level);
    const auto awards = ConvoyAwards::rowOf(MainPlayData::get().level);
    const int type = row->type;
    const auto first =
        ConvoyAwards::recordsOf(awards ? ConvoyAwards::awardIdOf(*awards, type, ConvoyAwards::Kind::First) : 0);
    const auto second =
        ConvoyAwards::recordsOf(awards ? ConvoyAwards::awardIdOf(*awards, type, ConvoyAwards::Kind::Second) : 0);
    // Both stages together, shown with the first stage's items and without the bonus.
    const std::array cells{slot.wtAwards.wt1.get(), slot.wtAwards.wt2.get()};
    // Records are paired by position, not by item. With 100 of an item first in the first stage
    // and 50 first in the second, the cell shows 100 + 50 = 150 under the first stage's item. A
    // cell past the first stage's records is hidden even if the second stage has one there.
    for (std::size_t index = 0; index < cells.size(); ++index) {
        const bool has = index < first.size();
        cells.at(index)->setVisible(has);
        if (has)
            ConvoyLooks::showItem(cells.at(index), first.at(index).tid,
                                  first.at(index).num + firstCount(second, index));
    }
    const bool hasGold = row->extra_gold_bind > 0;
    slot.wtAwards.wt3->setVisible(hasGold);
    if (hasGold) ConvoyLooks::showItem(slot.wtAwards.wt3, PropsDefine::IDItemBindGold, row->extra_gold_bind);
    // The favourability item is shown on the top slot alone, with the amount its row adds.
    const bool isTop = level == TOP_LEVEL;
    slot.wtAwards.wt4->setVisible(isTop);
    if (isTop) ConvoyLooks::showItem(slot.wtAwards.wt4, FAVOR_ITEM, row->add_favorability);
}

void ConvoyView::updateTimesLeft() {
    _ui.scBtns.labTimes->setText(ConvoyLooks::timesLeftText());
}

void ConvoyView::updatePetRefresh() {
    updatePet(escort().getConvoyLevel());
}

// Draws the whole window for one level and is the one place that changes _petIndex. It runs at an
// opening and at a level event, so both states are written every time, not just the change to the
// top.
void ConvoyView::updatePet(int level) {
    _petIndex = level;
    const bool isTop = level == TOP_LEVEL;
    _ui.wtBeauty.at(TOP_LEVEL - 1).wtAwards.wt3.imgMark->setState(isTop ? Top : Plain);
    for (int slot = 1; slot <= LEVELS; ++slot) {
        const Slot& widgets = _ui.wtBeauty.at(static_cast<std::size_t>(slot - 1));
        widgets.imgName->setVisible(true);
        widgets.imgFocus->setVisible(slot == level);
    }
    _ui.scImprove->setState(isTop ? Top : Plain);
    // Nothing is left to refresh; a press still says so.
    _ui.scImprove.btnImprove->setGrayEnabled(isTop);
    _ui.scBtns->setState(isTop ? Top : Plain);
    if (isTop) {
        // The method can run again while the top level stays, so the effect is added if it is not
        // there yet; otherwise a second one would be laid over the first.
        if (!UIUtil::findEffect(_ui.scBtns.btnConvoy, START_EFFECT)) {
            UIUtil::addEffect(_ui.scBtns.btnConvoy, START_EFFECT, {.offset = START_EFFECT_OFFSET});
        }
    } else {
        clearBtnEffect();
    }
    // Last, because the cost is read from the row after _petIndex, which has its new value by now.
    updateCostItem();
}

// Shows owned against needed for the next level: 3 owned of 5 gives the item's name with 3/5 in
// red, 5 of 5 is already green. At the top no next row exists and a fixed text takes the place of
// the cost.
void ConvoyView::updateCostItem() {
    const auto next = nextLevelRow(_petIndex);
    if (!next) {
        _ui.labCost->setText(Color::getGreenTxt(lang(text::EscortAtTopQuality)));
        return;
    }
    const auto item = ConfigManager::getItemData(next->refresh_item_tid);
    const std::int64_t owned = ownedOf(next->refresh_item_tid);
    const std::string cost =
        (item ? item->name : std::string()) + std::to_string(owned) + "/" + std::to_string(next->refresh_item_count);
    _ui.labCost->setText(owned < next->refresh_item_count ? Color::getRedTxt(cost) : Color::getGreenTxt(cost));
}

void ConvoyView::onBagRefresh(const BagRefreshInfo& change) {
    const auto next = nextLevelRow(_petIndex);
    // At the top there is no cost to redraw, whatever changed in the bag.
    if (!next) return;
    const int tid = next->refresh_item_tid;
    const BagModel& bag = BagController::getModel();
    // Refreshed and added items come as ids and are looked up in the bag; an id the bag does not
    // know counts as no match.
    const auto isCost = [&bag, tid](std::int64_t id) {
        const auto item = bag.getItemById(id);
        return item && item->itemTid == tid;
    };
    // Deleted items are matched by the records the event carries, not by a search in the bag.
    const bool removed =
        std::ranges::any_of(change.delList, [tid](const auto& item) { return item && item->itemTid == tid; });
    if (removed || std::ranges::any_of(change.refreshIdList, isCost) || std::ranges::any_of(change.addIdList, isCost)) {
        updateCostItem();
    }
}

void ConvoyView::updateDoubleState() {
    _ui.wtBeauty.at(TOP_LEVEL - 1).imgDouble->setVisible(ConvoyLooks::isDoubleAwardTime());
}

void ConvoyView::updateFavorability() {
    const int value = escort().getFavorability();
    const int maximum = escort().getFavorabilityMax();
    auto& bar = *_ui.pbFavorability;
    // When the maximum falls below what the bar shows, the bar first jumps down to it. From 80
    // with a new maximum of 50 it goes to 50 before the maximum is set, so the value does not
    // stand above the range.
    if (maximum < bar.getValue()) bar.jumpToValue(maximum);
    bar.setMaximumValue(maximum);
    bar.setValue(value);
    _ui.pbFavorability.labFavorability->setText(
        value == maximum ? lang(text::FavorabilityFull) : std::to_string(value) + "/" + std::to_string(maximum));
    const Slot& top = _ui.wtBeauty.at(TOP_LEVEL - 1);
    top.labTip->setVisible(true);
    top.labTip->setText(lang(text::FavorabilityMaxTip, maximum));
}

void ConvoyView::chooseAutoBuy(bool on) {
    _autoBuy = on;
    _ui.cbAutoBuy->setSelected(on);
}

void ConvoyView::clearBtnEffect() {
    UIUtil::removeEffect(_ui.scBtns.btnConvoy, START_EFFECT);
}

void ConvoyView::checkGuide() {
    GuideController& guide = GuideController::get();
    guide.createGuideArrow({.parentNode = _ui.scImprove.btnImprove,
                            .content = lang(text::EscortRefreshGuide),
                            .Dir = GuideDefine::GUIDE_ARROW_DIR::RIGHT});
    // The arrow goes after two seconds, or earlier when onBtnImprove removes it.
    game().timer().delayCallback(GUIDE_SECONDS, {whileOpen(), [] { GuideController::get().removeGuideArrow(); }});
}

// The checks run from the general to the particular: escorts left, a level above, enough items,
// automatic purchase, an item sold for gold. The flag sent tells whether to buy: with 5 needed, 5
// owned sends false, while 3 owned with the purchase on sends true if the shop has the item. The
// first refusal returns early and leaves the guide arrow; every later outcome removes it.
void ConvoyView::onBtnImprove() {
    ConvoyController& controller = ConvoyController::get();
    if (!controller.isConvoyTimesLeft()) {
        TipController::get().showMsgOnNode(lang(text::NoEscortsToRefresh));
        return;
    }
    if (const auto next = nextLevelRow(_petIndex); !next) {
        TipController::get().showMsgOnNode(lang(text::EscortAlreadyBest));
    } else if (ownedOf(next->refresh_item_tid) >= next->refresh_item_count) {
        controller.sendRefreshConvoyLevel(false);
    } else if (!_autoBuy) {
        TipController::get().showMsgOnNode(lang(text::EscortItemShort));
    } else if (ShopController::getModel().getGoodsByIdAndType(next->refresh_item_tid, ShopDefine::PayType::Gold)) {
        controller.sendRefreshConvoyLevel(true);
    } else {
        TipController::get().showMsgOnNode(lang(text::EscortItemNotSold));
    }
    GuideController::get().removeGuideArrow();
}

// Outside the double-award periods the player is asked first, unless he chose to see no more of
// that question; inside them the start goes out at once.
void ConvoyView::onBtnConvoy() {
    if (!ConvoyController::get().isConvoyTimesLeft()) {
        TipController::get().showMsgOnNode(lang(text::NoEscortsToStart));
        return;
    }
    if (ConvoyLooks::isDoubleAwardTime()) return startConvoy();
    TipController::get().showConfirmWithNomoreHint(std::string(NO_DOUBLE_KEY), lang(text::EscortNoDoubleAsk),
                                                   {whileOpen(), [this] { startConvoy(); }});
}

void ConvoyView::startConvoy() {
    ConvoyController::get().sendConvoyStart();
    // The window closes without waiting for the server's answer.
    close();
}
