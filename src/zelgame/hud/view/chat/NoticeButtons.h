// The blinking buttons of invitations and calls for help, and the friends button with its marks.
#pragma once

#include "layout/Hudbottommiddle.h"
#include "zelgame/guild/GuildEvents.h"
#include "zelgame/hud/view/HudPart.h"

class NoticeButtons : public HudPart {
public:
    explicit NoticeButtons(const layout::Hudbottommiddle& ui);

    void refreshFriendTags();

private:
    /// A click hides it too.
    void bindNotice(const layout::HudNoticeButton& button, Callback<> open);
    void watchInvitations();
    void watchFriends();
    void watchActivities();
    void askToJoinGuild();

    const layout::Hudbottommiddle& _ui;
    Event::ShowGuildInvite _guildInviteInfo;
};
