// The bottom right panel, which shows either the skills or the function menu.
#pragma once

#include "core/mvc/BaseView.h"
#include "layout/Hudbottomright.h"
#include "zelgame/funcOpen/model/constData/FuncIds.h"
#include "zelgame/funcOpen/view/FuncOpenTargets.h"
#include "zelgame/hud/HudDefine.h"
#include "zelgame/hud/view/skills/FunctionMenu.h"
#include "zelgame/hud/view/skills/SkillControls.h"
#include "zelgame/hud/view/skills/SkillSlots.h"
#include "zelgame/hud/view/skills/TankControls.h"

// Owns the parts of the corner and decides which side is in view. The function menu asks for a
// side by event and does not know this class.
class HudBottomRightView : public View<layout::Hudbottomright>, public FuncBtnPanel {
public:
    using View::View;

    void active();

    // Without effect while a guide points into the menu.
    void showSkillMenu() { turnTo(HudDefine::ShowSkillIcon); }
    void showFuncMenu() { turnTo(HudDefine::ShowMenuIcon); }
    void updateSkillByPos(int pos) { _slots.updateSkillByPos(pos); }
    void clearAllSkillCd() { _slots.clearAllSkillCd(); }
    /// Empty for a position without a slot.
    Ptr<zel::Widget> getSkillItem(int pos) const;
    // Searches the menu only; the bag's button stands beside it and has its own getter.
    Ptr<zel::Widget> getFuncBtn(int btnId) override { return ButtonSlots::findButton(_ui.btns, btnId); }
    Ptr<zel::Widget> getBagBtn() const { return _ui.btnBag; }

private:
    void bindAllEvents() override;
    void addAllGlobalEventHandler() override;
    void onShow() override;

    bool isGuidedInMenu() const;
    void turnTo(HudDefine::BottomRightState mode);
    void switchFunction();
    void setMode(HudDefine::BottomRightState mode);
    void applyMode();

    // _ui is inherited, so it is ready before the parts below are built on it.
    SkillSlots _slots{_ui.container_skills};
    SkillControls _controls{_ui.container_skills};
    TankControls _tank{_ui.tank_skills};
    FunctionMenu _menu{_ui};
    // Agrees with MenuRedDots, which also starts with the menu out of sight; setMode keeps the two
    // in step from then on.
    HudDefine::BottomRightState _mode = HudDefine::ShowSkillIcon;
};
