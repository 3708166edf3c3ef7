/*
 * Fills one scrolling list with a bar for each advice of the chosen tab and, under the expanded
 * bar, a channel for each of its sources. Showing the window, switching tabs and clicking a bar
 * set `_tab` or `_expandedRow` and then rebuild the whole list through `buildList`. `addBar` makes
 * the rows and hands its sum back for the total rating, which is set on the rated tab alone.
 */
#include "zelgame/beStrong/view/BeStrongView.h"

#include <fmt/format.h>

#include "core/utils/Lang.h"
#include "platform/base/Numbers.h"
#include "schema/stronger.h"
#include "texts/beStrong.h"
#include "zelgame/beStrong/BeStrongController.h"
#include "zelgame/beStrong/model/BeStrongModel.h"
#include "zelgame/beStrong/model/constData/BeStrongDefine.h"
#include "zelgame/global/MainPlayData.h"

namespace {

constexpr int RATED_TAB = 1;

}  // namespace

TabList BeStrongView::getTabList() {
    return BeStrongDefine::TAB_LIST();
}

std::string BeStrongView::getViewTitle() {
    return lang(text::BeStrongTitle);
}

void BeStrongView::onShow() {
    FrameSmallTabView::onShow();
    // Tab and expanded row must be set before `buildList`, which reads both; a window shown again
    // starts with its first bar expanded.
    _tab = RATED_TAB;
    _expandedRow = 1;
    buildList();
    _ui.wtPage.labFight->setText(MainPlayData::get().fight);
}

void BeStrongView::onHide() {
    FrameSmallTabView::onHide();
    _ui.wtPage.lvAdvice->clearItems();
}

void BeStrongView::setPageVisible(int position, bool isShown) {
    // All tabs share one list, so a page being hidden has nothing to clear; the page being shown
    // rebuilds it.
    if (!isShown) return;
    _tab = position;
    buildList();
}

void BeStrongView::buildList() {
    _ui.wtPage.lvAdvice->clearItems();
    FightComparison total;
    for (int row = 1; const StrongerAdvice& advice : confById(table::stronger, _tab)->index) {
        total += addBar(advice, row++);
    }
    if (_tab == RATED_TAB) _ui.wtPage.totalRating->setState(total.getTotalRating());
}

FightComparison BeStrongView::addBar(const StrongerAdvice& advice, int row) {
    const auto bar = _ui.wtPage.lvAdvice->addItem<layout::BeStrong::WtPage::Bar>();
    bar->setName(fmt::format("bar{}", row));
    bar.title->setText(advice.name2);
    bar.icon->setPictureName(fmt::format("icons/items/{}.jpg", advice.icon));
    bar.arrow->setRotation(row == _expandedRow ? 180 : 0);
    bindEvent(bar, [this, row] { onBarClicked(row); });
    bar.progress->setVisible(_tab == RATED_TAB);
    bar.rating->setVisible(_tab == RATED_TAB);
    // Bars of the other tabs end here: they get no channels and add an empty comparison to the
    // total.
    if (_tab != RATED_TAB) return {};

    const int band = BeStrongModel::getLevelBand(MainPlayData::get().level);
    FightComparison sum;
    for (int position = 1; const int sourceId : advice.type) {
        const StrongerRecommendation& source = nth(confById(table::strongertype, sourceId)->index, band);
        const FightComparison fight{BeStrongController::get().getFightByType(sourceId), source.fight};
        // Summed for collapsed bars too, so a bar's figures do not depend on whether it is
        // expanded.
        sum += fight;
        if (row == _expandedRow) addChannel(source, fight, position++);
    }
    bar.progress->jumpToValue(sum.getPercent());
    bar.progress.amounts->setText(fmt::format("{}/{}", sum.held, sum.recommended));
    bar.rating->setState(sum.getRowRating());
    return sum;
}

void BeStrongView::addChannel(const StrongerRecommendation& source, const FightComparison& fight, int position) {
    const auto channel = _ui.wtPage.lvAdvice->addItem<layout::BeStrong::WtPage::Channel>();
    channel->setName(fmt::format("channel{}", position));
    channel.title->setText(source.name3);
    channel.stars->setValue(fight.getStars());
    bindEvent(channel.btnGo, [this, uicode = source.uicode] { goTo(uicode); });
}

void BeStrongView::onBarClicked(int row) {
    // Rows count from 1, so 0 matches none: clicking row 2 while it is expanded collapses it, and
    // clicking row 3 moves the expansion there.
    _expandedRow = row == _expandedRow ? 0 : row;
    // Read before the rebuild, which clears the list; without it the player would lose their
    // place.
    const float offset = _ui.wtPage.lvAdvice->getScrollOffset();
    buildList();
    _ui.wtPage.lvAdvice->jumpToOffset(offset);
}

void BeStrongView::goTo(int uicode) {
    close();
    nth(BeStrongDefine::TAB_VIEW, uicode)();
}
