#include "core/mvc/ModuleRow.h"
#include "protocol/PlayerProtocol.h"
#include "zelgame/global/GlobalController.h"
#include "zelgame/global/PlayerRelay.h"
#include "zelgame/global/view/OlderViewManager.h"
#include "zelgame/global/view/WaittingUI.h"

void definePlayerInfoModule(ModuleRow& row) {
    row.controller<GlobalController, PlayerRelay>().protocol<PlayerProtocol>();
    // The hosts of the older windows; each opens only once `older::init` has given it a panel.
    const ViewListEntry older{.style = UIDefine::MODAL, .order = UIDefine::UI_ORDER_TIP};
    row.view<TipsUI>(older);
    row.view<TipsUI2>(older);
    row.view<PlayerMenuUI>(older::entryFor(older::kTransparent | older::kTouch2Close));
    row.view<InfoTipsUI>(older::entryFor(older::UI_EFFECT_TOUCHCLOSE_TRANSPARENT));
    row.view<InfoTips2UI>(older::entryFor(older::UI_EFFECT_TOUCHCLOSE_TRANSPARENT));
    row.view<WaittingUI>(older::entryFor(older::FIRST_TEMP_LABEL));
}
