/*
 * Shows a piece of equipment, with buttons to improve it or take it off, and beside it a candidate
 * compared with the worn piece. Both tips let EquipTipPanel fill the panel and then overwrite the
 * fight. In TipEquipView, active stores the item and pet that the buttons and fight methods work
 * on. Since setButtonsShown, showAddFight and the button actions dereference the item, they need
 * an active with a record before them.
 */
#include "zelgame/tip/view/detail/TipEquipView.h"

#include <cstdlib>

#include "core/utils/Lang.h"
#include "protocol/PetProtocol.h"
#include "protocol/PropsProtocol.h"
#include "texts/common.h"
#include "texts/itemtips.h"
#include "zelgame/bag/model/BagModel.h"
#include "zelgame/forging/ForgingController.h"
#include "zelgame/pet/PetController.h"
#include "zelgame/pet/model/PetModel.h"
#include "zelgame/pet/view/refine/PetEquipmentRefineView.h"
#include "zelgame/tip/TipController.h"

namespace {

constexpr int FORGING_STRENGTHEN_PAGE = 1;
constexpr const char* REFINE_LABEL = "精炼";

bool isRebornPiece(const PropsVo& piece) {
    return piece.getType() == BagDefine::ItemType::PetRebornEquip;
}

// Compares record ids, because a pet may wear a different piece in the same slot. The result is
// null when no pet wears this one.
Shared<PetInfoVo> findWearer(const PropsVo& piece) {
    for (const auto& [id, pet] : PetController::getModel().getPetInfoList()) {
        const Item worn = pet->getEquipmentByType(piece.getSubtype());
        if (worn && worn->getId() == piece.getId()) return pet;
    }
    return {};
}

}  // namespace

void TipEquipView::bindAllEvents() {
    EquipTipPanel::bindAllEvents();
    const auto& buttons = _ui.panel.buttons;
    buttons.btnRight->setText(lang(text::TakeOff));
    bindEvent(buttons.btnLeft, [this] {
        openImprovement();
        close();
    });
    bindEvent(buttons.btnRight, [this] {
        takeOff();
        close();
    });
}

void TipEquipView::active(const Item& item, int tid, const Shared<PetInfoVo>& pet) {
    _item = item;
    _pet = pet;
    // Without a record a sample is made from the template with no random attributes. The stored
    // item stays null, and fightOnPet is not reached.
    if (!item) {
        const Item sample = PropsVo::createByData({.itemTid = tid}, std::vector<RandomAttr>());
        return fill(sample, EquipTipRows::ofTemplate(*sample));
    }
    fill(item, EquipTipRows::ofPiece(*item, pet));
    // Must follow fill, which writes the content's own fight; that one stays when no pet applies.
    if (const auto fight = fightOnPet()) _ui.panel.head.labFight->setText(*fight);
}

void TipEquipView::deactive() {
    EquipTipPanel::deactive();
    closeGemList();
}

std::optional<std::int64_t> TipEquipView::fightOnPet() const {
    if (!_item->isPetEquip()) return std::nullopt;
    // A reborn piece counts on the pet given to active, an ordinary one on the pet currently
    // chosen.
    const Shared<PetInfoVo> pet = isRebornPiece(*_item) ? _pet : PetController::get().getCurChoosedPetData();
    if (!pet) return std::nullopt;
    const Item worn = pet->getEquipmentByType(_item->getSubtype(), _item->getType());
    const bool isWorn = worn && worn->getId() == _item->getId();
    // A worn piece, or an ordinary one whose slot is empty, shows what it adds by itself. The rest
    // are measured against the worn piece, which is null for a reborn piece with an empty slot.
    return isWorn || (!worn && !isRebornPiece(*_item)) ? _item->getAddedFightOnPet(pet)
                                                       : _item->getWillAddFightOnPet(pet, worn);
}

void TipEquipView::setButtonsShown(bool areShown) {
    const auto& buttons = _ui.panel.buttons;
    buttons->setVisible(areShown);
    // A player's piece always has this button; pet equipment has it only if it is of the ordinary
    // kind and some pet wears it.
    buttons.btnLeft->setVisible(!_item->isPetEquip() || refinedOn());
    buttons.btnLeft->setText(_item->isPetEquip() ? REFINE_LABEL : lang(text::ForgingName));
    // With the buttons hidden, the decompose line stays as fill left it.
    if (areShown) _ui.panel.labDecompose->setVisible(false);
}

// A worn piece of ordinary pet equipment is refined on the pet that wears it; reborn equipment has no refining.
Shared<PetInfoVo> TipEquipView::refinedOn() const {
    if (_item->getType() != BagDefine::ItemType::PetEquip) return {};
    return findWearer(*_item);
}

void TipEquipView::openImprovement() const {
    if (!_item->isPetEquip()) {
        ForgingController::get().openSubView(FORGING_STRENGTHEN_PAGE);
    } else if (const auto wearer = refinedOn()) {
        game().ui().open<PetEquipmentRefineView>(wearer->getId(), _item->getSubtype());
    }
}

void TipEquipView::showAddFight() {
    _ui.panel.head.labFight->setText(_item->getFight() + EquipTipRows::strengthFight(*_item));
}

void TipEquipView::takeOff() const {
    // With a full bag a message appears and no request is sent.
    if (BagModel::get().getBagIsFull()) return TipController::get().showMsgOnNode(lang(text::BagIsFull));
    if (!_item->isPetEquip()) return sendNetMsg(CS_OFF_EQUIP{_item->getId()});
    const bool isReborn = isRebornPiece(*_item);
    // A player's piece is named by its id, a pet's by pet, slot and kind, where 1 means reborn.
    // With no wearer found nothing is sent.
    if (const auto wearer = isReborn ? _pet : findWearer(*_item)) {
        sendNetMsg(CS_GET_OFF_EQUIP{.pet_id = wearer->getId(), .slot = _item->getSubtype(), .kind = isReborn ? 1 : 0});
    }
}

// Both items must be present. A fight of 1200 against a worn 1500 gives a change of -300, shown as
// 300 with the down icon and the "bad" colour; equal fights hide the change.
void TipUnWareEquipView::active(const Item& candidate, const Item& worn, Shared<PetInfoVo> pet) {
    if (!pet) pet = PetController::get().getCurChoosedPetData();
    const bool isOnPet = pet && candidate->isPetEquip();
    const std::int64_t fight = isOnPet ? candidate->getWillAddFightOnPet(pet, worn) : candidate->getFight();
    const std::int64_t change = fight - (isOnPet ? worn->getAddedFightOnPet(pet) : worn->getFight());

    fill(candidate, EquipTipRows::ofPiece(*candidate, pet, true));
    const auto& head = _ui.panel.head;
    // The strengthening is added to the displayed fight but not to the change, which was worked
    // out before it.
    head.labFight->setText(fight + EquipTipRows::strengthFight(*candidate));
    head.labChange->setVisible(change != 0);
    head.labChange->setText(std::abs(change));
    head.labChange->setIcon(change > 0 ? "img_up.png" : "img_down.png");
    head.labChange->setTextColor(change > 0 ? "good" : "bad");
    closeGemList();
}
