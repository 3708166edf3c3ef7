/*
 * Frames the team hall: it builds the tabs from TeamDefine, lets one TeamContentUI serve all of
 * them, and marks the tab whose target is being matched. Switching tabs hands the page a new
 * target, and the marks are redrawn when a page is shown or the matching state changes.
 */
#include "zelgame/team/view/TeamFramUI.h"

#include "core/ui/WidgetMarks.h"
#include "core/utils/Lang.h"
#include "texts/team.h"
#include "zelgame/team/TeamController.h"
#include "zelgame/team/TeamDefine.h"
#include "zelgame/team/TeamEvents.h"
#include "zelgame/team/model/TeamModel.h"
#include "zelgame/team/view/TeamContentUI.h"

namespace {

constexpr float MATCH_MARK_Y = -10;

// Every tab except LOOK shows the teams of all targets.
int targetOfTab(int tabId) {
    return tabId == TeamDefine::TabID::LOOK ? TeamDefine::MissionType::LOOK : TeamDefine::MissionType::All;
}

}  // namespace

TabList TeamFramUI::getTabList() {
    TabList tabs;
    for (const TeamDefine::TeamTab& tab : TeamDefine::TabList()) {
        const int id = TeamDefine::tabIdOf(tab.pageName);
        tabs.push_back(
            {.id = id, .pageName = "TeamContentUI", .tabName = lang(tab.tabName), .subIndex = targetOfTab(id)});
    }
    return tabs;
}

std::string TeamFramUI::getViewTitle() {
    return lang(text::TeamHallTitle);
}

void TeamFramUI::addAllGlobalEventHandler() {
    // The frame's own handlers are registered by the base class and would be lost without this
    // call.
    TabFrame::addAllGlobalEventHandler();
    addGlobalEventHandler<Event::UpdateTeamMatchingState>(&TeamFramUI::refreshMatchMarks);
}

Ptr<BaseView> TeamFramUI::openPage(const TabListEntry& tab, const ViewArgs& args) {
    // An open page is given the new target instead of being opened again. changeTab() leaves its
    // timer, cooldown and list of applications alone, whereas active() would forget the
    // applications.
    if (const auto page = game().ui().findView<TeamContentUI>()) {
        page->changeTab(targetOfTab(tab.id));
        return page;
    }
    return TabFrame::openPage(tab, args);
}

void TeamFramUI::setPageVisible(int, bool isShown) {
    if (isShown) refreshMatchMarks();
}

void TeamFramUI::refreshMatchMarks() {
    const TeamModel& model = TeamController::getModel();
    const auto& tabs = getTabData();
    for (std::size_t index = 0; index < tabs.size(); ++index) {
        // Both must hold, because the match type isn't cleared when matching ends.
        const bool isMatching = model.getMatchState() && targetOfTab(tabs[index].id) == model.getMatchType();
        // Tab items are counted from 1, the tab data from 0.
        WidgetMarks::setMatchIconViisble(getTabItem(static_cast<int>(index) + 1), isMatching, 0, MATCH_MARK_Y);
    }
}

void TeamFramUI::deactive() {
    FrameSmallTabView::deactive();
    // Closing the hall withdraws the note that a join is awaited.
    TeamController::get().resetApplyState();
}
