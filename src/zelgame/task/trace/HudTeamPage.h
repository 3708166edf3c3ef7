// The trace's team page: without a team the ways to one, while matching the target and a cancel, in a team the members
// with their health and marks, refreshed every 2 seconds, the follow, call, ring-task and quit buttons, and the bonus.
#pragma once

#include <array>
#include <optional>

#include "core/mvc/BaseView.h"
#include "layout/HudTeam.h"
#include "layout/TraceTab.h"

namespace Event {
struct PanelState;
struct UpdateFollowState;
struct UpdateTeamerAvater;
struct UpdateTeamerLevel;
}  // namespace Event

struct TeamMemberVo;

class HudTeamPage : public View<layout::HudTeam> {
public:
    enum Look { NoTeam = 1, Matching = 2, InTeam = 3 };
    static constexpr double REFRESH_EVERY = 2;

    using View::View;

    /// `tab` is the trace's team tab, which shows the member count and the applications' red dot.
    void active(const layout::TraceTab& tab);
    void deactive() override;

    /// The look for the team as it is: in a team, or none.
    static Look tameUI();
    void setPanelVisible(Look look);
    void onUpdateMainUITeamMember();
    void activeRefTeamDistance();
    void stopRefTeamDistance();
    /// The leader's call, also that of the team task's boot button.
    static void onCallTeammate();
    void onUpdateApplyRedShow();
    std::optional<Look> getLook() const { return _curTpye; }

private:
    using Row = layout::HudTeam::Page::WidgetInteam::TeamMemberList::Team;

    void bindAllEvents() override;
    void addAllGlobalEventHandler() override;
    void fillRow(std::size_t index, const TeamMemberVo& member);
    void updateMemberState(std::size_t index, const TeamMemberVo& member);
    void updateTeamNum();
    void updateSelfFollowState();
    void refreshRing();
    void onFollowState(const Event::UpdateFollowState& event);
    void onPanelState(const Event::PanelState& event);
    void onLevel(const Event::UpdateTeamerLevel& change);
    void onAvatar(const Event::UpdateTeamerAvater& change);
    void onRefreshTick();
    void showBonusHelp();
    void updateTeamTask();
    std::optional<std::size_t> rowOf(const std::string& playerId) const;

    layout::TraceTab _tab;
    std::optional<Look> _curTpye;
    TimerId _refTeamDistance = 0;
};
