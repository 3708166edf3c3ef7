// A failed run: it counts 10 s down to leaving the dungeon, and offers three ways for the pets to grow stronger,
// each opened once the player is out.
#pragma once

#include "zelgame/common/PetAdvice.h"
#include "zelgame/dup/view/resultView/DupDefeatBase.h"

class DupFailView : public DupDefeatBase {
public:
    using DupDefeatBase::DupDefeatBase;

private:
    void onCreate() override;
    void bindAllEvents() override;
    void advise(PetAdvice::Way way);
};
