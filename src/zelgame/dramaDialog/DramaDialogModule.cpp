#include "core/mvc/ModuleRow.h"
#include "zelgame/dramaDialog/DramaDialogController.h"
#include "zelgame/dramaDialog/model/DramaDialogModel.h"
#include "zelgame/dramaDialog/view/DramaBlackView.h"
#include "zelgame/dramaDialog/view/DramaComicView.h"
#include "zelgame/dramaDialog/view/DramaDialogView.h"
#include "zelgame/dramaDialog/view/DramaStoryView.h"

void defineDramaDialogModule(ModuleRow& row) {
    row.controller<DramaDialogController>();
    // Layers over the whole screen in the guide band: they close nothing, and the group decides about the HUD.
    constexpr ViewListEntry layer{.order = UIDefine::UI_ORDER_GUIDE, .allwayAlive = true};
    row.view<DramaDialogView>(layer);
    row.view<DramaStoryView>(layer);
    row.view<DramaBlackView>(layer);
    row.view<DramaComicView>(layer);
}
