/*
 * Shows what the pet wears in its six slots and lists the bag's pieces that could go there.
 * Choosing a slot stores its number in the tab's _equipSlotIndex, where 0 means none, and
 * refreshEquipList builds _currentEquipList from it; the grid then fills its cells by index from
 * that list. Wearing a piece only sends a request, and the slots are redrawn when PetEquipOperate
 * arrives. The list must therefore be filled and sorted before the grid is reset, and clicks look
 * their piece up in it again.
 */
#include "zelgame/pet/view/nature/NatureEquipment.h"

#include <fmt/format.h>

#include "core/Audio.h"
#include "core/Timer.h"
#include "core/ui/QualityLooks.h"
#include "core/ui/UIUtil.h"
#include "core/ui/WidgetEffects.h"
#include "core/utils/Color.h"
#include "core/utils/Common.h"
#include "core/utils/Lang.h"
#include "platform/ui/Label.h"
#include "platform/ui/StatePicture.h"
#include "platform/ui/scroll/PagedGridView.h"
#include "protocol/PetProtocol.h"
#include "texts/attributes.h"
#include "texts/common.h"
#include "texts/holyShield.h"
#include "texts/pet.h"
#include "texts/pet_model.h"
#include "zelgame/bag/BagController.h"
#include "zelgame/bag/BagEvents.h"
#include "zelgame/bag/model/BagModel.h"
#include "zelgame/bossFamily/BossFamilyController.h"
#include "zelgame/bossFamily/model/constData/BossFamilyConst.h"
#include "zelgame/character/CharacterController.h"
#include "zelgame/funcOpen/FuncOpenController.h"
#include "zelgame/funcOpen/model/constData/FuncIds.h"
#include "zelgame/global/MainPlayData.h"
#include "zelgame/pet/PetController.h"
#include "zelgame/pet/PetEvents.h"
#include "zelgame/pet/model/constData/PetConst.h"
#include "zelgame/pet/model/nature/PetNatureRules.h"
#include "zelgame/pet/model/vo/PetInfoVo.h"
#include "zelgame/pet/view/nature/NatureTalents.h"
#include "zelgame/props/view/PropItem.h"
#include "zelgame/tip/TipController.h"

namespace {

using Cell = layout::PetAttribute::Page::Equipment::EquipCell;

constexpr double RED_DOT_DELAY = 0.1;
constexpr int PUT_ON_EFFECT = 70072;
constexpr const char* TOO_HIGH_COLOUR = "#cb0303";
constexpr int GAIN_PALETTE_STEP = 1;
constexpr int LOSS_PALETTE_STEP = 5;
constexpr int DEFAULT_DESCRIPTION_SLOT = 1;
// Joined to the player's id to form the key under which "do not ask again" is kept, so one
// player's answer does not silence the question for another.
constexpr const char* BOUND_ON_IDLE_KEY = "PetWearEquip";

// Slots count from 1, and the number must lie within PetEquipName, since nth is used here without
// a test.
int subtypeOf(int slot) {
    return nth(PetConst::PetEquipName, slot).equipType;
}

}  // namespace

NatureEquipment::NatureEquipment(PetNatureView& tab) : NaturePart(tab) {
    const std::array slots{_ui.convention.equip.equip1, _ui.convention.equip.equip2, _ui.convention.equip.equip3,
                           _ui.convention.equip.equip4, _ui.convention.equip.equip5, _ui.convention.equip.equip6};
    // Each handler captures its slot number by value; the array's order is what ties a widget to
    // that number.
    for (int slot = 1; slot <= PetConst::FitSlotNum; ++slot)
        onClick(nth(slots, slot), [this, slot] { onEquipSlotClick(slot); });
    const auto& page = _ui.page.equipment;
    page.gvEquip->subscribeEvent(zel::ItemAdd, {this, [this](const zel::ItemEvent& event) { onEquipItemAdd(event); }});
    onClick(page.btnTearApart, [] { CharacterController::get().openTearDownView(); });
    onClick(page.wtNoEquipment.boss, [] {
        if (FuncOpenController::get().isFuncOpen(FuncId::MultiDup, true))
            BossFamilyController::get().openEnter(BossFamilyConst::ViewIndex::DupMultiPlayer);
    });
    onClick(page.wtNoEquipment.monster, [] {
        if (FuncOpenController::get().isFuncOpen(FuncId::WorldBoss, true))
            BossFamilyController::get().openEnter(BossFamilyConst::ViewIndex::WorldBoss);
    });
    // Gives the description a first text. refreshEquipList writes it only for a chosen slot, so
    // this is what a list opened without one shows at the start.
    page.labDes->setText(lang(nth(PetConst::PetEquipName, DEFAULT_DESCRIPTION_SLOT).des));
}

void NatureEquipment::listen(PetNatureView& tab) {
    using namespace Event;
    // onEquipOperate returns early for another pet's event, but the red dots are redrawn in either
    // case, since the bag's spare pieces may have changed with it.
    listenTo<PetEquipOperate>(tab, [this](const PetEquipOperate& event) {
        onEquipOperate(event);
        refreshEquipRedDoc();
    });
    listenTo<AddPetEquip, PetStateChange, PetLevelChange>(tab, [this] { refreshEquipRedDoc(); });
    listenTo<EquipTearDown>(tab, [this] {
        _tab.refreshPage();
        refreshEquipRedDoc();
    });
}

// Only the marked cell is put back to the first; the chosen slot belongs to the tab and is not
// touched here.
void NatureEquipment::reset() {
    _cellIndex = 0;
}

namespace {

// Position in this array is the slot number less one. It must follow the order of PetEquipName, or
// a piece would be drawn in another type's slot.
std::array<layout::PetEquipSlot, 6> slotsOf(const layout::PetAttribute& ui) {
    const auto& equip = ui.convention.equip;
    return {equip.equip1, equip.equip2, equip.equip3, equip.equip4, equip.equip5, equip.equip6};
}

}  // namespace

// Acts on the slot stored in the tab at the time of the call, so the old mark has to be cleared
// before that number changes. The lookup is tested because the number is 0 when no slot is chosen.
void NatureEquipment::markSlot(bool shown) {
    const auto slots = slotsOf(_ui);
    if (const auto slot = findNth(slots, _tab._equipSlotIndex)) slot->choose->setVisible(shown);
}

void NatureEquipment::refreshEquipSlot() {
    const auto shown = pet();
    if (!shown) return;
    const auto slots = slotsOf(_ui);
    for (int slot = 1; slot <= countOf(slots); ++slot) {
        const auto& widget = nth(slots, slot);
        widget.choose->setVisible(slot == _tab._equipSlotIndex);
        const Item worn = shown->getEquipmentByType(subtypeOf(slot));
        // An empty slot takes frame state 0; a worn piece takes its colour, held within 0 to 6.
        widget.frame->setState(worn ? std::clamp(worn->getDefaultcolor(), 0, 6) : 0);
        widget.icon->setVisible(static_cast<bool>(worn));
        if (worn) {
            PropItem::createItem(widget.icon, worn, {.notTips = true, .notShowCnt = true});
            widget.add->setVisible(false);
        } else {
            // Clears the icon left by the piece worn before, or by the pet shown before. The add
            // sign appears only on an empty slot for which isBatterEquipInPos finds something.
            PropItem::clear(widget.icon);
            widget.add->setVisible(PetController::get().isBatterEquipInPos(shown->getId(), slot));
        }
    }
}

void NatureEquipment::refreshEquipRedDoc() {
    game().timer().delayCallback(
        RED_DOT_DELAY, {_tab.openOwner(), [this] {
                            // The pet is looked up when the callback runs, not when it is set, so
                            // a pet chosen during the delay is the one whose dots are drawn.
                            const auto shown = pet();
                            if (!shown) return;
                            const auto slots = slotsOf(_ui);
                            for (int slot = 1; slot <= countOf(slots); ++slot) {
                                UIUtil::setRedDocVisible(nth(slots, slot),
                                                         PetController::get().isBatterEquipInPos(shown->getId(), slot));
                            }
                        }});
}

void NatureEquipment::showEquipList() {
    // The mark goes before the number is set to 0; the other way round markSlot could no longer
    // find the slot and its mark would stay.
    markSlot(false);
    _tab._equipSlotIndex = 0;
    _tab.showPage(PetNatureView::EQUIPMENT_PAGE);
    refreshEquipList();
}

void NatureEquipment::selectEquipSlot(int slot, bool showsTip) {
    // A number outside the slots is turned away before anything changes, so the earlier choice
    // stays as it was.
    if (slot < 1 || slot > PetConst::FitSlotNum) return;
    // The three steps must keep this order: the first call unmarks the old slot, the second marks
    // the new one, and both read the number stored between them.
    markSlot(false);
    _tab._equipSlotIndex = slot;
    markSlot(true);
    _tab.showPage(PetNatureView::EQUIPMENT_PAGE);
    _tab.refreshPage();
    const auto shown = pet();
    // The tip needs a pet and a worn piece. An empty slot just opens its list.
    if (!showsTip || !shown) return;
    if (const Item worn = shown->getEquipmentByType(subtypeOf(slot)))
        TipController::get().showPetEquipTips(worn, true, shown);
}

void NatureEquipment::refreshEquipList() {
    const auto shown = pet();
    if (!shown) return;
    const auto& page = _ui.page.equipment;
    const BagModel& bag = BagController::getModel();
    if (_tab._equipSlotIndex == 0) {
        // Type 0 is asked for when no slot is chosen. The description is left alone in this
        // branch, so it keeps the text of the last slot shown.
        _currentEquipList = bag.getPetEquipmentListByType(0);
        page.labTitle->setText(lang(text::WordEquipment));
    } else {
        const auto& row = nth(PetConst::PetEquipName, _tab._equipSlotIndex);
        _currentEquipList = bag.getPetEquipmentListByType(row.equipType);
        page.labTitle->setText(lang(row.name));
        page.labDes->setText(lang(row.des));
    }
    // The order depends on the pet's level, so the list is sorted for the shown pet each time. It
    // has to happen before the grid is reset, because cells find their piece by position.
    PetNatureRules::sortEquipment(_currentEquipList, shown->getLevel());
    page.wtNoEquipment->setVisible(_currentEquipList.empty());
    page.gvEquip->jumpToTop();
    page.gvEquip->reset(countOf(_currentEquipList));
}

void NatureEquipment::onEquipItemAdd(const zel::ItemEvent& event) {
    const Cell cell{event.item};
    const int index = event.index;
    // The grid counts from 0 and findNth from 1, so cell 0 takes piece 1.
    const auto piece = findNth(_currentEquipList, index + 1);
    const auto shown = pet();
    // A cell with no piece, or drawn while no pet is shown, is hidden instead of being left with
    // the layout's placeholder look.
    event.item->setVisible(piece && shown);
    if (!piece || !shown) return;
    const Item& item = *piece;
    cell.labName->setText(item->getName());
    UIUtil::setNameColorByStep(cell.labName, std::clamp(item->getDefaultcolor(), 0, 6));
    cell.labLevel->setText(fmt::format("{}级", item->getMinlv()));
    PropItem::createItem(cell.icon, item, {.notTips = true});
    // A piece above the pet's level is greyed and its level turns red, yet its button keeps its
    // handler, which answers the click with the reason.
    const bool isTooHigh = item->getMinlv() > shown->getLevel();
    cell.btnWare->setGrayEnabled(isTooHigh);
    if (isTooHigh) {
        cell.labLevel->setTextColor(Color::parseStr(TOO_HIGH_COLOUR));
    } else {
        cell.labLevel->setTextColor("text");
    }
    // The difference is measured against the piece of the same subtype that the pet wears now, so
    // it holds only until the equipment changes.
    const std::int64_t change = item->getFightOffsetInPet(shown, shown->getEquipmentByType(item->getSubtype()));
    cell.labChange->setVisible(change != 0);
    cell.labChange->setIcon(change > 0 ? "img_up.png" : "img_down.png");
    // The sign is carried by arrow and colour, the text by the size alone: a change of -350 gives
    // img_down.png, the text 350 and palette step 5. A change of 0 hides the label.
    cell.labChange->setText(Common::Rounding(static_cast<double>(change > 0 ? change : -change)));
    cell.labChange->setTextColor(
        Color::parseStr(Quality::PropNameColorExceptBag.at(change > 0 ? GAIN_PALETTE_STEP : LOSS_PALETTE_STEP)));
    // Only the first cell of the sorted list can carry a dot, and only if the piece can be worn,
    // is a gain and the pet is not idle.
    UIUtil::setRedDocVisible(cell.btnWare, index == 0 && !isTooHigh && change > 0 && !shown->isFree());
    cell.choose->setVisible(index == _cellIndex);
    // The handlers capture the index and not the piece, so a click acts on whatever the list holds
    // at that place by then.
    cell.btnWare->subscribeEvent(zel::Clicked, {this, [this, index] { onEquipCellWareClick(index); }});
    event.item->subscribeEvent(zel::Clicked, {this, [this, index] { onEquipCellIconClick(index); }});
}

// Leaves the screen as it is; the slots change in onEquipOperate.
void NatureEquipment::sendPutOn(ItemId itemId) const {
    sendNetMsg(CS_PUT_ON_EQUIP{.pet_id = petId(), .item_id = itemId});
}

void NatureEquipment::onEquipCellWareClick(int index) {
    const auto piece = findNth(_currentEquipList, index + 1);
    const auto shown = pet();
    if (!piece || !shown) return;
    // A copy of the entry is kept, and the callback takes the piece's id by value, because the
    // list may be rebuilt while a question is open.
    const Item item = *piece;
    TipController& tips = TipController::get();
    // The checks run from refusal to question: too low a level ends it, then an unbound piece asks
    // about binding, then an idle pet asks about itself. Each branch returns, so at most one
    // question is put, and a bound piece for a pet in use is sent straight away.
    if (item->getMinlv() > shown->getLevel()) return tips.showMsgOnNode(lang(text::PetLevelTooLowForEquip));
    const auto putOn = Callback<>{_tab.openOwner(), [this, id = item->getId()] { sendPutOn(id); }};
    if (!item->ifBind()) return void(tips.showConfirm("提示", lang(text::WearBindsAsk), putOn));
    if (shown->isFree()) {
        tips.showConfirmWithNomoreHint(MainPlayData::get().playerId + BOUND_ON_IDLE_KEY, lang(text::EquipIdlePetAsk),
                                       putOn);
        return;
    }
    sendPutOn(item->getId());
}

void NatureEquipment::onEquipCellIconClick(int index) {
    const auto piece = findNth(_currentEquipList, index + 1);
    const auto shown = pet();
    if (!piece || !shown) return;
    const Item worn = shown->getEquipmentByType((*piece)->getSubtype());
    // With something worn in the same place both pieces are shown side by side; otherwise the new
    // one gets an ordinary tip, marked as not worn.
    if (worn) {
        TipController::get().showPetEquipCompair(worn, *piece, shown);
    } else {
        TipController::get().showPetEquipTips(*piece, false, shown);
    }
    const auto grid = _ui.page.equipment.gvEquip;
    // The old cell is unmarked before _cellIndex is overwritten. Either cell may be absent from
    // the grid, hence the tests; a marked cell drawn later gets its mark from onEquipItemAdd.
    if (const auto old = grid->getVisitItem(_cellIndex)) Cell{old}.choose->setVisible(false);
    _cellIndex = index;
    if (const auto chosen = grid->getVisitItem(index)) Cell{chosen}.choose->setVisible(true);
}

void NatureEquipment::onEquipSlotClick(int slot) {
    game().audio().playEffect("ui_xz");
    // Talents and slots each have a mark of their own, so the talent's is cleared here to leave
    // only one thing chosen.
    _tab._talents->markChosen(false);
    selectEquipSlot(slot, true);
}

void NatureEquipment::onEquipOperate(const Event::PetEquipOperate& event) {
    const auto shown = pet();
    if (!shown || event.petid != shown->getId()) return;
    // Redrawn for taking off as well as putting on; what follows the check on the operation is the
    // effect alone.
    refreshEquipSlot();
    _tab.refreshPage();
    if (event.operate != PetConst::PetEquipOperationType::PutOn) return;
    const auto slots = slotsOf(_ui);
    for (int slot = 1; slot <= countOf(slots); ++slot) {
        const Item worn = shown->getEquipmentByType(subtypeOf(slot));
        // The slot is found by comparing the id of each worn piece with the event's, so the effect
        // plays on the slot that now holds it and nowhere if the pet does not wear it.
        if (worn && worn->getId() == event.equipid)
            UIUtil::addEffect(nth(slots, slot), PUT_ON_EFFECT, {.once = true, .remove = true});
    }
}
