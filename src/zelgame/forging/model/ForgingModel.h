// The state of the smithy, by topic: the suit record and compose rules, the convert rules and seen marks, the make
// rules, and the texts of companion equipment. Every topic is made anew with the model.
#pragma once

#include "core/mvc/BaseModel.h"
#include "zelgame/forging/model/topics/ComposeRules.h"
#include "zelgame/forging/model/topics/ConvertRules.h"
#include "zelgame/forging/model/topics/MakeRules.h"
#include "zelgame/forging/model/topics/PetEquipTexts.h"

class ForgingModel : public BaseModel,
                     public SuitRecord,
                     public ComposeRules,
                     public ConvertRules,
                     public MakeRules,
                     public PetEquipTexts {
public:
    /// Back to a model newly made, as after a return to the login screen.
    void reset() {
        resetSuit();
        resetCompose();
        resetConvert();
    }
};
