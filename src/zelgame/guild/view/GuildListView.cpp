/*
 * Draws the guild list held by the model and asks the server for more of it. active() requests
 * page 1 and the scroll trigger the page after the model's current one; GuildListChange then
 * resets the rows, which read the model's list by index.
 */
#include "zelgame/guild/view/GuildListView.h"

#include "platform/base/Numbers.h"
#include "zelgame/guild/GuildController.h"
#include "zelgame/guild/GuildEvents.h"
#include "zelgame/guild/model/GuildModel.h"
#include "zelgame/guild/model/constData/GuildDefine.h"
#include "zelgame/guild/view/GuildListRows.h"

namespace {

using ListRow = layout::GuildGuildlist::Listitem;

GuildModel& listModel() {
    return GuildController::getModel();
}

}  // namespace

void GuildListView::bindAllEvents() {
    bindEvent(_ui.lvGuild, zel::ItemAdd, &GuildListView::onRowAdd);
    _nextPage.bind(
        *_ui.lvGuild, {*this, [] { GuildController::get().sendGuildList(listModel().curGuildListPage + 1); }},
        {.nearEnd = {zel::Scrolling, zel::AutoScrollEnded}, .onBottom = true, .throttled = true, .hasNextPage = [] {
             return listModel().hasNextGuildListPage();
         }});
}

void GuildListView::addAllGlobalEventHandler() {
    addGlobalEventHandler(&GuildListView::onListChange);
}

void GuildListView::active() {
    _nextPage.unblock();
    GuildController::get().sendGuildList(1);
}

void GuildListView::onListChange(const Event::GuildListChange& change) {
    // Later pages are fetched while scrolling, so only page 1 may throw the player back to the
    // top.
    if (change.curPage == 1) _ui.lvGuild->jumpToTop();
    _ui.lvGuild->reset(countOf(listModel().getGuildList()));
}

void GuildListView::onRowAdd(const zel::ItemEvent& event) {
    const GuildVo& guild = listModel().getGuildList().at(static_cast<std::size_t>(event.index));
    const ListRow row{event.item};
    GuildListRows::drawColumns(row, guild);
    row.Label_fight->setText(guild.fight);
    const bool isOwn = guild.id == listModel().guildId;
    GuildListRows::colorColumns(row, isOwn ? GuildDefine::GuildMemberMaster : GuildDefine::GuildMemberCommon);
    row.imgOurGuild->setVisible(isOwn);
    // The own guild's mark stands in the place of its rank, medal or number.
    if (isOwn) {
        // Must follow drawColumns(), which has just made one of the two visible.
        row.StatePicturebox_rank->setVisible(false);
        row.Label_ranknum->setVisible(false);
    }
    // Holds the id, not the reference, because the list may change before the click; a guild no
    // longer found opens no menu.
    bindEvent(row.Label_playername, [guildId = guild.id] {
        if (const auto found = listModel().getGuildById(guildId)) GuildListRows::openMasterMenu(*found);
    });
}
