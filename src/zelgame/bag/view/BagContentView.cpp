/*
 * Fills the bag grid for one tab and keeps the selection, the detail panel and the buttons in step
 * with it. active() resets the page's state and calls onLoadData, which reads the items, resets
 * the grid and ends in chooseItem; bag events come back to onLoadData later. Cells are filled in
 * onItemAdd from _bagDatas and _selectedIndex, so both must be right before the grid is reset. The
 * selection is held as a place and as an item id, and the id wins when the item is still listed.
 */
#include "zelgame/bag/view/BagContentView.h"

#include <algorithm>

#include "core/Audio.h"
#include "core/Timer.h"
#include "core/ui/UIUtil.h"
#include "core/utils/Lang.h"
#include "params/bag.h"
#include "platform/base/Numbers.h"
#include "texts/bag.h"
#include "zelgame/bag/BagController.h"
#include "zelgame/bag/model/BagModel.h"
#include "zelgame/bag/view/BagItemActions.h"
#include "zelgame/character/CharacterController.h"
#include "zelgame/global/PlayerEvents.h"
#include "zelgame/lotteryBox/model/constData/LotteryBoxDefine.h"
#include "zelgame/mountFlyUp/MountFlyUpController.h"
#include "zelgame/pet/PetController.h"
#include "zelgame/pet/PetEvents.h"
#include "zelgame/pet/model/PetModel.h"
#include "zelgame/props/model/constData/PropsDefine.h"
#include "zelgame/props/view/PropItem.h"
#include "zelgame/tip/TipController.h"

namespace {

namespace BagTab = BagDefine::BagTab;
namespace ItemType = BagDefine::ItemType;

// The values of both enums are passed to setState as state numbers, so their order must match the
// states of the layout.
enum BarState { TIDY_ONLY, WITH_EQUIP_DECOMPOSE, WITH_PET_DECOMPOSE };
enum ActionRowState { USE_OR_DISCARD, WEAR_OR_DECOMPOSE, NOT_USABLE };

constexpr double EXPIRED_PROMPT_DELAY = 0.2;
constexpr auto SELECT_SOUND = "ui_xz";
constexpr auto TIDY_SOUND = "ui_bbzl";

BarState barStateOf(int tab) {
    if (tab == BagTab::EQUIP || tab == BagTab::PETEQUIP) return WITH_EQUIP_DECOMPOSE;
    return tab == BagTab::PET ? WITH_PET_DECOMPOSE : TIDY_ONLY;
}

/// Gives whether the cell gets a red dot.
bool markDrawBox(const PropItem& icon, const PropsVo& box) {
    using namespace LotteryBoxDefine::BoxState;
    // An expired box gets neither a draw count nor a mask, and no dot.
    if (box.getIsExpired()) return false;
    const int draws = box.getTreasureBoxLotteryCnt();
    if (draws > 0) icon.createLblLotteryCnt(draws);
    if (box.getTreasureBoxFlag() == EMPTY) {
        icon.addMaskLayer();
        icon.addEmptyTag();
    }
    // The dot shows while the draws still equal the configured number, or when the flag is UNUSE
    // or FREE. With 10 configured, 10 left gives a dot, and 9 left gives one only through the
    // flag.
    return draws == ConfigManager::getSystemParam(param::BondBoxDraws) || box.getTreasureBoxFlag() == UNUSE ||
           box.getTreasureBoxFlag() == FREE;
}

void fillBagCell(const layout::Bag::GdItem& cell, const Item& item) {
    cell.itemTag.newTag->setVisible(item->isNew && item->source != -1);
    cell.itemTag.limit->setVisible(item->getIsLimitTime() && !item->getIsExpired());
    cell.itemTag.outline->setVisible(item->getIsExpired());
    const PropItem icon = PropItem::createItem(
        cell.goodsicon, item, {.notTips = true, .needShowNoUse = true, .isShowArrow = true, .notShowLimit = true});
    // The same cell may be filled again, from onBagItemExp for one, so the marks of an earlier
    // filling come off before markDrawBox sets new ones.
    icon.removeEmptyTag();
    icon.removeLblLotteryCnt();

    const int type = item->getType();
    cell.canAwaken->setVisible(type == ItemType::Awaken && PetController::getModel().judgeEquipCanWear(item->itemTid));
    const bool isChoice = type == ItemType::Award && item->getEffect() == PropsDefine::PropEffect::ChooseAward;
    UIUtil::setRedDocVisible(cell, type == ItemType::QingYuanBox ? markDrawBox(icon, *item) : isChoice, -4, -4);
}

std::string useCaptionOf(const PropsVo& item) {
    if (item.getType() == ItemType::Gem) return "镶嵌";
    return lang(item.getType() == ItemType::Awaken ? text::WordPutOn : text::WordUseItem);
}

// getMinlv() counts rebirths for PetRebornEquip, pet levels for PetEquip and player levels for
// other items, so the text has to follow the type.
std::string requirementOf(const PropsVo& item) {
    return lang(item.getType() == ItemType::PetRebornEquip ? text::NeedsPetOfRebirths
                : item.getType() == ItemType::PetEquip     ? text::NeedsPetOfLevel
                                                           : text::NeedsPlayerOfLevel,
                item.getMinlv());
}

}  // namespace

void BagContentView::bindAllEvents() {
    bindEvent(_ui.gd_bag, zel::ItemAdd, &BagContentView::onItemAdd);
    bindEvent(_ui.scBtnState.btn_cleanup, &BagContentView::onCleanupClicked);
    bindEvent(_ui.scBtnState.btnTearApart, &BagContentView::onTearApartClicked);
    bindEvent(_ui.scBtnState.btnPetTearApart, [] { PetController::get().openPetTearDown(); });

    // The handlers below dereference or pass on _selectedData without a check. They rely on
    // chooseItem hiding this row whenever nothing is selected.
    const auto& row = _ui.scUseableOrNot;
    bindEvent(row.wtUse.btn_use, [this] { BagItemActions::use(Item(_selectedData), whileOpen()); });
    bindEvent(row.wtUse.btn_delete, [this] { BagItemActions::discard(_selectedData, whileOpen()); });
    bindEvent(row.wtEquipUse.btn_use, [this] { BagItemActions::putOn(*_selectedData); });
    bindEvent(row.wtEquipUse.btn_delete, [this] { BagItemActions::decompose(*_selectedData, whileOpen()); });
}

void BagContentView::addAllGlobalEventHandler() {
    // What is worn decides the arrows and the recommendations.
    addGlobalEventHandler<Event::BAG_INIT, Event::BagAdd, Event::BagUpdate, Event::EquipRefresh, Event::Reconnect,
                          Event::EnterGameEnd>(&BagContentView::onLoadData);
    // Removal has its own handler because the selection may have to move before the list is read
    // again.
    addGlobalEventHandler(&BagContentView::onBagDel);
    addGlobalEventHandler(&BagContentView::onBagItemExp);
    addGlobalEventHandler<Event::BAG_CAN_DECOMPOSE_RED_DOC>(&BagContentView::checkCanDecomposeRedDoc);
    addGlobalEventHandler<Event::UpdateDecomposePetRed>(&BagContentView::checkDecomposePetRed);
}

void BagContentView::active(int tabId) {
    // Must be worked out first: the next line overwrites the old tab, and onLoadData clears the
    // dirty tag.
    const bool showsNews = _tabId != tabId || BagModel::get().getDirtyTag();
    _tabId = tabId;
    _selectedIndex = 0;
    _followedId = 0;
    // Cleared before onLoadData, because filling the cells is what sets it again.
    _hasOutTimePropVo = nullptr;
    _ui.scBtnState->setState(barStateOf(tabId));
    checkCanDecomposeRedDoc();
    checkDecomposePetRed();
    _ui.gd_bag->jumpToTop();
    onLoadData();
    // The prompt is offered for a change of tab or new bag contents, not when the same unchanged
    // tab is activated again. It waits a moment and then looks at what the cells have noted in
    // _hasOutTimePropVo.
    if (showsNews) game().timer().delayCallback(EXPIRED_PROMPT_DELAY, {whileOpen(), [this] { offerToClearExpired(); }});
}

void BagContentView::onLoadData() {
    BagModel& bag = BagModel::get();
    bag.setDirtyTag(false);
    _bagDatas = bag.getItemByTab(BagModel::BAG, _tabId.value_or(BagTab::ALL));
    const auto followed = std::ranges::find(_bagDatas, _followedId, [](const Item& item) { return item->itemId; });
    // If the followed item is gone, or _followedId is 0, the old index stays and the selection
    // keeps its place.
    if (followed != _bagDatas.end()) _selectedIndex = static_cast<int>(followed - _bagDatas.begin());
    // Short lists are padded with empty cells up to the minimum number of lines. With 5 cells a
    // line and 4 lines, 7 items still give 20 cells, so an index from the grid may lie past the
    // end of _bagDatas.
    _ui.gd_bag->reset(std::max(countOf(_bagDatas), BagDefine::PER_NUM * BagDefine::MIN_BAG_LINE));
    // Comes after the reset, since chooseItem goes over the cells on screen. An index past the end
    // falls back to 0, which chooseItem also accepts for an empty list.
    chooseItem(_selectedIndex < countOf(_bagDatas) ? _selectedIndex : 0);
}

void BagContentView::onItemAdd(const zel::ItemEvent& event) {
    const layout::Bag::GdItem cell{event.item};
    const Item item = event.index < countOf(_bagDatas) ? _bagDatas.at(event.index) : nullptr;
    cell.select1->setVisible(item && event.index == _selectedIndex);
    cell.itemTag->setVisible(static_cast<bool>(item));
    // A padding cell is stripped of what an item may have left in it, and gets no click handler
    // here. That is why onGridItemChoose can use its index unchecked.
    if (!item) {
        PropItem::clear(cell.goodsicon);
        cell.canAwaken->setVisible(false);
        return UIUtil::setRedDocVisible(cell, false);
    }
    fillBagCell(cell, item);
    if (item->getIsExpired()) _hasOutTimePropVo = item;
    bindEvent(cell, [this, index = event.index] { onGridItemChoose(index); });
}

void BagContentView::onGridItemChoose(int index) {
    _bagDatas.at(index)->isNew = false;
    // The tag is hidden by hand, because chooseItem changes only the selection frames and does not
    // fill the cell again.
    layout::Bag::GdItem{_ui.gd_bag->getVisitItem(index)}.itemTag.newTag->setVisible(false);
    chooseItem(index);
    Audio::get().playEffect(SELECT_SOUND);
}

// The index must lie within _bagDatas unless the list is empty; then the selection becomes null,
// the "no item" label appears and the action row is hidden. The choice also makes its item the
// followed one, so later reloads find it at its new place.
void BagContentView::chooseItem(int index) {
    _selectedIndex = index;
    _selectedData = _bagDatas.empty() ? nullptr : _bagDatas.at(index);
    _followedId = _selectedData ? _selectedData->itemId : 0;
    for (const auto& [shown, cell] : _ui.gd_bag->getVisitItems())
        layout::Bag::GdItem{cell}.select1->setVisible(_selectedData && shown == index);

    _ui.Label_noitem->setVisible(!_selectedData);
    _ui.scUseableOrNot->setVisible(static_cast<bool>(_selectedData));
    if (_selectedData) refreshActionRow();
    _detail.refreshItemDes(_selectedData);
}

void BagContentView::showItem(ItemId itemId) {
    const auto found = std::ranges::find(_bagDatas, itemId, [](const Item& item) { return item->itemId; });
    if (found == _bagDatas.end()) return;
    const int index = static_cast<int>(found - _bagDatas.begin());
    _ui.gd_bag->jumpToChildByIndex(index);
    chooseItem(index);
}

void BagContentView::onBagDel(const Event::BagDel& event) {
    if (std::ranges::any_of(event.items, [this](const Item& item) { return item->itemId == _followedId; })) {
        // The cell before the removed one has to be on screen to take over the selection. With
        // cells 8 to 20 in view, removing 12 selects 11; removing 8 selects 0 and scrolls to the
        // top. The removed id is no longer found in onLoadData, so the index set here stands.
        const bool hasNeighbourInView =
            _selectedIndex > _ui.gd_bag->getBeginIndex() && _selectedIndex <= _ui.gd_bag->getEndIndex();
        _selectedIndex = hasNeighbourInView ? _selectedIndex - 1 : 0;
        if (!hasNeighbourInView) _ui.gd_bag->jumpToTop();
    }
    onLoadData();
}

void BagContentView::onBagItemExp(const Event::BagItemExp& event) {
    for (const auto& [index, cell] : _ui.gd_bag->getVisitItems()) {
        // The bounds check must come first, because padding cells have no entry in the list. Items
        // that are out of view need nothing here: they are drawn from their current state when
        // their cell is filled.
        if (index >= countOf(_bagDatas) || _bagDatas.at(index)->itemId != event.itemId) continue;
        fillBagCell(layout::Bag::GdItem{cell}, _bagDatas.at(index));
    }
}

void BagContentView::offerToClearExpired() {
    if (!_hasOutTimePropVo) return;
    // Items that getSpecialItem knows go to the exchange window and are not offered for clearing.
    if (BagModel::getSpecialItem(_hasOutTimePropVo->itemTid))
        return MountFlyUpController::get().openFlyUpItemExchangeView(_hasOutTimePropVo);
    // The dialog keeps the choice under the player's own key.
    TipController::get().showConfirmWithNomoreHint("bagDiscardTag", lang(text::ClearExpiredItemsAsk),
                                                   {whileOpen(), [] { BagController::get().reqBagTidy(); }});
}

void BagContentView::refreshActionRow() {
    const PropsVo& item = *_selectedData;
    const auto& row = _ui.scUseableOrNot;
    const bool isPlayerEquip = item.getType() == ItemType::PlayerEquip;
    // Usability is tested first, so equipment that cannot be used yet shows its requirement and
    // not the wear button.
    row->setState(!item.getIsCanUse()                  ? NOT_USABLE
                  : isPlayerEquip || item.isPetEquip() ? WEAR_OR_DECOMPOSE
                                                       : USE_OR_DISCARD);
    row.wtUse.btn_use->setText(useCaptionOf(item));
    row.Label_cannotues->setText(requirementOf(item));

    // Other kinds keep the default comparison, not better and with a gain of 0, so neither
    // recommendation shows for them. For player equipment, a gain of -120 recommends decomposing,
    // but only if the piece is bound.
    const EquipComparison comparison = isPlayerEquip ? BagController::get().isBatterEquip(item) : EquipComparison{};
    row.wtEquipUse.btn_use.imageRecommend->setVisible(comparison.isBetter);
    row.wtEquipUse.btn_delete.imageRecommend->setVisible(comparison.gain < 0 && item.ifBind());
    row.wtEquipUse.btn_delete->setVisible(item.getType() != ItemType::PetRebornEquip);
}

void BagContentView::checkCanDecomposeRedDoc() {
    // Each check counts only on its own tab. Before the first active() the tab is empty and
    // matches neither.
    const bool isWorthIt = (_tabId == BagTab::EQUIP && BagDefine::judgePlayerEquipCanDecompose()) ||
                           (_tabId == BagTab::PETEQUIP && BagDefine::judgePetEquipCanDecompose());
    UIUtil::setRedDocVisible(_ui.scBtnState.btnTearApart, isWorthIt);
}

void BagContentView::checkDecomposePetRed() {
    UIUtil::setRedDocVisible(_ui.scBtnState.btnPetTearApart, PetController::getModel().isShowPetDecomposeRedDot());
}

void BagContentView::onCleanupClicked() {
    Audio::get().playEffect(TIDY_SOUND);
    if (!_canCleanup) return TipController::get().showMsgOnNode(lang(text::TidyingTooOften));
    _canCleanup = false;
    // Nothing else sets the flag back, so without this timer every later tidy would be refused.
    game().timer().delayCallback(BagDefine::TIDY_CD, {this, [this] { _canCleanup = true; }});
    BagController::get().reqBagTidy();
    _ui.gd_bag->jumpToTop();
    chooseItem(0);
    // chooseItem has just made the first item the followed one. Clearing the id keeps the
    // selection at the top when the tidied list arrives, wherever that item has moved.
    _followedId = 0;
}

void BagContentView::onTearApartClicked() {
    Audio::get().playEffect(BagItemActions::DECOMPOSE_SOUND);
    CharacterController::get().openTearDownView();
}
