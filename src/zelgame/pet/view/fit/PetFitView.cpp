/*
 * Shows which pets sit in the six slots, what the chosen pet contributes and how the totals stand,
 * and sends the requests to fit or release it. The refresh methods share _petId: refreshData sets
 * it, then refreshAll redraws slots, pet data and totals from the model. The answer to a request
 * arrives as PetCombine. For a fit, that event first plays the movie, whose PetFitEnd starts the
 * flight into the slot and, a second later, the new numbers; other changes redraw at once. What
 * active builds or starts, deactive must remove or stop.
 */
#include "zelgame/pet/view/fit/PetFitView.h"

#include <fmt/format.h>

#include "core/Audio.h"
#include "core/GameScene.h"
#include "core/managers/SystemParam.h"
#include "core/ui/UIUtil.h"
#include "core/utils/Common.h"
#include "core/utils/Lang.h"
#include "platform/base/Log.h"
#include "platform/engine/action/Action.h"
#include "protocol/PetProtocol.h"
#include "schema/system_param.h"
#include "texts/common.h"
#include "texts/pet_fit.h"
#include "zelgame/common/AttributeLines.h"
#include "zelgame/global/AttributeConsts.h"
#include "zelgame/global/MainPlayData.h"
#include "zelgame/global/PlayerEvents.h"
#include "zelgame/guide/GuideController.h"
#include "zelgame/guide/GuideEvents.h"
#include "zelgame/guide/model/constData/GuideDefine.h"
#include "zelgame/pet/PetController.h"
#include "zelgame/pet/PetEvents.h"
#include "zelgame/pet/model/PetModel.h"
#include "zelgame/pet/view/PetViewMaster.h"
#include "zelgame/pet/view/fit/FitTotals.h"
#include "zelgame/tip/TipController.h"

namespace {

using namespace AttributeConsts;
using namespace FitAttributes;

constexpr float PET_HEAD_SCALE = 0.8F;
constexpr int NEVER_BY_LEVEL = 999;
constexpr int LAST_SLOT = PetConst::FitSlotNum;
constexpr int FIT_BUTTON_UNFIT = 0;
constexpr int FIT_BUTTON_FIT = 1;
constexpr int FIT_BUTTON_FULL = 2;
constexpr int ELEMENT_PAGE = 0;
constexpr int SPECIAL_PAGE = 1;
constexpr double PET_INIT_DELAY = 0.5;
constexpr double SLIDE_SECONDS = 0.2;
constexpr double FLIGHT_SECONDS = 0.5;
constexpr double FLIGHT_REST = 0.15;
constexpr double SLOT_EFFECT_DELAY = 0.5;
constexpr double FIGURE_EFFECT_DELAY = 0.2;
constexpr double COUNT_UP_DELAY = 1;
constexpr int SLOT_EFFECT = 70096;
constexpr int FIGURE_EFFECT = 70094;
constexpr float SHAKE = 20;
constexpr double SHAKE_STEP = 0.1;

PetController& pets() {
    return PetController::get();
}

PetModel& model() {
    return PetController::getModel();
}

// Player level that opens the slot, read from the system parameters; without an entry it gives
// 999, which onSlotClick reports as not yet available.
int unlockLevel(int slot) {
    return ConfigManager::getSystemParam<int>(PetConst::FitSlotLockKeyPre + slot).value_or(NEVER_BY_LEVEL);
}

std::string lockText(int slot) {
    const auto row = conf(table::system_param).find(PetConst::FitSlotLockKeyPre + slot);
    return row ? row->explain : "";
}

bool isSlotOpen(int slot) {
    return pets().isFitPosOpen(slot);
}

std::string headOf(const PetInfoVo& pet) {
    return std::to_string(pet.getHead().value_or(0));
}

}  // namespace

PetFitView::PetFitView(const ViewContext& context)
    : View(context), _slots{_ui.lefttop.slot1, _ui.lefttop.slot2, _ui.lefttop.slot3,
                            _ui.lefttop.slot4, _ui.lefttop.slot5, _ui.lefttop.slot6} {
    const auto& pages = _ui.pet.lv1.pages;
    for (std::size_t i = 0; i < pages.special.size(); ++i) {
        // The eleven base attributes fill the first places of the page and the advanced ones
        // follow: index 10 is BASE.at(10), index 11 is ADVANCED.at(0). A page with more than 14
        // places would make at throw here.
        const int attribute = i < BASE.size() ? BASE.at(i) : ADVANCED.at(i - BASE.size());
        _petRows.push_back({attribute, pages.special.at(i).labName, pages.special.at(i).labValue, nullptr});
    }
    for (std::size_t i = 0; i < ELEMENT.size(); ++i) {
        _petRows.push_back({ELEMENT.at(i), pages.elementAttr.at(i).labName, pages.elementAttr.at(i).labValue});
    }
    for (const FitAttrRow& row : _petRows) row.name->setText(getAttrDes(row.attribute));
    // Taken while the panel still stands where the layout put it; closeTotalPanel and onTotalClick
    // bring it back to this height.
    _totalClosedY = _ui.lefttop.total->getPosition().y;
}

void PetFitView::bindAllEvents() {
    for (int slot = 1; slot <= LAST_SLOT; ++slot) bindEvent(slotUi(slot), [this, slot] { onSlotClick(slot); });
    bindEvent(_ui.pet.btnstate, &PetFitView::onCombineClick);
    bindEvent(_ui.pet.lv1.wtBottom.wtMoreAttribute.special, &PetFitView::onSpecialClick);
    bindEvent(_ui.pet.lv1.wtBottom.wtMoreAttribute.element, &PetFitView::onElementClick);
    bindEvent(_ui.btnAttribute, &PetFitView::onTotalClick);
    bindEvent(_ui.btnArtifactList, &PetFitView::onArtifactClick);
    bindEvent(_ui.lefttop.btnOpen, &PetFitView::onOpenClick);
    bindEvent(_ui.pet.btnHelp, &PetFitView::onBtnHelpClick);
}

void PetFitView::onArtifactClick() {
    TipController::get().showPetArtifactList();
}

void PetFitView::onOpenClick() {
    TipController::get().openFitSlotTips();
}

void PetFitView::onBtnHelpClick() {
    TipController::get().showHelp(lang(text::FitHelp), _ui.pet.btnHelp->getDerivedPosition());
}

void PetFitView::addAllGlobalEventHandler() {
    addGlobalEventHandler(&PetFitView::onPetSelect);
    addGlobalEventHandler<Event::PetLevelChange>(
        [this](const Event::PetLevelChange& event) { onPetLevelChange(event.petId); });
    addGlobalEventHandler(&PetFitView::onPetCombine);
    addGlobalEventHandler(&PetFitView::onPetFitEnd);
    // A refused fit leaves the pet where it was, and the button free for another try.
    addGlobalEventHandler<Event::PetRequestRefused>([this](const Event::PetRequestRefused& event) {
        if (event.packetId == CS_PET_COMBI::ID) _ui.pet.btnstate->setTouchEnabled(true);
    });
    addGlobalEventHandler<Event::PlayerLevelUp>(&PetFitView::refreshCombineRedDoc);
    addGlobalEventHandler<Event::GuideNextStep>(&PetFitView::checkGuide);
    addGlobalEventHandler<Event::PetInit>(
        [this] { game().timer().delayCallback(PET_INIT_DELAY, {whileOpen(), [this] { refreshAll(); }}); });
}

void PetFitView::active(int petIndex, const ViewArg& /*extra*/) {
    _model = UIUtil::createPlayerFigure(_ui.lefttop.figure);
    _model.updateFigure(MainPlayData::get().dress);
    _slotIndex = 0;
    closeTotalPanel();
    _ui.lefttop->setAlpha(1);
    // refreshData comes first: refreshCombineRedDoc reads the pet it chose, and checkGuide may
    // then ask for a free pet instead.
    refreshData(petIndex);
    checkGuide();
    refreshCombineRedDoc();
    onSpecialClick();
}

void PetFitView::deactive() {
    _model.removeFigure();
    TipController::get().removeAttrChangeLayer(game().scene().uiEffectLayer);
    getRootWidget()->stopAllActions();
    // Stopping the root's actions also drops the step of playFitEffect that clears this flag; left
    // set, it would block the flight after later fits.
    _isFitShowRunning = false;
    if (_audio) game().audio().stopEffect(*_audio);
    _audio.reset();
}

Pet PetFitView::chosenPet() const {
    return model().getPetInfo(_petId);
}

// The index counts from 0 while the model's places count from 1, so index 0 asks for place 1.
void PetFitView::refreshData(int petIndex) {
    // A place without a pet leaves the one shown.
    if (const Pet pet = model().getPetInfoByIndex(petIndex + 1)) _petId = pet->getId();
    refreshAll();
}

void PetFitView::refreshAll() {
    refreshPetSlot();
    refreshPetData();
    _totals.refreshTotalData(chosenPet());
    _totals.refreshTotalFight();
}

const layout::PetFitSlot& PetFitView::slotUi(int slot) const {
    return nth(_slots, slot);
}

// Redraws the slots and marks one: the slot holding the chosen pet or, for a free pet, the empty
// slot the model offers. The empty slot is marked after the loop, because showSlot clears the
// highlight of slots without a pet.
void PetFitView::refreshPetSlot() {
    _slotIndex = 0;
    for (int slot = 1; slot <= LAST_SLOT; ++slot) showSlot(slot);
    const Pet chosen = chosenPet();
    if (!chosen || !chosen->isFree()) return;
    if (const auto empty = model().isHaveEmptyFitSlot()) {
        _slotIndex = *empty;
        slotUi(*empty).imgHighlight->setVisible(true);
    }
}

void PetFitView::showSlot(int slot) {
    const auto& ui = slotUi(slot);
    const int state = pets().getFitPosState(slot);
    ui.imgState->setState(state);
    const auto petId = findIn(model().getPetCombineList(), slot);
    // The id is dereferenced only in the Fitted state, so that state must go with an entry in the
    // combine list. If the model has no pet for the id, the slot is drawn as one without a pet.
    const Pet pet = state == PetConst::FitPosState::Fitted ? model().getPetInfo(*petId) : Pet();
    ui.head->setVisible(static_cast<bool>(pet));
    ui.labLevel->setVisible(static_cast<bool>(pet));
    ui.labFight->setVisible(static_cast<bool>(pet));
    ui.imgRebirth->setVisible(pet && pet->getReincarnationCount() > 0);
    if (slot == LAST_SLOT) {
        const bool isOpen = state != PetConst::FitPosState::Lock;
        _ui.lefttop.btnOpen->setVisible(!isOpen);
        _ui.lefttop.imgOpen->setVisible(isOpen);
    }
    if (pet) {
        PetController::showPetHead(ui.head, headOf(*pet), pet->getQuality(), PET_HEAD_SCALE);
        ui.labLevel->setText(pet->getLevel());
        ui.labName->setText(pet->getName());
        UIUtil::setNameColorByStep(ui.labName, pet->getQuality());
        ui.labFight->setText(pet->getAddFight());
        UIUtil::setStarImgByStep(ui.barStar, pet->getQuality());
        // Image states count from 0, so the first reincarnation shows state 0; the check keeps a
        // count of 0 from asking for state -1.
        if (pet->getReincarnationCount() > 0) ui.imgRebirth->setState(pet->getReincarnationCount() - 1);
        const bool isChosen = pet->getId() == _petId;
        if (isChosen) _slotIndex = slot;
        ui.imgHighlight->setVisible(isChosen);
        return;
    }
    // Without a pet, the stars, highlight and name colour of an earlier occupant have to be
    // cleared here.
    ui.barStar->setValue(0);
    ui.imgHighlight->setVisible(false);
    UIUtil::setNameColorByStep(ui.labName, 0);
    ui.labName->setText(state == PetConst::FitPosState::Open ? "可贴身" : lockText(slot));
}

void PetFitView::refreshPetSlotLv() {
    for (const auto& [slot, petId] : model().getPetCombineList()) {
        if (const Pet pet = model().getPetInfo(petId)) slotUi(slot).labLevel->setText(pet->getLevel());
    }
}

void PetFitView::refreshPetData() {
    const Pet pet = chosenPet();
    if (!pet) return;
    const auto& ui = _ui.pet;
    ui.labFight->setText(pet->getAddFight());
    ui.imgState->setState(pet->getState());
    ui.labName->setText(pet->getName());
    UIUtil::setNameColorByStep(ui.labName, pet->getQuality(), NameColors::ExceptBag);
    ui.labLevel->setText(fmt::format("{}级", pet->getLevel()));
    PetController::showPetHead(ui.head, headOf(*pet), pet->getQuality());
    ui.imgRebirth->setVisible(pet->getReincarnationCount() > 0);
    if (pet->getReincarnationCount() > 0) ui.imgRebirth->setState(pet->getReincarnationCount() - 1);
    UIUtil::setStarImgByStep(ui.barStar, pet->getQuality());

    const std::int64_t intimacy = pet->getIntimacy();
    ui.labIntimacy->setText(fmt::format("{}({})", intimacy, AttributeLines::getAttrStr(intimacy)));
    UIUtil::setNameColorByStep(ui.labIntimacy, pet->getIntimacyLevel(), NameColors::ExceptBag);

    for (const FitAttrRow& row : _petRows) {
        row.value->setText(AttributeLines::valueText(row.attribute, pet->getAddAttrByKey(row.attribute)));
        const bool shows = isAdvanced() || !Common::IsInList(ADVANCED, row.attribute);
        // Hiding the name's parent hides the row as a whole. The level is tested on each refresh,
        // so the advanced rows appear at the first one after the player reaches it.
        row.name->getParent()->setVisible(shows);
    }
    // Fitted is tested first, so a fitted pet can still be taken out when the slots are full. The
    // result also indexes CAPTIONS (0 unfit, 1 fit, 2 full), so constants and captions must keep
    // the same order.
    const int buttonState = pet->isFitted()                ? FIT_BUTTON_UNFIT
                            : model().isHaveEmptyFitSlot() ? FIT_BUTTON_FIT
                                                           : FIT_BUTTON_FULL;
    static constexpr std::array<const char*, 3> CAPTIONS{"取消附身", "附身", "附身位已满"};
    ui.btnstate->setText(CAPTIONS.at(buttonState));
    // Lifts the block that sendFit put on the button; after a fit, the refresh that follows the
    // movie gets here.
    ui.btnstate->setTouchEnabled(true);
}

void PetFitView::refreshCombineRedDoc() {
    const Pet pet = chosenPet();
    UIUtil::setRedDocVisible(_ui.pet.btnstate.combine, pet && pets().isCanBeCombine(pet->getId()));
}

// Takes the arrow off the widget guided last, then, if the guide applies, turns to the first free
// pet and points at the fit button. It runs again after a fit show, so the old arrow must go
// before the test below can return.
void PetFitView::checkGuide() {
    GuideController& guide = GuideController::get();
    if (const Ptr<zel::Widget> last = _lastGuideBtn) guide.removeGuideArrowOf(last);
    _lastGuideBtn = nullptr;
    if (!guide.checkGuideById(GuideDefine::GUIDE_ID::PET_COMB_GUIDE, 1)) return;
    if (const int index = pets().getFirstFreePetIndex(); index > 0) pets().guideChoosePet(index - 1);
    _ui.pet.btnstate.combine->setVisible(true);
    _lastGuideBtn =
        guide.doGuide(_ui.pet.btnstate.combine, GuideDefine::GUIDE_ID::PET_COMB_GUIDE, 2, false, {}, this).get();
}

void PetFitView::onCombineClick() {
    const Pet pet = chosenPet();
    if (!pet) return;
    if (pet->isFitted()) return sendNetMsg(CS_PET_COMBI_BREAK{pet->getId()});
    std::optional<int> target;
    // The lowest slot that is both empty and open wins: with 1 and 2 taken and 3 open, the target
    // is 3, and the loop stops there.
    for (int slot = 1; slot <= LAST_SLOT && !target; ++slot) {
        if (!model().getPetCombineList().contains(slot) && isSlotOpen(slot)) target = slot;
    }
    if (!target) return TipController::get().showMsgOnNode(lang(text::NoOpenFitSlot));
    // A pet in the Fight state needs the player's consent first. The slot is captured by value,
    // since the local is gone when the answer comes.
    if (pet->getState() != PetConst::PetState::Fight) return sendFit(*target);
    TipController::get().showConfirm(lang(text::PromptTitle), lang(text::FitFightingPetAsk),
                                     {whileOpen(), [this, slot = *target] { sendFit(slot); }});
}

// Blocks the button until the answer is handled, so a second click cannot send the fit again.
// refreshPetData or a PetRequestRefused for this packet frees it.
void PetFitView::sendFit(int slot) {
    _ui.pet.btnstate->setTouchEnabled(false);
    sendNetMsg(CS_PET_COMBI{_petId, slot});
}

// A slot with a pet chooses that pet. An empty one shows a message or dialog and, if it is open
// and a free pet exists, turns to that pet and shakes the fit button as a hint.
void PetFitView::onSlotClick(int slot) {
    const auto petId = findIn(model().getPetCombineList(), slot);
    if (petId && model().getPetInfo(*petId)) {
        for (int other = 1; other <= LAST_SLOT; ++other) slotUi(other).imgHighlight->setVisible(other == slot);
        _slotIndex = slot;
        if (const auto master = game().ui().findView<PetViewMaster>())
            master->selectLeftTab(model().getIndexByPetId(*petId).value_or(1) - 1);
        return;
    }
    _slotIndex = 0;
    const bool isOpen = isSlotOpen(slot);
    // Only the last slot leads to the opening dialog; other closed slots name their unlock level.
    if (slot == LAST_SLOT && !isOpen) {
        TipController::get().openFitSlotTips();
    } else if (isOpen) {
        TipController::get().showMsgOnNode(lang(text::FitSlotReady));
    } else {
        const int level = unlockLevel(slot);
        TipController::get().showMsgOnNode(level == NEVER_BY_LEVEL ? lang(text::NotYetAvailable)
                                                                   : lang(text::UnlockedAtLevel, level));
    }
    const int freeIndex = pets().getFirstFreePetIndex();
    if (!isOpen || freeIndex <= 0) return;
    if (const auto master = game().ui().findView<PetViewMaster>()) master->selectLeftTab(freeIndex - 1);
    shakeFitButton();
}

void PetFitView::shakeFitButton() {
    using namespace engine::action;
    const auto button = _ui.pet.btnstate;
    // The offsets -20, +40 and -20 add up to 0, so the button ends where it began after 0.3 s.
    button->runAction(sequence(
        {moveBy(SHAKE_STEP, {-SHAKE, 0}), moveBy(SHAKE_STEP, {2 * SHAKE, 0}), moveBy(SHAKE_STEP, {-SHAKE, 0})}));
}

void PetFitView::onSpecialClick() {
    const auto& tabs = _ui.pet.lv1.wtBottom.wtMoreAttribute;
    tabs.special->setSelected(true);
    tabs.element->setSelected(false);
    _ui.pet.lv1.pages->setState(SPECIAL_PAGE);
}

void PetFitView::onElementClick() {
    const auto& tabs = _ui.pet.lv1.wtBottom.wtMoreAttribute;
    tabs.special->setSelected(false);
    tabs.element->setSelected(true);
    _ui.pet.lv1.pages->setState(ELEMENT_PAGE);
}

// Puts the panel back at once, without the slide. Actions stop first, or a slide under way would
// move things again; that also drops its final step, so the button has to be enabled here.
void PetFitView::closeTotalPanel() {
    _totalBtnState = 0;
    _ui.btnAttribute->setText("点击查看属性");
    _ui.lefttop.total->stopAllActions();
    _ui.lefttop.total->setPositionY(_totalClosedY);
    for (const auto& slot : _slots) {
        slot->stopAllActions();
        slot->setAlpha(1);
    }
    _ui.lefttop.figure->stopAllActions();
    _ui.lefttop.figure->setAlpha(1);
    _ui.btnAttribute->setTouchEnabled(true);
}

void PetFitView::onTotalClick() {
    using namespace engine::action;
    const bool opens = _totalBtnState == 0;
    _totalBtnState = opens ? 1 : 0;
    _ui.btnAttribute->setText(opens ? "点击收起" : "点击查看属性");
    // The button stays off for the 0.2 s of the slide, so a second click cannot start an opposite
    // slide over the first.
    _ui.btnAttribute->setTouchEnabled(false);
    const auto panel = _ui.lefttop.total;
    const float goal = opens ? _ui.lefttop->getHeight() / 2 : _totalClosedY;
    panel->runAction(sequence({moveTo(SLIDE_SECONDS, {panel->getPosition().x, goal}),
                               call({whileOpen(), [this] { _ui.btnAttribute->setTouchEnabled(true); }})}));
    for (const auto& slot : _slots) slot->runAction(fadeTo(SLIDE_SECONDS, opens ? 0 : engine::OPAQUE));
    _ui.lefttop.figure->runAction(fadeTo(SLIDE_SECONDS, opens ? 0 : engine::OPAQUE));
}

void PetFitView::onPetSelect(const Event::PetSelect& event) {
    refreshData(event.index);
    refreshCombineRedDoc();
}

void PetFitView::onPetLevelChange(const std::string& petId) {
    const Pet pet = model().getPetInfo(petId);
    if (!pet || !pet->isFitted()) return;
    refreshPetSlotLv();
    refreshPetData();
    _totals.refreshTotalData(chosenPet());
    _totals.refreshTotalFight();
}

// A fit of a pet the player holds goes to the movie, and slots and numbers wait until it ends.
// Anything else, such as a release or an unknown pet, is redrawn at once.
void PetFitView::onPetCombine(const Event::PetCombine& event) {
    refreshCombineRedDoc();
    const bool isHeld = static_cast<bool>(model().getPetInfo(event.petid));
    if (!isHeld) log_warn("slot {} changed for pet {}, which the player does not have", event.pos, event.petid);
    if (event.operate == PetFitSlots::FIT && isHeld) return showPetFit(event);
    refreshAll();
}

void PetFitView::showPetFit(const Event::PetCombine& event) {
    // An open totals panel has the slots faded out, so it is closed before the flight that will
    // land on one.
    if (_totalBtnState == 1) onTotalClick();
    _audio = game().audio().playEffect("ui_vmts");
    pets().showPetFitMovie(_petId, event);
    _totals.hideGains();
}

void PetFitView::onPetFitEnd(const Event::PetFitEnd& event) {
    if (event.operate != PetFitSlots::FIT) return;
    // Counted from here, the head lands at 0.5 s, the slots redraw at 0.65 s, the figure's effect
    // starts at 0.7 s, and the pet's numbers and the totals follow at 1 s.
    playFitEffect(event);
    game().timer().delayCallback(COUNT_UP_DELAY, {whileOpen(), [this] {
                                                      refreshPetData();
                                                      _totals.runLabelChange(chosenPet());
                                                  }});
}

void PetFitView::playFitEffect(const Event::PetCombine& event) {
    using namespace engine::action;
    // The movie's sound stops ahead of the check below, so it ends even when no flight is started.
    if (_audio) game().audio().stopEffect(*_audio);
    _audio.reset();
    game().audio().playEffect("ui_ts");
    const auto root = getRootWidget();
    if (_isFitShowRunning || event.pos < 1 || event.pos > LAST_SLOT) return;
    _isFitShowRunning = true;

    const auto& slot = slotUi(event.pos);
    const auto flyer = _ui.pet.head->clone();
    root->addChild(flyer);
    flyer->setDerivedPosition(_ui.pet.head->getDerivedPosition());
    // The flyer is a child of the root, so the slot's position is converted into the root's space
    // for moveTo.
    const engine::Vec2 goal = root->convertToNodeSpace(slot.head->getDerivedPosition());
    // The slots are redrawn before the flying head removes itself, so the slot already shows its
    // pet when the copy goes.
    flyer->runAction(sequence({moveTo(FLIGHT_SECONDS, goal), delay(FLIGHT_REST),
                               call({whileOpen(), [this] { refreshPetSlot(); }}), removeSelf()}));
    const auto onSlot = slot.head;
    // Runs beside the flight, with a first delay equal to the flight time, so the slot's effect
    // starts on landing. It sits on the root, where deactive can stop it.
    root->runAction(sequence(
        {delay(FLIGHT_SECONDS),
         call({whileOpen(),
               [onSlot] {
                   UIUtil::addEffectRo(onSlot, SLOT_EFFECT, {.offset = {{5, -5}}, .once = true, .remove = true});
               }}),
         delay(FIGURE_EFFECT_DELAY), call({whileOpen(), [this] {
                                               _isFitShowRunning = false;
                                               checkGuide();
                                               UIUtil::addEffectRo(_ui.lefttop.figure, FIGURE_EFFECT,
                                                                   {.once = true, .remove = true});
                                           }})}));
}
