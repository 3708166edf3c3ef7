#include "core/mvc/ModuleRow.h"
#include "core/ui/UIDefine.h"
#include "protocol/AreaWarProtocol.h"
#include "zelgame/areaWar/AreaWarController.h"
#include "zelgame/areaWar/model/AreaWarModel.h"
#include "zelgame/areaWar/topics/AreaWarInside.h"
#include "zelgame/areaWar/topics/AreaWarOutside.h"
#include "zelgame/areaWar/view/AreaWarCheerView.h"
#include "zelgame/areaWar/view/AreaWarEndWindows.h"
#include "zelgame/areaWar/view/AreaWarExchangeView.h"
#include "zelgame/areaWar/view/AreaWarInfoWindows.h"
#include "zelgame/areaWar/view/AreaWarNewView.h"
#include "zelgame/areaWar/view/AreaWarTipsView.h"
#include "zelgame/areaWar/view/AreaWarTraceView.h"
#include "zelgame/areaWar/view/AreaWarWelfareView.h"

void defineAreaWarModule(ModuleRow& row) {
    row.controller<AreaWarController, AreaWarOutside, AreaWarInside>().protocol<AreaWarProtocol>();
    row.view<AreaWarNewView>({.style = UIDefine::MODAL});
    row.view<AreaWarCheerView>({.style = UIDefine::MODAL});
    row.view<AreaWarWelfareView>({.style = UIDefine::MODAL});
    row.view<AreaWarExchangeView>({.style = UIDefine::MODAL});
    row.view<AreaWarRankView>({.style = UIDefine::MODAL});
    row.view<AreaWarAwardView>({.style = UIDefine::MODAL});
    row.view<AreaWarCrossServerFightView>({.style = UIDefine::MODAL});
    row.view<AreaWarStrategyView>({.style = UIDefine::MODAL});
    row.view<AreaWarResultView>({.style = UIDefine::MODAL, .awaitsAnswer = true});
    // A touch anywhere closes them and leaves the war map; a death in the same moment leaves them open, since only
    // they take the player out.
    row.view<AreaWarSuccessView>({.style = UIDefine::PROP, .allwayAlive = true, .touchClose = true});
    row.view<AreaWarDefeatView>({.style = UIDefine::PROP, .allwayAlive = true, .touchClose = true});
    // Over the war map while the player is in it, through his deaths; it takes no touches.
    row.view<AreaWarTipsView>({.order = UIDefine::UI_ORDER_TIP, .allwayAlive = true});
    // In the HUD's trace slot.
    row.view<AreaWarTraceView>({.order = UIDefine::UI_ORDER_HUD, .preservedForCachelimit = true});
}
