/*
 * Fills one window either with a list of buffs that count down or with a single explained buff.
 * Both paths begin with reset(), add rows through addRow() and end in showRows(), which writes the
 * times and fits the height. A one-second timer then drives onSecond() for lists, while a blood
 * bag uses the timer to close the window.
 */
#include "zelgame/buffList/view/BuffListView.h"

#include <algorithm>

#include <fmt/format.h>

#include "core/ui/UIUtil.h"
#include "core/utils/Lang.h"
#include "core/utils/Time.h"
#include "platform/base/Numbers.h"
#include "schema/buff_data.h"
#include "texts/buff_list.h"
#include "zelgame/global/GameData.h"
#include "zelgame/scene/model/vo/BuffVo.h"

namespace {

constexpr float ROW_GAP = 30;
constexpr float MIN_LIST_HEIGHT = 150;
/// A longer list scrolls, in a window of the full height.
constexpr float MAX_STILL_HEIGHT = 300;
constexpr float FULL_LIST_HEIGHT = 330;
constexpr double BLOOD_BAG_SECONDS = 5;
constexpr int LASTS_UNTIL_REMOVED = 1;

/// Any digit in braces stands for the buff's level.
std::string withLevel(const std::string& content, int level) {
    return strArgSub(content, level, level, level, level, level, level, level, level, level, level);
}

}  // namespace

// Timer, countdowns and rows go together: a countdown holds the handle of its row, and a timer
// left running would act on the content that comes next.
void BuffListView::reset(HudDefine::BuffType kind) {
    _showType = kind;
    clearTimer();
    _countdowns.clear();
    _ui.imgBuffBg.buffListView->clearItems();
}

void BuffListView::refreshBuffView(const std::vector<Shared<BuffVo>>& buffs, HudDefine::BuffType kind) {
    reset(kind);
    _ui.header->setVisible(true);
    for (const auto& buff : buffs) {
        const auto data = ConfigManager::getBuffData(buff->buffId);
        if (!data) continue;
        const Row row = addRow(*data, withLevel(data->content, buff->getBuffLevel()));
        // The row is already added at this point, so such a buff is listed without a time and
        // stays until the content is replaced.
        if (data->exist == LASTS_UNTIL_REMOVED) continue;
        const auto secondsLeft = static_cast<double>(buff->activeTime - GameData::get().getServerTime());
        // The configured time is in milliseconds, the rest in seconds: 30000 gives a duration of
        // 30. A buff whose end has passed starts at 0 and leaves at the first tick.
        _countdowns.push_back({row, std::max(secondsLeft, 0.0), data->time / 1000.0});
    }
    // Draws the times at once; otherwise they would be missing until the first tick a second
    // later.
    showRows();
    setTimer(1, &BuffListView::onSecond);
}

void BuffListView::showNotBuffDetail(int buffId, std::int64_t remaining) {
    showDetail(HudDefine::BuffType::Package, buffId, lang(text::BloodBagLeft, UIUtil::toChangeNumber(remaining)));
    // Must follow showDetail(), whose reset() clears the timer.
    setTimer(BLOOD_BAG_SECONDS, &BuffListView::close);
}

void BuffListView::showDetail(HudDefine::BuffType kind, int buffId, const std::string& quantity) {
    reset(kind);
    _ui.header->setVisible(false);
    // Without a configuration row the window stays empty at its least height. The description is
    // shown as configured, with no level put in.
    if (const auto data = ConfigManager::getBuffData(buffId)) addRow(*data, data->content).labLeftQ->setText(quantity);
    showRows();
}

BuffListView::Row BuffListView::addRow(const BuffDataRow& buff, const std::string& description) {
    const Row row = _ui.imgBuffBg.buffListView->addItem<Row>();
    row.buffName->setText(buff.name);
    row.buffContent->setText(description);
    row.buffIcon->setPictureName(fmt::format("icons/buff/{}.png", buff.icons));
    // Hidden by default; showRows() brings it back just for rows that have a countdown.
    row.buffIcon.iconCd->setVisible(false);
    return row;
}

void BuffListView::onSecond() {
    for (Countdown& entry : _countdowns) {
        if (--entry.secondsLeft <= 0) _ui.imgBuffBg.buffListView->removeItem(entry.row);
    }
    // Entries go only after the loop has used their row handles, by the same test, so no countdown
    // is left whose row was removed.
    std::erase_if(_countdowns, [](const Countdown& entry) { return entry.secondsLeft <= 0; });
    showRows();
}

void BuffListView::showRows() {
    for (const Countdown& entry : _countdowns) {
        entry.row.leftTime->setText(Time::getTimeInShow(entry.secondsLeft));
        entry.row.buffIcon.iconCd->setVisible(true);
        // The share of time left in percent: 15 seconds of 30 give 50.
        entry.row.buffIcon.iconCd->setValue(100 * ratioOr(entry.secondsLeft, entry.duration));
    }

    const auto& list = _ui.imgBuffBg.buffListView;
    const auto items = list->getItems();
    // Starting at minus one gap leaves gaps only between rows. Three rows of 60 give 240 and stand
    // still; four give 330, which is above 300, so the list scrolls. No rows give -30, raised to
    // 150.
    float height = -ROW_GAP;
    for (const auto item : items) {
        Row{item}.line->setVisible(item != items.back());
        height += item->getHeight() + ROW_GAP;
    }
    _ui.header.labBuffNum->setText(countOf(items));
    _ui.imgBuffBg->setHeight(height > MAX_STILL_HEIGHT ? FULL_LIST_HEIGHT : std::max(height, MIN_LIST_HEIGHT));
    list->setScrollEnabled(height > MAX_STILL_HEIGHT);
}
