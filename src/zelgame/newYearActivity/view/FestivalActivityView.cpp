/*
 * Fills the festival window's frame with the open tabs and runs the countdown of the selected one.
 * Tabs are handled in two numberings: the frame speaks of positions in the shown list, which
 * closes up over closed tabs, while texts and activity kinds go by the fixed tab index. Each
 * method given a position therefore first finds the entry and then uses its index.
 */
#include "zelgame/newYearActivity/view/FestivalActivityView.h"

#include <algorithm>

#include "core/utils/Lang.h"
#include "core/utils/Time.h"
#include "platform/base/Numbers.h"
#include "platform/ui/Label.h"
#include "texts/common.h"
#include "zelgame/newYearActivity/model/constData/NewYearActivityDefine.h"
#include "zelgame/operateactivity/OperateActivityController.h"
#include "zelgame/operateactivity/OperateActivityEvents.h"
#include "zelgame/operateactivity/model/OperateActivityModel.h"
#include "zelgame/tip/TipController.h"

namespace {

using namespace NewYearActivityDefine;

constexpr const char* COMMON_BACKGROUND = "png/img_commonFestival.png";

int currentTheme() {
    return OperateActivityController::get().getCurOpenedThemeType();
}

}  // namespace

void FestivalActivityView::addAllGlobalEventHandler() {
    ActivityFrameSmallTabView::addAllGlobalEventHandler();
    addGlobalEventHandler<Event::OperateActivityEnterVisible>(&FestivalActivityView::onFestivalChanged);
}

// The window may open before any tab does and wait for one; once its last tab has gone there is nothing left to show.
void FestivalActivityView::onFestivalChanged() {
    // Must be read before the refresh, which can replace the list; afterwards a window that never
    // had tabs would look like one that just lost its last.
    const bool hadTabs = !getFestivalTabs().empty();
    onRefreshAll();
    if (hadTabs && getFestivalTabs().empty()) close();
}

void FestivalActivityView::active(const ActivityOpenRequest& request) {
    ActivityFrameSmallTabView::active(request);
}

// Stops the countdown with the window, so its callback no longer writes to the label after
// closing.
void FestivalActivityView::deactive() {
    ActivityFrameSmallTabView::deactive();
    _countDown.stop();
}

FestivalTabList FestivalActivityView::getFestivalTabList() {
    const int theme = currentTheme();
    FestivalTabList shown;
    // Each entry is taken as a copy, so it can be given its name and then moved into the result.
    for (FestivalTabEntry tab : tabViewList()) {
        if (!tab.functionOpen(std::nullopt)) continue;
        tab.name = tabName(tab.index, theme);
        shown.push_back(std::move(tab));
    }
    return shown;
}

std::optional<std::string> FestivalActivityView::getViewBg() {
    if (currentTheme() == OperateActivityDefine::THEMME_TYPE_COMMON) return COMMON_BACKGROUND;
    return std::nullopt;
}

// With only tabs 3 and 5 open, position 2 finds the entry of index 5, whose kind is 9; the end
// time comes from that kind's record.
void FestivalActivityView::setEndTime(int position) {
    const auto tab = findNth(getFestivalTabs(), position);
    if (!tab) return;
    const auto type = typeOfTab(tab->index);
    const auto data = type ? OperateActivityController::getModel().getActivityDataByType(*type) : std::nullopt;
    if (!data || !data->record) return;
    _countDown.start(data->record->end_time, [this](std::int64_t left) { showLeftTime(left); });
}

void FestivalActivityView::showLeftTime(std::int64_t secondsLeft) {
    if (secondsLeft == 0) return;
    getFrameWidget("labCountDown").as<zel::Label>()->setText(Time::getRemainTime2(static_cast<double>(secondsLeft)));
}

// Reads the theme at the press, so the help follows the theme of that moment.
void FestivalActivityView::showHelpView(const Ptr<zel::Widget>& button) {
    const auto tab = findNth(getFestivalTabs(), getSelectIndex());
    if (!tab) return;
    TipController::get().showHelp(helpText(tab->index, currentTheme()), button->getScreenCenter(),
                                  lang(text::HelpTitle));
}
