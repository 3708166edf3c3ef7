// The window of the player's own team: a slot for each member with the figure and marks, the target, the bonus, and
// the controls of the leader and of the members.
#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "core/ui/WidgetFigure.h"
#include "layout/Team.h"
#include "zelgame/common/ButtonCooldown.h"
#include "zelgame/common/frames/FramedView.h"

namespace Event {
// The handlers below take these events by const reference, so declarations are enough here; a
// source file that reads their fields needs the full definitions.
struct TeamerAttrChange;
struct UpdateTeamerDress;
struct UpdateTeamerLevel;
struct UpdateTeamerPower;
struct UpdateTeamerOnline;
struct UpdateTeamerVip;
}  // namespace Event

struct TeamMemberVo;

class TeamUI : public UnFullScreenViewMaster<layout::Team> {
public:
    static constexpr int RECRUIT_SECONDS = 5;
    static constexpr double DISTANCE_EVERY = 2;

    explicit TeamUI(const ViewContext& context);

    void active();
    void deactive() override;

private:
    struct Slot {
        Shared<TeamMemberVo> member;
        WidgetFigure figure;
    };

    void bindAllEvents() override;
    void addAllGlobalEventHandler() override;

    void refresh();
    // The index addresses _slots, so it has to be 0 to 2; the array's operator[] does not check
    // it. The same holds for refreshSlotState.
    void fillSlot(std::size_t index, const Shared<TeamMemberVo>& member);
    void refreshFollowAndSlots();
    void refreshLeaderButtons();
    void refreshSlotState(std::size_t index);
    void refreshApplyRed();
    void refreshTarget();
    void refreshBonus();
    void startDistanceTicker();
    void onDistanceTick();

    void onLeaveClicked();
    void onRingTaskClicked();
    void onRecruitClicked();
    void onTargetClicked();
    void onCancelFollowClicked();

    void onLevel(const Event::UpdateTeamerLevel& change);
    void onPower(const Event::UpdateTeamerPower& change);
    void onDress(const Event::UpdateTeamerDress& change);
    void onVip(const Event::UpdateTeamerVip& change);
    void onOnline(const Event::UpdateTeamerOnline& change);

    std::array<Slot, 3> _slots;
    bool _isLeader = false;
    // Empty means that no time is held, which is not the same as a held 0. Test it before reading,
    // since dereferencing an empty optional is undefined.
    std::optional<std::int64_t> _rectCdTime;
    ButtonCooldown _recruit;
    // Stays 0 until a ticker's id is stored here.
    TimerId _distanceTicker = 0;
};
