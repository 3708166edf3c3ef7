// One member of the player's team, or one applicant, as the server reports it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/math/Geometry.h"

struct TeamMemberEntry;
struct TeamAttrEntry;

struct TeamMemberVo {
    std::string id{};
    std::string name{};
    int level = 0;
    std::int64_t hp = 0;
    std::int64_t hp_max = 0;
    int avatar_id = 0;
    int dress_id = 0;
    int sex = 0;
    int job = 0;
    int position = 0;  // 1 leader, 2 member
    int vip = 0;
    int is_online = 0;
    int state = 0;  // 1 following; always 1 for the leader
    bool _isSelfTeam = false;
    std::int64_t _joinTime = 0;
    int _mapId = 0;
    int _poxX = 0;
    int _posY = 0;
    std::string _guildName{};
    std::int64_t _power = 0;
    int _wingsId = 0;

    static constexpr int LeaderPosition = 1;
    static constexpr int MemberPosition = 2;

    TeamMemberVo& parseServerData(const TeamMemberEntry& entry);
    void setFollowState(int followState);
    /// Applies attribute changes in order and tells of those that others show.
    void UpdateTeamerAttr(const std::vector<TeamAttrEntry>& changes);

    bool isFollowState() const { return state == 1; }
    bool isOnline() const { return is_online == 1; }
    bool isLeader() const { return position == LeaderPosition; }
    bool isSelf() const { return _isSelfTeam; }
    int getMapId() const { return _mapId; }
    /// Nothing until a position has been reported.
    std::optional<engine::Vec2> getPos() const;
    engine::Vec2 recordedPos() const { return engine::Vec2(_poxX, _posY); }
};
