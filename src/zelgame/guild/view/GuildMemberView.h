// The members page of the guild window: the members with their menus, the applications to join, leaving, and the
// impeachment of a master long away.
#pragma once

#include <vector>

#include "core/mvc/BaseView.h"
#include "layout/GuildMemberinfo.h"
#include "zelgame/guild/model/vo/GuildApplyVo.h"
#include "zelgame/guild/model/vo/GuildMemberVo.h"

class GuildMemberView : public View<layout::GuildMemberinfo> {
public:
    /// A master away this long may be impeached.
    static constexpr std::int64_t IMPEACH_AFTER_SECONDS = 3 * 86400;

    using View::View;

    void active();
    /// The auto-accept choice made in applications left open reaches the server as their close button would send it.
    void deactive() override;
    /// How long ago a member left, as the list shows it; a time in the future reads as one minute.
    static std::string offlineText(std::int64_t offlineTime, std::int64_t now);

private:
    void onCreate() override;
    void bindAllEvents() override;
    void addAllGlobalEventHandler() override;

    void refreshApplyButton();
    void refreshRefusingButtons();
    void refreshImpeachDot();
    void buildMembers();
    void onMemberAdd(const zel::ItemEvent& event);
    void openMemberMenu(const GuildMemberVo& member);
    void onQuit();
    void onImpeach();

    void openApplications();
    void buildApplications();
    void refreshApplyDot();
    void onApplyAdd(const zel::ItemEvent& event);
    void agree(const std::vector<std::string>& playerIds);
    void agreeAll();
    void refuseAll();
    void flipAutoAccept();
    void closeApplications();
    void sendAutoAcceptChoice() const;

    std::vector<GuildMemberVo> _members;
    std::vector<GuildApplyVo> _applies;
    bool _autoAccept = false;
};
