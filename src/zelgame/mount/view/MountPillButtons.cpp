/*
 * Runs the two pill buttons: how many pills are held, how many are eaten out of the cap, and
 * eating them by press or hold. stateOf works these limits out afresh from the record, the step's
 * row and the appearance bonus, so a change of kind or step needs no copying here. useOne only
 * sends a request; the counts and the effect follow when the page hears the events and calls
 * updateCultivatePropInfo and addUseMaterialEffect.
 */
#include "zelgame/mount/view/MountPillButtons.h"

#include <cmath>

#include <fmt/format.h>

#include "core/ui/UIUtil.h"
#include "core/utils/Lang.h"
#include "schema/mount_step.h"
#include "texts/mount.h"
#include "zelgame/bag/BagController.h"
#include "zelgame/bag/model/BagModel.h"
#include "zelgame/changeAppearance/ChangeAppearanceController.h"
#include "zelgame/changeAppearance/model/ChangeAppearanceModel.h"
#include "zelgame/mount/MountController.h"
#include "zelgame/mount/model/MountModel.h"
#include "zelgame/mount/model/constData/MountDefine.h"
#include "zelgame/mount/model/vo/mountVo.h"
#include "zelgame/mount/view/MountContent.h"
#include "zelgame/props/PropsController.h"

namespace {

/// A held button eats one pill at once, then none for two seconds, then one every 0.3 s.
constexpr double HOLD_TICK = 0.3;
constexpr double HOLD_PAUSE = 2;
constexpr int PILL_EFFECT = 70050;
constexpr float PILL_EFFECT_SCALE = 0.8f;
constexpr float MOUNT_EFFECT_ACROSS = 0.56f;
constexpr engine::Vec2 WING_EFFECT_AT{70, 20};

// The pause is rounded up to whole ticks. At 0 s, 2 / 0.3 is 6.67, which gives 7 ticks or 2.1 s;
// at 0.5 s it is 5 ticks or 1.5 s, where the tiny subtraction keeps a rounding error from making
// it 6.
double pillRhythm(double secondsHeld) {
    if (secondsHeld >= HOLD_PAUSE) return HOLD_TICK;
    return std::ceil((HOLD_PAUSE - secondsHeld) / HOLD_TICK - 1e-9) * HOLD_TICK;
}

// A tid of 0 is what remains when no record or row was found. baseCap is what the step grants, and
// cap adds the bonus to it.
struct PillState {
    int tid = 0;
    int baseCap = 0;
    int cap = 0;
    int used = 0;
};

PillState stateOf(int type, int pill) {
    const auto record = MountController::get().getInfoByType(type);
    const auto row = record ? MountModel::getConsumeConfig(type, record->step) : nullptr;
    if (!row) return {};
    const MountPillBonus bonus = ChangeAppearanceController::getModel().getPillBonus(type);
    const bool isInner = pill == MountPillButtons::INNER;
    const int baseCap = isInner ? row->max_inner : row->max_apti;
    return {.tid = isInner ? row->inner_alchemy_tid : row->apti_tid,
            .baseCap = baseCap,
            .cap = baseCap + (isInner ? bonus.inner : bonus.apti),
            .used = isInner ? record->innerNum : record->aptiNum};
}

}  // namespace

const layout::MountPill& MountPillButtons::buttonOf(int pill) const {
    return pill == INNER ? _page.ui().pills.inner : _page.ui().pills.apti;
}

void MountPillButtons::bind() {
    for (const int pill : {INNER, APTI}) {
        _hold.bind(buttonOf(pill).btn, [this, pill](double) { return useOne(pill); },
                   {.rhythm = pillRhythm, .endOnMove = false});
    }
}

// With a base of 10, a bonus of 2 and 11 eaten, one pill in the bag is enough for the badge. An
// empty state compares 0 with 0 and shows none.
bool MountPillButtons::isBadgeShown(int pill) const {
    const PillState state = stateOf(_page.state().currType, pill);
    return BagModel::get().getCntByItemTId(state.tid) > 0 && state.used < state.cap;
}

bool MountPillButtons::useOne(int pill) {
    const int type = _page.state().currType;
    const PillState state = stateOf(type, pill);
    if (state.tid == 0) return false;
    if (isBadgeShown(pill)) {
        BagController::get().reqBagUseByTid(state.tid, 1);
        return true;
    }
    // Reached with no pill in the bag or the cap used up: no use is requested and the item's tip
    // opens instead.
    PropsController::get().showConsumeItemTips(PropsController::createPropsVo({.itemTid = state.tid}), {}, type, pill);
    return false;
}

void MountPillButtons::updateOneProp(int pill) {
    const PillState state = stateOf(_page.state().currType, pill);
    const auto& button = buttonOf(pill);
    const std::int64_t held = BagModel::get().getCntByItemTId(state.tid);
    button.btn.hasNum->setVisible(held > 0 && state.used < state.cap);
    button.btn.hasNum.numLab->setText(held);
    button.useProNum.propgressNum->setText(fmt::format("{}/{}", state.used, state.cap));
    // Decided by the step's own cap: a base of 0 with a bonus of 5 keeps the button hidden.
    button->setVisible(state.baseCap != 0);
}

void MountPillButtons::updateCultivatePropInfo() {
    updateOneProp(INNER);
    updateOneProp(APTI);
    const auto& pills = _page.ui().pills;
    // Read after both updates above, which set these visibilities.
    const bool anyShown = pills.inner->isVisible() || pills.apti->isVisible();
    pills.labOpeninfo->setVisible(!anyShown);
    if (anyShown) return;
    const int type = _page.state().currType;
    const auto opensAt = MountModel::getAptitudeOpen(type);
    pills.labOpeninfo->setText(lang(text::PillsOpenAt, lang(MountDefine::tabNameText(type)), opensAt.value_or(0)));
}

void MountPillButtons::updateImg() {
    const bool isMount = _page.state().currType == MountDefine::MOUNT_TYPE::TYPE_ZQ;
    _page.ui().pills.inner.btn.imgIcon->setPictureName(isMount ? "img_horsegrow.png" : "img_wingsgrow.png");
    _page.ui().pills.apti.btn.imgIcon->setPictureName(isMount ? "img_horsequality.png" : "img_wingsquality.png");
}

void MountPillButtons::addUseMaterialEffect() {
    const auto figure = _page.figures().currentFigure();
    if (!figure) return;
    const bool isMount = _page.state().currType == MountDefine::MOUNT_TYPE::TYPE_ZQ;
    // The mount's mark is a little right of its middle; the offsets are from the figure's centre.
    const auto size = figure->getWidgets().empty() ? engine::Size{} : figure->getWidgets().front()->getSize();
    // For a mount 200 wide the effect lands 0.06 of that, or 12, right of the centre; a mount
    // figure without widgets counts as width 0 and gets it in the centre.
    const engine::Vec2 at = isMount ? engine::Vec2((MOUNT_EFFECT_ACROSS - 0.5f) * size.width, 0) : WING_EFFECT_AT;
    UIUtil::addEffectRo(figure, PILL_EFFECT, {.offset = at, .once = true, .remove = true, .scale = PILL_EFFECT_SCALE});
}
