#include "zelgame/newYearActivity/view/FestivalActivityView.h"

#include <algorithm>

#include "core/utils/Lang.h"
#include "core/utils/Time.h"
#include "platform/base/Numbers.h"
#include "platform/ui/Label.h"
#include "texts/common.h"
#include "zelgame/global/GameData.h"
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
    addGlobalEventHandler<Event::OperateActivityEnterVisible>(&FestivalActivityView::onRefreshAll);
}

void FestivalActivityView::active(const ActivityOpenRequest& request) {
    ActivityFrameSmallTabView::active(request);
}

void FestivalActivityView::deactive() {
    ActivityFrameSmallTabView::deactive();
    stopCountDown();
}

FestivalTabList FestivalActivityView::getFestivalTabList() {
    const int theme = currentTheme();
    FestivalTabList shown;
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

// The timer starts even when nothing is left, and then stops at its first tick.
void FestivalActivityView::setEndTime(int position) {
    const auto tab = findNth(getFestivalTabs(), position);
    if (!tab) return;
    const auto type = typeOfTab(tab->index);
    const auto data = type ? OperateActivityController::getModel().getActivityDataByType(*type) : std::nullopt;
    if (!data || !data->record) return;
    stopCountDown();
    _endTime = data->record->end_time;
    showLeftTime();
    _countDown = setTimer(1, [this] {
        if (!showLeftTime()) stopCountDown();
    });
}

bool FestivalActivityView::showLeftTime() {
    const std::int64_t left = std::max<std::int64_t>(_endTime - GameData::get().getServerTime(), 0);
    if (left == 0) return false;
    getFrameWidget("labCountDown").as<zel::Label>()->setText(Time::getRemainTime2(static_cast<double>(left)));
    return true;
}

void FestivalActivityView::stopCountDown() {
    killTimer(std::exchange(_countDown, 0));
}

void FestivalActivityView::showHelpView(const Ptr<zel::Widget>& button) {
    const auto tab = findNth(getFestivalTabs(), getSelectIndex());
    if (!tab) return;
    TipController::get().showHelp(helpText(tab->index, currentTheme()), button->getScreenCenter(),
                                  lang(text::HelpTitle));
}
