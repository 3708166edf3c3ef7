/*
 * Builds the companions' model from its topic classes and resets it at two depths. The constructor
 * and the return to login both run the reset for a reconnection, and the return to login then
 * empties what that reset keeps.
 */
#include "zelgame/pet/model/PetModel.h"

// The topics are handed the model while it is still being built, so their constructors may keep
// the reference but must not call topics that come later.
PetModel::PetModel()
    : PetStore(*this),
      PetQueries(*this),
      PetAdvice(*this),
      PetFitSlots(*this),
      PetFormations(*this),
      PetSkillDepot(*this),
      PetXinfaRules(*this),
      PetTalentBooks(*this),
      PetPictures(*this),
      PetSkillCollection(*this),
      PetRebirth(*this),
      PetTearDown(*this),
      PetExpPool(*this),
      PetSavvy(*this),
      PetFightPower(*this),
      PetManual(*this),
      PetAwakening(*this),
      PetMedals(*this) {
    // Runs in the body because by then all topic bases exist and can be called.
    construct();
}

void PetModel::construct() {
    // Goes first: it empties the medals and books that the init calls below fill again.
    clearData();
    clearRebirth();
    clearStarPulse();
    clearSavvy();
    resetAwakenShop();
    setAutoBuyXFexp(false);
    // Its countdown has stopped, so the pool has to be asked for again.
    setAlreadyReqExpPoolInfo(false);

    initPetVoInfo();
    initArtifacts();
    initTelantData();
    initSkillCollectAwardData();
}

void PetModel::forgetPlayer() {
    construct();
    forgetPets();
    forgetFormations();
    forgetExpPool();
    updateTotalAttribute();
    setSkillManualAllSkillCount(0);
    hasInfiniteDelivery = false;
}

void PetModel::clearData() {
    clearDisplayOrder();
    clearFitSlots();
    clearSkillData();
    clearTalentBooks();
    clearSkillCollection();
    clearTearDown();
    clearArtifacts();
    clearPicDate();
    stopTimer();
}
