// Follows the team's loop task: its packets, its special events, and the summoned bosses that come and fall.
#pragma once

#include "core/mvc/BaseController.h"
#include "protocol/TaskProtocol.h"

class MonsterVo;
class TaskModel;

class TeamTaskPackets : public Topic<TeamTaskPackets, TaskModel> {
public:
    void init() override;

    void onSCTeamTaskInfo(const SC_TEAM_TASK_INFO& packet);
    void onSCTaskSpecialEvent(const SC_TASK_SPECIAL_EVENT& packet);
    void onSCNoticeSpecEvent(const SC_NOTICE_SPEC_EVENT& packet);
    void onSCSpecialEvent(const SC_SPECIAL_EVENT& packet);
    /// The monster comes with the map's packets.
    void onSCSummonMon(const SC_SUMMON_MON&) {}

private:
    void addAllGlobalEventHandler() override;
    void watchMonsters();

    static void onAddMonster(const MonsterVo& monster);
    static void onDieMonster(const MonsterVo& monster);
    static void keepMemberAttacking();
    static void onTaskSpecialEvent();

    bool _watchesMonsters = false;
};
