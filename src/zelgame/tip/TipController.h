// The service through which every feature shows floating messages, dialogs and tips.
#pragma once

#include "core/mvc/BaseController.h"
#include "platform/base/NotYetBuilt.h"
#include "zelgame/tip/topics/TipDialogs.h"
#include "zelgame/tip/topics/TipHelpers.h"
#include "zelgame/tip/topics/TipMessages.h"

class PropsVo;

/// Its entries are those of its topics: `TipController::get().showMsgOnNode(text)`.
class TipController : public Controller<TipController>, public TipDialogs, public TipHelpers, public TipMessages {
public:
    void init() override;
    void disconnect() override { closeHelp(); }

    void showGoldNoEnough() { notYetBuilt(); }
    void showUseLvUpPropDialog(const Shared<PropsVo>& /*item*/) { notYetBuilt(); }
};
