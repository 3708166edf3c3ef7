/*
 * Registers the rebate's controller with its protocol, the modal window and the two pages, whose
 * class names match the page names in the window's tab list.
 */
#include "core/mvc/ModuleRow.h"
#include "protocol/MergePayRebateProtocol.h"
#include "zelgame/mergepayrebate/MergePayRebateController.h"
#include "zelgame/mergepayrebate/model/MergePayRebateModel.h"
#include "zelgame/mergepayrebate/view/MergePayRebatePages.h"
#include "zelgame/mergepayrebate/view/MergePayRebateView.h"

void defineMergePayRebateModule(ModuleRow& row) {
    row.controller<MergePayRebateController>().protocol<MergePayRebateProtocol>();
    row.view<MergePayRebateView>({.style = UIDefine::MODAL});
    row.view<MergeAccRebateView>();
    row.view<MergeDayRebateView>();
}
