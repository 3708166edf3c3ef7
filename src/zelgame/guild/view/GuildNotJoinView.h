// The guild window of a player without one: the ranked list of guilds, the chosen guild's bulletin, applying, the quick
// apply, writing to a master, and founding a guild.
#pragma once

#include <string>

#include "layout/GuildNojoin.h"
#include "zelgame/common/NextPageTrigger.h"
#include "zelgame/common/frames/FramedView.h"
#include "zelgame/guild/model/vo/GuildVo.h"
#include "zelgame/guild/view/GuildCreatePopup.h"
#include "zelgame/guild/view/GuildJoinGuide.h"

namespace Event {
struct GuildListChange;
struct GuildMyGuildApplyUpdate;
}  // namespace Event

class GuildNotJoinView : public UnFullScreenViewMaster<layout::GuildNojoin> {
public:
    /// A fresh application is marked this long after the server has taken it.
    static constexpr double APPLY_MARK_DELAY = 0.3;

    using UnFullScreenViewMaster::UnFullScreenViewMaster;

    void active();
    void deactive() override;
    /// The quick apply, also the tutorial's.
    void onQuickJoin();

private:
    void onCreate() override;
    void bindAllEvents() override;
    void addAllGlobalEventHandler() override;

    void onListChange(const Event::GuildListChange& change);
    void onRowAdd(const zel::ItemEvent& event);
    void drawAppliedLook(const layout::GuildNojoin::Wt3::Listitem& row, const GuildVo& guild) const;
    void select(int index);
    void showSelected();
    void onApplied(const Event::GuildMyGuildApplyUpdate& update);
    void bringApplicationIntoView(const std::string& guildId);
    void markApplied(int index);
    void onApplyClicked();
    void onCallMasterClicked();
    void checkGuide();

    GuildCreatePopup _create{*this, _ui.create_popup};
    NextPageTrigger _nextPage;
    GuildJoinGuide _guide;
    /// "0" while none is chosen.
    std::string _selectedId = "0";
    int _selectedIndex = -1;
    Owner _applyMark;
};
