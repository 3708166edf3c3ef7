/*
 * Registers the merge rush ranks: the controller with its packet protocol, and three modal
 * windows. The controller opens two of them by strings equal to their class names, so a rename
 * must cover both places.
 */
#include "core/mvc/ModuleRow.h"
#include "protocol/MergeRankActivityProtocol.h"
#include "zelgame/mergeRankActivity/MergeRankActivityController.h"
#include "zelgame/mergeRankActivity/model/MergeRankActivityModel.h"
#include "zelgame/mergeRankActivity/view/MergeRankActivityListViews.h"
#include "zelgame/mergeRankActivity/view/MergeRankActivityMainView.h"

void defineMergeRankActivityModule(ModuleRow& row) {
    row.controller<MergeRankActivityController>().protocol<MergeRankActivityProtocol>();
    row.view<MergeRankActivityMainView>({.style = UIDefine::MODAL});
    row.view<MergeRankActivityNoRankAwardView>({.style = UIDefine::MODAL});
    row.view<MergeRankActivityRankListView>({.style = UIDefine::MODAL});
}
