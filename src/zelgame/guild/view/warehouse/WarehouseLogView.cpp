/*
 * Draws the warehouse log a batch of lines at a time. drawFromStart() copies the days of the
 * chosen tab, gives their line counts to Batches and draws the first batch; the scroll trigger
 * calls drawBatch() for the next ones until Batches is finished. Each batch names lines by day and
 * position, and blockOf() finds or makes the block of the day they go under. Member and item names
 * are links, whose values onLinkClicked() takes apart again.
 */
#include "zelgame/guild/view/warehouse/WarehouseLogView.h"

#include <fmt/core.h>

#include "core/utils/Lang.h"
#include "core/utils/Time.h"
#include "platform/ui/rich/Markup.h"
#include "platform/ui/rich/RichLabel.h"
#include "platform/ui/scroll/ListView.h"
#include "texts/guild.h"
#include "zelgame/global/GameData.h"
#include "zelgame/global/GlobalController.h"
#include "zelgame/global/MainPlayData.h"
#include "zelgame/guild/GuildController.h"
#include "zelgame/guild/GuildEvents.h"
#include "zelgame/guild/model/GuildModel.h"
#include "zelgame/guild/model/constData/GuildDefine.h"
#include "zelgame/props/model/constData/PropsDefine.h"
#include "zelgame/sociality/ChatUtil.h"
#include "zelgame/sociality/model/constData/SocialityDefine.h"

namespace {

// The first piece of a member link's value, followed by the joint and the player's id: player 42
// gives "0&#42".
constexpr int MEMBER_LINK = 0;
constexpr const char* LINK_JOINT = "&#";

std::string touchable(const std::string& text, std::string_view color, const std::string& value) {
    // Both the value and the text are escaped, since a name holding markup characters would
    // otherwise break the tag around it.
    return fmt::format("<font color='{}' touch='true' value='{}'>[{}]</font>", color, zel::escapeMarkup(value),
                       zel::escapeMarkup(text));
}

std::string_view itemColor(int quality) {
    const auto& colors = PropsDefine::PropNameColorExceptBag;
    // A quality outside the palette takes the first colour: with six colours, 5 takes the last,
    // while 6 and -1 fall back to the first.
    return quality >= 0 && quality < static_cast<int>(colors.size()) ? colors[static_cast<std::size_t>(quality)]
                                                                     : colors.front();
}

}  // namespace

void GuildWareHouseLogView::onCreate() {
    _nextBatch.bind(*_ui.lvLog, {this, &GuildWareHouseLogView::drawBatch},
                    {.nearEnd = {zel::Scrolling, zel::AutoScrollEnded}, .onBottom = true, .hasNextPage = [this] {
                         return !_batches.isFinished();
                     }});
}

void GuildWareHouseLogView::bindAllEvents() {
    bindEvent(_ui.btn_close, &GuildWareHouseLogView::close);
    bindEvent(_ui.allLog, [this] { chooseTab(ALL); });
    bindEvent(_ui.myLog, [this] { chooseTab(OWN); });
}

void GuildWareHouseLogView::addAllGlobalEventHandler() {
    addGlobalEventHandler<Event::GuildWareHouseLogListChange>(&GuildWareHouseLogView::drawFromStart);
}

// Sets the tab and the position but draws nothing: the lines come with the log's change event, or
// with a change of tab.
void GuildWareHouseLogView::active() {
    _tab = ALL;
    _ui.allLog->setSelected(true);
    _ui.myLog->setSelected(false);
    _ui.lvLog->jumpToTop();
}

void GuildWareHouseLogView::chooseTab(Tab tab) {
    // Set even if the tab stays the same, so that a click on the current tab leaves its button
    // selected.
    _ui.allLog->setSelected(tab == ALL);
    _ui.myLog->setSelected(tab == OWN);
    if (tab == _tab) return;
    _tab = tab;
    drawFromStart();
}

void GuildWareHouseLogView::drawFromStart() {
    const GuildModel& model = GuildController::getModel();
    _days = _tab == ALL ? model.guildWareHouseLogList : model.getMyLog();
    std::vector<std::size_t> lengths;
    // Days of 3, 0 and 5 lines give {3, 0, 5}; the order must be that of _days, as the batches
    // refer to days by position.
    for (const GuildLogVo& day : _days) lengths.push_back(day.item_list.size());
    _batches = WarehouseLog::Batches(std::move(lengths));
    // Dropped together with the list's items: the blocks belong to those items, and their keys are
    // positions in the previous _days.
    _blocks.clear();
    _ui.lvLog->clearItems();
    _ui.lvLog->jumpToTop();
    _ui.wtEmpty->setVisible(_days.empty());
    drawBatch();
}

void GuildWareHouseLogView::drawBatch() {
    for (const WarehouseLog::Batches::Line& line : _batches.next()) {
        addLine(blockOf(line.day), _days.at(line.day).item_list.at(line.line));
    }
    // Laid out once, after the whole batch.
    _ui.lvLog->adjustLayout();
}

GuildWareHouseLogView::DayBlock GuildWareHouseLogView::blockOf(std::size_t day) {
    // A day may be spread over several batches; its later lines join the block already made, under
    // the same date.
    if (const auto found = _blocks.find(day); found != _blocks.end()) return found->second;
    const DayBlock block = _ui.lvLog->addItem<DayBlock>();
    block->setVisible(true);
    const GuildLogVo& log = _days.at(day);
    // Today is taken from the server's time, not from the device's clock.
    const Time::Date today = Time::toDate(GameData::get().getServerTime());
    block.rlabDate->setText(
        WarehouseLog::dateTitle({log.year, log.month, log.day}, {today.year, today.month, today.day}));
    _blocks.emplace(day, block);
    return block;
}

void GuildWareHouseLogView::addLine(const DayBlock& block, const GuildLogEntry& entry) {
    // The block's own lineItem serves as the pattern, and each entry gets a copy of it.
    const Shared<zel::Widget> copy = block.lines.lineItem->clone();
    block.lines->addChild(copy);
    copy->setVisible(true);
    const DayBlock::Lines::LineItem line{copy};
    const bool isOwn = entry.playerId == MainPlayData::get().getPlayerId();
    const std::string member = touchable(entry.playerName, isOwn ? GuildDefine::MyColor : GuildDefine::OtherColor,
                                         std::to_string(MEMBER_LINK) + LINK_JOINT + entry.playerId);
    std::string item;
    std::int64_t count = 0;
    // An entry without an item still gets its line, with an empty name and a count of 0.
    if (entry.propVo) {
        count = entry.propVo->cnt;
        item = touchable(entry.propVo->getName(), itemColor(entry.propVo->getDefaultcolor()),
                         std::to_string(static_cast<int>(ClickType::Prop)) + LINK_JOINT +
                             std::to_string(ChatUtil::setLinkData(entry.propVo)));
    }
    line.rlabContent->setText(lang(text::WarehouseLogLine, member, item, count));
    bindEvent(line.rlabContent, zel::ElementClicked, &GuildWareHouseLogView::onLinkClicked);
    // A time of 0 means that none is known, so the label is hidden instead of showing the hour of
    // the epoch.
    line.labTime->setVisible(entry.time != 0);
    if (entry.time != 0) line.labTime->setText(Time::formatDate("%H:%M", entry.time));
}

void GuildWareHouseLogView::onLinkClicked(const zel::ElementEvent& link) {
    const std::vector<std::string> pieces = WarehouseLog::linkPieces(link.value);
    // Member links are handled here: "0&#42" asks for the info of player 42, unless that is the
    // player's own id, which does nothing. Other links go on to ChatUtil.
    if (pieces.size() >= 2 && pieces[0] == std::to_string(MEMBER_LINK)) {
        if (pieces[1] != MainPlayData::get().getPlayerId()) GlobalController::get().sendUpdateHelperInfo(pieces[1]);
        return;
    }
    ChatUtil::linkClickHandler(link);
}
