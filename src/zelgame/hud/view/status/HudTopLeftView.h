// The player's head, health, power, money and attack mode.
#pragma once

#include <cstdint>
#include <vector>

#include "core/mvc/BaseView.h"
#include "layout/Hudtopleft.h"
#include "zelgame/hud/view/status/PetStatus.h"
#include "zelgame/hud/view/status/StatusBuffs.h"

namespace Event {
struct MainPlayerGoldsUpdate;
struct PlayerDataUpdateCached;
}  // namespace Event

class HudTopLeftView : public View<layout::Hudtopleft> {
public:
    using View::View;

    // For coins that fly here.
    Ptr<zel::Widget> getGoldIcon() const { return _panel.wtAddMoneyLink.leftMoney; }
    Ptr<zel::Widget> getBindGoldIcon() const { return _panel.rightMoney; }
    void setGoldIconHighLight();
    void setBindGoldIconHighLight();
    /// Where the panel's shown parts stand on the screen: what a mark beside it must not go under.
    std::vector<engine::Rect> shownPartFrames() const;

private:
    void bindAllEvents() override;
    void addAllGlobalEventHandler() override;
    void onShow() override;

    void refreshView();
    void onPlayerDataUpdate(const Event::PlayerDataUpdateCached& event);
    void onGoldsUpdate(const Event::MainPlayerGoldsUpdate& event);
    void refreshAvatar();
    void refreshLevel();
    void refreshHp();
    void refreshVip();
    void refreshPkMode();
    void refreshMoney();
    void refreshFight();
    void showFight(std::int64_t fight);
    void updateFight();
    void onPkModeClicked();

    const layout::Hudtopleft::ConPanel& _panel = _ui.conPanel;
    StatusBuffs _buffs{_panel};
    PetStatus _pet{_panel.girls_panel};
    std::int64_t _shownFight = 0;
    bool _isFightRolling = false;
};
