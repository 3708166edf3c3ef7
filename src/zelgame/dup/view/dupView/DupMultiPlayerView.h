// The multi-player dungeons' page of the boss window: the dungeons on the left; on the right the open rooms of the
// chosen one, or the player's own room, with the buttons of his part in it. In the rooms' hall a quick join comes by
// itself after half a minute; a full room whose members are all ready starts by itself ten seconds later.
#pragma once

#include <cstdint>
#include <optional>

#include "core/mvc/BaseView.h"
#include "layout/Multupledup.h"
#include "zelgame/common/CountedCountdown.h"

class DupMultiVo;
class PropItem;
struct DupConfigRow;

namespace zel {
struct ItemEvent;
}

class DupMultiPlayerView : public View<layout::Multupledup> {
public:
    /// The player's part in the room shown.
    enum class Role { Free = 0, Leader = 1, Member = 2 };

    using View::View;

    void active(const ViewArgs& /*frameArgs*/ = {});
    void deactive() override;

    void refreshDupListView();
    void refreshTeamView();
    void clickDupBossItem(int position);
    void startAutoJoinTeam(bool forced);
    void startAutoBegin();

    void onClickQuickJoin();
    void onClickCreateTeam();
    void onClickFight();
    void onClickFindPlayer();

    int getSelectedIndex() const { return _selectedIndex; }
    Role getRole() const { return _role; }

private:
    void onCreate() override;
    void bindAllEvents() override;
    void addAllGlobalEventHandler() override;

    void onDupBossItemAdd(const zel::ItemEvent& event);
    void onPlayerItemAdd(const zel::ItemEvent& event);
    void drawRoomRow(layout::Multupledup::Panel::PlayerItem row, int position);
    void drawMemberRow(layout::Multupledup::Panel::PlayerItem row, int position);
    void selectEntry(int position);
    void showHall();
    void showOwnRoom();
    void onBigBossItemAward(const PropItem& cell, bool isAbovePlayer);
    void onDisableClick();
    void onClickHelp();
    void onClickQuitRoom();
    void updateLeaveTeam();
    void onClickCancelReady();
    void onClickInvite();
    void scheduleRoomList();
    void showCountDown(bool isRoom, std::int64_t seconds);

    Ptr<DupMultiVo> vo() const;
    /// The dungeon at a position of the table's list, from 1; 0 beyond it.
    int dupIdAt(int position) const;
    /// The dungeon of the server's list at the selected position; 0 when it has none there.
    int selectedServerDupId() const;
    static int minLevelOf(int dupId);
    bool isSelectedAbovePlayer() const;
    void setHallButtonsEnabled(bool enabled);
    /// Told while escorting or protecting an escort.
    static bool isEscortBusy();

    int _selectedIndex = 0;
    std::optional<int> _previousSelection;
    Role _role = Role::Free;
    /// To the quick join or the room's start, acting a second after it shows 0.
    CountedCountdown _countdown{*this};
    TimerId _roomListCall = 0;
    /// Seconds on the device clock of the last recruiting call; it outlives the page's closing.
    std::optional<std::int64_t> _lastRecruit;
};
