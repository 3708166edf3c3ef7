/*
 * Lets the player choose cards to tear down and shows the held and added amounts of each yield.
 * Opening requests the list and meanwhile shows what the model already has; an arriving list
 * clears the selection, reads the held amounts again and then applies the colour boxes. The
 * selection is keyed by a card's position in that list, and a click on a card or box requests a
 * new preview, whose figures are shown on an event. The chosen cards are sent from the callback
 * given to the safety lock.
 */
#include "zelgame/pet/view/teardown/PetTearDownView.h"

#include <algorithm>

#include "core/Timer.h"
#include "core/utils/Lang.h"
#include "platform/base/Numbers.h"
#include "platform/ui/Checkbox.h"
#include "platform/ui/Label.h"
#include "platform/ui/Picturebox.h"
#include "platform/ui/scroll/PagedGridView.h"
#include "texts/pet.h"
#include "zelgame/bag/model/BagModel.h"
#include "zelgame/global/MainPlayData.h"
#include "zelgame/global/PlayerEvents.h"
#include "zelgame/pet/PetController.h"
#include "zelgame/pet/model/PetModel.h"
#include "zelgame/pet/model/PetModelEvents.h"
#include "zelgame/pet/model/constData/PetConst.h"
#include "zelgame/pet/model/teardown/TearDownNumbers.h"
#include "zelgame/props/PropsController.h"
#include "zelgame/props/model/vo/ItemTemplate.h"
#include "zelgame/props/view/PropItem.h"
#include "zelgame/setting/SettingController.h"
#include "zelgame/tip/TipController.h"

namespace {

using Card = layout::PetTearDown::Card;
using namespace PetConst::PetTearDownMaterial;

constexpr double REOPEN_DELAY = 0.5;

PetModel& cards() {
    return PetController::getModel();
}

std::int64_t bagCount(int tid) {
    return BagModel::get().getCntByItemTId(tid);
}

// Books count by the experience they give, with a missing parameter as 0: three books of 100 add
// 300. Skill experience is the stored amount plus one for each such item in the bag.
PetTearDown::Yield heldYield() {
    PetTearDown::Yield held;
    for (const int book : PetConst::ExpBook)
        held.petExp += bagCount(book) * ItemTemplate(book).getEffectParam(1).value_or(0);
    held.skillExp = MainPlayData::get().equipSkillExp + bagCount(PetSkillExp);
    held.material = bagCount(PetMaterial);
    held.petHearts = bagCount(PetHeart);
    return held;
}

template <class Row>
void showYield(const Row& row, std::int64_t held, std::int64_t added, bool isShort) {
    const auto text = [isShort](std::int64_t number) {
        return isShort ? TearDownNumbers::shortNumber(number) : std::to_string(number);
    };
    row.labHave->setText(text(held));
    // With nothing to add, the mark is hidden and the label blanked, so figures of an earlier
    // preview don't linger.
    row.imgUp->setVisible(added > 0);
    row.labAdd->setText(added > 0 ? text(added) : "");
}

}  // namespace

void PetTearDownView::bindAllEvents() {
    bindEvent(_ui.btn_close, &PetTearDownView::close);
    bindEvent(_ui.btnTips, [this] {
        TipController::get().showHelp(lang(text::PetTearDownHelp), _ui.btnTips->getDerivedPosition());
    });
    bindEvent(_ui.btnTearDown, &PetTearDownView::onTearDown);
    bindEvent(_ui.btnPetBreak, [] { PetController::get().openSubView(PetConst::ViewTab::Reincarnation); });
    bindEvent(_ui.pgvPet, zel::ItemAdd, &PetTearDownView::onCardAdd);
    for (const auto& box : {_ui.wtCheckBoxGreen, _ui.wtCheckBoxBlue, _ui.wtCheckBoxPurple})
        bindEvent(box, [this, box] { onColourBox(box); });
}

void PetTearDownView::addAllGlobalEventHandler() {
    addGlobalEventHandler<Event::UpdateDecomposePetData>(&PetTearDownView::onCardsArrived);
    // The added amounts are read from the model only here; requestPreview itself gets nothing
    // back.
    addGlobalEventHandler<Event::UpdateDecomposeAddNum>([this] {
        _added = cards().getPetDecomposeAddNum();
        showNumbers();
    });
    // Running active again requests the list anew, drops the selection and ticks all three boxes.
    addGlobalEventHandler<Event::Reconnect, Event::EnterGameEnd>(
        [this] { game().timer().delayCallback(REOPEN_DELAY, {whileOpen(), [this] { active(); }}); });
}

void PetTearDownView::active() {
    PetController::get().csGetDecomposePet();
    // Has to come before showNumbers, which shows the fields filled here and doesn't read the bag
    // itself.
    reset();
    _ui.labDec->setText(lang(text::PetTearDownDescription));
    _ui.wtNothing->setText(lang(text::PetTearDownNothing));
    // Ticking the boxes here is what makes onCardsArrived choose all three colours on the first
    // list.
    for (const auto& box : {_ui.wtCheckBoxGreen, _ui.wtCheckBoxBlue, _ui.wtCheckBoxPurple}) box->setSelected(true);
    _ui.wtNothing->setVisible(false);
    _ui.pgvPet->setVisible(false);
    showCardList();
    showNumbers();
    cards().isIgnorePetDecomposeRedDoc();
}

// Positions mean something only within one list, so they are dropped when another comes. The held
// amounts are read only here, so they stay as they were until the next list or opening.
void PetTearDownView::reset() {
    _selection = {};
    _held = heldYield();
    _added = {};
}

void PetTearDownView::showCardList() {
    const auto& list = cards().getDecomposePetData();
    _ui.wtNothing->setVisible(list.empty());
    _ui.pgvPet->setVisible(!list.empty());
    // An empty list ends here: the grid is hidden and keeps its earlier count.
    if (list.empty()) return;
    _ui.pgvPet->reset(countOf(list));
    _ui.pgvPet->jumpToTop();
}

void PetTearDownView::showNumbers() {
    showYield(_ui.wtExpBook, _held.petExp, _added.petExp, true);
    showYield(_ui.wtSkillExp, _held.skillExp, _added.skillExp, true);
    showYield(_ui.wtDan, _held.material, _added.material, false);
    showYield(_ui.wtBeautyHeart, _held.petHearts, _added.petHearts, false);
}

void PetTearDownView::onCardAdd(const zel::ItemEvent& event) {
    const Card cell{event.item};
    // Grid indexes start at 0 and card positions at 1: index 4 is card 5.
    const int position = event.index + 1;
    const auto card = findNth(cards().getDecomposePetData(), position);
    // A cell without a card behind it is hidden and gets no click handler.
    event.item->setVisible(static_cast<bool>(card));
    if (!card) return;
    // A position without an entry counts as not chosen, so the entry is looked for before it is
    // read.
    const bool isChosen = _selection.contains(position) && _selection.at(position);
    cell.imgTick->setVisible(isChosen);
    cell.imgGrey->setVisible(isChosen);
    PropItem::createItem(cell.wtItem,
                         PropsController::createPropsVo(
                             {.itemTid = card->pet_id, .cnt = std::max<std::int64_t>(0, card->num), .isBind = true}),
                         {.notTips = true});
    // The click carries the position, not the card's id, so two entries with the same id can be
    // chosen separately.
    bindEvent(event.item, [this, position] { onCardClick(position); });
}

void PetTearDownView::onCardClick(int position) {
    // A missing entry and a false one both turn to true, so the first click on an untouched card
    // chooses it.
    _selection[position] = !(_selection.contains(position) && _selection.at(position));
    _ui.pgvPet->updateVisitItems();
    requestPreview();
}

// The cell refresh is kept out of applyColourBox so that onCardsArrived can apply three boxes and
// refresh once.
void PetTearDownView::onColourBox(Ptr<zel::Checkbox> box) {
    applyColourBox(box);
    _ui.pgvPet->updateVisitItems();
}

// The colour of a box is known by its name: green, blue, and purple for any other.
void PetTearDownView::applyColourBox(Ptr<zel::Checkbox> box) {
    using PetConst::SkillColor::Blue;
    using PetConst::SkillColor::Green;
    using PetConst::SkillColor::Purple;
    const std::string& name = box->getName();
    // These names must match the layout: a green or blue box renamed there would act on purple.
    const int colour = name == "wtCheckBoxGreen" ? Green : name == "wtCheckBoxBlue" ? Blue : Purple;
    cards().selectColorForPetDecompose(_selection, colour, box->isSelected());
    requestPreview();
}

// Exactly the cards of the ticked colours are chosen after every list.
void PetTearDownView::onCardsArrived() {
    reset();
    showCardList();
    showNumbers();
    // Has to follow reset, which empties the selection. Each box sends its own preview request,
    // and the last one covers all three colours.
    for (const auto& box : {_ui.wtCheckBoxGreen, _ui.wtCheckBoxBlue, _ui.wtCheckBoxPurple}) applyColourBox(box);
    _ui.pgvPet->updateVisitItems();
}

void PetTearDownView::requestPreview() {
    PetController::get().csGetDecomposePetAward(cards().decomposeSelectedPet(_selection));
}

void PetTearDownView::onTearDown() {
    const auto chosen = cards().decomposeSelectedPet(_selection);
    // With nothing chosen it ends with a message, before the lock is asked.
    if (chosen.empty()) return TipController::get().showMsgOnNode(lang(text::PetTearDownNoneChosen));
    _ui.pgvPet->jumpToOffset(_ui.pgvPet->getScrollOffset());
    SettingController::get().operationLockView(SettingDefine::SafetyLockType::BeautyDrop, [this] {
        // The selection is read again when the callback runs, so the cards sent are those chosen
        // at that moment, not the ones checked above.
        PetController::get().csDecomposePet(cards().decomposeSelectedPet(_selection));
    });
}
