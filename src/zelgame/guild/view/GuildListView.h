// The list of all guilds in the guild window, with the player's own marked.
#pragma once

#include "core/mvc/BaseView.h"
#include "layout/GuildGuildlist.h"
#include "zelgame/common/NextPageTrigger.h"

namespace Event {
struct GuildListChange;
}

class GuildListView : public View<layout::GuildGuildlist> {
public:
    using View::View;

    void active();

private:
    void bindAllEvents() override;
    void addAllGlobalEventHandler() override;
    void onListChange(const Event::GuildListChange& change);
    void onRowAdd(const zel::ItemEvent& event);

    NextPageTrigger _nextPage;
};
