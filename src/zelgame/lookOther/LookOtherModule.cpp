/*
 * Registers the lookup's controller, its modal window and the three pages. LookOtherView names
 * those pages by string in its tabs, so a renamed page must change there too.
 */
#include "core/mvc/ModuleRow.h"
#include "zelgame/lookOther/LookOtherController.h"
#include "zelgame/lookOther/model/LookOtherModel.h"
#include "zelgame/lookOther/view/LookOtherView.h"
#include "zelgame/lookOther/view/OtherBaseInfoView.h"
#include "zelgame/lookOther/view/OtherPetInfoView.h"
#include "zelgame/lookOther/view/OtherRideAndPlumeView.h"

void defineLookOtherModule(ModuleRow& row) {
    row.controller<LookOtherController>();
    row.view<LookOtherView>({.style = UIDefine::MODAL});
    row.view<OtherBaseInfoView>();
    row.view<OtherPetInfoView>();
    row.view<OtherRideAndPlumeView>();
}
