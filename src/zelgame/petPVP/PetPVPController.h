// The pet arena: its requests and replies, the replay of a challenge and the result that follows it.
#pragma once

#include <cstdint>
#include <string>

#include "core/mvc/BaseController.h"
#include "core/mvc/RequestLatch.h"
#include "zelgame/common/MusicDip.h"

class PetPVPModel;
struct PetPVPTarget;
struct PetPVPFightResult;
struct SC_PET_PVP_MAIN_VIEW;
struct SC_PET_PVP_REFRESH_TARGET;
struct SC_PET_PVP_FIGHT_TARGET;
struct SC_PET_PVP_CHECK_TARGET;
struct SC_PET_PVP_GET_FAME;
struct SC_PET_PVP_CLEAR_CD_TIME;
struct SC_PET_PVP_RECORD;
struct SC_PET_PVP_RANK_VIEW;
struct SC_PET_PVP_BUY_TIMES;
struct SC_PET_PVP_RANK_CHANGE;
struct SC_PET1V1_CHALLENGE_FAIL;

class PetPVPController : public Controller<PetPVPController, PetPVPModel> {
public:
    PetPVPController();
    /// Opens the main window once the arena's function is open, and tells the player why not otherwise.
    void openEnter() override;
    /// The open main window challenges the target of its second card.
    void guideFight();
    /// The daily fame is waiting.
    bool isCanGetAward() const;
    void backLogin() override;

    void sendPetPvpMainView();
    void sendPetPvpRefreshTarget();
    /// One challenge in flight until its fight or its refusal: a second tap would spend a second challenge.
    void sendPetPvpFightTarget(const std::string& playerId, int rank);
    void sendPetPvpCheckTarget(int rank);
    /// Once until its answer.
    void sendPetPvpGetFame();
    void sendPetPvpClearCdTime();
    void sendPetPvpRecord();
    void sendPetPvpRankView(int first, int last);
    /// Once until its answer, whose count prices the next.
    void sendPetPvpBuyTimes();
    bool isBuying() const { return _buying.isHeld(); }
    /// A challenge from a window: refused while the arena formation holds no pet.
    void challenge(const std::string& playerId, int rank);

    void openMainView();
    void openRecordView();
    void openRankView();
    void openTipsView(const PetPVPTarget& target);
    void openResultView(const PetPVPFightResult& result);

    void onSCPetPvpMainView(const SC_PET_PVP_MAIN_VIEW& packet);
    void onSCPetPvpRefreshTarget(const SC_PET_PVP_REFRESH_TARGET& packet);
    void onSCPetPvpFightTarget(const SC_PET_PVP_FIGHT_TARGET& packet);
    void onSCPetPvpCheckTarget(const SC_PET_PVP_CHECK_TARGET& packet);
    void onSCPetPvpGetFame(const SC_PET_PVP_GET_FAME& packet);
    void onSCPetPvpClearCdTime(const SC_PET_PVP_CLEAR_CD_TIME& packet);
    void onSCPetPvpRecord(const SC_PET_PVP_RECORD& packet);
    void onSCPetPvpRankView(const SC_PET_PVP_RANK_VIEW& packet);
    void onSCPetPvpBuyTimes(const SC_PET_PVP_BUY_TIMES& packet);
    void onSCPetPvpRankChange(const SC_PET_PVP_RANK_CHANGE& packet);
    void onSCPet1v1ChallengeFail(const SC_PET1V1_CHALLENGE_FAIL& packet);

private:
    void addAllGlobalEventHandler() override;

    MusicDip _musicDip;
    RequestLatch _challenging;
    RequestLatch _claimingFame;
    RequestLatch _buying;
};
