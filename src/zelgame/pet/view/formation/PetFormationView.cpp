/*
 * Runs the formation window: it draws the lineup through the board, the benches and the tip, and
 * turns clicks into requests to PetController. The lineup is not changed here after a request; the
 * window redraws when an update event for its type arrives. Two modes wait for a further click,
 * placing a pet on a cell and choosing a bench to replace, and the visibility of their masks is
 * the mode itself. _petSelect is the pet highlighted in the list, and _formationUpPet the one that
 * a cell click would place.
 */
#include "zelgame/pet/view/formation/PetFormationView.h"

#include <algorithm>

#include <fmt/format.h>

#include "core/ui/UIEffect.h"
#include "core/ui/UIUtil.h"
#include "core/utils/Lang.h"
#include "schema/formation.h"
#include "schema/skill.h"
#include "texts/common.h"
#include "texts/pet_formation.h"
#include "zelgame/global/MainPlayData.h"
#include "zelgame/global/PlayerEvents.h"
#include "zelgame/pet/PetController.h"
#include "zelgame/pet/PetEvents.h"
#include "zelgame/pet/model/PetModel.h"
#include "zelgame/pet/model/PetModelEvents.h"
#include "zelgame/pet/model/formation/FormationAdvice.h"
#include "zelgame/pet/view/formation/FormationBenches.h"
#include "zelgame/pet/view/formation/FormationBoard.h"
#include "zelgame/pet/view/formation/FormationPetTip.h"
#include "zelgame/tip/TipController.h"

namespace {

// Sent with a position whose meaning depends on the kind: a cell from 0 to 8 for ON_GRID, a bench
// number from 1 for ON_BENCH.
constexpr int ON_GRID = PetConst::FormationMemberType::Formation;
constexpr int ON_BENCH = PetConst::FormationMemberType::Substitute;
constexpr engine::Vec2 CENTRE{0.5F, 0.5F};
namespace Bench = PetConst::SubstitutePosState;

PetController& pets() {
    return PetController::get();
}

PetModel& model() {
    return PetController::getModel();
}

}  // namespace

// The helpers keep references into _ui instead of copies, so they must not be used beyond the life
// of this view.
PetFormationView::PetFormationView(const ViewContext& context)
    : View(context),
      _board(std::make_unique<FormationBoard>(_ui)),
      _benches(std::make_unique<FormationBenches>(_ui)),
      _tip(std::make_unique<FormationPetTip>(_ui.pettips)) {}

// Defaulted here because deleting through unique_ptr needs the complete helper types, which this
// file includes.
PetFormationView::~PetFormationView() = default;

void PetFormationView::bindAllEvents() {
    bindEvent(_ui.btn_close, &PetFormationView::close);
    bindEvent(_ui.btnReturn, &PetFormationView::close);
    bindEvent(_ui.btnHelp,
              [this] { TipController::get().showHelp(lang(text::FormationHelp), _ui.btnHelp->getDerivedPosition()); });
    bindEvent(_ui.btnPre, [] { TipController::get().showMsgOnNode(lang(text::NotYetAvailable)); });
    bindEvent(_ui.btnOneKey, &PetFormationView::onOneKeyClick);
    bindEvent(_ui.head.btnFormation, &PetFormationView::onFormationButtonClick);
    bindEvent(_ui.core.wtAttrRate, [this] { pets().openFormationAttrRateView(_type); });
    bindEvent(_ui.core.wtSkillFight, [this] { pets().openSkillFightView(_type); });
    for (int id = 1; id <= countOf(_ui.formationList.formation); ++id) {
        bindEvent(nth(_ui.formationList.formation, id), [this, id] { onFormationChosen(id); });
    }
    bindEvent(_ui.right.gdPets, zel::ItemAdd, &PetFormationView::onPetItemAdd);
    // closeTip leaves the swap mark alone, so a click beside the tip has to remove it separately.
    bindEvent(_ui.pettips.black, [this] {
        closeTip();
        hideSwapMark();
    });
    bindEvent(_ui.pettips.panel.btnUp, &PetFormationView::onUpClick);
    bindEvent(_ui.pettips.panel.btnBench, &PetFormationView::onBenchClick);
    bindEvent(_ui.pettips.panel.btnDown, &PetFormationView::onDownClick);
    bindGridAndBenches();
}

void PetFormationView::bindGridAndBenches() {
    for (int pos = 0; pos < FormationBoard::CELLS; ++pos) {
        bindEvent(_board->cellOf(pos), [this, pos] { onCellClick(pos); });
    }
    // A click on a mask, beside the targets it leaves open, cancels the mode without a request.
    bindEvent(_ui.gridMask, [this] {
        stopPlacing();
        hideSwapMark();
    });
    bindEvent(_ui.benchMask, [this] {
        stopBenchChoice();
        hideSwapMark();
    });
    for (int bench = 1; bench <= FormationBenches::COUNT; ++bench) {
        const auto& ui = nth(_ui.wtBench, bench);
        bindEvent(ui.imgLock, [this, bench] { onBenchLockClick(bench); });
        bindEvent(ui.imgAdd, [this, bench] { onBenchAddClick(bench); });
        bindEvent(ui.imgPet, [this, bench] { onBenchPetClick(bench); });
    }
}

void PetFormationView::addAllGlobalEventHandler() {
    addGlobalEventHandler(&PetFormationView::onFormationUpdated);
    addGlobalEventHandler<Event::PlayerLevelChange>(&PetFormationView::onPlayerLevelChange);
    // A pet given up or merged away leaves the list, and a tip or a placing for it would send a pet the server has
    // not; a new one joins the list.
    addGlobalEventHandler<Event::PetGiveUp, Event::PetNewGet>(&PetFormationView::onPetsChanged);
}

// Resets what an earlier opening left behind before drawing. The selection is cleared ahead of
// refreshAll, because the list items compare their pet with it.
void PetFormationView::active(int formationType) {
    _type = formationType;
    _petSelect = nullptr;
    _formationUpPet = nullptr;
    _ui.formationList->setVisible(false);
    _tip->hide();
    stopPlacing();
    stopBenchChoice();
    refreshAll();
    hideSwapMark();
    UIEffect::runFlash(_ui.imgFormation);
    // The locks depend on the player's level and not on the lineup, so refreshAll leaves them out;
    // they are refreshed here and on a level change.
    refreshFormationLocks();
}

void PetFormationView::deactive() {
    _formationUpPet = nullptr;
    _petSelect = nullptr;
    _ui.imgFormation->stopAllActions();
    // The next active draws the board again, which makes new figures for the occupied cells.
    _board->destroyFigures();
}

bool PetFormationView::isPlacing() const {
    return _ui.gridMask->isVisible();
}

bool PetFormationView::isChoosingBench() const {
    return _ui.benchMask->isVisible();
}

void PetFormationView::refreshAll() {
    updateFormation();
    _benches->draw(_type);
    refreshPetList();
}

// Built anew on each call. A handler that asks several questions keeps one result, so that its
// answers belong to the same lineup.
FormationLineup PetFormationView::lineup() const {
    return FormationLineup::of(_type);
}

void PetFormationView::updateFormation() {
    const int id = model().getFormationID(_type);
    const auto row = ConfigManager::getFormationData(id);
    _ui.head.btnFormation->setText(row ? row->name : "");
    // Formation ids count from 1 and the picture states from 0: formation 3 shows state 2.
    _ui.imgFormation->setState(id - 1);
    _ui.head.wtFight.labFight->setText(UIUtil::toChangeFightShow(model().getFormationFight(_type)));
    // The board must be drawn before refreshCore, which asks petAt for the pet on the core
    // position and would otherwise get the one from the previous draw.
    _board->draw(_type);
    stopPlacing();
    refreshCore();
    hideSwapMark();
    _ui.core.wtAttrRate.labAttrRate->setText(numberText(model().getFormationAttrRate(_type)));
    const std::int64_t skillFight = model().getFormationSkillFight(_type);
    _ui.core.wtSkillFight->setVisible(skillFight > 0);
    _ui.core.wtSkillFight.labSkillFight->setText(UIUtil::toChangeFightShow(skillFight));
}

void PetFormationView::refreshCore() {
    const auto row = ConfigManager::getFormationData(model().getFormationID(_type));
    // The core pet is the one standing on the formation's kernel position. A missing row, an empty
    // position or an unknown pet all end with both labels cleared.
    const auto coreId = row ? _board->petAt(row->kernel) : std::nullopt;
    const Pet core = coreId ? model().getPetInfo(*coreId) : Pet();
    const auto& ui = _ui.core;
    if (!core) {
        ui.labCoreSkill->setText("");
        ui.labCorePet->setText("");
        return;
    }
    // A core pet is found only through a row, so row is set from here on.
    const auto skill = ConfigManager::getSkill(row->skill);
    ui.labCoreSkill->setText(skill ? skill->name : "");
    ui.labCorePet->setText(core->getName());
    UIUtil::setNameColorByStep(ui.labCorePet, core->getQuality(), NameColors::ExceptBag);
}

void PetFormationView::refreshFormationLocks() {
    const int level = MainPlayData::get().level;
    for (int id = 1; id <= countOf(_ui.formationList.formation); ++id) {
        const auto& button = nth(_ui.formationList.formation, id);
        const auto row = ConfigManager::getFormationData(id);
        // A button without a formation row is hidden and gets no text or lock.
        button->setVisible(static_cast<bool>(row));
        if (!row) continue;
        button->setText(row->name);
        // The opening level itself is enough: with open_level 30, a player of level 29 sees the
        // lock and one of level 30 does not.
        const bool isLocked = row->open_level > level;
        button.pbLock->setVisible(isLocked);
        button.labLock->setVisible(isLocked);
        button.labLock->setText(lang(text::UnlockedAtLevel, row->open_level));
    }
}

void PetFormationView::refreshPetList() {
    // The list is replaced before the grid is reset, since onPetItemAdd looks pets up in it by
    // item index and the count must match.
    _pets = model().getPetInfoListByOrder(_type);
    _ui.right.gdPets->reset(countOf(_pets));
}

void PetFormationView::onPetItemAdd(const zel::ItemEvent& event) {
    const layout::PetArray::Right::PetItem cell{event.item};
    const Pet& pet = _pets.at(event.index);
    const FormationLineup current = lineup();
    cell.labFight->setText(UIUtil::toChangeFightShow(pet->getTurnFight()));
    cell.labName->setText(pet->getName());
    UIUtil::setNameColorByStep(cell.labName, pet->getQuality());
    cell.labLevel->setText(fmt::format("{}级", pet->getLevel()));
    PetController::showPetHead(cell.head, std::to_string(pet->getHead().value_or(0)), pet->getQuality());
    cell.imgTag->setState(FormationLooks::kindTagOf(current, *pet));
    cell.imgSelect->setVisible(pet == _petSelect);
    cell.imgArrow->setVisible(FormationAdvisor::isWorthAdding(current, *pet));
    // The handler holds its own copy of the Pet, so it still selects the pet that was drawn if
    // _pets is replaced later.
    bindEvent(cell, [this, pet] { selectPet(pet); });
}

// Common path for a click in the list and on an occupied bench: it selects the pet, opens the tip
// and marks the member that the advice would replace.
void PetFormationView::selectPet(const Pet& pet) {
    const FormationLineup current = lineup();
    _petSelect = pet;
    const bool isMember = current.isOnGrid(*pet) || current.isOnBench(*pet);
    // Remembering the pet does not start placing; onCellClick also checks the grid mask.
    _formationUpPet = isMember ? nullptr : pet;
    hideSwapMark();
    const FormationAdvice advice = _tip->show(*pet, current);
    // The position of the replaced member follows its kind, as with requests: a cell index for the
    // grid, a bench number counted from 1 for swapMarkOf.
    if (advice.kind == FormationAdvice::REPLACE_ON_GRID)
        showSwapMark(_board->cellOf(advice.replaced->pos).imgExchangeTag);
    if (advice.kind == FormationAdvice::REPLACE_ON_BENCH) showSwapMark(_benches->swapMarkOf(advice.replaced->pos));
    // Redraws the visible items so that the highlight moves to the new selection.
    _ui.right.gdPets->updateVisitItems();
}

void PetFormationView::closeTip() {
    _tip->hide();
    _petSelect = nullptr;
    _ui.right.gdPets->updateVisitItems();
}

void PetFormationView::onUpClick() {
    // Copied first, because closeTip clears _petSelect and the request still needs the pet.
    const Pet pet = _petSelect;
    // With room on the grid the pet is sent without a position. On a full grid the player has to
    // pick the cell, so placing starts instead.
    if (!pet || lineup().gridHasRoom()) {
        closeTip();
        if (pet) pets().sendFormationUp(_type, pet->getId());
        return;
    }
    // The pet that waits for a cell keeps its highlight in the list, as one picked up from the grid does.
    _tip->hide();
    startPlacing(pet);
}

// An open empty bench is filled at once, the first before the second. If one bench is locked, the
// other is used even when it holds a pet: first locked and second occupied sends bench 2. Only
// when both are occupied must the player choose.
void PetFormationView::onBenchClick() {
    const Pet pet = _petSelect;
    _tip->hide();
    if (!pet) return;
    const int first = _benches->stateOf(1);
    const int second = _benches->stateOf(2);
    if (first == Bench::Lock && second == Bench::Lock) {
        TipController::get().showMsgOnNode(lang(text::BenchesLocked));
    } else if (first == Bench::Lock) {
        putOnBench(2);
    } else if (second == Bench::Lock || first == Bench::Empty) {
        putOnBench(1);
    } else if (second == Bench::Empty) {
        putOnBench(2);
    } else {
        // Returns before the selection is cleared, because putOnBench needs _petSelect once the
        // player has clicked a bench.
        return startBenchChoice();
    }
    _petSelect = nullptr;
}

void PetFormationView::onDownClick() {
    const Pet pet = _petSelect;
    // Clears _petSelect, hence the copy above.
    closeTip();
    if (pet) pets().sendFormationDown(_type, pet->getId());
}

void PetFormationView::putOnBench(int bench) {
    if (_petSelect) pets().sendFormationUpByPos(_type, _petSelect->getId(), bench, ON_BENCH);
}

// While placing, a click sends the waiting pet to this cell, occupied or not. Otherwise it picks
// up the pet standing here, and a click on an empty cell does nothing.
void PetFormationView::onCellClick(int pos) {
    if (isPlacing() && _formationUpPet) {
        const Pet pet = _formationUpPet;
        stopPlacing();
        return pets().sendFormationUpByPos(_type, pet->getId(), pos, ON_GRID);
    }
    const auto& petId = _board->petAt(pos);
    const Pet pet = petId ? model().getPetInfo(*petId) : Pet();
    if (!pet) return;
    _petSelect = pet;
    _ui.right.gdPets->updateVisitItems();
    startPlacing(pet);
}

void PetFormationView::onBenchLockClick(int bench) {
    if (bench == 1) return TipController::get().showMsgOnNode(lang(text::BenchOneLocked));
    TipController::get().openFitSlotTips();
}

void PetFormationView::onBenchAddClick(int bench) {
    TipController::get().showConfirm(lang(text::PromptTitle), lang(text::BenchAddAsk),
                                     {whileOpen(), [this, bench] {
                                          // The lineup and the pets are read when the player
                                          // confirms, not when the question opens, as both may
                                          // have changed in between. The first pet in fight order
                                          // that is on neither the grid nor a bench is sent; if
                                          // there is none, a message says so.
                                          const FormationLineup current = lineup();
                                          for (const Pet& pet : model().getPetInfoListByFightOrder()) {
                                              if (current.isOnGrid(*pet) || current.isOnBench(*pet)) continue;
                                              return pets().sendFormationUpByPos(_type, pet->getId(), bench, ON_BENCH);
                                          }
                                          TipController::get().showMsgOnNode(lang(text::BenchNoFreePet));
                                      }});
}

void PetFormationView::onBenchPetClick(int bench) {
    // In bench choice the click names the bench to replace, and the selected pet goes there.
    // Outside it, the click selects the pet on the bench.
    if (isChoosingBench()) {
        stopBenchChoice();
        putOnBench(bench);
        _petSelect = nullptr;
        return;
    }
    const auto& petId = _benches->petOn(bench);
    const Pet pet = petId ? model().getPetInfo(*petId) : Pet();
    if (!pet) return;
    selectPet(pet);
    // Brings the pet into view in the list; one that is not listed scrolls to the first item.
    const auto place = std::ranges::find(_pets, pet);
    _ui.right.gdPets->jumpToChildByIndex(place == _pets.end() ? 0 : static_cast<int>(place - _pets.begin()));
}

void PetFormationView::onOneKeyClick() {
    TipController::get().showConfirm(lang(text::PromptTitle), lang(text::FormationOneKeyAsk),
                                     {whileOpen(), [this] { fillByFight(); }});
}

void PetFormationView::fillByFight() {
    const auto row = ConfigManager::getFormationData(model().getFormationID(_type));
    if (!row) return;
    // Index 0 stands for bench 1: with the first bench open and the second locked, the vector is
    // {true, false}. An occupied bench counts as open, since the fill may replace its pet.
    std::vector<bool> isBenchOpen;
    for (int bench = 1; bench <= FormationBenches::COUNT; ++bench) {
        isBenchOpen.push_back(pets().getSubstituteState(_type, {}, bench).state != Bench::Lock);
    }
    const auto members = FormationAdvisor::oneKeyFill(*row, model().getPetInfoListByFightOrder(), isBenchOpen);
    // A fill that equals the present lineup is answered with a message instead of a request.
    if (FormationAdvisor::isSameLineup(members, model().getFormationInfo(_type)))
        return TipController::get().showMsgOnNode(lang(text::FormationUnchanged));
    pets().sendFormationMember(_type, members);
}

void PetFormationView::onFormationButtonClick() {
    showPropPanel(_ui.formationList, {});
}

void PetFormationView::onFormationChosen(int id) {
    const auto row = ConfigManager::getFormationData(id);
    // A formation above the player's level gives a message and leaves the list open for another
    // choice.
    if (row && row->open_level > MainPlayData::get().level)
        return TipController::get().showMsgOnNode(lang(text::FormationOpensAtLevel, row->open_level));
    hidePropPanel(_ui.formationList);
    closeTip();
    pets().sendFormationID(_type, id);
}

void PetFormationView::onFormationUpdated(const Event::UpdatePetFormation& event) {
    // Updates for other formation types change nothing shown here, so they keep the current
    // selection and tip.
    if (event.type == _type) onPetsChanged();
}

void PetFormationView::onPetsChanged() {
    _petSelect = nullptr;
    // Its buttons would act for a pet whose place has changed.
    _tip->hide();
    // Placing needs no call of its own, because refreshAll ends it through updateFormation; the
    // bench choice is not covered there.
    stopBenchChoice();
    refreshAll();
}

void PetFormationView::onPlayerLevelChange() {
    refreshFormationLocks();
    // Redraws the pictures inside the benches without showing the benches themselves, so they stay
    // hidden if placing is under way.
    _benches->draw(_type);
}

void PetFormationView::startPlacing(const Pet& pet) {
    _formationUpPet = pet;
    _ui.gridMask->setVisible(true);
    _ui.head.wtFight->setVisible(false);
    _benches->setVisible(false);
    // A pet picked up from position 4 gets the focus frame there. A pet from the list stands on no
    // cell, so the focus stays empty and no frame shows.
    std::optional<int> focus;
    for (int pos = 0; pos < FormationBoard::CELLS; ++pos) {
        if (_board->petAt(pos) == pet->getId()) focus = pos;
    }
    _board->startPlacing(focus);
}

// Also called when nothing is being placed, to bring the window to its plain state. It leaves
// _formationUpPet set, which has no effect while the mask is hidden.
void PetFormationView::stopPlacing() {
    _ui.gridMask->setVisible(false);
    _ui.head.wtFight->setVisible(true);
    _benches->setVisible(true);
    _board->stopPlacing();
}

void PetFormationView::startBenchChoice() {
    // From now on onBenchPetClick takes a click as the choice of a bench, until the mask is hidden
    // again.
    _ui.benchMask->setVisible(true);
}

void PetFormationView::stopBenchChoice() {
    _ui.benchMask->setVisible(false);
}

void PetFormationView::showSwapMark(Ptr<zel::Widget> mark) {
    // At most one member is marked at a time, so the previous mark goes first.
    hideSwapMark();
    mark->setVisible(true);
    _swapMark = mark.get();
    // The tip's dimming lies over the grid and the benches, so the tip shows the mark again above it.
    const Ptr<zel::Widget> overTip = _ui.pettips.imgSwapMark;
    // With the anchor in the middle, setting the position to the mark's centre lines the two up
    // even if their sizes differ: a mark from (100, 40) that is 20 by 20 puts the copy's centre at
    // (110, 50).
    overTip->setAnchorPoint(CENTRE);
    overTip->setDerivedPosition(mark->getDerivedRect().center());
    overTip->setVisible(true);
}

// Hides both the mark on the cell or bench and its copy above the tip. Without a current mark it
// just hides the copy, so callers need not check.
void PetFormationView::hideSwapMark() {
    if (const Ptr<zel::Widget> mark = _swapMark) mark->setVisible(false);
    _swapMark = nullptr;
    _ui.pettips.imgSwapMark->setVisible(false);
}
