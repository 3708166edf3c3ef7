/*
 * Lists the pets that may be picked for a merge or for a god pet and hands the chosen one to a
 * callback. active stores the request and looks up the pets already chosen, setFilterBox and
 * buildList set up the window from it, and onPetAdd draws each cell from the shared list. A tap
 * carries only an index, so the list and the grid must be replaced together. deactive drops the
 * request and the list when the window closes.
 */
#include "zelgame/pet/view/merge/PetListView.h"

#include <fmt/format.h>

#include "core/ui/UIUtil.h"
#include "core/utils/Lang.h"
#include "texts/pet_merge.h"
#include "zelgame/beautyLottery/BeautyLotteryController.h"
#include "zelgame/dup/DupDefine.h"
#include "zelgame/dup/DupMainController.h"
#include "zelgame/pet/PetController.h"
#include "zelgame/pet/model/PetModel.h"
#include "zelgame/pet/model/merge/PetPicking.h"
#include "zelgame/petDungeon/PetDungeonController.h"
#include "zelgame/petDungeon/model/constData/PetDungeonConst.h"

namespace {

constexpr int LIST_PAGE = 0;
constexpr int EMPTY_PAGE = 1;
constexpr int MAIN_TAG = 0;
constexpr int SUB_TAG = 1;

// A pet with two rebirths is listed as "2转·" and its name; without rebirths the name stands alone.
std::string listedName(const PetInfoVo& pet) {
    const int rebirths = pet.getReincarnationCount();
    return rebirths > 0 ? fmt::format("{}转·{}", rebirths, pet.getName()) : pet.getName();
}

}  // namespace

void PetListView::bindAllEvents() {
    // The frame has to be read before setFilterBox first blanks it for a sub pet, or it could not
    // be put back for a main pet.
    _filterFrame = _ui.cbFilter->getBackground();
    bindEvent(_ui.btn_close, &PetListView::close);
    bindEvent(_ui.body.gdPets, zel::ItemAdd, &PetListView::onPetAdd);
    bindEvent(_ui.cbFilter, [this] {
        // Outside the choice of a merge's main pet the box filters nothing, so the tick that a tap
        // set is taken back.
        if (!isMerge() || !_isPickingMain) return _ui.cbFilter->setSelected(false);
        _filter = _ui.cbFilter->isSelected() ? PetPicking::FILTER_TYPE_SHOW_SUB : PetPicking::FILTER_TYPE_SHOW_ALL;
        // The window is as tall as its list; a shorter filtered list leaves it so, and the box stays under the finger.
        _ui.body->editBox().minHeight = _ui.body->getSize().height;
        buildList();
    });
    bindEvent(_ui.body.btnPetDungeon, &PetListView::onGoClick);
    bindEvent(_ui.body.btnPush, [] { DupMainController::get().openEnter(DupDefine::PushType); });
}

void PetListView::active(const std::string& mainPetId, const std::string& subPetId, bool isPickingMain,
                         PetOpeners::PetPicked onPicked, int kind) {
    _mainId = mainPetId;
    _subId = subPetId;
    _isPickingMain = isPickingMain;
    _onPicked = std::move(onPicked);
    // Any kind other than GodPet is treated as a merge.
    _kind = kind == PetConst::PetListSelectType::GodPet ? kind : PetConst::PetListSelectType::PetMerge;
    const PetModel& model = PetController::getModel();
    // For a god pet the main pet is not looked up, though its id is kept and still marks its cell
    // in onPetAdd.
    _main = mainPetId.empty() || !isMerge() ? Pet() : model.getPetInfo(mainPetId);
    _sub = subPetId.empty() ? Pet() : model.getPetInfo(subPetId);
    setFilterBox();
    // Undoes the height that a filter tap may have fixed during an earlier opening.
    _ui.body->editBox().minHeight = 0;
    buildList();
}

void PetListView::deactive() {
    // The closed window leaves the tree a frame later, and a list still gliding fills the cells it brings in view.
    _ui.body.gdPets->reset(0);
    _mainId.clear();
    _subId.clear();
    _main = nullptr;
    _sub = nullptr;
    // The grid was emptied first, because onPetAdd looks up its pets here by index and would fail
    // on a cleared list.
    _pets.clear();
    _onPicked = {};
}

bool PetListView::isMerge() const {
    return _kind == PetConst::PetListSelectType::PetMerge;
}

void PetListView::setFilterBox() {
    const auto box = _ui.cbFilter;
    box->setVisible(isMerge());
    // The sub pet's side starts with the narrower filter, and since its box cannot be switched,
    // stays with it.
    _filter = _isPickingMain ? PetPicking::FILTER_TYPE_SHOW_ALL : PetPicking::FILTER_TYPE_SHOW_SUB;
    box->setSelected(false);
    // Picking the sub pet, the box is only its words: no tick and no frame, since a tap changes nothing.
    box->setIcon(_isPickingMain ? "check_off.png" : "");
    box->setBackground(_isPickingMain ? _filterFrame : std::string());
    box->setText(lang(_isPickingMain ? text::PickerShowFreeOnly : text::PickerSubOnlyFree));
}

void PetListView::buildList() {
    const ::PetList order = PetController::getModel().getPetsInOrder();
    if (!isMerge()) {
        // The god pet mode has candidates only for the main side; asked for a sub pet, it shows
        // the empty page.
        _pets = _isPickingMain ? PetPicking::godPetCandidates(order) : ::PetList();
    } else {
        // Each side's candidates depend on the pet already chosen for the other side, which may be
        // none.
        _pets =
            _isPickingMain ? PetPicking::mainCandidates(order, _sub, _filter) : PetPicking::subCandidates(order, _main);
    }
    const bool isEmpty = _pets.empty();
    _ui.body->setState(isEmpty ? EMPTY_PAGE : LIST_PAGE);
    if (isEmpty) {
        _ui.body.labEmpty->setText(lang(isMerge() ? text::PickerNoCandidate : text::PickerNoGodPetCandidate));
        _ui.body.btnPetDungeon->setText(lang(isMerge() ? text::PickerGoDungeon : text::PickerGoLottery));
        return;
    }
    _ui.body.gdPets->jumpToTop();
    _ui.body.gdPets->reset(countOf(_pets));
}

void PetListView::onPetAdd(const zel::ItemEvent& event) {
    const layout::PetList::Body::PetItem cell{event.item};
    const PetInfoVo& pet = *_pets.at(event.index);
    UIUtil::setStarImgByStep(cell.barStar, pet.getQuality());
    cell.labSkills->setText(pet.getSkillCount());
    cell.labIntimacy->setText(pet.getIntimacy());
    cell.labAptitude->setText(pet.getAptitude());
    cell.labLevel->setText(pet.getLevel());
    PetController::showPetHead(cell.head, std::to_string(pet.getHead().value_or(0)), pet.getQuality());
    cell.labName->setText(listedName(pet));
    UIUtil::setNameColorByStep(cell.labName, pet.getQuality(), NameColors::ExceptBag);
    cell.labFight->setText(pet.getFight());
    cell.imgState->setState(pet.getState());
    const bool isMain = pet.getId() == _mainId;
    const bool isSub = pet.getId() == _subId;
    cell.imgTag->setVisible(isMain || isSub);
    // Should both ids name this pet, the main tag wins. For a pet that is neither, the state is
    // set too, but the tag is hidden.
    cell.imgTag->setState(isMain ? MAIN_TAG : SUB_TAG);

    const Pet& main = _main;
    // Arrows compare a possible sub pet with the chosen main pet. Each test below starts with this
    // flag, which also keeps a missing main pet from being dereferenced. An equal value shows no
    // arrow.
    const bool compares = isMerge() && !_isPickingMain && main;
    cell.arrowFight->setVisible(compares && pet.getFight() > main->getFight());
    cell.arrowStar->setVisible(compares && pet.getStar() > main->getStar());
    cell.arrowSkill->setVisible(compares && PetModel::checkMergeSkillUp(pet, *main));
    cell.arrowLevel->setVisible(compares && pet.getLevel() > main->getLevel());
    cell.arrowAptitude->setVisible(compares && pet.getAptitude() > main->getAptitude());
    cell.arrowIntimacy->setVisible(compares && pet.getIntimacy() > main->getIntimacy());
    // Only the index is captured, since the event is a reference that belongs to this call.
    bindEvent(cell, [this, index = event.index] { onPicked(index); });
}

void PetListView::onPicked(int index) {
    // The pet and the callback are taken out before the window closes, because deactive clears
    // both members. Calling back only after close lets the caller open another window, even this
    // picker again.
    const Pet pet = _pets.at(index);
    const auto callback = std::move(_onPicked);
    close();
    if (callback) callback(pet);
}

// The empty page's button leads where buildList labelled it: to the pet dungeon for a merge, to
// the lottery for a god pet.
void PetListView::onGoClick() {
    const bool merge = isMerge();
    close();
    if (merge) return PetDungeonController::get().openEnter(PetDungeonConst::ViewIndex::PetDungeon);
    BeautyLotteryController::get().openEnter();
}
