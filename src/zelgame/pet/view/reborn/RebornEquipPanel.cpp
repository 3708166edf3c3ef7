/*
 * Runs the six reborn equipment slots round the pet's figure and the list of bag pieces for the
 * chosen slot. A slot click goes through selectEquipSlot, which switches the page's right side and
 * then fills the list cell by cell; a cell's icon opens tips and its button sends the wear
 * request. The panel changes no equipment itself: the slots, list and attributes are redrawn when
 * onEquipOperate receives the event. The chosen slot, the marked cell and the current list are
 * shared by these methods, and the pet is asked from the page each time.
 */
#include "zelgame/pet/view/reborn/RebornEquipPanel.h"

#include <fmt/format.h>

#include "core/Audio.h"
#include "core/ui/UI.h"
#include "core/ui/UIDefine.h"
#include "core/ui/UIUtil.h"
#include "core/ui/ViewStyleLoan.h"
#include "core/utils/Common.h"
#include "core/utils/Lang.h"
#include "platform/base/Numbers.h"
#include "protocol/PetProtocol.h"
#include "texts/common.h"
#include "texts/pet_model.h"
#include "texts/pet_reborn.h"
#include "zelgame/bag/model/BagModel.h"
#include "zelgame/character/CharacterController.h"
#include "zelgame/forging/ForgingController.h"
#include "zelgame/global/MainPlayData.h"
#include "zelgame/pet/PetController.h"
#include "zelgame/pet/PetEvents.h"
#include "zelgame/pet/model/PetModel.h"
#include "zelgame/pet/model/topics/ReincarnationRules.h"
#include "zelgame/pet/view/reborn/PetBreakView.h"
#include "zelgame/props/view/PropItem.h"
#include "zelgame/tip/TipController.h"

namespace {

using Cell = layout::RebornEquip::Cell;

// The two faces are the states handed to the bar below the list, picked by whether the list has
// pieces.
constexpr int LIST_FACE = 0;
constexpr int EMPTY_FACE = 1;
constexpr float DOT_OFFSET = 15;
constexpr int WORN_EFFECT = 70072;
constexpr engine::Vec2 WORN_EFFECT_OFFSET{5, 5};
constexpr engine::Color LEVEL_BROWN = engine::Color::rgb(109, 79, 68);
constexpr engine::Color LEVEL_SHORT = engine::Color::rgb(0xcb, 0x03, 0x03);
// These are colour steps for setNameColorByStep, not amounts: a gain in fight is written in step 1
// and a loss in step 5.
constexpr int GAIN_STEP = 1;
constexpr int LOSS_STEP = 5;
constexpr const char* WEAR_KEY = "PetWearEquip";
constexpr const char* FORGING_VIEW = "ForgingView";

// Slots count from 1 here, as nth does, so slot 0, meaning none chosen, must not be passed in.
int subtypeOf(int slot) {
    return nth(PetConst::PetEquipName, slot).equipType;
}

}  // namespace

// The order equip1 to equip6 fixes the slot numbers 1 to 6, which must agree with the order of
// PetEquipName. The page is kept by reference and has to outlive the panel.
RebornEquipPanel::RebornEquipPanel(PetBreakView& page, const layout::RebornFigure& figure,
                                   const layout::RebornEquip& ui)
    : _page(page), _figure(figure), _ui(ui), _equipSlot{figure.wtBodyEquips.equip1, figure.wtBodyEquips.equip2,
                                                        figure.wtBodyEquips.equip3, figure.wtBodyEquips.equip4,
                                                        figure.wtBodyEquips.equip5, figure.wtBodyEquips.equip6} {}

void RebornEquipPanel::bind() {
    // Each handler captures its own copy of slot, so a later click still reports the number it was
    // bound with.
    for (int slot = 1; slot <= countOf(_equipSlot); ++slot)
        _page.bindEvent(nth(_equipSlot, slot), [this, slot] { onSlotClick(slot); });
    // Clicking the figure and clicking the return button do the same thing: slot 0 leaves the
    // equipment list.
    const auto back = [this] { selectEquipSlot(0); };
    _page.bindEvent(_figure.wtModel, back);
    _page.bindEvent(_ui.btnReturn, back);
    _page.bindEvent(_ui.bar.btnMake, [this] { onMakeClick(); });
    _page.bindEvent(_ui.noEquip.make, [this] { onMakeClick(); });
    _page.bindEvent(_ui.bar.btnApart, [] { CharacterController::get().openTearDownView(); });
}

// Sets state only and draws nothing, so the refresh methods have to follow. With the list emptied,
// the index checks in onCellClick and onWear turn down clicks on cells left from the previous pet.
void RebornEquipPanel::resetForPet(int slot) {
    _equipSlotIndex = slot;
    _cellIndex = 0;
    _currentEquipList.clear();
}

void RebornEquipPanel::onSlotClick(int slot) {
    game().audio().playEffect("ui_xz");
    // Choosing a slot ends a running auto reincarnation and also switches its automatic buying off
    // in the model.
    if (_page.isAutoRunning()) {
        _page.dropAuto();
        PetController::getModel().setAutoBuyItem(false);
    }
    selectEquipSlot(slot, true);
}

void RebornEquipPanel::selectEquipSlot(int slot, bool showTip) {
    // Clearing every frame first keeps at most one slot marked, whichever was chosen before.
    for (const auto& cell : _equipSlot) cell.imgSelect->setVisible(false);
    _equipSlotIndex = slot;
    // Any number outside 1 to 6 counts as no choice and is stored as 0, so the other methods need
    // not handle a stray slot.
    if (slot < 1 || slot > countOf(_equipSlot)) {
        _equipSlotIndex = 0;
        return _page.switchRightView(0);
    }
    nth(_equipSlot, slot).imgSelect->setVisible(true);
    // The view is switched before the list is filled, because refreshEquipList returns early
    // unless the page reports the equipment list as showing.
    _page.switchRightView(1);
    refreshEquipList();
    const Pet pet = _page.getPetVo();
    const Item worn = pet ? pet->getEquipmentByType(subtypeOf(slot), PetBreakView::RebornEquipType) : Item();
    // Only a direct slot click asks for the tip, and an empty slot has nothing to show.
    if (showTip && worn) TipController::get().showPetEquipTips(worn, true, pet);
}

void RebornEquipPanel::refreshEquipSlot() {
    const Pet pet = _page.getPetVo();
    // Reborn equipment is shown from Orange quality up; below that the whole slot group is hidden
    // and its cells are left untouched.
    const bool shown = pet && pet->getQuality() >= PetConst::SkillColor::Orange;
    _figure.wtBodyEquips->setVisible(shown);
    if (!shown) return;
    for (int slot = 1; slot <= countOf(_equipSlot); ++slot) {
        const auto& cell = nth(_equipSlot, slot);
        cell.imgSelect->setVisible(false);
        // A better piece in the bag puts a red dot on a filled slot too, while the add mark
        // further down needs the slot to be empty as well.
        const bool better = PetController::get().isBatterEquipInPos(pet->getId(), slot, PetBreakView::RebornEquipType);
        UIUtil::setRedDocVisible(cell, better, DOT_OFFSET, DOT_OFFSET);
        const Item worn = pet->getEquipmentByType(subtypeOf(slot), PetBreakView::RebornEquipType);
        cell.item->setVisible(static_cast<bool>(worn));
        if (worn) PropItem::createItem(cell.item, worn, {.notTips = true});
        cell.imgAdd->setVisible(!worn && better);
    }
    // The loop has cleared every frame, so the chosen slot is marked again here; with index 0
    // nothing is marked.
    if (_equipSlotIndex > 0) nth(_equipSlot, _equipSlotIndex).imgSelect->setVisible(true);
}

void RebornEquipPanel::refreshEquipList() {
    const Pet pet = _page.getPetVo();
    if (!_page.isShowRebornEquipList() || !pet || _equipSlotIndex == 0) return;
    // The list must be replaced and sorted before any cell is drawn, since showCell looks its
    // piece up by position and treats position 0 as the best one.
    _currentEquipList =
        BagModel::get().getPetEquipmentListByType(subtypeOf(_equipSlotIndex), PetBreakView::RebornEquipType);
    ReincarnationRules::sortRebornEquips(_currentEquipList, *pet);
    _ui.labTitle->setText(lang(nth(PetConst::PetEquipName, _equipSlotIndex).rebornName));
    _ui.lvEquips->clearItems();
    for (std::size_t i = 0; i < _currentEquipList.size(); ++i) {
        // The cell is added first because showCell fetches it back from the list view by index.
        _ui.lvEquips->addItem<Cell>();
        showCell(i);
    }
    _ui.lvEquips->jumpToTop();
    const bool empty = _currentEquipList.empty();
    _ui.noEquip->setVisible(empty);
    _ui.noEquip.labNone->setText(lang(text::PetRebornSlotHint));
    _ui.bar->setState(empty ? EMPTY_FACE : LIST_FACE);
}

// Relies on refreshEquipList having checked the pet, and needs index to be valid in both the list
// view and _currentEquipList.
void RebornEquipPanel::showCell(std::size_t index) {
    const Cell cell{_ui.lvEquips->getItem(static_cast<int>(index))};
    const Pet pet = _page.getPetVo();
    const Item item = _currentEquipList.at(index);
    cell.labName->setText(item->getName());
    UIUtil::setNameColorByStep(cell.labName, item->getDefaultcolor(), NameColors::ExceptBag);
    // A piece asking for count 3 on a pet of count 2 is too high: its level turns red and its wear
    // button grey. At count 3 it is wearable, as equal is enough.
    const bool tooHigh = item->getMinRebornLv() > pet->getReincarnationCount();
    cell.labLevel->setText(fmt::format("{}转", item->getMinRebornLv()));
    cell.labLevel->setTextColor(tooHigh ? LEVEL_SHORT : LEVEL_BROWN);
    cell.ware->setGrayEnabled(tooHigh);
    PropItem::createItem(cell.item, item, {.notTips = true});
    const Item worn = pet->getEquipmentByType(item->getSubtype(), PetBreakView::RebornEquipType);
    // The offset is the change in fight against the piece now worn. Zero hides both arrow and
    // number; otherwise the arrow carries the sign and the label the absolute value, so -120 reads
    // as a down arrow with 120.
    const std::int64_t offset = item->getFightOffsetInPet(pet, worn);
    cell.imgFight->setVisible(offset != 0);
    cell.labFight->setVisible(offset != 0);
    cell.imgFight->setPictureName(offset > 0 ? "img_up.png" : "img_down.png");
    cell.labFight->setText(Common::Rounding(static_cast<double>(offset > 0 ? offset : -offset)));
    UIUtil::setNameColorByStep(cell.labFight, offset > 0 ? GAIN_STEP : LOSS_STEP, NameColors::ExceptBag);
    // Only the first cell can carry the dot, and only if the pet is not free, meets the count and
    // would gain fight.
    UIUtil::setRedDocVisible(cell.ware, index == 0 && !tooHigh && offset > 0 && !pet->isFree());
    cell.imgSelect->setVisible(index == _cellIndex);
    _page.bindEvent(cell.item, [this, index] { onCellClick(index); });
    _page.bindEvent(cell.ware, [this, index] { onWear(index); });
}

void RebornEquipPanel::onCellClick(std::size_t index) {
    const Pet pet = _page.getPetVo();
    if (!pet || index >= _currentEquipList.size()) return;
    const Item item = _currentEquipList.at(index);
    const Item worn = pet->getEquipmentByType(item->getSubtype(), PetBreakView::RebornEquipType);
    // With something already worn in the piece's subtype the two are compared; otherwise the
    // piece's own tip opens.
    if (worn) {
        TipController::get().showPetEquipCompair(worn, item, pet);
    } else {
        TipController::get().showPetEquipTips(item, false, pet);
    }
    // The list may have been rebuilt shorter since the last click, so the old index is checked
    // before its cell is fetched.
    if (_cellIndex < _currentEquipList.size())
        Cell{_ui.lvEquips->getItem(static_cast<int>(_cellIndex))}.imgSelect->setVisible(false);
    _cellIndex = index;
    Cell{_ui.lvEquips->getItem(static_cast<int>(index))}.imgSelect->setVisible(true);
}

void RebornEquipPanel::onWear(std::size_t index) {
    const Pet pet = _page.getPetVo();
    if (!pet || index >= _currentEquipList.size()) return;
    const Item item = _currentEquipList.at(index);
    auto& tips = TipController::get();
    if (item->getMinRebornLv() > pet->getReincarnationCount())
        return tips.showMsgOnNode(lang(text::RebornEquipCountShort));
    // The ids are copied out so that the request, which may wait for a confirmation, stays with
    // this pet and piece even if the selection changes meanwhile.
    const std::string petId = pet->getId();
    const std::int64_t itemId = item->getId();
    const Callback<> putOn{_page.whileOpen(), [petId, itemId] { sendNetMsg(CS_PUT_ON_EQUIP{petId, itemId}); }};
    // The binding question comes first and returns, so an unbound piece for a free pet asks this
    // one question only. A bound piece on a pet that is not free is sent at once.
    if (!item->ifBind()) {
        tips.showConfirm("提示", lang(text::WearBindsAsk), putOn);
        return;
    }
    if (pet->isFree()) {
        // The player's id in front of the key keeps the do-not-ask-again choice separate for each
        // player.
        tips.showConfirmWithNomoreHint(MainPlayData::get().playerId + WEAR_KEY, lang(text::EquipIdlePetAsk), putOn);
        return;
    }
    putOn();
}

void RebornEquipPanel::onMakeClick() {
    const Pet pet = _page.getPetVo();
    if (!pet) return;
    auto& forging = ForgingController::get();
    // The loan is a named local so that it lasts until the function returns and spans both forging
    // calls.
    const ViewStyleLoan overThePetWindow(game().ui(), FORGING_VIEW, UIDefine::NONE);
    forging.closeExit();
    forging.openForgingMakeView(pet->getReincarnationCount(), _equipSlotIndex);
}

void RebornEquipPanel::onEquipOperate(const Event::PetEquipOperate& event) {
    const Pet pet = _page.getPetVo();
    // Events for other pets are dropped; for the shown pet any operation redraws, but only putting
    // on goes on to play the effect.
    if (!pet || event.petid != pet->getId()) return;
    refreshEquipSlot();
    refreshEquipList();
    _page.attrs().refreshFight();
    _page.attrs().refreshPetAtt(false);
    if (event.operate != PetConst::PetEquipOperationType::PutOn) return;
    for (int slot = 1; slot <= countOf(_equipSlot); ++slot) {
        const Item worn = pet->getEquipmentByType(subtypeOf(slot), PetBreakView::RebornEquipType);
        // The event names the piece and not the slot, so the slot is found by comparing the worn
        // pieces' ids.
        if (worn && worn->getId() == event.equipid)
            UIUtil::addEffectRo(nth(_equipSlot, slot), WORN_EFFECT,
                                {.offset = WORN_EFFECT_OFFSET, .once = true, .remove = true});
    }
}
