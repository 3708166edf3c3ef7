/*
 * Lays the gained items out in a grid of up to four columns and uncovers the first eight cells one
 * by one on timers; with more than eight, it then scrolls down to the rest. The grid builds its
 * cells through onItemAdd and the timers run reveal, and both go by _revealed, so a cell built
 * late comes out in the right state. Bounty rewards also start a countdown that closes the window.
 * Closing undoes all of this and then tells whoever waits for it.
 */
#include "zelgame/tip/view/rewards/GetItemView.h"

#include <algorithm>

#include "core/Audio.h"
#include "core/Timer.h"
#include "core/ui/UIUtil.h"
#include "core/utils/Lang.h"
#include "platform/base/Numbers.h"
#include "texts/common.h"
#include "texts/itemtips.h"
#include "zelgame/bag/BagEvents.h"
#include "zelgame/global/MainPlayData.h"
#include "zelgame/guide/GuideController.h"
#include "zelgame/guide/model/constData/GuideDefine.h"
#include "zelgame/props/view/PropItem.h"
#include "zelgame/task/TaskEvents.h"
#include "zelgame/tip/TipEvents.h"

namespace {

constexpr int ROW_COUNT = 4;
constexpr int CELLS_IN_VIEW = 2 * ROW_COUNT;
constexpr float GAIN_CELL_WIDTH = 160;
constexpr float GAIN_CELL_HEIGHT = 124;  ///< the layout's gainCell
/// One row stands in a list of its own width, centred; more show two whole rows at a time, so that the list scrolled
/// to its end shows no sliver of the row before them.
constexpr float ONE_ROW_HEIGHT = 183;
constexpr float TWO_ROWS_HEIGHT = 2 * GAIN_CELL_HEIGHT;
constexpr double REVEAL_INTERVAL = 0.1;
constexpr double SCROLL_SECONDS_A_ROW = 0.4;
constexpr int GAIN_TITLE_EFFECT = 70140;
constexpr int REVEAL_EFFECT = 70072;
constexpr int BOUNTY_AUTO_LEVEL = 70;
constexpr int BOUNTY_SECONDS = 3;
constexpr int GUIDE_STEP_AWAITING_REWARDS = 3;

}  // namespace

void GetItemView::bindAllEvents() {
    bindEvent(_ui.gridItems, zel::ItemAdd, &GetItemView::onItemAdd);
}

void GetItemView::addAllGlobalEventHandler() {
    addGlobalEventHandler<Event::PROPS_LINK>([this] { close(); });
}

void GetItemView::active() {
    game().audio().playEffect("ui_gxhd");
    UIUtil::addEffect(_ui.titleEffect, GAIN_TITLE_EFFECT);
    // Message and title go back to their defaults at each opening, so a caller's own have to be
    // set after this call.
    setMsg({});
    setTitleImg("img_typegongxihuode.png");
}

void GetItemView::deactive() {
    // The grid is emptied before the list, because onItemAdd looks its items up in _items by
    // index.
    _ui.gridItems->reset(0);
    _items.clear();
    GuideController& guide = GuideController::get();
    // The guide moves on from step 3 to step 4 only if it is at the step that waits for this
    // window to close.
    if (guide.checkGuideById(GuideDefine::GUIDE_ID::PET_SKILL_EXP, GUIDE_STEP_AWAITING_REWARDS)) {
        guide.doGuide(nullptr, GuideDefine::GUIDE_ID::PET_SKILL_EXP, GUIDE_STEP_AWAITING_REWARDS + 1);
    }
    _reveals.dropCallbacks();
    UIUtil::removeEffect(_ui.titleEffect, GAIN_TITLE_EFFECT);
    stopCountdown();
    // The flag is cleared before the event goes out, and the event is fired whether the countdown
    // or the player closed the window.
    if (std::exchange(_resumesBountyTask, false)) fireGlobalEvent(Event::AutoDoBountyTask{});
    // The callback is taken out before it runs, so one that it registers itself is kept for the
    // next closing.
    std::exchange(_onClose, {})();
}

void GetItemView::setMsg(const std::string& message) {
    _ui.labMessage->setText(message);
    _ui.labMessage->setVisible(!message.empty());
}

void GetItemView::setTitleImg(const std::string& picture) {
    if (!picture.empty()) _ui.imgTitle->setPictureName(picture);
}

void GetItemView::showItems(ItemList items) {
    _items = std::move(items);
    const int count = countOf(_items);
    _revealed = 0;
    // Timers left from an earlier list would uncover cells of the new one too soon.
    _reveals.dropCallbacks();
    for (int index = 0; index < std::min(count, CELLS_IN_VIEW); ++index) {
        game().timer().delayCallback(REVEAL_INTERVAL * (index + 1), {_reveals, [this, index] { reveal(index); }});
    }
    // No scrolling until the first cells are uncovered; reveal turns the grid on again. An empty
    // list starts no timer, so its grid stays off.
    _ui.gridItems->setEnabled(false);
    const bool oneRow = count <= ROW_COUNT;
    // Three items give three columns and a width of 480; five give four columns, 640 wide and 248
    // high.
    const int columns = oneRow ? std::max(count, 1) : ROW_COUNT;
    _ui.gridItems->setLanes(columns);
    _ui.gridItems->setSize({GAIN_CELL_WIDTH * static_cast<float>(columns), oneRow ? ONE_ROW_HEIGHT : TWO_ROWS_HEIGHT});
    _ui.gridItems->reset(count);
    _ui.gridItems->jumpToTop();
    refreshHint();
}

void GetItemView::onItemAdd(const zel::ItemEvent& event) {
    const layout::Middleresult::GainCell cell{event.item};
    const Item& item = _items.at(static_cast<std::size_t>(event.index));
    cell.content->setVisible(event.index < _revealed);
    cell.content.labName->setText(item->getName());
    UIUtil::setNameColorByStep(cell.content.labName, item->getDefaultcolor());
    PropItem::createItem(cell.content.itemBox, item, {.isSwallow = true});
}

void GetItemView::reveal(int index) {
    const int count = countOf(_items);
    _revealed = std::max(_revealed, index + 1);
    if (const auto widget = _ui.gridItems->getVisitItem(index)) {
        const layout::Middleresult::GainCell cell{widget};
        cell.content->setVisible(true);
        UIUtil::addEffect(cell.content, REVEAL_EFFECT, {.offset = {{1, 14}}, .once = true, .remove = true});
    }
    // With 5 items this happens at index 4, with 20 at index 7, the last index that has a timer.
    if (index + 1 == std::min(count, CELLS_IN_VIEW)) _ui.gridItems->setEnabled(true);
    // Only a list longer than the eight cells in view goes on to scroll.
    if (index + 1 != CELLS_IN_VIEW || count == CELLS_IN_VIEW) return;
    _revealed = count;
    // The cells after the first eight may have been built hidden, so up to eight of them are
    // filled again now that _revealed covers them.
    for (int later = CELLS_IN_VIEW; later < std::min(count, 2 * CELLS_IN_VIEW); ++later)
        _ui.gridItems->resetItem(later);
    // For 17 items this is 9 / 4 + 1 = 3 rows, scrolled in 1.2 seconds.
    const int rowsLeft = (count - CELLS_IN_VIEW) / ROW_COUNT + 1;
    _ui.gridItems->scrollToBottom(SCROLL_SECONDS_A_ROW * rowsLeft);
}

void GetItemView::refreshHint() {
    // Only the first item's source is looked at, so the list is taken to come from one source.
    _resumesBountyTask = !_items.empty() && _items.front()->source == BagDefine::SourceType::REWARD_TASK &&
                         MainPlayData::get().getLevel() >= BOUNTY_AUTO_LEVEL;
    if (!_resumesBountyTask) {
        stopCountdown();
        return _ui.labHint->setText(lang(text::TapToCloseRewards));
    }
    _countdown.start(
        BOUNTY_SECONDS, [this](std::int64_t left) { _ui.labHint->setText(lang(text::ContinuesInSeconds, left)); },
        [this] { close(); });
}

void GetItemView::stopCountdown() {
    _countdown.stop();
}
