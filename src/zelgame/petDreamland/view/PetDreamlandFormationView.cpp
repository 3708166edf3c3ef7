/*
 * Draws the formation and the owned pets from the models and turns clicks into requests to the
 * controller. Nothing here edits the formation itself: a request goes out, and the window redraws
 * when the formation event says the model has changed. Two pieces of state live in the window, the
 * pet whose tip is open and the position picked first for a swap. Both are cleared on opening, and
 * cards and rows are rebuilt on each draw, so click handlers carry their position or pet id by
 * value.
 */
#include "zelgame/petDreamland/view/PetDreamlandFormationView.h"

#include <algorithm>

#include "core/managers/ConfigManager.h"
#include "core/managers/SystemParam.h"
#include "core/ui/NumberTexts.h"
#include "core/ui/QualityLooks.h"
#include "core/ui/UIUtil.h"
#include "core/utils/Lang.h"
#include "platform/base/Numbers.h"
#include "platform/ui/StatePicture.h"
#include "platform/ui/bars/StarBar.h"
#include "platform/ui/rich/RichLabel.h"
#include "schema/pet_dungeon.h"
#include "texts/common.h"
#include "texts/petDreamland.h"
#include "zelgame/pet/PetController.h"
#include "zelgame/pet/model/PetModel.h"
#include "zelgame/pet/model/constData/PetConst.h"
#include "zelgame/pet/model/vo/PetInfoVo.h"
#include "zelgame/petDreamland/PetDreamlandController.h"
#include "zelgame/petDreamland/PetDreamlandEvents.h"
#include "zelgame/petDreamland/model/PetDreamlandConst.h"
#include "zelgame/petDreamland/model/PetDreamlandModel.h"
#include "zelgame/tip/TipController.h"

namespace {

using PetDreamlandConst::FIGHT_NUM;
using Position = layout::BeautyDreamtaleArray::Root::Position;
using PetItem = layout::BeautyDreamtaleArray::Root::Pet;

constexpr float ARRAY_HEAD_SCALE = 0.8F;
enum CardState { CardEmpty = 0, CardFilled = 1, CardLocked = 2 };

PetDreamlandController& dreamController() {
    return PetDreamlandController::get();
}

// A slot without a system parameter reads as level 0.
int fitSlotLevel(int slot) {
    return ConfigManager::getSystemParam<int>(PetConst::FitSlotLockKeyPre + slot).value_or(0);
}

}  // namespace

void PetDreamlandFormationView::bindAllEvents() {
    bindEvent(_ui.root.btn_close, [this] { close(); });
    bindEvent(_ui.root.btnReturn, [this] { close(); });
    bindEvent(_ui.root.btnHelp, [this] {
        TipController::get().showHelp(lang(text::DreamFormationHelp), _ui.root.btnHelp->getScreenCenter());
    });
    bindEvent(_ui.root.btnOneKey, [this] {
        TipController::get().showConfirm(lang(text::PromptTitle), lang(text::OneKeyFormationAsk),
                                         {whileOpen(), [this] { oneKey(); }});
    });
    bindEvent(_ui.root.swapMask, [this] { endSwap(); });
    bindEvent(_ui.tipPanel, [this] { closeTip(); });
    bindEvent(_ui.tipPanel.btnUp, [this] {
        // The request must come before closeTip, which clears the selected pet.
        if (_selected) dreamController().formationUp(*_selected);
        closeTip();
    });
    bindEvent(_ui.tipPanel.btnDown, [this] {
        if (_selected) dreamController().formationDown(*_selected);
        closeTip();
    });
}

void PetDreamlandFormationView::addAllGlobalEventHandler() {
    // Both lists depend on the formation: the positions show its pets, and the pet list marks its
    // members and sorts them first.
    addGlobalEventHandler<Event::UpdatePetDreamlandFormation>([this] {
        drawPositions();
        drawPets();
    });
}

void PetDreamlandFormationView::active() {
    // Drops a swap or tip left from an earlier opening before anything is drawn.
    endSwap();
    closeTip();
    drawPositions();
    drawPets();
}

void PetDreamlandFormationView::deactive() {
    endSwap();
}

void PetDreamlandFormationView::drawPositions() {
    const auto& model = PetDreamlandController::getModel();
    const int open = dreamController().getFormationPosOpenNum();
    _ui.root.lvPositions->clearItems();
    for (int position = 1; position <= FIGHT_NUM; ++position) {
        const auto card = _ui.root.lvPositions->addItem<Position>();
        const auto entry = model.getFormationInfo(position);
        // An entry whose pet is not found among the player's pets gives null here, and its
        // position is drawn as empty.
        const auto pet = entry ? PetModel::get().getPetInfo(entry->id) : nullptr;
        // The lock is tested first, so a position past the open number shows as locked even if the
        // formation has a pet for it. With 5 open, positions 6 and 7 are locked.
        const CardState state = position > open ? CardLocked : pet ? CardFilled : CardEmpty;
        card.scState->setState(state);
        if (state == CardFilled) {
            card.scState.labFight->setText(NumberTexts::toChangeFightShow(pet->getTurnFight()));
            card.scState.labName->setText(pet->getName());
            UIUtil::setNameColorByStep(card.scState.labName, PetLooks::validQuality(pet->getQuality()));
            PetController::showPetHead(card.scState.head, PetLooks::headIcon(*pet), pet->getQuality(),
                                       ARRAY_HEAD_SCALE);
        }
        card.imgChosen->setVisible(_swapping == position);
        // While a swap is under way, the other filled positions are marked as targets; empty and
        // locked ones are not.
        card.imgTarget->setVisible(_swapping && _swapping != position && state == CardFilled);
        // The position is also the row id of its dream, so position 3 shows the enemy of row 3.
        if (const auto dream = conf(table::pet_dreamland_config).find(position)) {
            // A dream without a head's number (an updated table may bring one) shows no face.
            const auto head = parseInteger(dream->head_icon);
            card.imgEnemy->setVisible(head.has_value());
            if (head) UIUtil::setAvatar(card.imgEnemy, toInt(*head));
            card.labEnemy->setText(dream->name);
            card.labDesc->setText(dream->desc);
        }
        // An empty position has no action, so a swap runs between two filled ones. The captured
        // state stays right because each redraw makes new cards with new handlers.
        bindEvent(card, [this, position, state] {
            if (state == CardLocked) return onLockedClicked(position);
            if (state == CardFilled) onPositionClicked(position);
        });
    }
}

void PetDreamlandFormationView::drawPets() {
    _pets = PetDreamlandController::getModel().getOrderPetInfoList();
    _ui.root.lvPets->clearItems();
    for (const Pet& pet : _pets) {
        const auto item = _ui.root.lvPets->addItem<PetItem>();
        item.labFight->setText(NumberTexts::toChangeFightShow(pet->getTurnFight()));
        item.labName->setText(pet->getName());
        UIUtil::setNameColorByStep(item.labName, PetLooks::validQuality(pet->getQuality()));
        item.labLevel->setText(std::to_string(pet->getLevel()) + "级");
        PetController::showPetHead(item.head, PetLooks::headIcon(*pet), pet->getQuality(), ARRAY_HEAD_SCALE);
        item.imgIn->setVisible(dreamController().isInFormation(pet->getId()));
        // Keeps the id and not the pet, so that selectPet looks up the pet as it is at the time of
        // the click.
        bindEvent(item, [this, id = pet->getId()] { selectPet(id); });
    }
}

// The first click picks a position and raises the mask, whose own click cancels the swap; the
// second click sends both positions to the controller.
void PetDreamlandFormationView::onPositionClicked(int position) {
    if (!_swapping) {
        _swapping = position;
        _ui.root.swapMask->setVisible(true);
        return drawPositions();
    }
    // Copied out before endSwap, which empties _swapping.
    const int from = *_swapping;
    endSwap();
    dreamController().formationPos(from, position);
}

void PetDreamlandFormationView::onLockedClicked(int position) {
    // The hint's slot number depends on whether the last position is already open. If it is, a
    // locked position 6 asks for the level of slot 4; if not, position 6 asks for slot 5, and
    // position 7 itself opens its own tips instead of a level message.
    const bool lastOpen = dreamController().isFormationPosOpen(FIGHT_NUM);
    if (lastOpen)
        return TipController::get().showMsgOnNode(lang(text::FitSlotOpensAtLevel, fitSlotLevel(position - 2)));
    if (position == FIGHT_NUM) return TipController::get().openFitSlotTips();
    TipController::get().showMsgOnNode(lang(text::FitSlotOpensAtLevel, fitSlotLevel(position - 1)));
}

/// What putting a pet in, or taking it out, does to the formation's fight value.
PetDreamlandFormationView::FormationChange PetDreamlandFormationView::changeOf(const PetInfoVo& pet) const {
    // Taking a pet out loses its whole fight, hence the negative value; drawChange turns the sign
    // into the arrow and the label.
    const bool inside = dreamController().isInFormation(pet.getId());
    if (inside) return {.label = "下阵后战力：", .value = -pet.getTurnFight(), .advised = true, .inside = true};
    const auto& formation = PetDreamlandController::getModel().getFormation();
    // The test for an empty formation matters when no position is open: 0 entries then count as
    // full, and back() below needs at least one entry.
    const bool full = std::ssize(formation) >= dreamController().getFormationPosOpenNum();
    if (!full || formation.empty()) return {.label = "上阵后战力：", .value = pet.getTurnFight(), .advised = true};
    // A full formation gives its last position to the new pet.
    const auto last = PetModel::get().getPetInfo(formation.back().id);
    // A new pet of 1000 against a last pet of 800 gives +200 and is advised; one of 700 gives -100
    // and is not. An equal pet gives 0 and is not advised either. A last pet that cannot be found
    // counts as 0.
    const std::int64_t value = pet.getTurnFight() - (last ? last->getTurnFight() : 0);
    return {.label = "更换后战力：", .value = value, .advised = value > 0};
}

void PetDreamlandFormationView::selectPet(const std::string& petId) {
    const auto pet = PetModel::get().getPetInfo(petId);
    // The pet may be gone since the list was drawn; the selection and the tip then stay as they
    // were.
    if (!pet) return;
    _selected = petId;
    const auto& tip = _ui.tipPanel;
    tip->setVisible(true);
    drawTipHeader(*pet);
    const FormationChange change = changeOf(*pet);
    tip.header.imgIn->setVisible(change.inside);
    // One of the two buttons shows at a time, so the tip offers either putting the pet in or
    // taking it out.
    tip.btnUp->setVisible(!change.inside);
    tip.btnDown->setVisible(change.inside);
    const std::string advice = change.advised ? "推荐上阵" : "不推荐更换";
    tip.labAdvice->setText(change.inside ? "<font color='#908590' align='center'>" + advice + "</font>"
                                         : "<font align='center'>" + advice + "</font>");
    drawChange(change);
}

void PetDreamlandFormationView::drawTipHeader(const PetInfoVo& pet) {
    const auto& header = _ui.tipPanel.header;
    const int quality = PetLooks::validQuality(pet.getQuality());
    QualityLooks::setStarImgByStep(header.stars, pet.getStar());
    header.labName->setText(std::to_string(pet.getLevel()) + "级 " + pet.getName());
    UIUtil::setNameColorByStep(header.labName, quality);
    PetController::showPetHead(header.head, PetLooks::headIcon(pet), pet.getQuality());
    header.imgStrip->setState(quality);
    header.labPower->setText(NumberTexts::toChangeFightShow(pet.getTurnFight()));
}

void PetDreamlandFormationView::drawChange(const FormationChange& change) {
    const auto& tip = _ui.tipPanel;
    // A change of 0 has its own label and skips the arrow and the amounts.
    const bool same = change.value == 0;
    tip.labNoChange->setVisible(same);
    tip.change->setVisible(!same);
    if (same) return;
    // The amount is shown without its sign: -120 puts 120 in the falling label and sets the arrow
    // to state 1.
    const bool rises = change.value > 0;
    tip.change.labChange->setText(change.label);
    tip.change.imgArrow->setState(rises ? 0 : 1);
    tip.change.labRise->setVisible(rises);
    tip.change.labFall->setVisible(!rises);
    (rises ? tip.change.labRise : tip.change.labFall)
        ->setText(NumberTexts::toChangeFightShow(rises ? change.value : -change.value));
}

void PetDreamlandFormationView::closeTip() {
    _selected.reset();
    _ui.tipPanel->setVisible(false);
}

void PetDreamlandFormationView::endSwap() {
    // Remembered before the reset, so that the positions are redrawn only if a swap was under way
    // and its marks have to go. Calls without a swap, as from active and deactive, cost no redraw.
    const bool was = _swapping.has_value();
    _swapping.reset();
    _ui.root.swapMask->setVisible(false);
    if (was) drawPositions();
}

void PetDreamlandFormationView::oneKey() {
    // Takes pets from the front of PetModel's fight order until the open positions are filled;
    // with fewer pets than positions the list is just shorter.
    const PetList strongest = PetModel::get().getPetInfoListByFightOrder();
    std::vector<DreamlandFormationEntry> formation;
    for (const Pet& pet : strongest) {
        if (static_cast<int>(formation.size()) >= dreamController().getFormationPosOpenNum()) break;
        formation.push_back({pet->getId()});
    }
    const auto& stored = PetDreamlandController::getModel().getFormation();
    // Ids are compared in order, so the same pets in other positions count as a different
    // formation: A, C, B against a stored A, B, C is still sent.
    const bool same =
        std::ranges::equal(formation, stored, {}, &DreamlandFormationEntry::id, &DreamlandFormationEntry::id);
    if (same) return TipController::get().showMsgOnNode(lang(text::FormationAlreadyBest));
    dreamController().formationMember(formation);
}
