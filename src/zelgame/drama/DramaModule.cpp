#include "core/mvc/ModuleRow.h"
#include "zelgame/drama/DramaController.h"
#include "zelgame/drama/model/DramaModel.h"
#include "zelgame/drama/view/DramaSkipView.h"

void defineDramaModule(ModuleRow& row) {
    row.controller<DramaController>();
    // Above the dialogues, and spared when a conversation closes the other windows.
    row.view<DramaSkipView>({.order = UIDefine::UI_ORDER_GUIDE + 1, .allwayAlive = true});
}
