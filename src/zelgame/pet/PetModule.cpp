/*
 * Enters the pet module into the game's module table: its controller with the relay, its three
 * protocols and its views. Each view is registered by type, with options that set its window
 * style, its layer order, whether the HUD is hidden and whether a touch closes it. Nothing is
 * opened here; the function only fills the row that it is given.
 */
#include "core/mvc/ModuleRow.h"
#include "protocol/PetProtocol.h"
#include "protocol/PetSavvyProtocol.h"
#include "protocol/StarPulseProtocol.h"
#include "zelgame/pet/PetController.h"
#include "zelgame/pet/model/PetModel.h"
#include "zelgame/pet/topics/PetRelay.h"
#include "zelgame/pet/view/PetChangeNameView.h"
#include "zelgame/pet/view/PetSkillView.h"
#include "zelgame/pet/view/PetViewMaster.h"
#include "zelgame/pet/view/PetXFDecomposeView.h"
#include "zelgame/pet/view/awaken/PetAwakenAchivementView.h"
#include "zelgame/pet/view/awaken/PetAwakenMeterialCombine.h"
#include "zelgame/pet/view/awaken/PetAwakenPopups.h"
#include "zelgame/pet/view/awaken/PetAwakenView.h"
#include "zelgame/pet/view/fit/PetFitMovieView.h"
#include "zelgame/pet/view/fit/PetFitView.h"
#include "zelgame/pet/view/formation/PetFormationTipViews.h"
#include "zelgame/pet/view/formation/PetFormationView.h"
#include "zelgame/pet/view/manual/PetManualMasterView.h"
#include "zelgame/pet/view/manual/PetManualView.h"
#include "zelgame/pet/view/manual/PetSkillManualSimulatorView.h"
#include "zelgame/pet/view/manual/PetSkillManualView.h"
#include "zelgame/pet/view/manual/TipPleasePayView.h"
#include "zelgame/pet/view/merge/PetListView.h"
#include "zelgame/pet/view/merge/PetMergeResultViews.h"
#include "zelgame/pet/view/merge/PetMergeView.h"
#include "zelgame/pet/view/nature/PetNatureView.h"
#include "zelgame/pet/view/obtain/PetObtainedPreView.h"
#include "zelgame/pet/view/obtain/PetObtainedSmallView.h"
#include "zelgame/pet/view/pool/PetExpPoolTips.h"
#include "zelgame/pet/view/pool/PetExpPoolView.h"
#include "zelgame/pet/view/reborn/PetBreakView.h"
#include "zelgame/pet/view/reborn/RebornPopups.h"
#include "zelgame/pet/view/refine/PetEquipmentRefineView.h"
#include "zelgame/pet/view/savvy/PetAptitudeStepViews.h"
#include "zelgame/pet/view/savvy/PetAptitudeUpStepView.h"
#include "zelgame/pet/view/savvy/PetAptitudeView.h"
#include "zelgame/pet/view/star/PetStarDevView.h"
#include "zelgame/pet/view/star/PetStarPopups.h"
#include "zelgame/pet/view/star/PetStarView.h"
#include "zelgame/pet/view/teardown/PetTearDownView.h"

// A new pet window needs a row here along with the include of its header, since the view's type is
// the template argument.
void definePetModule(ModuleRow& row) {
    // The three protocols are those whose requests PetController guards with its latches, so they
    // are registered together with it.
    row.controller<PetController, PetRelay>().protocol<PetProtocol, StarPulseProtocol, PetSavvyProtocol>();

    // Shared by four small tip views, so that a change here reaches all of them. The fields are
    // named in the order in which ViewListEntry declares them, as C++ requires: style, then order,
    // then hideHud or touchClose. A row that swaps them does not compile.
    const ViewListEntry tip{.style = UIDefine::PROP, .order = UIDefine::UI_ORDER_TIP};
    row.view<PetViewMaster>({.style = UIDefine::FULLSCREEN, .hideHud = true});
    // A row without options takes the defaults of ViewListEntry for everything; the other rows
    // name only what differs from them.
    row.view<PetNatureView>();
    row.view<PetSkillView>();
    row.view<PetXFDecomposeView>({.style = UIDefine::MODAL});
    row.view<PetChangeNameView>({.style = UIDefine::MODAL});
    row.view<PetFitView>();
    row.view<PetAptitudeView>();
    row.view<PetAwakenView>();
    row.view<PetBreakView>();
    row.view<PetStarView>();
    // A modal window that hides the HUD as well, unlike the plain modal rows, which leave hideHud
    // at its default.
    row.view<PetStarDevView>({.style = UIDefine::MODAL, .hideHud = true});
    // Modal, yet at the tip order. This row leaves touchClose at its default, whereas the
    // attribute popups below set it to true.
    row.view<PetStarUnlockView>({.style = UIDefine::MODAL, .order = UIDefine::UI_ORDER_TIP});
    row.view<PetStarAttrView>({.style = UIDefine::MODAL, .touchClose = true});
    // Names the tip order, which PetStarAttrView above does not, though both are modal and close
    // at a touch.
    row.view<PetStarAttrAddView>({.style = UIDefine::MODAL, .order = UIDefine::UI_ORDER_TIP, .touchClose = true});
    row.view<PetBreakTipsView>({.style = UIDefine::MODAL, .order = UIDefine::UI_ORDER_TIP, .touchClose = true});
    // The rebirth, awakening and aptitude success views share this combination: modal, at the tip
    // order, with touchClose left at its default.
    row.view<PetReincarnationSuccessView>({.style = UIDefine::MODAL, .order = UIDefine::UI_ORDER_TIP});
    row.view<PetAwakenMeterialCombine>({.style = UIDefine::MODAL});
    row.view<PetAwakenAchivementView>({.style = UIDefine::MODAL, .touchClose = true});
    row.view<PetAwakenSuccessView>({.style = UIDefine::MODAL, .order = UIDefine::UI_ORDER_TIP});
    row.view<PetAwakeAttrTipsView>({.style = UIDefine::MODAL, .order = UIDefine::UI_ORDER_TIP, .touchClose = true});
    // The step window is modal and hides the HUD, while its preview and its success view take the
    // tip order and leave the HUD setting alone.
    row.view<PetAptitudeUpStepView>({.style = UIDefine::MODAL, .hideHud = true});
    row.view<PetAptitudeStepPreView>({.style = UIDefine::MODAL, .order = UIDefine::UI_ORDER_TIP, .touchClose = true});
    row.view<PetAptitudeUpStepSuccessView>({.style = UIDefine::MODAL, .order = UIDefine::UI_ORDER_TIP});
    // The fit show combines all three: modal, at the tip order and with the HUD hidden. The two
    // obtained-pet popups further down use the same options.
    row.view<PetFitMovieView>({.style = UIDefine::MODAL, .order = UIDefine::UI_ORDER_TIP, .hideHud = true});
    row.view<PetMergeView>();
    row.view<PetListView>({.style = UIDefine::MODAL});
    // Differs from the success views in that a touch closes it.
    row.view<PetMergeResultView>({.style = UIDefine::MODAL, .order = UIDefine::UI_ORDER_TIP, .touchClose = true});
    row.view<PetFateAttrView>(tip);
    row.view<PetFormationView>({.style = UIDefine::MODAL, .hideHud = true});
    row.view<PetFormationAttrRateView>(tip);
    row.view<PetSkillFightView>(tip);
    row.view<PetExpPoolView>({.style = UIDefine::MODAL});
    row.view<PetTearDownView>({.style = UIDefine::MODAL});
    row.view<PetEquipmentRefineView>({.style = UIDefine::MODAL});
    row.view<PetObtainedSmallView>({.style = UIDefine::MODAL, .order = UIDefine::UI_ORDER_TIP, .hideHud = true});
    row.view<PetObtainedPreView>({.style = UIDefine::MODAL, .order = UIDefine::UI_ORDER_TIP, .hideHud = true});
    row.view<PetExpPoolTipView>({.style = UIDefine::MODAL, .order = UIDefine::UI_ORDER_TIP});
    // The only one of the three pool tips that uses the shared entry; its neighbours are modal,
    // though at the same order.
    row.view<PetExpPoolNormalTipView>(tip);
    row.view<PetExpPoolCheckTipView>({.style = UIDefine::MODAL, .order = UIDefine::UI_ORDER_TIP});
    // The manual's master view, the skill manual and its simulator each fill the screen and hide
    // the HUD; PetManualView between them keeps the defaults.
    row.view<PetManualMasterView>({.style = UIDefine::FULLSCREEN, .hideHud = true});
    row.view<PetManualView>();
    row.view<PetSkillManualView>({.style = UIDefine::FULLSCREEN, .hideHud = true});
    row.view<PetSkillManualSimulatorView>({.style = UIDefine::FULLSCREEN, .hideHud = true});
    row.view<TipPleasePayView>({.style = UIDefine::MODAL, .order = UIDefine::UI_ORDER_TIP});
}
