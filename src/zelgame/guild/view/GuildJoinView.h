// The info page of the guild window: the guild's record and bulletin, the master's edits, the way home, and the
// entries to the guild's activities with their dots.
#pragma once

#include <string>

#include "core/mvc/BaseView.h"
#include "layout/GuildJoin.h"

namespace Event {
struct GuildFlagValueChange;
}

class GuildJoinView : public View<layout::GuildJoin> {
public:
    /// The dig chests are asked for again this often while the page shows.
    static constexpr double REFRESH_SECONDS = 2;
    /// The guild level from which the bulletin may be edited, and the name changed without a free rename.
    static constexpr int EDIT_LEVEL = 3;

    using View::View;

    void active();

private:
    void onCreate() override;
    void bindAllEvents() override;
    void addAllGlobalEventHandler() override;
    void onShow() override;
    void onHide() override;

    void showGuild();
    void drawMembersAndFund(int level);
    void onFlagChange(const Event::GuildFlagValueChange& change);
    void refreshWelfareDot();
    void refreshDigDot();
    void refreshWarehouseDot();
    void refreshAreaGiftDot();
    void refreshFullMark();
    void onGoHome();

    void openBulletin();
    void onBulletinChanged();
    void confirmBulletin();
    void openRename();
    void onRenameChanged();
    void confirmRename();
    void onRenamed();

    std::string _acceptedBulletin;
    std::string _acceptedName;
    TimerId _refreshTimer{};
};
