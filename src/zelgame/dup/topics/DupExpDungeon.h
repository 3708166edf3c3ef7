// The exp dungeon's lobby data, its trace and experience, the boss notice, the walk to the map's exit when the server
// sends the player on, the run's summary, and the help of other players.
#pragma once

#include <cstdint>

#include "core/Timer.h"
#include "core/mvc/BaseController.h"
#include "protocol/DupProtocol.h"

class DupModel;

class DupExpDungeon : public Topic<DupExpDungeon, DupModel> {
public:
    /// The source of experience gained in a dungeon, which its trace counts.
    static constexpr int DUNGEON_SOURCE = 8;
    /// The value the help list is asked with.
    static constexpr int HELP_LIST_KIND = 7;
    static constexpr double EXIT_WALK_INTERVAL = 1;

    void addAllGlobalEventHandler() override;
    void backLogin() override;

    void requestExpViewInfo();
    void requestReceiveDupAward(std::vector<int> waves);
    void requestDupExpHelpInfo(int value = HELP_LIST_KIND);
    void requestDupHelpApply(std::int64_t playerId, int dupId, int wave);
    void requestDupHelpAgree(std::int64_t playerId, int answer);
    void requestCancelDupHelp();
    void requestDupHelpCanel(bool refuse);
    void openShieldDupHelpApplyUI();
    /// The answer to another player's request for help.
    void openDupAgreeExpHelpView();

    /// Experience that the player or the fighting pet gained, by its source.
    void onSCDupExpCharacter(int source, std::int64_t gain);
    void onSCDupExpPet(int source, std::int64_t gain);
    /// Any map change: the way to the old map's exit is forgotten.
    void onMapChanged();

    void onSCDupExpPanel(const SC_DUP_EXP_PANEL& packet);
    void onSCDupExpTrace(const SC_DUP_EXP_TRACE& packet);
    void onSCDupExpNextwave(const SC_DUP_EXP_NEXTWAVE& packet);
    void onSCDupChangeMap(const SC_DUP_CHANGE_MAP& packet);
    void onSCDupExpReport(const SC_DUP_EXP_REPORT& packet);
    void onSCDupHelpList(const SC_DUP_HELP_LIST& packet);
    void onSCDupHelpApply(const SC_DUP_HELP_APPLY& packet);
    void onSCDupHelpApplySelf(const SC_DUP_HELP_APPLY_SELF& packet);
    void onSCDupHelpAgree(const SC_DUP_HELP_AGREE& packet);
    void onSCDupHelpAgreeSelf(const SC_DUP_HELP_AGREE_SELF& packet);
    void onSCDupHelpInfo(const SC_DUP_HELP_INFO& packet);

private:
    /// After a help given, the wave award window offers the day's help award.
    void offerHelpAward();
    void stopExitWalk();
    /// Once the player stands idle: keeps the exit as the target, and walks there.
    void walkWhenIdle(int mapId, int x, int y);
    /// Auto-battle has started: an exp run that was sent on goes on towards the exit.
    void resumeWalk();
    static void walkTo(int mapId, int x, int y);

    TimerId _exitWalk = 0;
};
