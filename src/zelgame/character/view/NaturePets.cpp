/*
 * Draws the pet slots of the attribute page and the panel for the selected one. Slots are numbered
 * from 1, with the fighting pet's at FightPetIndex after the fit slots; 0 stands for no selection.
 * The free helpers work out from a slot number which pet is in it, whether it is open and what a
 * locked one says. select stores the slot and refreshPanel reads it, as does openPetWindow, so
 * both depend on the last selection.
 */
#include "zelgame/character/view/NaturePets.h"

#include <fmt/format.h>

#include "core/managers/SystemParam.h"
#include "core/ui/UIUtil.h"
#include "core/utils/Lang.h"
#include "platform/base/Numbers.h"
#include "texts/character.h"
#include "texts/common.h"
#include "zelgame/character/model/constData/CharacterDefine.h"
#include "zelgame/character/view/NatureAttributes.h"
#include "zelgame/funcOpen/FuncOpenController.h"
#include "zelgame/funcOpen/model/FuncOpenModel.h"
#include "zelgame/funcOpen/model/constData/FuncIds.h"
#include "zelgame/global/AttributeConsts.h"
#include "zelgame/global/MainPlayData.h"
#include "zelgame/pet/PetController.h"
#include "zelgame/pet/model/PetModel.h"
#include "zelgame/pet/model/constData/PetConst.h"
#include "zelgame/pet/model/vo/PetInfoVo.h"
#include "zelgame/tip/TipController.h"

namespace {

// State numbers of a slot's frame, tied to the order of states in the layout.
enum PetSlotState { PetSlotLocked, PetSlotEmpty, PetSlotTaken };

/// The unlock level of a fit slot that no level opens.
constexpr int NEVER_BY_LEVEL = 999;
constexpr float PET_HEAD_SCALE = 0.8F;

// The fighting pet comes straight from the model, while a fit slot goes through the list of fitted
// pets to an id. Null means that the slot is empty.
Ptr<const PetInfoVo> petInSlot(int slot) {
    const PetModel& pets = PetController::getModel();
    if (slot == NaturePets::FightPetIndex) return pets.getFightPet();
    const auto& fitted = pets.getPetCombineList();
    const auto petId = findIn(fitted, slot);
    if (!petId) return nullptr;
    return pets.getPetInfo(*petId);
}

int fitSlotLevel(int slot) {
    return ConfigManager::getSystemParam<int>(PetConst::FitSlotLockKeyPre + slot).value_or(NEVER_BY_LEVEL);
}

// There are three rules: the fighter's slot needs its function open, the last fit slot is decided
// by PetController, and the other fit slots need both the player level and the fitting function.
bool isPetSlotOpen(int slot) {
    const FuncOpenController& functions = FuncOpenController::get();
    if (slot == NaturePets::FightPetIndex) return functions.isFuncOpen(FuncId::Pet_Grow);
    if (slot == PetConst::FitSlotNum) return PetController::get().isFitPosOpen(slot);
    return MainPlayData::get().level >= fitSlotLevel(slot) && functions.isFuncOpen(FuncId::Pet_Fushen);
}

std::string petSlotLockText(int slot) {
    if (slot == NaturePets::FightPetIndex) {
        return lang(text::FightSlotOpensAt, FuncOpenController::getModel().getFuncOpenLevel(FuncId::Pet_Grow));
    }
    const int level = fitSlotLevel(slot);
    // A parameter of 999 reads the same as a missing one: no level is named, as reaching it would
    // not be a real condition.
    return level == NEVER_BY_LEVEL ? lang(text::NotYetAvailable) : lang(text::FitSlotOpensAt, level);
}

/// A locked fit slot reads what its parameter says of it, which for the last slot is more than a level.
std::string fitSlotLockName(int slot) {
    if (slot == NaturePets::FightPetIndex) return petSlotLockText(slot);
    const auto row = conf(table::system_param).find(PetConst::FitSlotLockKeyPre + slot);
    return row ? row->explain : "";
}

void showPetSlot(const layout::NaturePetSlot& ui, int slot) {
    const auto pet = petInSlot(slot);
    const bool isOpen = isPetSlotOpen(slot);
    const bool isFight = slot == NaturePets::FightPetIndex;
    // A pet in the slot outranks the lock, so a taken slot is shown as taken even if its
    // conditions are not met.
    ui.frame.state->setState(pet ? PetSlotTaken : isOpen ? PetSlotEmpty : PetSlotLocked);
    ui.frame.head->setVisible(static_cast<bool>(pet));
    ui.frame.level->setVisible(static_cast<bool>(pet));
    ui.frame.tag->setGrayEnabled(!pet);
    ui.stars->setVisible(static_cast<bool>(pet));
    // The dot marks an open, empty fit slot when some pet could go into it. The fighter's slot
    // does not get it.
    UIUtil::setRedDocVisible(ui.frame, !pet && isOpen && !isFight && PetController::get().isAnyPetCanBeCombine());
    UIUtil::setNameColorByStep(ui.petName, pet ? pet->getQuality() : 0);
    // Without a pet the name label tells why the slot is locked or what it is ready for. The rest
    // reads the pet and must not be reached.
    if (!pet) return ui.petName->setText(!isOpen ? fitSlotLockName(slot) : isFight ? "可出战" : "可贴身");
    ui.petName->setText(pet->getName());
    ui.frame.level->setText(pet->getLevel());
    PetController::get().showPetHead(ui.frame.head, std::to_string(pet->getHead().value_or(0)), pet->getQuality(),
                                     PET_HEAD_SCALE);
    UIUtil::setStarImgByStep(ui.stars, pet->getQuality());
}

/// A fighting pet's own values, or what a fitted one adds to the player.
std::vector<AttributeLine> petLines(const PetInfoVo& pet, bool isFighting, const std::vector<int>& attributes) {
    std::vector<AttributeLine> lines;
    for (const int id : attributes) {
        auto value =
            toInt<std::int64_t>(static_cast<double>(isFighting ? pet.getAttrByKey(id) : pet.getAddAttrByKey(id)));
        // The base critical ratio is added for a fighting pet only. A fitted pet's line shows just
        // what it contributes, without the base.
        if (isFighting && id == AttributeConsts::UPDATE_ABSOLUTE_DAMAGE) value += CharacterDefine::CRIT_RATIO * 100;
        // A pet keeps its critical damage under the id of the absolute one.
        const int named = id == AttributeConsts::UPDATE_ABSOLUTE_DAMAGE ? AttributeConsts::UPDATE_CRITICAL_DAMAGE : id;
        // The name uses the replaced id, but the value is still formatted by the id it is stored
        // under.
        lines.push_back({AttributeConsts::getAttrDes(named), AttributeLines::valueText(id, value)});
    }
    return lines;
}

// Returns the ids for the lower list: the elements in pairs, or the special attributes, which grow
// by three from ADVANCED_LEVEL on.
std::vector<int> petPageAttributes(bool showsElements) {
    using namespace AttributeConsts;
    if (showsElements) return {ICE_ACK, ICE_DEF, FIRE_ACK, FIRE_DEF, THUNDER_ACK, THUNDER_DEF, POISON_ACK, POISON_DEF};
    std::vector<int> ids{UPDATE_HIT,           UPDATE_EVADE,           UPDATE_CRITICAL,
                         UPDATE_TENACITY,      UPDATE_ABSOLUTE_DAMAGE, UPDATE_CRITICAL_REDUCE,
                         UPDATE_DEEPEN_DAMAGE, UPDATE_REDUCE_DAMAGE};
    if (MainPlayData::get().level >= NatureAttributes::ADVANCED_LEVEL)
        ids.insert(ids.end(), {HOLY_ATTACK, BLOCK_PROMT, SKILL_HIT});
    return ids;
}

void showPetDetails(const layout::NaturePet& panel, const PetInfoVo& pet, bool isFighting) {
    using namespace AttributeConsts;
    const auto& ui = panel.msgstate.wtY;
    PetController::get().showPetHead(ui.head, std::to_string(pet.getHead().value_or(0)), pet.getQuality(), 1);
    UIUtil::setStarImgByStep(ui.stars, pet.getQuality());
    ui.tag->setText(isFighting ? "出战" : "贴身");
    ui.petName->setText(pet.getName());
    ui.level->setText(fmt::format("{}级", pet.getLevel()));
    ui.intimacy->setText(
        fmt::format("亲密度 {}({})", pet.getIntimacy(), AttributeLines::getAttrStr(pet.getIntimacy())));
    for (const auto& label : {ui.petName, ui.level, ui.intimacy}) UIUtil::setNameColorByStep(label, pet.getQuality());
    ui.fight->setText(isFighting ? fmt::format("美人战斗力 {}", pet.getFight())
                                 : fmt::format("贴身战斗力 {}", pet.getAddFight()));
    AttributeLines::show(ui.baseLines, petLines(pet, isFighting, {UPDATE_ATTACK, UPDATE_DEFENSE, UPDATE_MAX_HP}));
    // The element tab decides which list is shown, read at the moment of drawing, so switching
    // tabs needs another refresh to take effect.
    AttributeLines::show(ui.lines, petLines(pet, isFighting, petPageAttributes(ui.element->isSelected())));
}

}  // namespace

// The order of the frames is the slot numbering: nth counts from 1, so the fighter's frame has to
// stay last to match FightPetIndex.
NaturePets::NaturePets(const layout::Nature& page)
    : _slots{page.wtPetBox.slot1, page.wtPetBox.slot2, page.wtPetBox.slot3,    page.wtPetBox.slot4,
             page.wtPetBox.slot5, page.wtPetBox.slot6, page.wtPetBox.slotFight},
      _panel(page.rightView.wtPet) {
    // Starts the panel on the special attributes.
    _panel.msgstate.wtY.special->setSelected(true);
}

// Returns true without a word for an open slot. For a locked one it tells the player why: the last
// fit slot has its own tips, the others a short message.
bool NaturePets::admit(int slot) {
    if (isPetSlotOpen(slot)) return true;
    if (slot == PetConst::FitSlotNum) {
        TipController::get().openFitSlotTips();
    } else {
        TipController::get().showMsgOnNode(petSlotLockText(slot));
    }
    return false;
}

Ptr<zel::Widget> NaturePets::getSlot(int slot) const {
    return nth(_slots, slot);
}

void NaturePets::refreshSlots() {
    for (int slot = 1; slot <= FightPetIndex; ++slot) showPetSlot(nth(_slots, slot), slot);
}

void NaturePets::select(int slot) {
    _selected = slot;
    for (int each = 1; each <= FightPetIndex; ++each) nth(_slots, each).frame.choose->setVisible(each == slot);
    // Slot 0 clears the mark from each frame and leaves the panel as it was, since there is no
    // slot to describe.
    if (slot != 0) refreshPanel();
}

void NaturePets::refreshPanel() {
    const auto pet = petInSlot(_selected);
    const bool isFight = _selected == FightPetIndex;
    _panel.labTitle->setText(isFight ? "出战美人属性" : "贴身后为角色增加属性");
    // State 1 shows the pet's details, state 0 the hint for an empty slot.
    _panel.msgstate->setState(pet ? 1 : 0);
    _panel.msgstate.none->setText(lang(isFight ? text::NoFightingPetHint : text::NoFittedPetHint));
    _panel.go->setText(lang(pet ? text::GoRaisePet : isFight ? text::GoSendPetToFight : text::GoFitPet));
    // Same condition as the dot on the slot, but without the test for an open slot.
    UIUtil::setRedDocVisible(_panel.go, !pet && !isFight && PetController::get().isAnyPetCanBeCombine());
    if (pet) showPetDetails(_panel, *pet, isFight);
}

void NaturePets::openPetWindow() const {
    constexpr int FIRST_BESIDE_THE_FIGHTER = 2;
    if (_selected == FightPetIndex) {
        PetController::get().openPetGrowUpView();
        return;
    }
    const PetModel& pets = PetController::getModel();
    const auto pet = petInSlot(_selected);
    // The window expects a pet index and not a slot number. A fitted pet gives its own index, an
    // empty slot the first free one.
    const std::optional<int> position = pet ? pets.getIndexByPetId(pet->getId()) : pets.getFirstFreePetIndex();
    // No index, or one of 0 or less, falls back to 2; an index of 3 is passed on as 3. The
    // optional is read only after the test has shown that it holds a value.
    PetController::get().openPetCombineView(position.value_or(0) > 0 ? *position : FIRST_BESIDE_THE_FIGHTER);
}
