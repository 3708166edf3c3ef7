// The service through which every feature shows floating messages, dialogs and tips.
#pragma once

#include "core/mvc/BaseController.h"
#include "zelgame/tip/topics/TipCompanions.h"
#include "zelgame/tip/topics/TipDetails.h"
#include "zelgame/tip/topics/TipDialogs.h"
#include "zelgame/tip/topics/TipGainPopups.h"
#include "zelgame/tip/topics/TipHelpers.h"
#include "zelgame/tip/topics/TipMessages.h"
#include "zelgame/tip/topics/TipRewards.h"

/// Its entries are those of its topics: `TipController::get().showMsgOnNode(text)`.
class TipController : public Controller<TipController>,
                      public TipCompanions,
                      public TipDetails,
                      public TipDialogs,
                      public TipGainPopups,
                      public TipRewards,
                      public TipHelpers,
                      public TipMessages {
public:
    void init() override;
    void disconnect() override { closeHelp(); }
    /// A new account inherits no question that was waiting.
    void backLogin() override { closeTips(); }

private:
    void addAllGlobalEventHandler() override;
};
