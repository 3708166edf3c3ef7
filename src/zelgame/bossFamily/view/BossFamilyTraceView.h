// The boss family floor's panel in the HUD's trace slot: the floor's bosses in trace order with their award owners,
// health or return time, the walk to a boss, its drops, the attack on its owner, the stamina with its purchase, the
// drops won with their red point, the way out, and a page of the player's team. It slides aside and back.
#pragma once

#include <map>
#include <optional>
#include <vector>

#include "core/mvc/BaseView.h"
#include "layout/BossFamilyTracePanel.h"
#include "zelgame/common/TraceSlide.h"

struct FloorBoss;

class BossFamilyTraceView : public View<layout::BossFamilyTracePanel> {
public:
    using View::View;

    /// The list's rows are refreshed every this many frames.
    static constexpr int REFRESH_FRAMES = 20;

    void active();
    void deactive() override;

    /// The trace order's tids as the rows show them.
    std::vector<int> shownBosses() const;
    bool isHide() const { return _isHide; }
    void hide();
    void show();

private:
    using Row = layout::BossFamilyTracePanel::Panel::Wt4::States::BossPage::BossRow;
    using Member = layout::BossFamilyTracePanel::Panel::Wt4::States::TeamPage::WtInTeam::MemberRow;

    void onCreate() override;
    void bindAllEvents() override;
    void addAllGlobalEventHandler() override;
    void onUpdate(double dt) override;

    void updateBossList();
    void drawRow(const Row& row, const FloorBoss& boss);
    void updateItemInfo(const Row& row);
    /// A common boss so far below the player that it pays him nothing.
    static bool isFarBelow(int tid);
    void drawOwner(const Row& row, int tid);
    void goToBoss(const FloorBoss& boss);
    void actOnOwner(int tid, int index);
    void showAwards(const FloorBoss& boss);
    void highlight(int index);
    void showStamina();
    void showRedDot();
    void askToLeave();
    void choosePanel(int panel);
    void onTeamTab();
    void setPanelVisible(int type);
    void updateTeam();
    void updateTeamCount();

    std::vector<Row> _rows;
    std::map<int, bool> _aliveDrawn;
    std::optional<int> _lastSelectIdx;
    std::vector<int> _awards;
    int _index = 0;
    int _curPanel = -1;
    int _curTpye = 0;
    bool _isHide = false;
    std::optional<TraceSlide> _slide;
};
