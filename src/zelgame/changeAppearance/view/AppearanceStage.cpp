/*
 * Shows the figure of the selected row and moves between rows. Arrows, swipes and outside calls
 * all go through showBodyByIndex(), which swaps the figure, stores the selection and then
 * refreshes state, name, attributes and arrows. Two flags guard this: `isRunAction` blocks
 * browsing and touches while figures slide, and `showStand` blocks drags until a two-part figure
 * has finished its entrance. The slide callbacks clear the first flag, and release() resets both.
 */
#include "zelgame/changeAppearance/view/AppearanceStage.h"

#include "core/utils/Lang.h"
#include "schema/mount_step.h"
#include "texts/common.h"
#include "texts/mount.h"
#include "zelgame/changeAppearance/ChangeAppearanceController.h"
#include "zelgame/changeAppearance/model/ChangeAppearanceModel.h"
#include "zelgame/changeAppearance/model/constData/ChangeAppearanceDefine.h"
#include "zelgame/changeAppearance/view/ChangeAppearanceView.h"
#include "zelgame/character/CharacterController.h"
#include "zelgame/mount/MountController.h"

namespace {

namespace Define = ChangeAppearanceDefine;
namespace Kind = ChangeAppearanceDefine::MOUNT_TYPE;

/// A figure of one part, but for a wing, stands this much below its offset.
constexpr float SINGLE_DROP = 50;
// The states of `btnstate`: the look cannot be chosen yet, is the one now shown, or can be chosen.
constexpr int STATE_LOCKED = 0;
constexpr int STATE_SHOWN = 1;
constexpr int STATE_CHOOSABLE = 2;
constexpr int SUIT_LEVELS_A_WEAPON = 3;

}  // namespace

// The arrows need no bounds check of their own: showBodyByIndex() returns when the list has no
// entry at the index.
void AppearanceStage::bind() {
    const auto& center = _page.ui().wtCenter;
    center.btnLeft->subscribeEvent(zel::Clicked, {this, [this] { showBodyByIndex(_page.selectedIndex() - 1, true); }});
    center.btnRight->subscribeEvent(zel::Clicked, {this, [this] { showBodyByIndex(_page.selectedIndex() + 1, true); }});
    center.Model->subscribeEvent(zel::TouchBegan, {this, &AppearanceStage::onTouchBegan});
    center.Model->subscribeEvent(zel::TouchMoved, {this, &AppearanceStage::onTouchMoved});
    center.Model->subscribeEvent(zel::TouchEnded, {this, &AppearanceStage::onTouchEnded});
    center.btnstate.btnTrans->subscribeEvent(zel::Clicked, {this, &AppearanceStage::choose});
}

// Works out where a figure stands. At a `place` of (0, 0), a one-part weapon stands at (-30,
// -250), a one-part mount at (20, -10) and a one-part wing at (20, 40), as wings do not get the
// drop of 50. A two-part figure has no drop either, and it alone has a separate place for its
// entrance and its stand.
engine::Vec2 AppearanceStage::placeOf(const FigureLook& look, bool isEntrance) const {
    const bool isWeapon = _page.kind() == Kind::TYPE_SB;
    const engine::Vec2 origin = isWeapon && !look.isDoublePart()
                                    ? engine::Vec2(Define::SB_OFFSETX, Define::SB_OFFSETY)
                                    : engine::Vec2(Define::MOUNT_OFFSETX, Define::MOUNT_OFFSETY);
    if (look.isDoublePart()) return origin + (isEntrance ? look.place : look.standPlace);
    const float drop = _page.kind() == Kind::TYPE_XY ? 0 : SINGLE_DROP;
    return origin + look.place - engine::Vec2(0, drop);
}

ShownFigure AppearanceStage::addMount(const AppearanceRow& row) {
    // A one-part figure has no entrance to wait for and can be dragged at once. For a two-part one
    // the callback below sets the flag.
    showStand = !row.look.isDoublePart();
    return ShownFigure::create(_page.ui().wtCenter.Model, row.look, placeOf(row.look, true), placeOf(row.look, false),
                               {*this, [this] { showStand = true; }});
}

void AppearanceStage::showBodyByIndex(int index, bool animated) {
    // A request made during a slide is dropped, not queued, and this holds for calls without
    // animation too.
    if (isRunAction) return;
    const auto row = findNth(_page.shownList(), index);
    if (!row) return;
    _page.selectAppreanceItem(index);
    if (!animated) {
        _shown.release();
        _shown = addMount(*row);
    } else {
        // The direction comes from comparing with the old selection: from 3 to 4 it is true, from
        // 4 to 3 false. Storing the new index before this line would make it false every time.
        FigureSlide::slideOut(_shown, index > _page.selectedIndex());
        _shown = addMount(*row);
        // Set ahead of the fade, so that the callback is the last to write the flag even if it
        // were to run at once.
        isRunAction = true;
        FigureSlide::fadeIn(_shown, {*this, [this] { isRunAction = false; }});
    }
    // Has to come before the refreshes below, because the action area and the time limit read the
    // page's selection and not `index`.
    _page.setSelectedIndex(index);
    updateFigureState(index);
    updateName(index);
    _page.attributes().updateAttr(index);
    refreshArrowState(index);
}

// Positions count from 1. In a list of 5, entry 1 has the right arrow alone, entry 5 the left one
// alone, and a list of one entry has neither.
void AppearanceStage::refreshArrowState(int index) {
    _page.ui().wtCenter.btnLeft->setVisible(index > 1);
    _page.ui().wtCenter.btnRight->setVisible(index < static_cast<int>(_page.shownList().size()));
}

bool AppearanceStage::isValidSwipe(float distance) const {
    if (!_swipe.isTracking()) return false;
    const int index = _page.selectedIndex();
    return distance < 0 ? index < static_cast<int>(_page.shownList().size()) : index > 1;
}

void AppearanceStage::onTouchBegan(const zel::TouchEvent& touch) {
    // A touch that starts during a slide or an entrance is not tracked, so isValidSwipe() rejects
    // its later moves.
    if (isRunAction || !showStand) return;
    _swipe.begin(touch.location);
}

void AppearanceStage::onTouchMoved(const zel::TouchEvent& touch) {
    if (isRunAction || !showStand) return;
    const float distance = _swipe.distance(touch.location);
    // The last point follows the finger also where the drag leads nowhere, so that the figure never jumps.
    const float across = _swipe.follow(touch.location);
    if (!isValidSwipe(distance)) return;
    // A drag that is long enough turns to the next figure while the finger is still down. The
    // swipe is cleared first, so that the points of this drag are not used for the new figure.
    switch (FigureSwipe::turnOf(distance)) {
        case FigureSwipe::Turn::Previous: _swipe.clear(); return showBodyByIndex(_page.selectedIndex() - 1, true);
        case FigureSwipe::Turn::Next: _swipe.clear(); return showBodyByIndex(_page.selectedIndex() + 1, true);
        case FigureSwipe::Turn::None:
            // Below the turning distance the figure moves along with the finger, by the step since
            // the last point.
            if (const auto figure = _shown.node()) figure->setPositionX(figure->getPositionX() + across);
    }
}

void AppearanceStage::onTouchEnded(const zel::TouchEvent& touch) {
    if (isRunAction) return;
    const float distance = _swipe.distance(touch.location);
    // Judged before the clear below, because a swipe that is no longer tracked is never valid.
    const bool isValid = isValidSwipe(distance);
    _swipe.clear();
    const auto turn = isValid ? FigureSwipe::turnOf(distance) : FigureSwipe::Turn::None;
    if (turn == FigureSwipe::Turn::Previous) return showBodyByIndex(_page.selectedIndex() - 1, true);
    if (turn == FigureSwipe::Turn::Next) return showBodyByIndex(_page.selectedIndex() + 1, true);
    // A drag that ends back past where it began, towards no figure, still brings the figure home.
    const auto figure = _shown.node();
    if (!figure || (!isValid && figure->getPosition() == _shown.home())) return;
    // Blocks touches and browsing until the figure is back at its home place.
    isRunAction = true;
    FigureSlide::snapBack(_shown, {*this, [this] { isRunAction = false; }});
}

void AppearanceStage::updateName(int index) {
    const auto row = findNth(_page.shownList(), index);
    if (!row) return;
    const auto& name = _page.ui().wtCenter.wtMountsName;
    const bool isWeapon = _page.kind() == Kind::TYPE_SB;
    name.mountName->setPictureName((isWeapon ? "icons/trump/" : "icons/mounts/") + row->art_name + ".png");
    // In the step list the position is itself the level; an activity look shows its strengthening
    // level, or 1 when it is not owned.
    int level = index;
    if (_page.isActList()) {
        const auto owned = ChangeAppearanceController::getModel().getActFigureInfoByModelId(_page.kind(), row->modelId);
        level = owned ? owned->stren_lv : 1;
    }
    name.imgClassBg.blabClassNum->setText(uprightStepText(level));
    // Time-limited looks do not go up in level, so the badge with the number is hidden for them.
    name.imgClassBg->setVisible(!(_page.isActList() && row->type_time > 0));
    // The time limit belongs to the same look as the name, so each update of the name also
    // restarts or stops the countdown.
    _page.actions().refreshLimitTime();
}

void AppearanceStage::updateFigureState(int index) {
    const auto row = findNth(_page.shownList(), index);
    if (!row) return;
    const int kind = _page.kind();
    const int shownLook = ChangeAppearanceModel::getNowShowModelId(kind);
    int state = STATE_LOCKED;
    if (_page.isActList()) {
        const auto owned = ChangeAppearanceController::getModel().getActFigureInfoByModelId(kind, row->modelId);
        // Tested ahead of ownership, so the look now shown is marked as such whatever its record
        // says.
        if (row->modelId == shownLook) {
            state = STATE_SHOWN;
        } else if (owned && !ChangeAppearanceModel::isRunOut(*owned)) {
            state = STATE_CHOOSABLE;
        }
    } else if (index <= ChangeAppearanceModel::getShowIndexByType(kind)) {
        // Mounts and wings are compared by the figure in their step's configuration. Weapons have
        // no such step and use the model id of the row, as does a step without an entry.
        const auto step = kind == Kind::TYPE_SB ? nullptr : MountController::getMountConfig(kind, index);
        const int stepLook = step ? step->figure : row->modelId;
        state = stepLook == shownLook ? STATE_SHOWN : STATE_CHOOSABLE;
    }
    _page.ui().wtCenter.btnstate->setVisible(true);
    _page.ui().wtCenter.btnstate->setState(state);
    // An owned look counts here even after it has run out, so its title does not change on expiry.
    const bool isOwnedAct =
        _page.isActList() && ChangeAppearanceController::getModel().getActFigureInfoByModelId(kind, row->modelId);
    _page.ui().wtGot.lb_title->setText(lang(Define::kindNameText(kind)) +
                                       lang(isOwnedAct ? text::WordAppearance : text::WordAdvance));
}

// Sends one of three requests, depending on the list and kind. Weapons are chosen by suit level,
// with three levels to a weapon: entry 1 sends 0 and entry 3 sends (3 - 1) * 3 = 6.
void AppearanceStage::choose() {
    const auto row = _page.selectedRow();
    if (!row) return;
    const int kind = _page.kind();
    if (_page.isActList()) return ChangeAppearanceController::get().sendChooseFigure(kind, row->modelId);
    if (kind == Kind::TYPE_SB)
        return CharacterController::get().weaponIllusion((_page.selectedIndex() - 1) * SUIT_LEVELS_A_WEAPON);
    MountController::get().requestConsumeFigure(kind, row->modelId);
}

// Resets the flags along with the figure. If it goes in the middle of a slide, a flag left set
// would make showBodyByIndex() ignore every later call.
void AppearanceStage::release() {
    _shown.release();
    isRunAction = false;
    showStand = true;
    _swipe.clear();
}
