/*
 * Runs the merge window around its pages: it takes the listed tabs from ShownTabList, keeps the
 * countdown going while the window is open, and turns red dot events into dots on the tabs. An
 * event names a tab by its id, while the frame wants a position, so the id is looked up in the
 * tabs the frame now holds. When the number of listed tabs changes, the frame is activated afresh.
 */
#include "zelgame/mergeactivity/view/MergeActivityView.h"

#include <algorithm>

#include "core/utils/Lang.h"
#include "platform/base/Numbers.h"
#include "platform/ui/rich/RichLabel.h"
#include "texts/common.h"
#include "zelgame/common/AwardClaim.h"
#include "zelgame/global/GameData.h"
#include "zelgame/mergeactivity/MergeActivityController.h"
#include "zelgame/mergeactivity/MergeActivityEvents.h"
#include "zelgame/mergeactivity/model/MergeActivityModel.h"
#include "zelgame/mergeactivity/model/constData/MergeActivityDefine.h"
#include "zelgame/tip/TipController.h"

void MergeActivityView::bindAllEvents() {
    bindEvent(getFrameWidget("btnTips"), &MergeActivityView::showHelp);
}

void MergeActivityView::addAllGlobalEventHandler() {
    // The frame's own handlers are registered first; without this call the override would drop
    // them.
    FrameSmallTabView::addAllGlobalEventHandler();
    addGlobalEventHandler(&MergeActivityView::onTabRed);
    addGlobalEventHandler<Event::MergeInvestResetTabs>(&MergeActivityView::onInvestResetTabs);
}

void MergeActivityView::active(std::optional<int> tab, const ViewArg& sub) {
    const TabList tabs = getTabList();
    const bool isListed = tab && std::ranges::find(tabs, *tab, &TabListEntry::id) != tabs.end();
    // The sub argument belongs to the tab it came with, so it is dropped together with a tab that
    // is not listed.
    FrameSmallTabView::active(isListed ? tab : std::nullopt, isListed ? sub : ViewArg{});
    _leftTime.start(MergeActivityController::getModel().getMergeActivityEndTime(),
                    [this](std::int64_t) { refreshLeftTime(); });
}

void MergeActivityView::deactive() {
    _leftTime.stop();
    FrameSmallTabView::deactive();
}

TabList MergeActivityView::getTabList() {
    return MergeActivityDefine::ShownTabList();
}

// The label goes on counting below 0 if the window outlives the end; the day's tick closes it soon after.
void MergeActivityView::refreshLeftTime() {
    const auto end = MergeActivityController::getModel().getMergeActivityEndTime();
    getFrameWidget("rlabLeftTimeMaster")
        .as<zel::RichLabel>()
        ->setText(AwardClaim::remainingTimeText(end - GameData::get().getServerTime()));
}

void MergeActivityView::onTabRed(const Event::MergeActivityTabRed& event) {
    // An event without a tab id concerns the whole row, so the dots are refreshed together.
    if (!event.tabId) return onUpdateRedDot();
    const auto& tabs = getTabData();
    const auto found = std::ranges::find(tabs, *event.tabId, &TabListEntry::id);
    if (found == tabs.end()) return;
    // Positions count from 1: the third tab, at offset 2, is position 3.
    const int position = static_cast<int>(found - tabs.begin()) + 1;
    // A value in the event wins; otherwise the tab's own function is asked, and a tab without one
    // gets no dot.
    setTabRedDot(position, event.isRed ? *event.isRed : found->showRedDot && found->showRedDot());
}

void MergeActivityView::onInvestResetTabs() {
    // The lengths alone are compared, so a change of order leaves the tabs as they are. When the
    // invest plan drops out of seven tabs, 6 against 7 leads to a rebuild.
    if (countOf(getTabList()) == countOf(getTabData())) return;
    clearChoosePage();
    // The frame's version is called directly, which leaves the running countdown alone.
    FrameSmallTabView::active();
}

void MergeActivityView::showHelp() {
    const auto tab = findNth(getTabData(), getSelectPageIndex());
    if (!tab) return;
    const auto button = getFrameWidget("btnTips");
    TipController::get().showHelp(tab->helpTips, button->getScreenCenter(), lang(text::PromptTitle));
}
