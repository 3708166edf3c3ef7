/*
 * Binds the character window's controller and its views to the given module row, together with the
 * options that each view is opened with. It only fills in the row: no view is created and no
 * player data is read here.
 */
#include "core/mvc/ModuleRow.h"
#include "zelgame/character/CharacterController.h"
#include "zelgame/character/model/CharacterModel.h"
#include "zelgame/character/view/CharacterView.h"
#include "zelgame/character/view/DressStrenView.h"
#include "zelgame/character/view/DressView.h"
#include "zelgame/character/view/EquipTearDownView.h"
#include "zelgame/character/view/FameViews.h"
#include "zelgame/character/view/NatureView.h"
#include "zelgame/character/view/PlayerRenameView.h"
#include "zelgame/character/view/SkillView.h"
#include "zelgame/character/view/TitleView.h"
#include "zelgame/character/view/growth/FlyupResults.h"
#include "zelgame/character/view/growth/FlyupView.h"
#include "zelgame/character/view/growth/PetTalentView.h"
#include "zelgame/character/view/growth/SoulPopups.h"
#include "zelgame/character/view/growth/SoulRefineView.h"
#include "zelgame/common/StepUpResult.h"

void defineCharacterModule(ModuleRow& row) {
    row.controller<CharacterController>();
    // The only view here that takes the full-screen style and hides the HUD. The views listed
    // below without options keep the defaults of the row.
    row.view<CharacterView>({.style = UIDefine::FULLSCREEN, .hideHud = true});
    row.view<NatureView>();
    row.view<SkillView>();
    row.view<DressView>();
    row.view<TitleView>();
    row.view<SoulRefineView>();
    row.view<FlyupView>();
    row.view<PetTalentView>();
    // The one view with an order of its own, that of tips.
    row.view<TipSoulAttributeView>({.style = UIDefine::PROP, .order = UIDefine::UI_ORDER_TIP});
    row.view<SoulLevelUpView>({.style = UIDefine::MODAL});
    row.view<FlyupUpgradeSuccessView>({.style = UIDefine::MODAL, .awaitsAnswer = true, .touchClose = true});
    row.view<FlyupSuccessView>({.style = UIDefine::MODAL, .awaitsAnswer = true});
    row.view<EquipTearDownView>({.style = UIDefine::MODAL});
    row.view<PlayerRenameView>({.style = UIDefine::MODAL});
    // Takes its options from the shared entry of StepUpResult, so a change to that entry reaches
    // this view too.
    row.view<DressStrenView>(StepUpResult::Entry);
    row.view<FameCheckTipsView>({.style = UIDefine::MODAL});
    row.view<FameFinishTaskView>({.style = UIDefine::MODAL});
}
