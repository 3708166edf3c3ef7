// Makes the HUD, hides it behind windows, fills its trace slot and answers for its panels.
#pragma once

#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "core/mvc/BaseController.h"
#include "platform/engine/math/Geometry.h"

class HudModel;

namespace zel {
class Widget;
}

namespace Event {
struct MainPlayerActionChanged;
struct UIHide;
struct UIShow;
}  // namespace Event

class HudController : public Controller<HudController, HudModel> {
public:
    void init() override;
    void disconnect() override;
    void reconnect() override;
    void backLogin() override;

    void showJoystick();
    void showBottomRight();
    void showTopLeft();
    void showTopRight();
    void showTopMiddle();
    void showMiddleRunning();
    void showBottomMiddle();
    void hideBottomRight();
    void hideTopLeft();
    void hideTopRight();
    void hideTopMiddle();
    void hideMiddleRunning();
    void hideBottomMiddle();
    void showAllPanelWithoutTask();
    /// The joystick stays too.
    void hideAllPanelWithoutTask();

    // The trace slot at the left edge holds one window, whose root fills the screen like the other panels'.

    void showTraceView(std::string_view name, std::optional<int> arg = {});
    void clearTraceView(std::string_view keep = {});
    bool isInTraceSlot(std::string_view name) const { return _traceView.contains(name); }
    /// Shows the one that belongs to the map.
    void refreshTraceView();
    void showTask();
    void hideLeftPanel();
    void showLeftPanel();

    bool isJoystickStartMove() const;
    /// The top right panel with the small map is on the screen: shown, and the HUD with it.
    bool isSmallMapShown() const;
    /// Where the player is heading; nothing while the stick rests.
    std::optional<engine::Vec2> getJoystickPt() const;

    void showSkillMenu();
    void showFuncMenu();
    void updateSkill(int pos);
    // These are empty unless the bottom right panel is open.
    Ptr<zel::Widget> getSkillNodoByPos(int pos) const;
    Ptr<zel::Widget> getCharNode() const;
    Ptr<zel::Widget> getPetNode() const;
    Ptr<zel::Widget> getBagNode() const;

    void goldFlyToLeftTop(engine::Vec2 startPos, int count);
    void bindGoldFlyToLeftTop(engine::Vec2 startPos, int count);

    /// The `HudDefine::ActionType` to show; nothing while the main player does nothing by itself.
    std::optional<int> getCurShowedActionType() const;

private:
    void addAllGlobalEventHandler() override;
    void onEnterGameEnd();
    void onUIShow(const Event::UIShow& event);
    void onUIHide(const Event::UIHide& event);
    void onLoadGameSceneComplete();
    void onEnterGameScene();
    void onMapChange();
    void onConvoyStateChange();
    void onMainPlayerActionChanged(const Event::MainPlayerActionChanged& event);

    std::set<std::string, std::less<>> _traceView;
    std::set<int> _curIsIngActions;
    bool _reconnectState = false;
    int _hideHudShow = 0;
};
