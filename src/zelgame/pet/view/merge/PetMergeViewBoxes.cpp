// The merge window's boxes, the preview of the merged companion and the animation of a merge: the two companions'
// boxes and the merged one's, with figure, state, stars, name and fight; the preview's skills and awards; and the two
// boxes meeting in the merge's effects.
#include <algorithm>

#include <fmt/format.h>

#include "core/ui/UIUtil.h"
#include "core/utils/Lang.h"
#include "platform/base/Log.h"
#include "platform/engine/action/Action.h"
#include "platform/ui/rich/Markup.h"
#include "schema/frame.h"
#include "texts/pet_merge.h"
#include "zelgame/common/AwardCells.h"
#include "zelgame/common/UIModels.h"
#include "zelgame/global/AttributeConsts.h"
#include "zelgame/pet/PetEvents.h"
#include "zelgame/pet/model/constData/PetConst.h"
#include "zelgame/pet/model/vo/PetInfoVo.h"
#include "zelgame/pet/view/merge/PetMergeResultViews.h"
#include "zelgame/pet/view/merge/PetMergeView.h"
#include "zelgame/props/model/constData/PropsDefine.h"

namespace {

constexpr int MERGE_EFFECT_FIRST = 70017;
constexpr int MERGE_EFFECT_SECOND = 70015;
// Counted from the start of the second effect, not from its end.
constexpr double RESULT_DELAY = 0.3;
// The three stages of the boxes' move take 0.2, 0.5 and 0.1 seconds, 0.8 in all.
constexpr double SHIFT_SECONDS = 0.2;
constexpr double HOLD_SECONDS = 0.5;
constexpr double MEET_SECONDS = 0.1;
constexpr float SHIFT = 30;
constexpr int MET_OPACITY = 51;
// Picture indexes for imgState, not the pet states themselves; stateLook maps one to the other.
constexpr int STATE_FIGHT = 0;
constexpr int STATE_FITTED = 1;
constexpr int STATE_OTHER = 2;
/// The box's scale of 0.75 of a window's figure.
constexpr float FIGURE_SCALE = 0.75F * UIModels::WINDOW_FIGURE_SCALE;
constexpr double FIGURE_FADE = 0.5;
constexpr float FIGURE_FEET = 40;

// The quality is clamped before the lookup, so -1 takes the colour of 0. The name is escaped
// because the label reads markup, and a "<" in it would otherwise be taken for a tag.
std::string colouredName(const std::string& name, int quality) {
    const auto colour = PropsDefine::PropNameColor.at(std::clamp(quality, 0, Quality::MaxTypeNumber));
    return fmt::format("<font align=center color={}>{}</font>", colour, zel::escapeMarkup(name));
}

int stateLook(int state) {
    if (state == PetConst::PetState::Fight) return STATE_FIGHT;
    return state == PetConst::PetState::Combine ? STATE_FITTED : STATE_OTHER;
}

}  // namespace

// ---- The boxes and the preview.

void PetMergeView::showBox(const layout::PetFuseBox& box, const Pet& pet) {
    for (const Ptr<zel::Widget> part :
         {Ptr<zel::Widget>(box.figure), Ptr<zel::Widget>(box.imgState), Ptr<zel::Widget>(box.labName),
          Ptr<zel::Widget>(box.barStar), Ptr<zel::Widget>(box.wtFight)}) {
        part->setVisible(static_cast<bool>(pet));
    }
    box.labEmpty->setVisible(!pet);
    // Hidden up front, so that nothing of the box's former pet stays when it becomes empty. The
    // fight gain is turned on again by showMergedBox alone.
    box.imgRebirth->setVisible(false);
    box.wtFight.labFightUp->setVisible(false);
    if (!pet) return;
    showFigure(box, pet->getDress());
    box.imgState->setState(stateLook(pet->getState()));
    const int rebirth = pet->getReincarnationCount();
    // The rebirth picture replaces the name. A count of 0 shows the name, a count of 1 shows
    // picture 0, a count of 3 picture 2.
    box.imgRebirth->setVisible(rebirth > 0);
    box.labName->setVisible(rebirth == 0);
    if (rebirth > 0) box.imgRebirth->setState(rebirth - 1);
    box.labName->setText(colouredName(pet->getName(), pet->getQuality()));
    UIUtil::setStarImgByStep(box.barStar, pet->getQuality());
    box.wtFight.labFight->setText(pet->getFight());
}

void PetMergeView::onPreview(const Event::UpdatePetMergePreview& event) {
    // An answer can arrive after the pair was broken up; it is then dropped and the awards are
    // emptied.
    if (!_pair.main || !_pair.sub) {
        voMerge.reset();
        return updateAwardList({});
    }
    // Must be set before showMergedBox, which dereferences it.
    voMerge = *event.pet;
    showMergedBox();
    _preview.refreshMergedAttrs(voMerge, _pair);
    _preview.showSkills(_pair);
    updateAwardList(event.award);
}

void PetMergeView::showMergedBox() {
    const PetRecord& merged = *voMerge;
    const auto& box = _ui.boxes.box3;
    const Pet& head = PetMergeAdvice::defaultHead(_pair);
    // Fills the box with the head pet's own values first; the lines below then overwrite state,
    // rebirth, stars and fight with those of the merged pet.
    showBox(box, head);
    setMergeHead(head);
    // A star outside the range is drawn as the nearest valid one and logged, so 0 shows as 1.
    const int star = std::clamp(merged.star, 1, Quality::MaxTypeNumber);
    if (star != merged.star) log_warn("the merge preview has the quality {}", merged.star);
    box.imgState->setState(stateLook(merged.state));
    box.imgRebirth->setVisible(merged.reincarnation_count > 0);
    box.labName->setVisible(merged.reincarnation_count == 0);
    if (merged.reincarnation_count > 0) box.imgRebirth->setState(merged.reincarnation_count - 1);
    UIUtil::setStarImgByStep(box.barStar, star);
    const std::int64_t fight = PetLooks::getValueByType(merged.attr_list, AttributeConsts::PET_FIGHT);
    box.wtFight.labFight->setText(fight);
    // The gain is measured against the main pet: 1200 merged against 1000 shows "+200". With 900
    // the difference is -100 and the label stays hidden.
    const std::int64_t up = fight - _pair.main->getFight();
    box.wtFight.labFightUp->setVisible(up > 0);
    box.wtFight.labFightUp->setText("+" + std::to_string(up));
    _ui.btnChangeHead->setVisible(!_pair.main->isBindGodPet() && !_pair.sub->isBindGodPet());
}

void PetMergeView::onBtnChangeHead() {
    if (!_pair.main || !_pair.sub || !voMerge) return;
    // Checked here as well as for the button, because a click on box 3 also leads here while the
    // button is hidden.
    if (_pair.main->isBindGodPet() || _pair.sub->isBindGodPet()) return;
    setMergeHead(mergeID == _pair.main->getId() ? _pair.sub : _pair.main);
}

void PetMergeView::setMergeHead(const Pet& head) {
    mergeID = head->getId();
    const auto& box = _ui.boxes.box3;
    // With a preview the name takes the merged pet's quality colour, whichever pet lends its head.
    box.labName->setText(colouredName(head->getName(), voMerge ? voMerge->star : head->getQuality()));
    showFigure(box, head->getDress());
}

void PetMergeView::showFigure(const layout::PetFuseBox& box, int dress) {
    // The figure is made anew only for another dress.
    const Ptr<zel::Widget> holder = box.figure;
    if (holder->getIntParam("dress") == dress) return;
    holder->removeAllChildren();
    // Noted before the lookup, so that a dress without a figure is logged once and not on each
    // redraw.
    holder->setIntParam("dress", dress);
    if (!conf(table::frame).find(dress)) return log_warn("dress {} has no figure", dress);
    UIModels::addModelInWidget(holder, dress, {holder->getWidth() / 2, FIGURE_FEET}, FIGURE_SCALE);
    fadeIn(FIGURE_FADE, holder);
}

void PetMergeView::onSkillAdd(const zel::ItemEvent& event) {
    // A cell that was not filled gets no click handler.
    if (!_preview.fillSkillCell(event)) return;
    bindEvent(event.item, [this, index = event.index] { _preview.select(index); });
}

void PetMergeView::updateAwardList(const std::vector<RewardRecord>& awards) {
    _awardList = awards;
    AwardCells::show(_ui.awards, awards);
    _ui.awards->setVisible(!awards.empty());
    _ui.labNoAward->setVisible(awards.empty());
    _ui.labRefund->setText(lang(text::MergeRefundRule));
}

// ---- The animation.

void PetMergeView::playMergeAnimation() {
    using namespace engine::action;
    // A second answer during the animation must not start the moves again from displaced boxes.
    if (_isMerging) return;
    _tipDialog = nullptr;
    _isMerging = true;
    // True as long as this animation still owes its result event.
    _noFireResultEvent = true;
    const auto& boxes = _ui.boxes;
    boxes.box1->setTouchEnabled(false);
    boxes.box2->setTouchEnabled(false);
    _ui.mask->setVisible(true);
    _ui.effectLayer->setVisible(true);
    boxes.box3->setVisible(false);
    _ui.btnChangeHead->setVisible(false);
    boxes.imgPlus->setVisible(false);
    boxes.imgArrow->setVisible(false);
    // Half the gap between the boxes. With x at 100 and 500 it is 200: box 1 goes to 70, then by
    // 230 to 300; box 2 goes to 470, then by -170 to 300 as well.
    const float meet = (boxes.box2->getPosition().x - boxes.box1->getPosition().x) / 2;
    boxes.box1->runAction(
        sequence({moveBy(SHIFT_SECONDS, {-SHIFT, 0}), delay(HOLD_SECONDS),
                  spawn({moveBy(MEET_SECONDS, {meet + SHIFT, 0}), fadeTo(MEET_SECONDS, MET_OPACITY)})}));
    // Both sequences last equally long, so the follow-up call hangs on this one alone.
    boxes.box2->runAction(
        sequence({moveBy(SHIFT_SECONDS, {-SHIFT, 0}), delay(HOLD_SECONDS),
                  spawn({moveBy(MEET_SECONDS, {-meet + SHIFT, 0}), fadeTo(MEET_SECONDS, MET_OPACITY)}),
                  call({whileOpen(), [this] { playPetBoxAnimationEnd(); }})}));
}

void PetMergeView::playPetBoxAnimationEnd() {
    _ui.boxes.box1->setVisible(false);
    _ui.boxes.box2->setVisible(false);
    // Runs when the first effect is done, so the effects play one after the other.
    const Callback<> second{whileOpen(), [this] {
                                UIUtil::addEffect(_ui.effectLayer, MERGE_EFFECT_SECOND, {.once = true, .remove = true});
                                game().timer().delayCallback(RESULT_DELAY,
                                                             {whileOpen(), [this] { fireResult(false); }});
                            }};
    UIUtil::addEffect(_ui.effectLayer, MERGE_EFFECT_FIRST, {.once = true, .remove = true, .onDone = second});
}

void PetMergeView::onMergingClick() {
    if (!_isMerging || !_noFireResultEvent) return;
    // Stopping box 2 also drops the call at the end of its sequence, so a skip before the boxes
    // meet never reaches the effects.
    _ui.boxes.box1->stopAllActions();
    _ui.boxes.box2->stopAllActions();
    _ui.effectLayer->removeAllChildren();
    fireResult(true);
}

void PetMergeView::fireResult(bool isFastShow) {
    // A delayed call may still arrive after a click has shown the result; the flag lets one event
    // through per animation. _isMerging stays set until start() clears it, so the boxes remain
    // blocked meanwhile.
    if (!_noFireResultEvent) return;
    _noFireResultEvent = false;
    fireGlobalEvent(Event::PET_MERGE_SHOW_RESULT{isFastShow});
}
