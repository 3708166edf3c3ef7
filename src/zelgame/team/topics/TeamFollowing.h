// Keeps a following member near the leader: the check every 0.1 s, the leader's position when he is out of view, the
// leader's fly notice and map changes.
#pragma once

#include <optional>

#include "core/base/TimerTable.h"
#include "core/mvc/BaseController.h"
#include "platform/engine/math/Geometry.h"

class TeamModel;
struct SC_LEADER_FLY;
struct SC_TEAM_CONCENTRATE;
struct SC_TEAM_FOLLOW_STATE;

class TeamFollowing : public Topic<TeamFollowing, TeamModel> {
public:
    static constexpr double CHECK_EVERY = 0.1;

    void disconnect() override { stopFollowCheck(); }
    void backLogin() override { stopFollowCheck(); }

    void reqTeamFollowState(int state);
    void reqFlyToLeader(int mapId, engine::Vec2 point);
    void startFollowCheck();
    void stopFollowCheck();
    bool isChecking() const { return _followTimer != 0; }

    bool getSceneFollowState() const;
    bool checkDistanceWithLeader(bool screenOnly) const;
    std::optional<bool> checkNeedCallMember() const;

    void onSCTeamFollowState(const SC_TEAM_FOLLOW_STATE& packet);
    void onSCTeamConcentrate(const SC_TEAM_CONCENTRATE& packet);
    void onSCLeaderFly(const SC_LEADER_FLY& packet);

private:
    void addAllGlobalEventHandler() override;
    void onFrame(double dt);
    void checkOnce();
    /// The leader's answer to where he is, acted on only while the player follows him.
    void onLeaderPosition(int mapId, engine::Vec2 point);
    void onMapChange();
    bool followsLeader() const;

    TimerId _followTimer = 0;
    double _accumulated = 0;
    std::optional<int> _lastLeaderMap;
};
