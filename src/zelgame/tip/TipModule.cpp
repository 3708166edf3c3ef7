/*
 * Fills the module row it is given with the tip controller and the tip views, each with the style,
 * order and closing behaviour it is registered with. defineTipModule is the entry: it hands the
 * same row to one helper for item tips and one for pet tips, then adds the shared dialogs,
 * prompts, bubbles and overlays itself. Nothing is opened here. The order values decide what
 * covers what, so they have to be read against each other across all three functions.
 */
#include "core/mvc/ModuleRow.h"
#include "zelgame/tip/TipController.h"
#include "zelgame/tip/view/TipAttackModeView.h"
#include "zelgame/tip/view/TipAttributeView.h"
#include "zelgame/tip/view/TipBottomLeftView.h"
#include "zelgame/tip/view/TipConsumeView.h"
#include "zelgame/tip/view/TipContinueView.h"
#include "zelgame/tip/view/TipDialogView.h"
#include "zelgame/tip/view/TipFightCountDownView.h"
#include "zelgame/tip/view/TipFightView.h"
#include "zelgame/tip/view/TipInstructionView.h"
#include "zelgame/tip/view/TipNomoreHintView.h"
#include "zelgame/tip/view/TipNumPadView.h"
#include "zelgame/tip/view/TipProgressView.h"
#include "zelgame/tip/view/TipView.h"
#include "zelgame/tip/view/detail/TipDressView.h"
#include "zelgame/tip/view/detail/TipEquipView.h"
#include "zelgame/tip/view/detail/TipHudView.h"
#include "zelgame/tip/view/detail/TipItemView.h"
#include "zelgame/tip/view/detail/TipLvUpViews.h"
#include "zelgame/tip/view/detail/TipSkillView.h"
#include "zelgame/tip/view/pet/TipArtifactViews.h"
#include "zelgame/tip/view/pet/TipAwakenEquipView.h"
#include "zelgame/tip/view/pet/TipEffectViews.h"
#include "zelgame/tip/view/pet/TipGodPetShowView.h"
#include "zelgame/tip/view/pet/TipGodXFView.h"
#include "zelgame/tip/view/pet/TipPetNotes.h"
#include "zelgame/tip/view/pet/TipPetPopups.h"
#include "zelgame/tip/view/pet/TipPetShowViews.h"
#include "zelgame/tip/view/pet/TipXFView.h"
#include "zelgame/tip/view/pet/TipsBeautyHeartItemView.h"
#include "zelgame/tip/view/rewards/GetItemView.h"
#include "zelgame/tip/view/rewards/TipCurrencyViews.h"
#include "zelgame/tip/view/rewards/TipPreviewViews.h"
#include "zelgame/tip/view/rewards/TipWeaponView.h"

namespace {

void defineItemTips(ModuleRow& row) {
    using namespace UIDefine;
    // One entry serves all the bubbles below, so a change to it changes each of them. A view that
    // has to differ needs an entry of its own.
    const ViewListEntry bubble{.style = PROP, .order = UI_ORDER_TIP};
    row.view<TipHudView>(bubble);
    row.view<TipHowToBeRich>(bubble);
    row.view<TipGiftPreview>(bubble);
    row.view<TipBossDetail>(bubble);

    // These open inside the container.
    row.view<TipItemView>();
    // Registered without an entry: the container supplies the window, so a style or an order of
    // its own is not set here.
    row.view<TipEquipView>();
    row.view<TipUnWareEquipView>();
    row.view<TipLvUpPropView>();
    row.view<TipSkillView>();

    // With touchClose these cards are registered as closable by a touch, which suits windows that
    // only show something.
    const ViewListEntry card{.style = MODAL, .order = UI_ORDER_TIP, .touchClose = true};
    row.view<GetItemView>(card);
    row.view<TipDressView>(card);
    row.view<TipWeaponView>(card);
    row.view<TipDialogUseLvUpPropView>(card);
    // Written out instead of using the card entry because it leaves touchClose at its default.
    row.view<TipGoldNoEnoughView>({.style = MODAL, .order = UI_ORDER_TIP});
}

void definePetTips(ModuleRow& row) {
    using namespace UIDefine;
    // Only the order is set; style and the other fields keep the defaults of ViewListEntry.
    const ViewListEntry popup{.order = UI_ORDER_TIP};
    row.view<TipPetFitView>(popup);
    row.view<TipPetLevelUpView>(popup);
    row.view<TipPetSkillUpView>(popup);
    row.view<TipSkillExpCritView>({.style = PROP, .order = UI_ORDER_TIP, .touchClose = true});
    row.view<TipOpenFitSoltView>({.style = MODAL, .order = UI_ORDER_TIP, .touchClose = true});

    // In the container.
    row.view<TipEffectView>();
    row.view<TipXFView>();
    row.view<TipAwakenEquipView>();
    row.view<TipArtifactView>();

    const ViewListEntry card{.style = MODAL, .order = UI_ORDER_TIP, .touchClose = true};
    row.view<TipPetView>(card);
    row.view<TipPetChipView>(card);
    row.view<TipNormalPetShowView>(card);
    row.view<TipSeniorPetShowView>(card);
    row.view<TipGodPetShowView>(card);
    row.view<TipGodXFView>(card);
    // Modal like the cards above, but touchClose keeps its default, so the shared entry does not
    // fit.
    row.view<TipArtifactListView>({.style = MODAL, .order = UI_ORDER_TIP});
    row.view<TipsBeautyHeartItemView>({.style = PROP, .order = UI_ORDER_TIP, .touchClose = true});
}

}  // namespace

void defineTipModule(ModuleRow& row) {
    using namespace UIDefine;
    row.controller<TipController>();
    defineItemTips(row);
    definePetTips(row);

    // The update and the connection ask their questions over the loading screen, and messages show over those.
    constexpr int ORDER_OVER_DIALOGS = UI_ORDER_SYSTEM + 500'000;
    // The order has to stay above UI_ORDER_SYSTEM, which the dialog and the number pad use, or a
    // message raised during a question would be covered by it.
    row.view<TipView>({.order = ORDER_OVER_DIALOGS, .allwayAlive = true});
    row.view<TipDialogView>({.style = MODAL, .order = UI_ORDER_SYSTEM});
    row.view<TipNumPadView>({.style = PROP, .order = UI_ORDER_SYSTEM});

    // These prompts sit at UI_ORDER_TIP, below the dialog view at UI_ORDER_SYSTEM, so a system
    // question can still appear over them.
    const ViewListEntry prompt{.style = MODAL, .order = UI_ORDER_TIP};
    row.view<TipNomoreHintView>(prompt);
    row.view<TipNomoreHintInGameView>(prompt);
    row.view<TipContinueView>(prompt);
    row.view<TipConsumeView>(prompt);

    const ViewListEntry bubble{.style = PROP, .order = UI_ORDER_TIP};
    row.view<TipInstructionView>(bubble);
    row.view<TipAttributeView>(bubble);
    row.view<TipAttackModeView>(bubble);

    const ViewListEntry overlay{.order = UI_ORDER_TIP, .allwayAlive = true};
    // Gains rise over the scene and the HUD; the windows that are opened cover them.
    row.view<TipBottomLeftView>({.order = UI_ORDER_HUD + 1, .allwayAlive = true});
    row.view<TipFightView>(overlay);
    // Shares the overlay's order but not its allwayAlive flag, hence the separate entry.
    row.view<TipFightCountDownView>({.order = UI_ORDER_TIP});
    // One step below the gains at UI_ORDER_HUD + 1, so gains rise over the progress view as well.
    row.view<TipProgressView>({.order = UI_ORDER_HUD, .allwayAlive = true});
}
