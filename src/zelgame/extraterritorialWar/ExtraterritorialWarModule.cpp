/*
 * Registers the field as one module row: its controller with the packet topic, its protocol, and
 * the display options of its windows. The controller's openers name these same view classes when
 * they open a window, so the options given here decide how it appears.
 */
#include "core/mvc/ModuleRow.h"
#include "protocol/ExtraterritorialWarProtocol.h"
#include "zelgame/extraterritorialWar/ExtraterritorialWarController.h"
#include "zelgame/extraterritorialWar/model/ExtraterritorialWarModel.h"
#include "zelgame/extraterritorialWar/topics/ExtraterritorialWarPackets.h"
#include "zelgame/extraterritorialWar/view/ChooseDupEntranceView.h"
#include "zelgame/extraterritorialWar/view/ExtraterritorialBossEntranceView.h"
#include "zelgame/extraterritorialWar/view/ExtraterritorialBossMainView.h"
#include "zelgame/extraterritorialWar/view/ExtraterritorialDupEntranceView.h"
#include "zelgame/extraterritorialWar/view/ExtraterritorialDupMainView.h"
#include "zelgame/extraterritorialWar/view/ExtraterritorialDupTicketView.h"
#include "zelgame/extraterritorialWar/view/ExtraterritorialMonsterMainView.h"
#include "zelgame/extraterritorialWar/view/ExtraterritorialTaskMainView.h"
#include "zelgame/extraterritorialWar/view/ExtraterritorialTaskTraceView.h"
#include "zelgame/extraterritorialWar/view/ExtraterritorialWarMainView.h"

void defineExtraterritorialWarModule(ModuleRow& row) {
    row.controller<ExtraterritorialWarController, ExtraterritorialWarPackets>().protocol<ExtraterritorialWarProtocol>();
    // The four fullscreen windows share the same options: they hide the HUD and turn off the
    // currency bar of the fullscreen master.
    row.view<ExtraterritorialWarMainView>(
        {.style = UIDefine::FULLSCREEN, .disableFullScreenMasterCurrencyUI = true, .hideHud = true});
    row.view<ExtraterritorialMonsterMainView>(
        {.style = UIDefine::FULLSCREEN, .disableFullScreenMasterCurrencyUI = true, .hideHud = true});
    row.view<ExtraterritorialTaskMainView>(
        {.style = UIDefine::FULLSCREEN, .disableFullScreenMasterCurrencyUI = true, .hideHud = true});
    row.view<ExtraterritorialDupMainView>(
        {.style = UIDefine::FULLSCREEN, .disableFullScreenMasterCurrencyUI = true, .hideHud = true});
    row.view<ExtraterritorialDupTicketView>({.style = UIDefine::MODAL});
    // The boss window is a modal, unlike the main windows for monsters, tasks and dungeons, so it
    // does not ask for the HUD to be hidden.
    row.view<ExtraterritorialBossMainView>({.style = UIDefine::MODAL});
    row.view<ExtraterritorialBossEntranceView>({.style = UIDefine::MODAL});
    row.view<ExtraterritorialDupEntranceView>({.style = UIDefine::MODAL});
    row.view<ChooseDupEntranceView>({.style = UIDefine::MODAL});
    // The trace panel has no window style but sits at the HUD's order, and it is shown through
    // HudController instead of being opened directly. It is also marked as preserved from the
    // cache limit.
    row.view<ExtraterritorialTaskTraceView>({.order = UIDefine::UI_ORDER_HUD, .preservedForCachelimit = true});
}
