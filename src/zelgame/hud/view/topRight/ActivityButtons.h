// The three lines of activity buttons beside the radar: their slots, their folders and the toggle that folds them away.
#pragma once

#include <array>
#include <optional>

#include "layout/Hudtopright.h"
#include "zelgame/hud/view/ButtonSlots.h"
#include "zelgame/hud/view/HudPart.h"
#include "zelgame/hud/view/topRight/ActivityCatalogue.h"

namespace Event {
struct FuncOpenFlyIcon;
}

class ActivityButtons : public HudPart {
public:
    explicit ActivityButtons(const layout::Hudtopright& ui);

    /// The lines, and then the red dots.
    void refresh();
    void refreshBtnsVisibleAndPos();
    /// A line counts from 1. Whether it has any button.
    bool refreshALineBtns(int line);
    void refreshClassifyBtn(int folderId);
    void refreshClassifyBtnRed(int folderId);
    void refreshBtnHideRed();

    /// At each showing of the panel.
    void activate() { _catalogue.activate(); }
    Ptr<zel::Widget> findButton(int btnId) const { return ButtonSlots::findButton(_ui.btns, btnId); }
    /// The line a button stands in, counting from 1; 0 for none.
    int lineOf(int btnId) const;

    void hideAllButton();
    void showAllButton();
    /// At once, and the toggle too.
    void setAllVisible(bool visible);

private:
    Ptr<zel::Widget> button(int btnId) const { return findButton(btnId); }
    /// A folder takes the face of its only open son.
    bool isOpen(int btnId);
    void merge(std::vector<int>& line);

    void onClassifyBtnClicked(int folderId);
    void showSonBtns(int folderId);
    void closeSonBtns();
    /// The panel goes back under the prompts beside the HUD.
    void dropSonPanel();
    /// What the screen draws in its order: the HUD that holds this panel.
    Ptr<zel::Widget> screenLayer() const;
    void sonBtnClick(int btnId);

    void changeBtnsVisible();
    void resetBtnState();
    void onFoldEnd(bool isShown);

    void onNewFuncOpen(int funcId);
    void onFuncOpenFlyIcon(const Event::FuncOpenFlyIcon& event);
    void onFuncOpenFlyIconEnd(int funcId, int btnId);

    const layout::Hudtopright& _ui;
    std::array<ButtonSlots, 3> _lines;
    const engine::Vec2 _home;
    ActivityCatalogue _catalogue{*this, _ui};
    bool _btnHideCannotClick = false;
    Weak<zel::Widget> _lastGuideBtn;
    /// The panel's drawing order while no sons show; none while none show.
    std::optional<int> _orderUnderSons;
};
