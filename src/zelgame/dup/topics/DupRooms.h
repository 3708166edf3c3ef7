// The rooms of the multi-player dungeon: finding, making and joining one, getting ready, inviting, its trace and
// damage ranking inside, and the buffs that lie in the dungeon.
#pragma once

#include <cstdint>

#include "core/mvc/BaseController.h"
#include "protocol/DupProtocol.h"

class DupModel;
class DupMultiVo;

class DupRooms : public Topic<DupRooms, DupModel> {
public:
    void addAllGlobalEventHandler() override;
    void reconnect() override;

    void requestMultiDupInfo();
    void requestMultiRoomList(int dupId = 0);
    /// After the team's map-change question, while runs are left.
    void requestCreateRoom(int dupId);
    void requestSelfTeamInfo();
    void requestJoinTeam(int dupId, std::int64_t roomId);
    void requestQuickJoinTeam(int dupId);
    void requestLeaveTeam();
    void requestKickPlayer(std::int64_t playerId);
    void requestReady(int ready);
    void requestInvitePlayer(std::int64_t playerId);
    void requsetReruit();
    void requestReadyNotice();
    void rqeuestDupMultiContinue();
    void setDupMultiContinue(bool again);
    void requestActivityDupBuff(int buffId, int x, int y);
    /// Joins from a chat link, unless the player's room is already matched.
    void enterMultiDupByLink(int dupId, std::int64_t roomId);

    void onSCDupMultiPanel(const SC_DUP_MULTI_PANEL& packet);
    void onSCMultiRooms(const SC_MULTI_ROOMS& packet);
    void onSCMultiRoomInfo(const SC_MULTI_ROOM_INFO& packet);
    void onSCMultiReady(const SC_MULTI_READY& packet);
    void onSCMultiLeaveRoom(const SC_MULTI_LEAVE_ROOM& packet);
    void onSCMultiJoinRoom(const SC_MULTI_JOIN_ROOM& packet);
    void onSCMultiInvite(const SC_MULTI_INVITE& packet);
    void onSCMultiReadyNotice(const SC_MULTI_READY_NOTICE& packet);
    void onSCDupMultiTrace(const SC_DUP_MULTI_TRACE& packet);
    void onSCDupMultiHurtrank(const SC_DUP_MULTI_HURTRANK& packet);
    void onSCDupMultiBuffList(const SC_DUP_MULTI_BUFF_LIST& packet);
    void onSCDupMultiAddBuff(const SC_DUP_MULTI_ADD_BUFF& packet);

    /// The player's own room starts empty in every game.
    void clearOwnRoom();

private:
    /// Asks the leader's members to get ready: the matched dungeon, named by the leader.
    void showReadyNotice();
    static DupMultiVo& multi();
    /// Runs are left, the player is not escorting; told otherwise.
    static bool mayJoin();
    /// A buff asked for from afar may be asked for again once the player comes near.
    static void letBuffBeAskedAgain(const SC_DUP_MULTI_ADD_BUFF& packet);
};
