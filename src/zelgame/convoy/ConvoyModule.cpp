/*
 * Registers the escort event in its module row: the controller with its four topics, the protocol,
 * and five views with their display options. The four windows are modal, and only the main one
 * hides the HUD.
 */
#include "core/mvc/ModuleRow.h"
#include "protocol/ConvoyProtocol.h"
#include "zelgame/convoy/ConvoyController.h"
#include "zelgame/convoy/model/ConvoyModel.h"
#include "zelgame/convoy/topics/ConvoyArrival.h"
#include "zelgame/convoy/topics/ConvoyGuard.h"
#include "zelgame/convoy/topics/ConvoyResults.h"
#include "zelgame/convoy/topics/ConvoyTrip.h"
#include "zelgame/convoy/view/ConvoyNavView.h"
#include "zelgame/convoy/view/ConvoyResultViews.h"
#include "zelgame/convoy/view/ConvoyTraceView.h"
#include "zelgame/convoy/view/ConvoyView.h"

void defineConvoyModule(ModuleRow& row) {
    row.controller<ConvoyController, ConvoyArrival, ConvoyGuard, ConvoyResults, ConvoyTrip>()
        .protocol<ConvoyProtocol>();
    row.view<ConvoyView>({.style = UIDefine::MODAL, .hideHud = true});
    row.view<ConvoyNavView>({.style = UIDefine::MODAL});
    row.view<ConvoySuccessView>({.style = UIDefine::MODAL, .awaitsAnswer = true});
    row.view<ConvoyDefeatView>({.style = UIDefine::MODAL, .awaitsAnswer = true});
    // Unlike the windows above, this panel is not modal: it takes the HUD's order and is marked to
    // be kept at the cache limit.
    row.view<ConvoyTraceView>({.order = UIDefine::UI_ORDER_HUD, .preservedForCachelimit = true});
}
