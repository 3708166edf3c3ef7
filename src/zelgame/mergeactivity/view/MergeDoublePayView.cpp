/*
 * Draws one text by the model's double pay flag, on opening and at each UpdateMergeDoublePayData,
 * and leads to the recharge; it asks the server for nothing itself.
 */
#include "zelgame/mergeactivity/view/MergeDoublePayView.h"

#include "core/GameMode.h"
#include "core/ui/UI.h"
#include "core/utils/Lang.h"
#include "texts/mergeactivity.h"
#include "zelgame/charge/ChargeController.h"
#include "zelgame/mergeactivity/MergeActivityController.h"
#include "zelgame/mergeactivity/MergeActivityEvents.h"
#include "zelgame/mergeactivity/model/MergeActivityModel.h"

void MergeDoublePayView::onCreate() {
    _ui.titleBg->setPictureName("png/img_serverMergerBanner01.png");
}

void MergeDoublePayView::bindAllEvents() {
    bindEvent(_ui.btnPay, [] { ChargeController::get().openEnter(); });
    bindEvent(_ui.btnClose, [] { game().ui().close("MergeActivityView"); });
}

void MergeDoublePayView::addAllGlobalEventHandler() {
    addGlobalEventHandler<Event::UpdateMergeDoublePayData>(&MergeDoublePayView::refresh);
}

void MergeDoublePayView::active(int /*tab*/, const ViewArg& /*sub*/) {
    refresh();
}

// The state is set on leaving, not on opening, so it does not change while the page is on show.
void MergeDoublePayView::deactive() {
    MergeActivityController::getModel().setMergeDoublePayPanelOpenState(true);
}

void MergeDoublePayView::refresh() {
    // A flag of 0 gives the open text, any other value the used one.
    const bool isUnused = MergeActivityController::getModel().getMergeDoublePayFlag() == 0;
    _ui.rlab_tips->setText(lang(isUnused ? text::MergeDoublePayOpen : text::MergeDoublePayUsed));
}
