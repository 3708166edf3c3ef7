/*
 * Lists guilds page by page and shows the chosen one in the right panel. active() requests page 1,
 * GuildListChange resets the rows, and onRowAdd() chooses the first row while no guild is chosen.
 * The choice is held twice: _selectedId follows the guild when the list is reordered,
 * _selectedIndex finds the row whose selection box must be cleared. GuildMyGuildApplyUpdate
 * refreshes the panel at once and, after a delay, brings the row into view, marks it and selects
 * it; _applyMark owns these waits.
 */
#include "zelgame/guild/view/GuildNotJoinView.h"

#include <algorithm>

#include "core/CoreEvents.h"
#include "core/GameMode.h"
#include "core/Timer.h"
#include "core/utils/Lang.h"
#include "platform/ui/rich/Markup.h"
#include "texts/common.h"
#include "texts/guild.h"
#include "zelgame/friend/FriendController.h"
#include "zelgame/friend/model/constData/FriendDefine.h"
#include "zelgame/guide/GuideEvents.h"
#include "zelgame/guild/GuildController.h"
#include "zelgame/guild/GuildEvents.h"
#include "zelgame/guild/model/GuildModel.h"
#include "zelgame/guild/model/constData/GuildDefine.h"
#include "zelgame/guild/view/GuildListRows.h"

namespace {

using NotJoinedRow = layout::GuildNojoin::Wt3::Listitem;

/// A fresh application further below the first visible row than this is scrolled to first.
constexpr int FAR_BELOW = 9;
/// The list is scrolled so that the row this far above the applied one stands at its top, and the applied row below it
/// shows.
constexpr int ROWS_ABOVE = 5;
constexpr double SCROLL_SECONDS = 0.4;
constexpr double MARK_AFTER_SCROLL = 0.1;

GuildModel& notJoinedModel() {
    return GuildController::getModel();
}

}  // namespace

void GuildNotJoinView::onCreate() {
    setTitle(lang(text::WordGuild));
    registerCloseCallback({*this, [this] { close(); }});
    // No guild is chosen until a list arrives, so the layout's own texts must not show in the
    // meantime.
    _ui.wt3.rightpanel.guildName->setText("");
    _ui.wt3.rightpanel.guildNotice->setText("");
    _ui.create_popup->setVisible(false);
}

void GuildNotJoinView::bindAllEvents() {
    bindEvent(_ui.wt3.lvGuild, zel::ItemAdd, &GuildNotJoinView::onRowAdd);
    bindEvent(_ui.wt3.rightpanel.btn_applyguild, &GuildNotJoinView::onApplyClicked);
    bindEvent(_ui.wt3.rightpanel.btn_callmaster, &GuildNotJoinView::onCallMasterClicked);
    bindEvent(_ui.wt3.rightpanel.btn_quickjoin, &GuildNotJoinView::onQuickJoin);
    bindEvent(_ui.wt3.btn_createguild, [this] { _create.open(); });
    // The blank area shows only while the list is empty, and there a click on it leads to founding
    // a guild as the button does.
    bindEvent(_ui.wt3.blank, [this] { _create.open(); });
    _create.bindAllEvents();
    _nextPage.bind(*_ui.wt3.lvGuild,
                   {*this, [] { GuildController::get().sendGuildList(notJoinedModel().curGuildListPage + 1); }},
                   {.throttled = true, .hasNextPage = [] { return notJoinedModel().hasNextGuildListPage(); }});
}

void GuildNotJoinView::addAllGlobalEventHandler() {
    addGlobalEventHandler(&GuildNotJoinView::onListChange);
    addGlobalEventHandler(&GuildNotJoinView::onApplied);
    addGlobalEventHandler<Event::GuideNextStep>(&GuildNotJoinView::checkGuide);
    addGlobalEventHandler<Event::ClickWidget>([this] { _guide.onClick(); });
}

void GuildNotJoinView::active() {
    _create.fill();
    _create.hide();
    _nextPage.unblock();
    _guide.restart();
    _ui.wt3.lvGuild->jumpToTop();
    GuildController::get().sendGuildList(1);
}

void GuildNotJoinView::deactive() {
    // A mark still waiting would otherwise scroll and select rows in a view already left.
    _applyMark.dropCallbacks();
    _guide.onLeave(!notJoinedModel().getGuildList().empty());
}

void GuildNotJoinView::checkGuide() {
    _guide.check(*this,
                 {.hint = _ui.wt3.guideNode, .quickJoin = _ui.wt3.rightpanel.btn_quickjoin, .close = getCloseButton()},
                 !notJoinedModel().getGuildList().empty());
}

void GuildNotJoinView::onListChange(const Event::GuildListChange& change) {
    if (change.curPage == 1) _ui.wt3.lvGuild->jumpToTop();
    const auto& guilds = notJoinedModel().getGuildList();
    _ui.wt3.lvGuild->reset(countOf(guilds));
    const bool isEmpty = guilds.empty();
    _ui.wt3.blank->setVisible(isEmpty);
    _ui.wt3.rightpanel->setVisible(!isEmpty);
    // The chosen guild's row may lie out of view, where no drawing of it refreshes the panel; one that has left
    // the list gives way to the first row.
    if (isEmpty || !notJoinedModel().getGuildById(_selectedId)) {
        _selectedId = "0";
        _selectedIndex = -1;
    } else {
        showSelected();
    }
    // The first check waits for a list, because the guide is told whether there are any guilds;
    // once it has been made, later updates do not repeat it from here.
    if (!_guide.isChecked()) checkGuide();
}

void GuildNotJoinView::onRowAdd(const zel::ItemEvent& event) {
    const auto& guilds = notJoinedModel().getGuildList();
    const GuildVo& guild = guilds.at(static_cast<std::size_t>(event.index));
    const NotJoinedRow row{event.item};
    GuildListRows::drawColumns(row, guild);
    row.Label_fight->setText(GuildDefine::shortFightText(guild.fight));
    drawAppliedLook(row, guild);
    // Cleared for each row drawn, as select() below shows it again on the chosen one.
    row.select_box->setVisible(false);
    bindEvent(row, [this, index = event.index] { select(index); });
    bindEvent(row.Label_playername, [guildId = guild.id] {
        if (const auto found = notJoinedModel().getGuildById(guildId)) GuildListRows::openMasterMenu(*found);
    });
    // The chosen guild stays chosen across updates; without one the first row is.
    const bool isChosen = _selectedId == "0" ? event.index == 0 : guild.id == _selectedId;
    if (isChosen) select(event.index);
}

void GuildNotJoinView::drawAppliedLook(const NotJoinedRow& row, const GuildVo& guild) const {
    const bool applied = notJoinedModel().hasAppliedTo(guild.id);
    GuildListRows::colorColumns(row, applied ? GuildDefine::GuildMemberOutLine : GuildDefine::GuildMemberOnLine);
    row.imgApplied->setVisible(applied);
}

void GuildNotJoinView::select(int index) {
    const auto& guilds = notJoinedModel().getGuildList();
    if (index < 0 || index >= countOf(guilds)) return;
    // Has to run before _selectedIndex is overwritten. A previous row without an item needs no
    // clearing, since onRowAdd() hides the box when it is drawn again.
    if (const auto previous = _ui.wt3.lvGuild->getVisitItem(_selectedIndex))
        NotJoinedRow{previous}.select_box->setVisible(false);
    _selectedIndex = index;
    _selectedId = guilds.at(static_cast<std::size_t>(index)).id;
    if (const auto item = _ui.wt3.lvGuild->getVisitItem(index)) NotJoinedRow{item}.select_box->setVisible(true);
    showSelected();
}

void GuildNotJoinView::showSelected() {
    const auto guild = notJoinedModel().getGuildById(_selectedId);
    if (!guild) return;
    const auto& panel = _ui.wt3.rightpanel;
    panel.guildName->setText(guild->name);
    // The bulletin is free text; escaped, a "<" in it shows as a character instead of being read
    // as markup.
    panel.guildNotice->setText("<text>" + zel::escapeMarkup(guild->bulletin) + "</text>");
    const bool applied = notJoinedModel().hasAppliedTo(guild->id);
    setWidgetEnabled(panel.btn_applyguild, !applied);
    panel.btn_applyguild.detail->setText(lang(applied ? text::Applied : text::GuildApply));
}

void GuildNotJoinView::onApplied(const Event::GuildMyGuildApplyUpdate& update) {
    showSelected();
    // A second application within the delay replaces the first one's pending mark, so the list is
    // not pulled to two places.
    _applyMark.dropCallbacks();
    game().timer().delayCallback(APPLY_MARK_DELAY,
                                 {_applyMark, [this, guildId = update.guildID] { bringApplicationIntoView(guildId); }});
}

void GuildNotJoinView::bringApplicationIntoView(const std::string& guildId) {
    const auto& guilds = notJoinedModel().getGuildList();
    // Searched only now, because the list may have changed during the delay; a guild no longer in
    // it is passed over.
    const auto found = std::ranges::find(guilds, guildId, &GuildVo::id);
    if (found == guilds.end()) return;
    // Positions count from 1 here, as the rows do.
    const int position = static_cast<int>(found - guilds.begin()) + 1;
    const int first = _ui.wt3.lvGuild->getBeginIndex() + 1;
    const int count = countOf(guilds);
    auto& list = *_ui.wt3.lvGuild;
    // With the first visible row at 3 and 50 guilds, position 20 is beyond 12 and not past 41, so
    // index 14, the 15th row, goes to the top. Position 45 is past 41, too near the end for that,
    // and the list jumps to its bottom.
    if (position > first + FAR_BELOW) {
        if (position <= count - FAR_BELOW) {
            list.scrollChildToStart(position - ROWS_ABOVE - 1, SCROLL_SECONDS);
        } else {
            list.jumpToBottom();
        }
    } else if (position <= first) {
        // Position 8 puts index 2, the third row, at the top. Positions 1 to 5 have no row five
        // above them, so the list goes to its very start.
        if (position > ROWS_ABOVE) {
            list.scrollChildToStart(position - ROWS_ABOVE - 1, SCROLL_SECONDS);
        } else {
            list.jumpToTop();
        }
    } else {
        // Rows 1 to 9 below the first visible one are marked at once, without scrolling.
        markApplied(position - 1);
        return;
    }
    game().timer().delayCallback(MARK_AFTER_SCROLL, {_applyMark, [this, position] { markApplied(position - 1); }});
}

void GuildNotJoinView::markApplied(int index) {
    const auto& guilds = notJoinedModel().getGuildList();
    // The index may have been worked out before a delay, and the list may have become shorter
    // since.
    if (index < 0 || index >= countOf(guilds)) return;
    // A row without an item gets its applied look from onRowAdd() when it is drawn; the selection
    // below is made either way, so the panel shows the guild applied to.
    if (const auto item = _ui.wt3.lvGuild->getVisitItem(index)) {
        drawAppliedLook(NotJoinedRow{item}, guilds.at(static_cast<std::size_t>(index)));
    }
    select(index);
}

void GuildNotJoinView::onApplyClicked() {
    if (_selectedId != "0") GuildController::get().sendApplyGuild(_selectedId);
}

void GuildNotJoinView::onCallMasterClicked() {
    const auto guild = notJoinedModel().getGuildById(_selectedId);
    // With no guild found for the chosen id, the click opens no chat.
    if (guild) FriendController::get().openChatView({.friendId = guild->masterId, .friendName = guild->masterName});
}

void GuildNotJoinView::onQuickJoin() {
    GuildController::get().sendQuickApply();
    // Moves the guide on at once, without waiting for the server to answer the application.
    checkGuide();
}
