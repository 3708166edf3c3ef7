// The controller of the pets' awakening dungeon: its state, the challenges and sweeps with their results, bought
// challenges, and the red dots of the frame's tab and the HUD.
#pragma once

#include "core/mvc/BaseController.h"
#include "core/mvc/RequestLatch.h"
#include "platform/base/Owner.h"
#include "zelgame/common/MusicDip.h"

class PetAwakenDupModel;
struct PetBattleReport;
struct SC_PET_AWAKEN_DUP;
struct SC_CHALLENGE_RES;
struct SC_BUY_CHALLENGE_TIMES;

class PetAwakenDupController : public Controller<PetAwakenDupController, PetAwakenDupModel> {
public:
    PetAwakenDupController();

    /// A challenge left, or an awakening key in the bag.
    bool isCanChanllenge() const;
    bool isCanChanllengeElite() const;
    bool isShowEliteRedDot() const;
    /// Fights a stage, or sweeps a passed normal one; one at a time, so that a second tap spends nothing.
    void csChallenge(int stageId);
    void csBuyChallengeTimes();
    void openResultView(const PetBattleReport& report);
    void closeResultView();

    void backLogin() override;
    void reStartGame() override;

    void onSCPetAwakenDup(const SC_PET_AWAKEN_DUP& packet);
    void onSCChallengeRes(const SC_CHALLENGE_RES& packet);
    void onSCBuyChallengeTimes(const SC_BUY_CHALLENGE_TIMES& packet);

private:
    void onTurnPlayerEnd();

    Owner _replayWait;
    MusicDip _musicDip;
    /// Freed by the result, a refusal, a resume, a return to login, or a time-out.
    RequestLatches _challenges;
};
