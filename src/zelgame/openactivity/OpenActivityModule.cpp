#include "core/mvc/ModuleRow.h"
#include "protocol/OpenActivityProtocol.h"
#include "zelgame/openactivity/OpenActivityController.h"
#include "zelgame/openactivity/model/OpenActivityModel.h"
#include "zelgame/openactivity/view/OpenActivityPromtRankContentView.h"
#include "zelgame/openactivity/view/OpenActivityPromtRankListView.h"

void defineOpenActivityModule(ModuleRow& row) {
    row.controller<OpenActivityController>().protocol<OpenActivityProtocol>();
    row.view<OpenActivityPromtRankContentView>({.style = UIDefine::MODAL});
    row.view<OpenActivityPromtRankListView>({.style = UIDefine::MODAL, .order = UIDefine::UI_ORDER_TIP});
}
