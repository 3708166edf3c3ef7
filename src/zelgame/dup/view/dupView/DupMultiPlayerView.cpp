/*
 * Draws the multi-player dungeons and, for the chosen one, either its open rooms or the members of
 * the player's own room. refreshDupListView() settles the selection and requests the rooms; the
 * answering event leads to refreshTeamView(), which shows the hall or the own room. The hall
 * schedules the next request each time it is drawn, so it keeps itself up to date. Both views fill
 * the same grid, and _role tells the row drawing which one is meant, so it has to be set before
 * the grid is reset. They also share one countdown, which ends in a quick join in the hall and in
 * the fight in a full, ready room.
 */
#include "zelgame/dup/view/dupView/DupMultiPlayerView.h"

#include <algorithm>

#include <fmt/format.h>

#include "core/GameMode.h"
#include "core/managers/ConfigManager.h"
#include "core/utils/Lang.h"
#include "platform/base/Numbers.h"
#include "platform/ui/Events.h"
#include "platform/ui/Label.h"
#include "platform/ui/StateContainer.h"
#include "platform/ui/rich/RichLabel.h"
#include "platform/ui/scroll/PagedGridView.h"
#include "schema/award.h"
#include "schema/dup_config.h"
#include "schema/dup_multi_config.h"
#include "texts/common.h"
#include "texts/dupView.h"
#include "zelgame/common/AwardCells.h"
#include "zelgame/convoy/ConvoyController.h"
#include "zelgame/convoy/model/ConvoyModel.h"
#include "zelgame/dup/DupEvents.h"
#include "zelgame/dup/DupMainController.h"
#include "zelgame/dup/model/DupModel.h"
#include "zelgame/dup/model/vo/DupMultiVo.h"
#include "zelgame/dup/subcontroller/DupMultiController.h"
#include "zelgame/dup/topics/DupRooms.h"
#include "zelgame/global/GameData.h"
#include "zelgame/global/MainPlayData.h"
#include "zelgame/scene/utils/MapTypeUtil.h"
#include "zelgame/tip/TipController.h"

namespace {

using RoomRow = layout::Multupledup::Panel::PlayerItem;
using DungeonEntry = layout::Multupledup::Panel::BossItem;
// The states of the button area: quick join and create, start and find players, or quit and ready.
enum RoomButtons : int { HallButtons = 0, LeaderButtons = 1, MemberButtons = 2 };
// The states of one row's button area. Rooms in the hall use OpenRoom, FullRoom and ClosedRoom;
// rows of the player's own room use the two in between.
enum RoomRowState : int { OpenRoom = 0, SeenByLeader = 1, SeenByMember = 2, FullRoom = 3, ClosedRoom = 4 };
/// A room takes members while its state is this.
constexpr int ROOM_TAKES_MEMBERS = 1;
// Both the value read from a member and the one sent to become ready; 0 is sent to withdraw it.
constexpr int MEMBER_READY = 1;
// Counted from one drawing of the hall to the next request for its rooms.
constexpr double ROOM_LIST_REFRESH_SECONDS = 5;
constexpr double ENTRY_SCROLL_SECONDS = 0.2;
// The bound itself is still refused: a second call goes out only when more than this has passed.
constexpr std::int64_t RECRUIT_COOL_DOWN_SECONDS = 10;
constexpr float ENTRY_AWARD_SIZE = 48;
constexpr int ENTRY_MOST_AWARDS = 6;

DupRooms& roomHall() {
    return DupRooms::get();
}

void floatMultiText(const std::string& text) {
    TipController::get().showMsgOnNode(text);
}

// The player's id is kept as text while members and leaders carry numbers, so it is parsed before
// it is compared with theirs.
std::int64_t ownPlayerId() {
    return parseInteger(MainPlayData::get().getPlayerId()).value_or(0);
}

std::string avatarPicture(int avatar) {
    return fmt::format("icons/avatar/{}.png", avatar);
}

}  // namespace

void DupMultiPlayerView::onCreate() {
    auto& panel = _ui.panel;
    panel.wtBigItem->setVisible(false);
    panel.rlabCountDown->setVisible(false);
    panel.rlabInTeamCountDown->setVisible(false);
    const auto multi = vo();
    // Two entries more than there are dungeons. For those dupIdAt() gives 0, and
    // onDupBossItemAdd() hides an entry whose id has no table row. Later redraws call reset()
    // without a new count.
    panel.pgvBossItemList->setItemCount(multi ? std::ssize(multi->getDupIdList()) + 2 : 0);
}

void DupMultiPlayerView::bindAllEvents() {
    auto& panel = _ui.panel;
    bindEvent(panel.pgvBossItemList, zel::ItemAdd, &DupMultiPlayerView::onDupBossItemAdd);
    bindEvent(panel.pgvPlayerList, zel::ItemAdd, &DupMultiPlayerView::onPlayerItemAdd);
    auto& hall = panel.scBtnState.wtTeamHall;
    bindEvent(hall.btnQuickJoin, &DupMultiPlayerView::onClickQuickJoin);
    bindEvent(hall.btnCreateTeam, &DupMultiPlayerView::onClickCreateTeam);
    // A disabled button still reports its taps through this event, which is where the player
    // learns the level he needs.
    bindEvent(hall.btnQuickJoin, zel::DisabledClicked, [this] { onDisableClick(); });
    bindEvent(hall.btnCreateTeam, zel::DisabledClicked, [this] { onDisableClick(); });
    bindEvent(panel.scBtnState.wtInTeamAsLeader.btnStartFight, &DupMultiPlayerView::onClickFight);
    bindEvent(panel.scBtnState.wtInTeamAsLeader.btnFindPlayer, &DupMultiPlayerView::onClickFindPlayer);
    bindEvent(panel.scBtnState.wtInTeam.btnQuitRoom, &DupMultiPlayerView::onClickQuitRoom);
    bindEvent(panel.scBtnState.wtInTeam.btnCancelReady, &DupMultiPlayerView::onClickCancelReady);
    bindEvent(panel.btnHelp, &DupMultiPlayerView::onClickHelp);
}

void DupMultiPlayerView::onClickHelp() {
    TipController::get().showHelp(lang(text::MultiDungeonHelp), _ui.panel.btnHelp->getScreenCenter());
}

// Only sends the request; the page changes when the event for the left room arrives and
// updateLeaveTeam() asks for the rooms again.
void DupMultiPlayerView::onClickQuitRoom() {
    roomHall().requestLeaveTeam();
}

// The answer to this request brings refreshTeamView(), which then draws the hall. After a
// confirmed switch of dungeon _selectedIndex already names the new one.
void DupMultiPlayerView::updateLeaveTeam() {
    roomHall().requestMultiRoomList(dupIdAt(_selectedIndex));
}

void DupMultiPlayerView::addAllGlobalEventHandler() {
    addGlobalEventHandler<Event::UpdateDupTeamList>(&DupMultiPlayerView::refreshTeamView);
    addGlobalEventHandler<Event::UpdateMultiDupLeaveTeam>(&DupMultiPlayerView::updateLeaveTeam);
    addGlobalEventHandler<Event::UpdateMultiDupInfo>(&DupMultiPlayerView::refreshDupListView);
}

Ptr<DupMultiVo> DupMultiPlayerView::vo() const {
    return DupMainController::getModel().getDupVoAs<DupMultiVo>(DupDefine::MultiType);
}

// Positions count from 1. Anything outside the list, such as the 0 that deactive() leaves, gives
// the id 0.
int DupMultiPlayerView::dupIdAt(int position) const {
    const auto multi = vo();
    const auto id = multi ? findNth(multi->getDupIdList(), position) : nullptr;
    return id ? *id : 0;
}

// The id sent for quick join, room creation and entry, taken from the record's dungeon info
// instead of the id list that dupIdAt() reads. It is 0 when there is no entry at that position,
// and the callers then send nothing.
int DupMultiPlayerView::selectedServerDupId() const {
    const auto multi = vo();
    const auto entry = multi ? multi->getDupInfoByIndex(_selectedIndex) : std::nullopt;
    return entry ? entry->dup_id : 0;
}

// A dungeon without a row or without a min_lv gives 0.
int DupMultiPlayerView::minLevelOf(int dupId) {
    const auto row = DupMainController::getModel().getDupCfg(dupId);
    return row && !row->min_lv.empty() ? row->min_lv.front() : 0;
}

bool DupMultiPlayerView::isSelectedAbovePlayer() const {
    // A player exactly at the dungeon's level is not below it.
    return minLevelOf(dupIdAt(_selectedIndex)) > MainPlayData::get().level;
}

// Tells the player the reason itself, so a caller that gets true just returns.
bool DupMultiPlayerView::isEscortBusy() {
    if (ConvoyController::get().isInConvoying()) {
        floatMultiText(lang(text::NotWhileEscorting));
        return true;
    }
    if (ConvoyController::getModel().getIsProtectState()) {
        floatMultiText(lang(text::NotWhileProtecting));
        return true;
    }
    return false;
}

void DupMultiPlayerView::active(const ViewArgs& /*frameArgs*/) {
    refreshDupListView();
}

// Stops both timers and forgets the selection. With _selectedIndex at 0 the next opening always
// differs from it and scrolls the chosen dungeon into view; with _previousSelection empty the
// quick-join count starts anew.
void DupMultiPlayerView::deactive() {
    _countdown.stop();
    game().timer().stopDelayCallback(std::exchange(_roomListCall, 0));
    _selectedIndex = 0;
    _previousSelection.reset();
}

// Selects the dungeon of the player's room, or else one by his level, and redraws the list. If the
// room's dungeon is not in the list, the earlier selection and the free role stay.
void DupMultiPlayerView::refreshDupListView() {
    const auto multi = vo();
    if (!multi) return;
    _role = Role::Free;
    // Kept to tell below whether the selection has moved; an unchanged one leaves the list where
    // the player has scrolled it.
    const int before = _selectedIndex;
    const std::vector<int>& ids = multi->getDupIdList();
    if (multi->checkInTeam()) {
        const auto found = std::ranges::find(ids, multi->getdupTeamInfo().dupId);
        if (found != ids.end()) {
            _role = multi->isLeader() ? Role::Leader : Role::Member;
            _selectedIndex = static_cast<int>(found - ids.begin()) + 1;
        }
    } else {
        // The highest dungeon the player's level reaches.
        _selectedIndex = 0;
        for (int position = 1; position <= std::ssize(ids); ++position) {
            // The last match wins. With levels 30, 50 and 70 and a player of level 60 the
            // selection ends at position 2.
            if (minLevelOf(nth(ids, position)) <= MainPlayData::get().level) _selectedIndex = position;
        }
    }
    // A player below the level of every dungeon ends the loop with 0 and gets the first one, drawn
    // grey.
    _selectedIndex = std::max(_selectedIndex, 1);
    const int left = multi->getLeftCount();
    _ui.panel.labTimeCounts->setText(left == 0 ? lang(text::MultiNoRunsLeft, left) : lang(text::MultiRunsLeft, left));
    // Comes after the selection is settled, since each entry compares its position with it to show
    // the mark.
    _ui.panel.pgvBossItemList->reset();
    // The opening, and a room joined from elsewhere (an invitation), bring the chosen dungeon into view.
    if (_selectedIndex != before) _ui.panel.pgvBossItemList->jumpToChildByIndex(_selectedIndex - 1);
    roomHall().requestMultiRoomList(dupIdAt(_selectedIndex));
}

// Entries come with an index from 0, while positions here and in _selectedIndex count from 1.
void DupMultiPlayerView::onDupBossItemAdd(const zel::ItemEvent& event) {
    const DungeonEntry entry{event.item};
    const int position = event.index + 1;
    const int dupId = dupIdAt(position);
    const auto row = DupMainController::getModel().getDupCfg(dupId);
    entry->setVisible(row != nullptr);
    if (!row) return;
    const int minLevel = minLevelOf(dupId);
    entry.labLvNum->setText(lang(text::LevelN, minLevel));
    if (const auto looks = ConfigManager::getDupMultiCfg(dupId)) {
        entry.imgBigPic->setPictureName(looks->big_pic + ".png");
        entry.imgNameText->setPictureName(looks->name_pic + ".png");
    }
    const auto award = ConfigManager::getAwardInfo(row->extra_pai);
    const bool isAbove = minLevel > MainPlayData::get().level;
    for (const PropItem& cell : AwardCells::show(entry.pgvItemList, award ? award->index : std::vector<RewardRecord>{},
                                                 {.size = ENTRY_AWARD_SIZE, .most = ENTRY_MOST_AWARDS})) {
        onBigBossItemAward(cell, isAbove);
    }
    entry->setGrayEnabled(isAbove);
    entry.imgBigItemChoose->setVisible(position == _selectedIndex);
    // The position is captured by value and is what the tap handler compares with the current
    // selection.
    bindEvent(entry, [this, position] { clickDupBossItem(position); });
}

void DupMultiPlayerView::onBigBossItemAward(const PropItem& cell, bool isAbovePlayer) {
    // A dungeon above the player's level shows its awards grey, without their quality's shine.
    cell.setGrayEnabled(isAbovePlayer);
    if (isAbovePlayer) cell.destroyEffectAnimation();
}

// Outside a room the new dungeon is selected at once. Inside one the player is asked first,
// because switching means leaving the room.
void DupMultiPlayerView::clickDupBossItem(int position) {
    if (position == _selectedIndex) return;
    // Taken at once from the tapped entry; refreshTeamView() sets the buttons again from the
    // selection when the rooms arrive.
    setHallButtonsEnabled(minLevelOf(dupIdAt(position)) <= MainPlayData::get().level);
    const auto multi = vo();
    if (multi && multi->checkInTeam()) {
        TipController::get().showConfirm(lang(text::PromptTitle), lang(text::MultiSwitchLeavesRoomAsk),
                                         {whileOpen(), [this, position] {
                                              // No rooms are requested here. The selection moves
                                              // right after the request to leave, and
                                              // updateLeaveTeam() then asks for the new dungeon's
                                              // rooms.
                                              roomHall().requestLeaveTeam();
                                              selectEntry(position);
                                          }});
        return;
    }
    // The tapped position is used because _selectedIndex still holds the old one until
    // selectEntry().
    roomHall().requestMultiRoomList(dupIdAt(position));
    selectEntry(position);
}

void DupMultiPlayerView::selectEntry(int position) {
    // Another dungeon's rooms are read from the first, not at the row the last one's were scrolled to.
    if (position != _selectedIndex) _ui.panel.pgvPlayerList->jumpToTop();
    _selectedIndex = position;
    auto& list = *_ui.panel.pgvBossItemList;
    // Moves the mark on the entries the list holds at the moment; one added later gets its mark in
    // onDupBossItemAdd().
    for (const auto& [index, item] : list.getVisitItems())
        DungeonEntry{item}.imgBigItemChoose->setVisible(index + 1 == position);
    list.scrollToChildByIndex(position - 1, ENTRY_SCROLL_SECONDS);
}

void DupMultiPlayerView::setHallButtonsEnabled(bool enabled) {
    setWidgetEnabled(_ui.panel.scBtnState.wtTeamHall.btnQuickJoin, enabled);
    setWidgetEnabled(_ui.panel.scBtnState.wtTeamHall.btnCreateTeam, enabled);
}

void DupMultiPlayerView::refreshTeamView() {
    const auto multi = vo();
    if (!multi) return;
    setHallButtonsEnabled(!isSelectedAbovePlayer());
    // The own room shows only while its dungeon is the selected one; with another selected the
    // hall is drawn even for a player in a room.
    if (multi->isDupInTeam(dupIdAt(_selectedIndex)) && multi->checkInTeam()) return showOwnRoom();
    showHall();
}

void DupMultiPlayerView::showHall() {
    auto& panel = _ui.panel;
    const auto multi = vo();
    // Read before the role is overwritten: coming back from a room restarts the quick-join count
    // even though the selection is the same.
    const bool forced = _role != Role::Free;
    // Set before the grid is reset below, or the rooms would be drawn as members.
    _role = Role::Free;
    panel.scBtnState->setState(HallButtons);
    panel.rlabCountDown->setVisible(true);
    panel.lab2->setVisible(true);
    panel.labTimeCounts->setVisible(true);
    panel.rlabInTeamCountDown->setVisible(false);
    const DupMultiTeamList& list = multi->getTeamList();
    // The record's list can still belong to the dungeon selected before. It then counts as no
    // rooms, rather than showing one dungeon's rooms under another.
    const bool hasRooms = list.dupId == dupIdAt(_selectedIndex) && !list.teamList.empty();
    panel.labEmpty->setVisible(!hasRooms);
    panel.pgvPlayerList->setVisible(hasRooms);
    if (hasRooms) panel.pgvPlayerList->reset(std::ssize(list.teamList));
    startAutoJoinTeam(forced);
    scheduleRoomList();
}

void DupMultiPlayerView::scheduleRoomList() {
    // Replaces the request still waiting, so that however often the hall is drawn no more than one
    // is pending.
    game().timer().stopDelayCallback(_roomListCall);
    _roomListCall = game().timer().delayCallback(ROOM_LIST_REFRESH_SECONDS,
                                                 {whileOpen(), [this] {
                                                      // The call has fired, so its handle is dropped
                                                      // before anything could try to stop it.
                                                      _roomListCall = 0;
                                                      roomHall().requestMultiRoomList(dupIdAt(_selectedIndex));
                                                  }});
}

// Relies on refreshTeamView() having checked the record. Unlike showHall() it schedules no further
// room request, so the polling ends after the one that may still be waiting.
void DupMultiPlayerView::showOwnRoom() {
    auto& panel = _ui.panel;
    const auto multi = vo();
    panel.rlabCountDown->setVisible(false);
    panel.lab2->setVisible(false);
    panel.labTimeCounts->setVisible(false);
    panel.rlabInTeamCountDown->setVisible(true);
    const auto leader = multi->getLeaderInfo();
    // Decided before the grid is reset, as the rows differ for leader and member. A room without
    // leader info is drawn as a member sees it.
    _role = leader && leader->id == ownPlayerId() ? Role::Leader : Role::Member;
    panel.scBtnState->setState(_role == Role::Leader ? LeaderButtons : MemberButtons);
    const auto& members = multi->getdupTeamInfo().members;
    panel.labEmpty->setVisible(members.empty());
    panel.pgvPlayerList->setVisible(!members.empty());
    if (!members.empty()) {
        // A room with a free place gets one extra row, which drawMemberRow() turns into the invite
        // button. If FULL_ROOM were 3, two members would give three rows, and three members also
        // three.
        const std::size_t rows = members.size() < DupMultiVo::FULL_ROOM ? members.size() + 1 : members.size();
        panel.pgvPlayerList->reset(static_cast<int>(rows));
    }
    const auto self = std::ranges::find(members, ownPlayerId(), &DupMultiMember::id);
    if (self != members.end()) {
        auto& ready = panel.scBtnState.wtInTeam.btnCancelReady;
        // Stored on the button for onClickCancelReady(), which sends the opposite. The text
        // likewise names what a tap will do, not the present state.
        ready->setIntParam("ready_state", self->ready);
        ready->setText(self->ready == 0 ? "准备" : "取消准备");
    }
    // Runs at each drawing of the room, so a member who joins, leaves or changes his readiness has
    // the start count judged anew.
    startAutoBegin();
}

void DupMultiPlayerView::onPlayerItemAdd(const zel::ItemEvent& event) {
    const RoomRow row{event.item};
    const int position = event.index + 1;
    row.img4->setVisible(position % 2 == 0);
    // _role alone decides here whether the position is looked up among the hall's rooms or the
    // room's members.
    if (_role == Role::Free) return drawRoomRow(row, position);
    drawMemberRow(row, position);
}

// The grid also serves the member rows, so the marks and the invite button that those use are
// switched off here.
void DupMultiPlayerView::drawRoomRow(RoomRow row, int position) {
    const auto multi = vo();
    const DupMultiTeamList& list = multi->getTeamList();
    const auto room = findNth(list.teamList, position);
    row->setVisible(room != nullptr);
    if (!room) return;
    row.wtPlayerInfo->setVisible(true);
    row.btnInvite->setVisible(false);
    row.wtPlayerInfo.imgReady->setVisible(false);
    row.wtPlayerInfo.imgHeadReady->setVisible(false);
    row.wtPlayerInfo.imgFlag->setVisible(false);
    row.wtPlayerInfo.labName->setText(room->leader_name);
    row.wtPlayerInfo.labFight->setText(std::to_string(room->fight));
    row.wtPlayerInfo.labLevel->setText(lang(text::LevelN, room->level));
    row.wtPlayerInfo.imgHead->setPictureName(avatarPicture(room->leader_avatar));
    row.wtPlayerInfo.labTeamMember->setVisible(true);
    row.wtPlayerInfo.labTeamMember->setText(fmt::format("{}/{}", room->cur_num, room->max_num));
    const bool isOpen = room->state == ROOM_TAKES_MEMBERS;
    // Closed goes before full: a room at 3/3 that takes members shows as full, while one whose
    // state is anything else shows as closed even at 2/3.
    row.scTeamState->setState(!isOpen ? ClosedRoom : room->cur_num == room->max_num ? FullRoom : OpenRoom);
    const bool isAbove = isSelectedAbovePlayer();
    setWidgetEnabled(row.scTeamState.btnJoin, !isAbove);
    // The ids are captured by value, because the room points into a list that the next answer can
    // replace.
    bindEvent(row.scTeamState.btnJoin, [dupId = list.dupId, roomId = room->room_id] {
        if (isEscortBusy()) return;
        roomHall().requestJoinTeam(dupId, roomId);
        // Sent straight after the join request without waiting for its answer, so the player asks
        // to be ready without a tap of his own.
        roomHall().requestReady(MEMBER_READY);
    });
}

// A position past the last member is the free place and shows only the invite button.
void DupMultiPlayerView::drawMemberRow(RoomRow row, int position) {
    const auto multi = vo();
    const auto member = findNth(multi->getdupTeamInfo().members, position);
    row->setVisible(true);
    row.wtPlayerInfo.labTeamMember->setVisible(false);
    row.scTeamState->setState(_role == Role::Leader ? SeenByLeader : SeenByMember);
    row.wtPlayerInfo->setVisible(member != nullptr);
    row.btnInvite->setVisible(member == nullptr);
    if (!member) {
        row.wtPlayerInfo.imgReady->setVisible(false);
        // Replaces the leader's state set above, since a free place has no one to kick and is not
        // the leader's own row.
        row.scTeamState->setState(SeenByMember);
        bindEvent(row.btnInvite, &DupMultiPlayerView::onClickInvite);
        return;
    }
    row.wtPlayerInfo.imgHead->setPictureName(avatarPicture(member->avatar));
    row.wtPlayerInfo.labName->setText(member->name);
    row.wtPlayerInfo.labFight->setText(std::to_string(member->fight));
    row.wtPlayerInfo.labLevel->setText(lang(text::LevelN, member->level));
    const bool isSelf = member->id == ownPlayerId();
    const bool isReady = member->ready == MEMBER_READY;
    // The leader sees his flag and the quit button on his own row, and on the others the kick
    // button and a ready mark at the head.
    if (_role == Role::Leader) {
        row.wtPlayerInfo.imgFlag->setVisible(isSelf);
        row.wtPlayerInfo.imgHeadReady->setVisible(!isSelf && isReady);
        row.wtPlayerInfo.imgReady->setVisible(false);
        row.scTeamState.btnKickPlayer->setVisible(!isSelf);
        row.scTeamState.btnQuitTeam->setVisible(isSelf);
        bindEvent(row.scTeamState.btnKickPlayer, [id = member->id] { roomHall().requestKickPlayer(id); });
        bindEvent(row.scTeamState.btnQuitTeam, [] { roomHall().requestLeaveTeam(); });
        return;
    }
    row.wtPlayerInfo.imgHeadReady->setVisible(false);
    // A member sees readiness on each row through this other mark, his own included.
    row.wtPlayerInfo.imgReady->setVisible(isReady);
    row.wtPlayerInfo.imgFlag->setVisible(member->is_leader == 1 && !isSelf);
}

void DupMultiPlayerView::onClickInvite() {
    const auto multi = vo();
    // The dungeon goes along so that the invite page can leave out people below its level.
    DupMultiController::get().openHelpView(DupDefine::Invite, multi ? multi->getdupTeamInfo().dupId : 0);
}

// The own room and the hall have separate labels for their counts; isRoom picks the room's.
void DupMultiPlayerView::showCountDown(bool isRoom, std::int64_t seconds) {
    if (isRoom) return _ui.panel.rlabInTeamCountDown->setText(lang(text::MultiStartIn, seconds));
    _ui.panel.rlabCountDown->setText(lang(text::MultiQuickJoinIn, seconds));
}

// Below the dungeon's level the count shows and stands still.
void DupMultiPlayerView::startAutoJoinTeam(bool forced) {
    // The hall is drawn again with every refresh of its rooms. Without this check each of those
    // would start the count over; it restarts only for another dungeon or when forced.
    if (!forced && _previousSelection == _selectedIndex) return;
    const auto multi = vo();
    if (!multi || multi->getLeftCount() <= 0) return _ui.panel.rlabCountDown->setText("");
    // Recorded even if the level check below then keeps the count from starting, so the following
    // refreshes leave the label alone.
    _previousSelection = _selectedIndex;
    _countdown.stop();
    showCountDown(false, DupDefine::AutoJoinMultiDupTime);
    const int dupId = selectedServerDupId();
    if (dupId == 0 || MainPlayData::get().level < minLevelOf(dupId)) return;
    _countdown.start(
        DupDefine::AutoJoinMultiDupTime, [this](std::int64_t left) { showCountDown(false, left); },
        [this] { onClickQuickJoin(); }, {.overrun = 1});
}

// Puts back the waiting text and stops the count before judging the room. The count starts only
// when the room is full, all are ready and the player has runs left; if one member withdraws, the
// next drawing stops it again.
void DupMultiPlayerView::startAutoBegin() {
    _ui.panel.rlabInTeamCountDown->setText(lang(text::MultiStartsWhenReady, DupDefine::AutoBeginMultiDupTime));
    _countdown.stop();
    const auto multi = vo();
    if (!multi || !multi->isFull() || !multi->checkAllReady() || multi->getLeftCount() <= 0) return;
    _countdown.start(
        DupDefine::AutoBeginMultiDupTime, [this](std::int64_t left) { showCountDown(true, left); },
        [this] { onClickFight(); }, {.overrun = 1});
}

// Reached by the button and by the end of the hall's count, so every check is made here, at the
// moment of joining, and a refusal shows as floating text in both cases.
void DupMultiPlayerView::onClickQuickJoin() {
    if (!DupMultiController::get().isOpen()) return floatMultiText(lang(text::FunctionNotOpenByLevel));
    if (MapTypeUtil::isInBoss() || MapTypeUtil::isInBossFamily()) return floatMultiText(lang(text::NotInsideDungeon));
    if (isEscortBusy()) return;
    const auto multi = vo();
    if (!multi || multi->getLeftCount() <= 0) return floatMultiText(lang(text::NoAttemptsLeft));
    // The server's list may name fewer dungeons than the table: nothing is asked for one it does not name.
    const int dupId = selectedServerDupId();
    if (dupId == 0) return;
    roomHall().requestQuickJoinTeam(dupId);
    roomHall().requestReady(MEMBER_READY);
}

void DupMultiPlayerView::onClickCreateTeam() {
    if (isEscortBusy()) return;
    if (!DupMultiController::get().isOpen()) return floatMultiText(lang(text::FunctionNotOpenByLevel));
    if (MapTypeUtil::isInBoss() || MapTypeUtil::isInBossFamily()) return floatMultiText(lang(text::NotInsideDungeon));
    const auto multi = vo();
    if (!multi || multi->getLeftCount() <= 0) return floatMultiText(lang(text::NoAttemptsLeft));
    // No ready request follows, unlike after a quick join.
    if (const int dupId = selectedServerDupId(); dupId != 0) roomHall().requestCreateRoom(dupId);
}

void DupMultiPlayerView::onDisableClick() {
    floatMultiText(lang(text::EntryNeedsLevel, minLevelOf(dupIdAt(_selectedIndex))));
}

// Also called when the room's count runs out. Readiness is checked again here: if someone is not
// ready, no entry is requested, and the player is asked whether to send the others a reminder.
void DupMultiPlayerView::onClickFight() {
    if (isEscortBusy()) return;
    const auto multi = vo();
    if (multi && multi->checkAllReady()) {
        if (const int dupId = selectedServerDupId(); dupId != 0) DupMainController::get().requestEnterDup(dupId);
        return;
    }
    TipController::get().showConfirm(lang(text::PromptTitle), lang(text::MultiNotAllReadyAsk),
                                     {whileOpen(), [] { roomHall().requestReadyNotice(); }});
}

void DupMultiPlayerView::onClickFindPlayer() {
    if (isEscortBusy()) return;
    const std::int64_t now = GameData::getDeviceTime();
    // Closing the page does not clear the last time, so reopening it does not shorten the wait.
    // After a call at second 100, one at 104 is refused with 100 + 10 - 104 = 6 seconds left, and
    // one at 111 goes out.
    if (_lastRecruit && now - *_lastRecruit <= RECRUIT_COOL_DOWN_SECONDS) {
        return floatMultiText(fmt::format("冷却时间{}秒", *_lastRecruit + RECRUIT_COOL_DOWN_SECONDS - now));
    }
    _lastRecruit = now;
    roomHall().requsetReruit();
}

void DupMultiPlayerView::onClickCancelReady() {
    const auto& button = _ui.panel.scBtnState.wtInTeam.btnCancelReady;
    // Reads the state that showOwnRoom() stored: 0 sends the ready value, anything else sends 0.
    // The button itself changes only when the room is drawn again.
    roomHall().requestReady(button->getIntParam("ready_state") == 0 ? MEMBER_READY : 0);
}
