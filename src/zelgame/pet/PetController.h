// The controller of the player's pets: it keeps their model current, sends their requests, opens their windows and
// says what could be improved.
#pragma once

#include "core/mvc/BaseController.h"
#include "zelgame/pet/topics/PetAwakenControl.h"
#include "zelgame/pet/topics/PetChecks.h"
#include "zelgame/pet/topics/PetFormationControl.h"
#include "zelgame/pet/topics/PetGuideHooks.h"
#include "zelgame/pet/topics/PetLooks.h"
#include "zelgame/pet/topics/PetManualControl.h"
#include "zelgame/pet/topics/PetMedalControl.h"
#include "zelgame/pet/topics/PetMergeControl.h"
#include "zelgame/pet/topics/PetOpeners.h"
#include "zelgame/pet/topics/PetRebirthControl.h"
#include "zelgame/pet/topics/PetReleaseControl.h"
#include "zelgame/pet/topics/PetRosterControl.h"
#include "zelgame/pet/topics/PetSavvyControl.h"
#include "zelgame/pet/topics/PetSkillControl.h"
#include "zelgame/pet/topics/PetStarControl.h"

class PetModel;
struct BagRefreshInfo;

/// Its entries are those of its topics: `PetController::get().openPetGrowUpView()`. A pet's index is its place in the
/// display order, from 1.
class PetController : public Controller<PetController, PetModel>,
                      public PetAwakenControl,
                      public PetChecks,
                      public PetFormationControl,
                      public PetGuideHooks,
                      public PetLooks,
                      public PetManualControl,
                      public PetMedalControl,
                      public PetMergeControl,
                      public PetOpeners,
                      public PetRebirthControl,
                      public PetReleaseControl,
                      public PetRosterControl,
                      public PetSavvyControl,
                      public PetSkillControl,
                      public PetStarControl {
public:
    PetController();

    void gameStartCallback() override;
    void openEnter() override;
    void reconnect() override;
    void backLogin() override;
    void reStartGame() override;
    void onSCError(int packetId, const std::vector<std::string>& args) override;

    // For the pets' bonds and their spell array.
    void reqFetterActive(int fetterId);
    bool isShowSpellRed();

private:
    void addAllGlobalEventHandler() override;
    void onBagUpdate(const BagRefreshInfo& change);
    void onNewFuncOpen(int funcId);
    void onCheckXFIsCanPromote();
    /// The HUD's lines that hang on which pets are free: one to fit, one to raise a talent.
    void sendPlaceNotices() const;
};
