/*
 * Provides the panel's table of destinations and its single tab. Each destination opens a numbered
 * page of a feature through that feature's controller.
 */
#include "zelgame/beStrong/model/constData/BeStrongDefine.h"

#include "core/utils/Lang.h"
#include "texts/beStrong.h"
#include "zelgame/character/CharacterController.h"
#include "zelgame/character/model/constData/CharacterDefine.h"
#include "zelgame/forging/ForgingController.h"
#include "zelgame/pet/PetController.h"
#include "zelgame/pet/model/constData/PetConst.h"

namespace BeStrongDefine {
namespace {

// Taking the page as a template argument makes each destination a plain function without
// parameters, which fits the table's pointer type.
template <class Feature, int PAGE>
void openPage() {
    Feature::get().openSubView(PAGE);
}

constexpr int STRENGTHEN_PAGE = 1;

}  // namespace

// The uicode counts from 1 and the array from 0, so uicode 3 is element 2, the pets' Combine tab.
// Reordering the entries would change where existing uicodes lead.
const std::array<void (*)(), 9> TAB_VIEW{
    openPage<CharacterController, CharacterDefine::ViewIndex::Nature>,
    openPage<ForgingController, STRENGTHEN_PAGE>,
    openPage<PetController, PetConst::ViewTab::Combine>,
    openPage<PetController, PetConst::ViewTab::Attr>,
    openPage<PetController, PetConst::ViewTab::Attr>,
    openPage<PetController, PetConst::ViewTab::Attr>,
    openPage<PetController, PetConst::ViewTab::Merge>,
    openPage<CharacterController, CharacterDefine::ViewIndex::Mount>,
    openPage<CharacterController, CharacterDefine::ViewIndex::Wing>,
};

// Built on each call, so the title is looked up then and not during static initialisation.
TabList TAB_LIST() {
    return {{.id = 1, .pageName = "CHARACTER", .tabName = lang(text::BeStrongTitle)}};
}

}  // namespace BeStrongDefine
