#include "core/mvc/ModuleRow.h"
#include "zelgame/gm/GmController.h"
#include "zelgame/gm/model/GmModel.h"
#include "zelgame/gm/view/GmView.h"

void defineGmModule(ModuleRow& row) {
    // Over whatever a command sets off (notices, gains, the tutorial and stories), which would otherwise take the
    // taps meant for the console; a loading screen and the system's messages still come over it. It dims nothing, so
    // that the chat strip, where the answer to a command comes, stays in sight and in reach.
    constexpr int ORDER_OVER_PLAY = UIDefine::UI_ORDER_GUIDE + 500'000;
    row.controller<GmController>();
    row.view<GmView>({.order = ORDER_OVER_PLAY});
}
