/*
 * Frames the pages about another player and builds its tabs from what LookOtherModel holds at that
 * moment. The character tab is always present; the others need data. Mount and wings share one
 * page class and are told apart by the tab's subIndex. Tabs and titles are read from the model, so
 * it has to be filled before the window opens.
 */
#include "zelgame/lookOther/view/LookOtherView.h"

#include <algorithm>

#include "core/utils/Lang.h"
#include "texts/common.h"
#include "texts/lookOther.h"
#include "zelgame/lookOther/LookOtherController.h"
#include "zelgame/lookOther/model/LookOtherDefine.h"
#include "zelgame/lookOther/view/OtherRideAndPlumeView.h"
#include "zelgame/mount/model/constData/MountDefine.h"

namespace {

using namespace LookOtherDefine;

// A record that came with step 0 counts like one that never came: no tab is made for it.
bool hasStep(const std::optional<OtherRideInfo>& record) {
    return record && record->step != 0;
}

}  // namespace

void LookOtherView::active(std::optional<int> lookType, std::optional<std::string> petId) {
    _petId = std::move(petId);
    // A kind without a tab falls back to the character page: asking for Ride (3) of a player whose
    // mount step is 0 opens Player (1).
    const bool hasPage =
        lookType && std::ranges::any_of(getTabList(), [&](const auto& tab) { return tab.id == *lookType; });
    FrameSmallTabView::active(hasPage ? lookType : std::optional<int>(LookTab::Player));
}

TabList LookOtherView::getTabList() {
    const LookOtherModel& model = LookOtherController::getModel();
    TabList tabs{{.id = LookTab::Player, .pageName = "OtherBaseInfoView", .tabName = lang(text::WordCharacter)}};
    if (!model.rolePetInfo().empty())
        tabs.push_back({.id = LookTab::Pet, .pageName = "OtherPetInfoView", .tabName = lang(text::WordPet)});
    if (hasStep(model.roleRideInfo()))
        tabs.push_back({.id = LookTab::Ride,
                        .pageName = "OtherRideAndPlumeView",
                        .tabName = lang(text::WordMount),
                        .subIndex = MountDefine::MOUNT_TYPE::TYPE_ZQ});
    if (hasStep(model.roleWingsInfo()))
        tabs.push_back({.id = LookTab::Plume,
                        .pageName = "OtherRideAndPlumeView",
                        .tabName = lang(text::WordWing),
                        .subIndex = MountDefine::MOUNT_TYPE::TYPE_XY});
    return tabs;
}

ViewArgs LookOtherView::getPageArgs(const TabListEntry& tab, const ViewArgs& extra) const {
    // The pet page alone needs to know which pet to show first; the other pages take the frame's
    // usual arguments.
    if (tab.id == LookTab::Pet) return {tab.id, _petId};
    return TabFrame::getPageArgs(tab, extra);
}

void LookOtherView::setPageVisible(int position, bool isShown) {
    if (!isShown) return;
    updatePageTitle(position);
    const auto& tab = nth(getTabData(), position);
    // Above Pet are Ride and Plume, which use the same page class, so the page is told which of
    // the two it now stands for. The cast guards against a current page of another class.
    if (tab.id > LookTab::Pet && tab.subIndex) {
        if (const auto page = getCurrentUI().as<OtherRideAndPlumeView>()) page->refreshType(*tab.subIndex);
    }
}

void LookOtherView::updatePageTitle(int position) {
    const std::string& name = LookOtherController::getModel().roleBaseInfo().name;
    switch (nth(getTabData(), position).id) {
        case LookTab::Pet: return setTitle(lang(text::PetsOf, name));
        case LookTab::Ride: return setTitle(lang(text::MountOf, name));
        case LookTab::Plume: return setTitle(lang(text::WingsOf, name));
        default: return setTitle(name);
    }
}
