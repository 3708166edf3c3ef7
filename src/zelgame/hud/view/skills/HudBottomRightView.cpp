/*
 * Shows one of three sides, the function menu, the character's skills or the tank's, and fades
 * between them. Requests by event or from other classes pass through turnTo, which may refuse
 * them; the player's own switch and a change of tank go straight to setMode. setMode records the
 * side and brings the switch and the red dots in line, while applyMode does the fading and runs
 * again whenever the panel is shown.
 */
#include "zelgame/hud/view/skills/HudBottomRightView.h"

#include "core/CoreEvents.h"
#include "zelgame/areaWar/AreaWarEvents.h"
#include "zelgame/drama/DramaEvents.h"
#include "zelgame/guide/GuideController.h"
#include "zelgame/hud/HudEvents.h"

namespace {

constexpr float SKILL_SIDE_DEGREES = 315;

}  // namespace

void HudBottomRightView::bindAllEvents() {
    bindEvent(_ui.btnSwitch, &HudBottomRightView::switchFunction);
}

void HudBottomRightView::addAllGlobalEventHandler() {
    addGlobalEventHandler<Event::ChangeBottomRightState>([this](const auto& event) { turnTo(event.mode); });
    addGlobalEventHandler<Event::UpdateAreaWarTankType>([this] {
        // Not turnTo: the mode may already be ShowSkillIcon, and the tank's side must still
        // replace the skills or give way to them.
        setMode(HudDefine::ShowSkillIcon);
        if (!TankControls::isInTank()) _tank.hideShieldCd();
    });
    // The skills may arrive after the panel has opened.
    addGlobalEventHandler<Event::LoadGameSceneComplete>([this] { _slots.refreshSkillIcons(); });
    // A tutorial that began before a story points at the menu again once the story ends.
    addGlobalEventHandler<Event::ExitDrama>([this] {
        if (isGuidedInMenu()) turnTo(HudDefine::ShowMenuIcon);
    });
}

void HudBottomRightView::active() {
    _slots.refreshSkillIcons();
    _menu.refresh();
}

void HudBottomRightView::onShow() {
    View::onShow();
    applyMode();
}

Ptr<zel::Widget> HudBottomRightView::getSkillItem(int pos) const {
    const auto slot = _slots.find(pos);
    if (!slot) return nullptr;
    return *slot;
}

bool HudBottomRightView::isGuidedInMenu() const {
    const Ptr<zel::Widget> menu = _ui.btns;
    return GuideController::get().pointsInside(*menu);
}

void HudBottomRightView::turnTo(HudDefine::BottomRightState mode) {
    // While a tutorial points at one of the menu's buttons the menu stays open, under the copy of that button.
    if (mode == HudDefine::ShowSkillIcon && isGuidedInMenu()) return;
    if (mode != _mode) setMode(mode);
}

void HudBottomRightView::switchFunction() {
    // Passes by turnTo, so the player can fold the menu even while a guide points into it.
    setMode(_mode == HudDefine::ShowSkillIcon ? HudDefine::ShowMenuIcon : HudDefine::ShowSkillIcon);
}

void HudBottomRightView::setMode(HudDefine::BottomRightState mode) {
    _mode = mode;
    applyMode();
    _ui.btnSwitch.imgSwitch->setRotation(mode == HudDefine::ShowMenuIcon ? 0 : SKILL_SIDE_DEGREES);
    _menu.setShown(mode == HudDefine::ShowMenuIcon);
}

void HudBottomRightView::applyMode() {
    const auto showSide = [this](Ptr<zel::Widget> side, bool isWanted) {
        if (isWanted) return fadeIn(HudDefine::BottomRightBtnsActionT, side);
        // A side that is already hidden is not faded out again.
        if (side->isVisible()) fadeOut(HudDefine::BottomRightBtnsActionT, side);
    };
    const bool isMenu = _mode == HudDefine::ShowMenuIcon;
    // The tank only ever replaces the skills, never the menu, so exactly one of the three sides is
    // wanted.
    const bool isTank = !isMenu && TankControls::isInTank();
    showSide(_ui.btns, isMenu);
    showSide(_ui.tank_skills, isTank);
    showSide(_ui.container_skills, !isMenu && !isTank);
    fireGlobalEvent(Event::FunctionMenuShown{isMenu});
}
