/*
 * Lets the player build a pair of pets and carries that pair to the merge request. Changes of
 * either pet run through updateMainPet or updateSubPet into afterPairChange, which drops the old
 * preview, resets the head id and asks the server for a new preview once both pets are set. A
 * press of the merge button passes the press guard, the refusals and the questions before
 * sendMerge takes the _merging latch. The server's answer releases the latch and starts the
 * animation, during which _isMerging blocks the boxes. start() clears this state and chooses pets
 * afresh.
 */
#include "zelgame/pet/view/merge/PetMergeView.h"

#include <algorithm>

#include "core/CoreEvents.h"
#include "core/managers/TimerManager.h"
#include "core/ui/UIEffect.h"
#include "core/ui/UIUtil.h"
#include "core/utils/Lang.h"
#include "platform/engine/action/Action.h"
#include "protocol/PetProtocol.h"
#include "texts/common.h"
#include "texts/pet_merge.h"
#include "zelgame/global/PlayerEvents.h"
#include "zelgame/guide/GuideController.h"
#include "zelgame/guide/GuideEvents.h"
#include "zelgame/guide/model/constData/GuideDefine.h"
#include "zelgame/pet/PetController.h"
#include "zelgame/pet/PetEvents.h"
#include "zelgame/pet/model/PetModel.h"
#include "zelgame/pet/view/merge/PetMergeResultViews.h"
#include "zelgame/setting/SettingController.h"
#include "zelgame/tip/TipController.h"
#include "zelgame/tip/TipEvents.h"
#include "zelgame/tip/view/TipDialogView.h"

// A declaration is enough, as the class serves just as the template argument of viewName.
class SafetyLockView;

namespace {

constexpr int READY_EFFECT = 70028;
// The highest sub level that merges without a question: 40 passes, 41 is asked about.
constexpr int ASKED_SUB_LEVEL = 40;
// How long further presses of the merge button are ignored after one was taken.
constexpr double PRESS_GUARD = 1;
constexpr double GUIDE_BLINK = 2;
constexpr std::array FORMATION_KINDS{PetConst::FormationType::Dungeon, PetConst::FormationType::PVP,
                                     PetConst::FormationType::GuildWar};

PetModel& model() {
    return PetController::getModel();
}

// True when at least one talent of `a` is also in `b`; a pet without talents shares none.
bool shareATalent(const PetInfoVo& a, const PetInfoVo& b) {
    return std::ranges::any_of(a.getSkillList(), [&](const PetSkill& skill) { return b.isHadSkill(skill->getId()); });
}

// Compares by id, so two objects for the same pet are equal. Two empty pets are equal too, an
// empty and a set one are not.
bool isSame(const Pet& a, const Pet& b) {
    return (!a && !b) || (a && b && a->getId() == b->getId());
}

}  // namespace

void PetMergeView::bindAllEvents() {
    bindEvent(_ui.boxes.box1, [this] {
        if (!_isMerging) pickPet(true);
    });
    bindEvent(_ui.boxes.box2, [this] {
        if (!_isMerging) pickPet(false);
    });
    bindEvent(_ui.boxes.box3, [this] {
        if (_isMerging) return;
        // An incomplete pair has no head to swap, so a click on the merged box asks for the sub
        // pet instead.
        if (!_pair.main || !_pair.sub) return pickPet(false);
        onBtnChangeHead();
    });
    bindEvent(_ui.btnChangeHead, &PetMergeView::onBtnChangeHead);
    bindEvent(_ui.preview.btnFate, [this] {
        // The preview is dropped on each change of the pair, so until the next one arrives there
        // are no fate attributes to open.
        if (!voMerge || !_pair.main) return;
        game().ui().open("PetFateAttrView", {}, {*voMerge, _pair.main});
        if (const auto fates = game().ui().findView<PetFateAttrView>())
            fates->standUnder(_ui.preview.btnFate->getDerivedRect());
    });
    bindEvent(_ui.btnHelp,
              [this] { TipController::get().showHelp(lang(text::MergeHelp), _ui.btnHelp->getDerivedPosition()); });
    bindEvent(_ui.btnQuickAdd, &PetMergeView::autoPet);
    bindEvent(_ui.btnMerge, &PetMergeView::onBtnMerge);
    // The layer is visible from the start of the animation until resetBoxes, so a click on it
    // means skipping ahead to the result.
    bindEvent(_ui.effectLayer, &PetMergeView::onMergingClick);
    bindEvent(_ui.preview.gdSkills, zel::ItemAdd, &PetMergeView::onSkillAdd);
    bindEvent(_ui.preview.gdSkills, zel::AutoScrollEnded, [this] { _preview.refreshDots(); });
}

void PetMergeView::addAllGlobalEventHandler() {
    addGlobalEventHandler(&PetMergeView::onPreview);
    // From here on _isMerging, set by the animation, takes over from the latch in keeping the pair
    // fixed.
    addGlobalEventHandler<Event::PetMergedReturn>([this] {
        _merging.release();
        playMergeAnimation();
    });
    addGlobalEventHandler<Event::PetRequestRefused>([this](const Event::PetRequestRefused& refused) {
        // Refusals of other pet requests pass by here and must leave a merge under way latched.
        if (refused.packetId == CS_PET_MERGE::ID) _merging.release();
    });
    // The server's safety lock answers a merge with its unlock window alone.
    addGlobalEventHandler<Event::UIOpen>([this](const Event::UIOpen& opened) {
        if (opened.view && opened.view->getName() == viewName<SafetyLockView>()) _merging.release();
    });
    addGlobalEventHandler<Event::UpdatePetMerged, Event::PetInit>(&PetMergeView::revertPetItem);
    addGlobalEventHandler<Event::PetGiveUp>([this] {
        // The merge's own sub pet is dropped before its answer, for which the animation waits.
        if (_merging.isHeld() || _isMerging) return;
        // _pair keeps its own handles, which stay set after a pet is given up, so the model is
        // asked by id.
        const auto isGone = [](const Pet& pet) { return pet && !model().getPetInfo(pet->getId()); };
        if (isGone(_pair.main) || isGone(_pair.sub)) revertPetItem();
    });
    addGlobalEventHandler<Event::Reconnect, Event::EnterGameEnd>([this] {
        // The question and the fate window both speak of the pair that revertPetItem clears, so
        // they go first. The handle is weak: a dialog already destroyed gives null here.
        if (const Ptr<TipDialogView> dialog = _tipDialog) dialog->close();
        if (game().ui().isOpened("PetFateAttrView")) game().ui().close("PetFateAttrView");
        revertPetItem();
    });
    addGlobalEventHandler<Event::GuideNextStep>([this] {
        if (GuideController::get().checkGuideById(GuideDefine::GUIDE_ID::PET_MERGRE, 2)) autoPet();
        checkGuide();
    });
    addGlobalEventHandler<Event::SkillTipClose>([this] { _preview.select(std::nullopt); });
}

// A pet handed over becomes the sub pet, and a main pet is then sought for it.
void PetMergeView::active(int /*petIndex*/, const ViewArg& extra) {
    Pet given;
    if (extra) given = extra.as<Pet>();
    start(given);
}

void PetMergeView::deactive() {
    _preview.select(std::nullopt);
    // Removing the timer also removes the callback that lifts the press guard, so the guard is
    // lifted by hand below.
    if (_guardTimer) game().timerManager().removeTimer(*_guardTimer);
    _guardTimer.reset();
    isCanMerge = true;
}

// ---- Choosing the pair.

void PetMergeView::start(const Pet& given) {
    // A close during the animation left the boxes as the animation had them.
    resetBoxes();
    isCanMerge = true;
    _merging.release();
    _isMerging = false;
    _noFireResultEvent = false;
    _pair = {};
    voMerge.reset();
    // Either path sets both the main and the sub pet, even to nothing, which redraws both boxes
    // from the cleared pair.
    if (given) return autoPetBySub(given);
    checkHasFixRecommend();
}

void PetMergeView::resetBoxes() {
    const auto& boxes = _ui.boxes;
    _ui.mask->setVisible(false);
    _ui.effectLayer->setVisible(false);
    _ui.effectLayer->removeAllChildren();
    // Recorded on the first call, before an animation has moved the boxes; later calls move them
    // back to these places.
    if (_boxPlaces.empty()) _boxPlaces = {boxes.box1->getPosition(), boxes.box2->getPosition()};
    int place = 0;
    for (const Ptr<zel::Widget> box : {Ptr<zel::Widget>(boxes.box1), Ptr<zel::Widget>(boxes.box2)}) {
        // Must come before the position and alpha are set, or a move or fade still running would
        // change them again.
        box->stopAllActions();
        box->setAlpha(1);
        box->setPosition(_boxPlaces.at(place++));
        box->resetAlignment();
        box->setTouchEnabled(true);
    }
    // The animation hides these five, some at its start and boxes 1 and 2 once they have met.
    for (const Ptr<zel::Widget> widget :
         {Ptr<zel::Widget>(boxes.box1), Ptr<zel::Widget>(boxes.box2), Ptr<zel::Widget>(boxes.box3),
          Ptr<zel::Widget>(boxes.imgPlus), Ptr<zel::Widget>(boxes.imgArrow)}) {
        widget->setVisible(true);
    }
}

// start() has emptied the pair, so setting the main pet alone asks for no preview; setting the sub
// pet completes the pair and does.
void PetMergeView::autoPetBySub(const Pet& sub) {
    updateMainPet(PetMergeAdvice::getAutoMainPetBySub(model().getPetsInOrder(), *sub));
    updateSubPet(sub);
    _preview.refreshMergedAttrs(voMerge, _pair);
    updateAwardList({});
}

// Places just the main pet of the recommendation. The sub pet is left open for the player or Quick
// Add.
void PetMergeView::checkHasFixRecommend() {
    updateMainPet(PetMergeAdvice::getAutoPet(model().getPetsInOrder()).main);
    updateSubPet(nullptr);
    _preview.refreshMergedAttrs(voMerge, _pair);
    updateAwardList({});
}

void PetMergeView::updateMainPet(const Pet& pet) {
    _pair.main = pet;
    showBox(_ui.boxes.box1, pet);
    afterPairChange();
}

void PetMergeView::updateSubPet(const Pet& pet) {
    _pair.sub = pet;
    showBox(_ui.boxes.box2, pet);
    afterPairChange();
}

void PetMergeView::afterPairChange() {
    // Goes first: with no preview, the fate button and the head swap do nothing until the answer
    // for the new pair arrives.
    voMerge.reset();
    const bool isComplete = _pair.main && _pair.sub;
    // The head id follows every new pair, so that a merge never carries one of an earlier pair.
    mergeID = isComplete ? PetMergeAdvice::defaultHead(_pair)->getId() : "";
    _ui.btnMerge->setGrayEnabled(!isComplete);
    if (isComplete) {
        UIUtil::addEffect(_ui.btnMerge, READY_EFFECT);
        // Box 3 is left as it was here and is filled by onPreview when the answer comes, while an
        // incomplete pair empties it at once.
        PetController::get().sendPetMergePreview(_pair.main->getId(), _pair.sub->getId(), _pair.main->getId());
    } else {
        UIUtil::removeEffect(_ui.btnMerge, READY_EFFECT);
        showBox(_ui.boxes.box3, nullptr);
        _ui.btnChangeHead->setVisible(false);
    }
    checkBeastPet();
}

// Compares the pair with the current recommendation. The note and the Quick Add button take turns:
// one is visible exactly when the other is hidden.
void PetMergeView::checkBeastPet() {
    const auto note = PetMergeAdvice::noteFor(_pair, PetMergeAdvice::getAutoPet(model().getPetsInOrder()));
    const bool isQuickAdd = note.kind == PetMergeAdvice::Note::QUICK_ADD;
    _ui.labNote->setVisible(!isQuickAdd);
    const bool isBest = note.kind == PetMergeAdvice::Note::BEST;
    _ui.labNote->setText(isBest ? "当前已是最佳推荐" : "暂无合适推荐");
    // No advice reads as the other empty notes do; the best pair already chosen is good news.
    _ui.labNote->setTextColor(isBest ? "gold" : "hint");
    _ui.btnQuickAdd->setVisible(isQuickAdd);
    _ui.btnQuickAdd.red->setVisible(isQuickAdd && note.isWorthAdding);
}

void PetMergeView::autoPet() {
    const PetPair best = PetMergeAdvice::getAutoPet(model().getPetsInOrder());
    // Equal empties would count as the same pair, hence the added test that both pets exist.
    if (isSame(best.main, _pair.main) && isSame(best.sub, _pair.sub) && best.main && best.sub)
        TipController::get().showMsgOnNode(lang(text::MergeAlreadyBest));
    else if (best.main && !best.sub)
        TipController::get().showMsgOnNode(lang(text::MergeNoSubToRecommend));
    // Runs even if the pair is already the best, which asks for its preview again. With an old sub
    // pet still in place, this first step may ask for a preview of the mixed pair before the next
    // line sets the final one.
    updateMainPet(best.main);
    updateSubPet(best.sub);
}

void PetMergeView::pickPet(bool isPickingMain) {
    const auto id = [](const Pet& pet) { return pet ? pet->getId() : std::string(); };
    PetController::get().openPetListView(id(_pair.main), id(_pair.sub), isPickingMain,
                                         {whileOpen(),
                                          [this, isPickingMain](const Pet& chosen) {
                                              // The choice is looked up again by id, so the pair
                                              // holds the model's current pet. A pet no longer
                                              // there leaves the pair unchanged.
                                              const Pet pet = chosen ? model().getPetInfo(chosen->getId()) : Pet();
                                              if (!pet) return;
                                              isPickingMain ? updateMainPet(pet) : updateSubPet(pet);
                                          }},
                                         PetConst::PetListSelectType::PetMerge);
}

// ---- The merge request.

void PetMergeView::onBtnMerge() {
    // Two guards: isCanMerge stops quick repeated presses, the latch stops presses while a sent
    // merge awaits its answer.
    if (!isCanMerge || _merging.isHeld()) return;
    isCanMerge = false;
    if (_guardTimer) game().timerManager().removeTimer(*_guardTimer);
    _guardTimer = game().timerManager().addTimer({whileOpen(), [this] { isCanMerge = true; }}, PRESS_GUARD, 1);
    if (!_pair.main || !_pair.sub) {
        TipController::get().showMsgOnNode(lang(text::MergeNeedsPair));
    } else if (_pair.main->getReincarnationCount() > 0 && _pair.sub->getReincarnationCount() > 0) {
        // The dialog answers later, when the pair may have changed. The copy lets isStillAsking
        // drop a consent given for other pets.
        const PetPair asked = _pair;
        TipController::get().showConfirm(lang(text::PromptTitle), lang(text::MergeBothReborn),
                                         {whileOpen(),
                                          [this, asked] {
                                              if (isStillAsking(asked)) askAndSend();
                                          }},
                                         {}, {.sureText = lang(text::MergeConfirm)});
    } else {
        askAndSend();
    }
    checkGuide();
}

bool PetMergeView::isStillAsking(const PetPair& asked) const {
    return isShow() && isSame(asked.main, _pair.main) && isSame(asked.sub, _pair.sub);
}

// Needs both pets set, as it dereferences them at once. It either refuses with a message, asks one
// question, or sends directly.
void PetMergeView::askAndSend() {
    const PetInfoVo& main = *_pair.main;
    const PetInfoVo& sub = *_pair.sub;
    const bool bothWithdrawn =
        main.getState() == PetConst::PetState::Holdon && sub.getState() == PetConst::PetState::Holdon;
    // One formation of the three kinds is enough to count, but it blocks the merge just when both
    // pets are in the state Holdon.
    const bool mainInFormation = std::ranges::any_of(
        FORMATION_KINDS, [&](int kind) { return PetController::get().isInFormation(kind, main.getId()); });
    if (bothWithdrawn && mainInFormation) return TipController::get().showMsgOnNode(lang(text::MergeInFormation));
    std::optional<int> question;
    // At most one question is asked, the first that applies: a fitted sub pet of level 50 that
    // shares a talent is asked about as fitted alone.
    if (sub.isFitted())
        question = text::MergeSubFitted;
    else if (shareATalent(main, sub))
        question = text::MergeSharedSkill;
    else if (sub.getLevel() > ASKED_SUB_LEVEL)
        question = text::MergeSubHighLevel;
    if (!question) return sendMerge();
    const PetPair asked = _pair;
    // Kept so that a reconnect can close the question.
    _tipDialog = TipController::get()
                     .showConfirm(lang(text::PromptTitle), lang(*question),
                                  {whileOpen(),
                                   [this, asked] {
                                       if (isStillAsking(asked)) sendMerge();
                                   }},
                                  {}, {.sureText = lang(text::MergeConfirm)})
                     .get();
}

void PetMergeView::sendMerge() {
    // Stored before the request goes out, while the main pet is still as it was before the merge.
    model().setCacheVo(*_pair.main);
    // Copied by value, so the callback sends the ids as confirmed, whatever _pair holds by the
    // time it runs.
    const std::string mainId = _pair.main->getId();
    const std::string subId = _pair.sub->getId();
    const std::string headId = mergeID;
    SettingController::get().operationLockView(SettingDefine::BeautyDrop, [this, mainId, subId, headId] {
        // Taken here and not earlier, so that a lock window left without consent does not hold the
        // latch. If it is already held, nothing is sent.
        if (!_merging.take()) return;
        PetController::get().sendPetMerge(mainId, subId, headId);
    });
}

void PetMergeView::revertPetItem() {
    start(nullptr);
}

void PetMergeView::checkGuide() {
    using namespace engine::action;
    GuideController& guide = GuideController::get();
    // The former arrow goes before a new one is set, so that at most one from this view remains.
    if (const Ptr<zel::Widget> last = _lastGuideBtn) guide.removeGuideArrowOf(last);
    _lastGuideBtn = nullptr;
    const int id = GuideDefine::GUIDE_ID::PET_MERGRE;
    if (guide.checkGuideById(id, 1)) {
        _lastGuideBtn = guide.doGuide(_ui.btnQuickAdd, id, 2, false, {}, this).get();
    } else if (guide.checkGuideById(id, 2)) {
        const auto mark = _ui.imgGuideMark;
        mark->setVisible(true);
        UIEffect::runFlash(mark);
        game().timer().delayCallback(GUIDE_BLINK, {whileOpen(), [mark] {
                                                       mark->stopAllActions();
                                                       mark->setVisible(false);
                                                   }});
        // Fills in the sub pet alone and keeps the main pet; without a recommended sub pet the
        // pair stays as it is.
        if (const Pet sub = PetMergeAdvice::getAutoPet(model().getPetsInOrder()).sub) updateSubPet(sub);
        _lastGuideBtn = guide.doGuide(_ui.btnMerge, id, 3, false, {}, this).get();
    }
}
