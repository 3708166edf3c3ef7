/*
 * Chooses which pages the pet dungeon window offers, opens a requested page with its argument and
 * attaches the guide steps to the window. The tab list is filtered by what is open for the player,
 * and activePage() finds its target among the tabs by view index. Three global events, from
 * expeditions, dungeon awards and the awakening dungeon, lead to the same red dot refresh.
 */
#include "zelgame/petDungeon/view/PetDungeonView.h"

#include "core/GameMode.h"
#include "core/ui/UI.h"
#include "core/utils/Lang.h"
#include "texts/petDungeon.h"
#include "zelgame/explore/ExploreController.h"
#include "zelgame/explore/ExploreEvents.h"
#include "zelgame/funcOpen/FuncOpenController.h"
#include "zelgame/guide/GuideSteps.h"
#include "zelgame/guide/model/constData/GuideDefine.h"
#include "zelgame/petAwakenDup/PetAwakenDupEvents.h"
#include "zelgame/petDungeon/PetDungeonEvents.h"
#include "zelgame/petDungeon/model/constData/PetDungeonConst.h"
#include "zelgame/petDungeon/view/PetDungeonResultViews.h"

namespace {

/// While one of these is open the closing step waits.
bool isBusyElsewhere() {
    const UI& ui = game().ui();
    return ui.isOpened<PetDungeonGetAwardView>() || ui.isOpened("PetFightView") || ui.isOpened("PetFormationView");
}

}  // namespace

void PetDungeonView::onCreate() {
    using namespace GuideDefine::GUIDE_ID;
    followGuide(*this, {}, {PET_PVP_GUIDE, 3});
    closeGuideWhenIdle(*this, getCloseButton(), {PET_PVP_GUIDE, 5}, {{PET_PVP_GUIDE, 4}},
                       {.wholeScreen = true, .holdWhile = isBusyElsewhere});
}

void PetDungeonView::addAllGlobalEventHandler() {
    // The frame's own registrations come from the base, so an override without this call would
    // lose them.
    FrameSmallTabView::addAllGlobalEventHandler();
    addGlobalEventHandler<Event::ExploreUpdatePanel, Event::UpdatePetDungeonTotalAward, Event::PetAwakenDupUpdate>(
        &PetDungeonView::onUpdateRedDot);
}

void PetDungeonView::active(int viewIndex, std::optional<int> arg) {
    FrameSmallTabView::active(viewIndex, arg);
}

void PetDungeonView::activePage(int viewIndex, std::optional<int> arg) {
    // Position 0 means that the frame has no such tab, and the request then changes nothing. A
    // missing argument goes on as empty ViewArgs, not as a zero.
    if (const int position = findTab(viewIndex); position != 0) choosePage(position, arg ? ViewArgs{*arg} : ViewArgs{});
}

TabList PetDungeonView::getTabList() {
    TabList tabs;
    for (TabListEntry& tab : PetDungeonConst::TAB_LIST()) {
        // An entry without a function id passes this test.
        if (tab.isOpen && !FuncOpenController::get().isFuncOpen(*tab.isOpen, false)) continue;
        // Expeditions must also be open by their own controller's account.
        if (tab.id == PetDungeonConst::ViewIndex::Explore && !ExploreController::get().isOpen()) continue;
        tabs.push_back(std::move(tab));
    }
    return tabs;
}

std::string PetDungeonView::getViewTitle() {
    return lang(text::PetDungeonTitle);
}
