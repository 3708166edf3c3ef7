/*
 * Registers the controller and the five windows of both activities, each with the style it opens
 * in.
 */
#include "core/mvc/ModuleRow.h"
#include "zelgame/destinyGiftBox/DestinyGiftBoxController.h"
#include "zelgame/destinyGiftBox/model/DestinyGiftBoxModel.h"
#include "zelgame/destinyGiftBox/view/DestinyGiftSuccessView.h"
#include "zelgame/destinyGiftBox/view/DestinyGiftView.h"
#include "zelgame/destinyGiftBox/view/DestinyRecordViews.h"
#include "zelgame/destinyGiftBox/view/NineDayTreasureView.h"

void defineDestinyGiftBoxModule(ModuleRow& row) {
    row.controller<DestinyGiftBoxController>();
    row.view<DestinyGiftView>({.style = UIDefine::MODAL});
    // The only full-screen window here, and so the only one that hides the HUD and switches off
    // the master currency display; the others are modal.
    row.view<NineDayTreasureView>(
        {.style = UIDefine::FULLSCREEN, .disableFullScreenMasterCurrencyUI = true, .hideHud = true});
    row.view<DestinyGiftSuccessView>({.style = UIDefine::MODAL, .awaitsAnswer = true});
    row.view<DestinyGiftBoxRecordView>({.style = UIDefine::MODAL});
    row.view<NineDayTreasureRecordView>({.style = UIDefine::MODAL});
}
