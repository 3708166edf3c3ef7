// The buttons that open the game's features, the three that stay beside them, and the arrival of a new one.
#pragma once

#include "layout/Hudbottomright.h"
#include "zelgame/hud/view/ButtonSlots.h"
#include "zelgame/hud/view/HudPart.h"
#include "zelgame/hud/view/skills/MenuRedDots.h"

namespace Event {
struct FuncOpenFlyIcon;
}

class FunctionMenu : public HudPart {
public:
    explicit FunctionMenu(const layout::Hudbottomright& ui);

    /// At the panel's opening.
    void refresh();
    /// The switch sums up the buttons' red dots while they are out of sight.
    void setShown(bool isShown) { _dots.setMenuShown(isShown); }

private:
    void bindButtons();
    void refreshBtnsVisibleAndPos();
    void refreshImproveBtn();
    void refreshLoveBtn();
    void refreshBagFull();
    void refreshGuildFull();
    void showAccessButtons(bool visible);
    void onFuncOpenFlyIcon(const Event::FuncOpenFlyIcon& event);
    void onFuncOpenEnd(int funcId, int btnId);
    void guideTo(Ptr<zel::Widget> button, int funcId);
    void startForgeGuideOnceWorn();
    void turnToMenu();
    static void openPets();

    const layout::Hudbottomright& _ui;
    ButtonSlots _slots;
    MenuRedDots _dots;
    Weak<zel::Widget> _lastGuideBtn;
    /// The smithy opened while nothing was worn: its guide starts here once a piece is.
    Weak<zel::Widget> _forgeGuideWaitsAt;
};
