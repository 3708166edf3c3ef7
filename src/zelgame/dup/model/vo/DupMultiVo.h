// The multi-player dungeons: their list with the player's match marks and runs left, the player's own room, the
// rooms of the dungeon being browsed, the invitations received, and the continue choice of a result window.
#pragma once

#include <cstdint>
#include <optional>

#include "zelgame/dup/model/vo/DupBaseVo.h"

/// The player's own room.
struct DupMultiTeam {
    int dupId = 0;
    std::int64_t teamId = 0;
    std::vector<DupMultiMember> members;
};

/// The rooms last listed, and their dungeon.
struct DupMultiTeamList {
    int dupId = 0;
    std::vector<DupMultiRoom> teamList;
};

/// An invitation into a room.
struct DupMultiInvite {
    std::int64_t playerId = 0;
    int dupid = 0;
    std::string playerName;
    std::int64_t room_id = 0;
    std::int64_t fight = 0;
    int vip = 0;
};

class DupMultiVo : public DupBaseVo {
public:
    /// A room holds at most this many players.
    static constexpr std::size_t FULL_ROOM = 3;

    /// Keeps the ids in the order of the multi-player table.
    void insertDupId(int dupId) override;
    void parseViewData(const SC_DUP_MULTI_PANEL& panel);
    void parseSweepAwardData(const std::vector<DupSweepRecord>& records) override;

    /// From 1; 0 beyond the list.
    int getDupId(int position) const;
    const std::vector<DupMultiDupEntry>& getDupList() const { return _dupList; }
    std::optional<DupMultiDupEntry> getDupInfoByIndex(int position) const;
    std::optional<DupMultiDupEntry> getDupInfoByID(int dupId) const;
    bool checkIsMatch() const;
    /// The first dungeon the player's room is matched to.
    std::optional<DupMultiDupEntry> getMatchDupId() const;
    void setMultiDupMatchState(int dupId, bool matched);

    void upateTeamInfo(DupMultiTeam team) { _teamInfo = std::move(team); }
    const DupMultiTeam& getdupTeamInfo() const { return _teamInfo; }
    std::int64_t getTeamID() const { return _teamInfo.teamId; }
    bool isDupInTeam(int dupId) const { return _teamInfo.dupId == dupId; }
    bool isLeader() const;
    std::optional<DupMultiMember> getLeaderInfo() const;
    bool checkInTeam() const;
    /// A member of a room of at least two; the invitation window leaves them out.
    bool checkInSelfTeam(std::int64_t playerId) const;
    bool isFull() const { return _teamInfo.members.size() == FULL_ROOM; }
    /// Every member but the leader is ready; an empty room counts as ready.
    bool checkAllReady() const;
    void updatePlayerReadyState(std::int64_t playerId, int ready);
    /// The player himself leaves his room and every match; another player leaves the room.
    void updateSelfTeamInfo(std::int64_t playerId);

    void updateTeamList(DupMultiTeamList list) { _teamListInfo = std::move(list); }
    const DupMultiTeamList& getTeamList() const { return _teamListInfo; }
    bool hasTeam() const { return !_teamListInfo.teamList.empty(); }
    void resetTeamList() { _teamListInfo = {}; }

    /// Keeps the first invitation into a room; false when it was dropped.
    bool updatePlayerInviteInfo(DupMultiInvite invite);
    const std::vector<DupMultiInvite>& getInviteList() const { return _inviteList; }
    void clearInviteInfo() { _inviteList.clear(); }
    /// The first invitation into the room goes.
    void removeInvite(std::int64_t roomId);

    int getTotalCount() const { return _total_count; }
    int getLeftCount() const { return _left_count; }
    void setLeftCount(int count) { _left_count = count; }
    void setDupMultiContinue(bool again) { _isContinue = again; }
    bool getDupMultiContinue() const { return _isContinue; }

    bool isDupCanChallenge() const override;
    /// Also forgets the room and the invitations, which were the last account's.
    void backLogin() override;

private:
    void sortBySort(std::vector<int>& ids) const;

    std::vector<DupMultiDupEntry> _dupList;
    int _left_count = 0;
    int _total_count = 0;
    DupMultiTeam _teamInfo;
    DupMultiTeamList _teamListInfo;
    std::vector<DupMultiInvite> _inviteList;
    bool _isContinue = false;
};
