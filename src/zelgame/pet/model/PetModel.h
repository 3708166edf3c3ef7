// All that the client knows of the player's companions, composed of one class for each topic.
#pragma once

#include "core/mvc/BaseModel.h"
#include "zelgame/pet/model/topics/PetAdvice.h"
#include "zelgame/pet/model/topics/PetAwakening.h"
#include "zelgame/pet/model/topics/PetExpPool.h"
#include "zelgame/pet/model/topics/PetFightPower.h"
#include "zelgame/pet/model/topics/PetFitSlots.h"
#include "zelgame/pet/model/topics/PetFormations.h"
#include "zelgame/pet/model/topics/PetManual.h"
#include "zelgame/pet/model/topics/PetMedals.h"
#include "zelgame/pet/model/topics/PetPictures.h"
#include "zelgame/pet/model/topics/PetQueries.h"
#include "zelgame/pet/model/topics/PetRebirth.h"
#include "zelgame/pet/model/topics/PetSavvy.h"
#include "zelgame/pet/model/topics/PetSkillCollection.h"
#include "zelgame/pet/model/topics/PetSkillDepot.h"
#include "zelgame/pet/model/topics/PetStarPulse.h"
#include "zelgame/pet/model/topics/PetStore.h"
#include "zelgame/pet/model/topics/PetTalentBooks.h"
#include "zelgame/pet/model/topics/PetTearDown.h"
#include "zelgame/pet/model/topics/PetXinfaRules.h"
#include "zelgame/pet/model/vo/PetInfoVo.h"

class PetModel : public BaseModel,
                 public PetStore,
                 public PetQueries,
                 public PetAdvice,
                 public PetFitSlots,
                 public PetFormations,
                 public PetSkillDepot,
                 public PetXinfaRules,
                 public PetTalentBooks,
                 public PetPictures,
                 public PetSkillCollection,
                 public PetRebirth,
                 public PetTearDown,
                 public PetExpPool,
                 public PetStarPulse,
                 public PetSavvy,
                 public PetFightPower,
                 public PetManual,
                 public PetAwakening,
                 public PetMedals {
public:
    PetModel();

    static PetModel& get() { return ModelManager::getModel<PetModel>(); }

    /// For a reconnection: empties what the server sends anew. The records, snapshots, formations and fit totals stay.
    void construct();
    /// For a return to login: nothing of the last player stays.
    void forgetPlayer();
    /// Leaves the books and the medals empty until `construct`.
    void clearData();
};
