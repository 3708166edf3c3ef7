/*
 * Registers the merge activities with the module system: the controller and protocol first, then a
 * view for each window or page. The views passed `UIDefine::MODAL` are the main window, the pet
 * exchange window and the pop-ups for rankings; the others name no style and take the row's
 * default.
 */
#include "core/mvc/ModuleRow.h"
#include "protocol/MergeActivityProtocol.h"
#include "zelgame/mergeactivity/MergeActivityController.h"
#include "zelgame/mergeactivity/model/MergeActivityModel.h"
#include "zelgame/mergeactivity/view/MergeActivityView.h"
#include "zelgame/mergeactivity/view/MergeBuyingView.h"
#include "zelgame/mergeactivity/view/MergeConsumeRankView.h"
#include "zelgame/mergeactivity/view/MergeDoublePayView.h"
#include "zelgame/mergeactivity/view/MergeGirlExchangeView.h"
#include "zelgame/mergeactivity/view/MergeInvestView.h"
#include "zelgame/mergeactivity/view/MergeLoginView.h"
#include "zelgame/mergeactivity/view/MergePayView.h"
#include "zelgame/mergeactivity/view/MergeTerritoryView.h"

void defineMergeActivityModule(ModuleRow& row) {
    row.controller<MergeActivityController>().protocol<MergeActivityProtocol>();
    // MergeActivityModel closes this window by the string "MergeActivityView" once the merge days
    // are over, so a change of the name has to be made there too.
    row.view<MergeActivityView>({.style = UIDefine::MODAL});
    row.view<MergeBuyingView>();
    row.view<MergeConsumeRankView>();
    row.view<MergeConsumeRankPopView>({.style = UIDefine::MODAL});
    row.view<MergeConsumeRankListView>({.style = UIDefine::MODAL});
    row.view<MergeDoublePayView>();
    row.view<MergeGirlExchangeView>({.style = UIDefine::MODAL});
    row.view<MergeInvestView>();
    row.view<MergeLoginView>();
    row.view<MergePayView>();
    row.view<MergeTerritoryView>();
    row.view<MergeTerritoryRankView>({.style = UIDefine::MODAL});
}
