// A tower run failed: 10 s to leaving, and three ways to grow stronger that open once the player is out: the
// smithy's strengthening, the soul refining and the skills of the character window.
#pragma once

#include "zelgame/dup/view/resultView/DupDefeatBase.h"

class DupPressureFailView : public DupDefeatBase {
public:
    using DupDefeatBase::DupDefeatBase;

private:
    void onCreate() override;
    void bindAllEvents() override;
    void addAllGlobalEventHandler() override;
    void onShow() override;
};
