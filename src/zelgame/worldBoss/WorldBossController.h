// The controller of the world boss: its packets, the way in from the boss window's world boss page and the way out
// of the boss's map.
#pragma once

#include "core/mvc/BaseController.h"

class WorldBossModel;
struct SC_WORLD_BOSS_INFO;
struct SC_WORLD_BOSS_KILLED;

class WorldBossController : public Controller<WorldBossController, WorldBossModel> {
public:
    void backLogin() override;
    void openEnter() override { tryOpenEnter(); }
    /// Opens the boss window at its world boss page; whether it opened, so that a caller may close itself then.
    bool tryOpenEnter();

    void csWorldBossInfo();
    /// Onto the boss's map while a period runs; otherwise the player is told that none does.
    void csEnterWorldBoss();
    void csLeaveWorldBoss();

    void onSCWorldBossInfo(const SC_WORLD_BOSS_INFO& packet);
    void onSCWorldBossKilled(const SC_WORLD_BOSS_KILLED& packet);
};
