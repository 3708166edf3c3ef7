#include "core/mvc/ModuleRow.h"
#include "zelgame/guide/GuideController.h"
#include "zelgame/guide/model/GuideModel.h"
#include "zelgame/guide/view/NewDressView.h"
#include "zelgame/guide/view/NewMountView.h"
#include "zelgame/guide/view/NewPetView.h"
#include "zelgame/guide/view/NewSkillView.h"
#include "zelgame/guide/view/NewTitleView.h"
#include "zelgame/guide/view/StoryGuideView.h"

void defineGuideModule(ModuleRow& row) {
    row.controller<GuideController>();
    // The showcases dim what lies under them; the skill's lets touches through once its icon flies.
    constexpr ViewListEntry showcase{.style = UIDefine::MODAL, .order = UIDefine::UI_ORDER_TIP};
    row.view<NewDressView>(showcase);
    row.view<NewMountView>(showcase);
    row.view<NewPetView>(showcase);
    row.view<NewSkillView>({.order = UIDefine::UI_ORDER_TIP});
    row.view<NewTitleView>(showcase);
    // It lets touches through to the map and the HUD.
    row.view<StoryGuideView>({.order = UIDefine::UI_ORDER_HUD + 1});
}
