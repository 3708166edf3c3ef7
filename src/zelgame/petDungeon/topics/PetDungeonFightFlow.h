// One fight of the pet dungeon: the guarded request, the hold on power popups, the replay of the server's report and
// the result window that follows it, with a moment's silence.
#pragma once

#include <cstdint>
#include <vector>

#include "core/Timer.h"
#include "platform/base/Owner.h"
#include "protocol/PetDungeonProtocol.h"
#include "zelgame/common/MusicDip.h"

class PetDungeonFightFlow : public Owner {
public:
    static constexpr double RequestGuardSeconds = 1;
    static constexpr double PopupHoldSeconds = 5;

    PetDungeonFightFlow();

    void sendStartFight();
    void onStartFight(const SC_START_FIGHT& packet);
    /// The older form's fight, played as a fight of its stage.
    void playOlderFight(const PetBattleReport& report, int stage);
    void replay();
    /// Forgets the waits and what the last account won.
    void reset();

private:
    void play(const PetBattleReport& report, int stage);
    void openResultView();
    void holdPopups();
    void releasePopups();

    bool _noFight = false;
    TimerId _guardTimer{};
    TimerId _popupTimer{};
    std::int64_t _updateFight = 0;
    std::vector<RewardRecord> _normalAwardList;
    Owner _replayWait;
    MusicDip _musicDip;
};
