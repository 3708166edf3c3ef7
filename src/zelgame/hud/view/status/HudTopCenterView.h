// The main player's target: its head, name, health, and its shield or buffs.
#pragma once

#include "core/mvc/BaseView.h"
#include "layout/Hudtopcenter.h"

class ActorVo;

class HudTopCenterView : public View<layout::Hudtopcenter> {
public:
    using View::View;

    void deactive() override { _following.dropCallbacks(); }
    /// The panel of the target while the screen shows it, at the top's middle.
    Ptr<zel::Widget> shownTargetPanel() const;

private:
    void bindAllEvents() override;
    void addAllGlobalEventHandler() override;
    void onShow() override;

    void refresh();
    void follow(ActorVo& target);
    void showHead(const ActorVo& target);
    void showName(const ActorVo& target);
    void showHp(const ActorVo& target);
    /// Puts one bar on top, with the full ones under it and, where it trails, the trail of what it has just lost.
    void showBar(int top, double percent, bool trails);
    void showShield(const ActorVo& target);
    void showBuffs(const ActorVo& target);
    void refreshGrabBossBtn();
    void openPlayerMenu();

    const layout::Hudtopcenter::WtTarget& _panel = _ui.wtTarget;
    /// Owns the listeners on the target.
    Owner _following;
    /// 0 while the target is new.
    int _topBar = 0;
};
