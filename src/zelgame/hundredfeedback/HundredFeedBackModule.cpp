/*
 * Ties the gift's controller to its protocol and registers its two windows, of which the advert
 * board alone sets its own style and the tip order.
 */
#include "core/mvc/ModuleRow.h"
#include "protocol/HundredProtocol.h"
#include "zelgame/hundredfeedback/HundredController.h"
#include "zelgame/hundredfeedback/model/HundredModel.h"
#include "zelgame/hundredfeedback/view/HundredAdboardView.h"
#include "zelgame/hundredfeedback/view/HundredView.h"

void defineHundredFeedBackModule(ModuleRow& row) {
    row.controller<HundredController>().protocol<HundredProtocol>();
    row.view<HundredView>();
    row.view<HundredAdboardView>({.style = UIDefine::NONE, .order = UIDefine::UI_ORDER_TIP});
}
