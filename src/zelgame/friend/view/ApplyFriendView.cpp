/*
 * Lists the waiting friend applications and answers them one by one or all at once. Opening and
 * the friend events redraw the count and the list from the model, which owns the applications; the
 * view keeps no copy between calls. Rows are made in two steps: refreshList gives the list view a
 * number of rows, and onRowAdd fills each row by its index. Answers go through the model's
 * reqRespondAddFriend, and agreeing is first checked against the friend cap.
 */
#include "zelgame/friend/view/ApplyFriendView.h"

#include <algorithm>

#include "core/ui/UIUtil.h"
#include "core/utils/Lang.h"
#include "fmt/format.h"
#include "platform/ui/scroll/PagedGridView.h"
#include "texts/common.h"
#include "texts/friend.h"
#include "zelgame/friend/FriendController.h"
#include "zelgame/friend/FriendEvents.h"
#include "zelgame/friend/model/FriendModel.h"
#include "zelgame/friend/model/constData/FriendDefine.h"
#include "zelgame/friend/view/PlayerCard.h"
#include "zelgame/tip/TipController.h"
#include "zelgame/vip/VipDefine.h"

namespace {

constexpr int APPLY_LIST_STATE = 0;
constexpr int APPLY_EMPTY_STATE = 1;

FriendModel& applicationsModel() {
    return FriendController::getModel();
}

// With a full list nothing is sent, so the application can still be answered later. Refusing takes
// no room and skips this check.
void agreeOne(const std::string& playerId) {
    if (applicationsModel().isFriendListFull()) return TipController::get().showMsgOnNode(lang(text::FriendListFull));
    applicationsModel().reqRespondAddFriend(playerId, true);
}

}  // namespace

void ApplyFriendView::bindAllEvents() {
    bindEvent(_ui.btnAgreeAll, &ApplyFriendView::agreeAll);
    bindEvent(_ui.content.lvApply, zel::ItemAdd, &ApplyFriendView::onRowAdd);
    bindEvent(_ui.btnRefuseAll, [this] {
        applicationsModel().reqRespondAddFriend(FriendModel::ALL_APPLICATIONS, false);
        close();
    });
}

void ApplyFriendView::addAllGlobalEventHandler() {
    // A friend who goes, or one taken while the window waited in the cache, changes the count as well.
    addGlobalEventHandler<Event::FriendAdd, Event::BlackAdd, Event::FriendDataChange>(&ApplyFriendView::refreshCount);
    addGlobalEventHandler<Event::FriendApplyAdd, Event::FriendApplyRemove>(&ApplyFriendView::refreshList);
}

void ApplyFriendView::active() {
    refreshCount();
    refreshList();
}

void ApplyFriendView::refreshCount() {
    _ui.friendCount->setText(lang(
        text::FriendCount, fmt::format("{}/{}", applicationsModel().getFriendCount(), FriendDefine::MAX_FRIEND_NUM)));
}

void ApplyFriendView::refreshList() {
    const auto& applies = applicationsModel().applyList();
    _ui.content->setState(applies.empty() ? APPLY_EMPTY_STATE : APPLY_LIST_STATE);
    // Only the count is passed; the ItemAdd handler bound in bindAllEvents reads the records.
    _ui.content.lvApply->reset(static_cast<int>(applies.size()));
    // With nobody asking there is nothing to answer all at once.
    setWidgetEnabled(_ui.btnAgreeAll, !applies.empty());
    setWidgetEnabled(_ui.btnRefuseAll, !applies.empty());
}

void ApplyFriendView::onRowAdd(const zel::ItemEvent& event) {
    const auto& applies = applicationsModel().applyList();
    // The list may be shorter by the time a row is asked for; such a row is left unfilled instead
    // of making at() throw.
    if (event.index >= std::ssize(applies)) return;
    const FriendVo& apply = applies.at(static_cast<std::size_t>(event.index));
    const layout::Applyfriends::Content::Row row{event.item};
    row->setName("apply" + apply.friendId);
    showPlayerCard(row, {.name = apply.friendName,
                         .guildName = apply.guildName,
                         .level = apply.friendLv,
                         .sex = apply.friendSex,
                         .vip = apply.vip,
                         .avatar = apply.avatar});
    // The id is copied because apply refers into the model's vector, which can change before the
    // click.
    bindEvent(row.btnAgree, [id = apply.friendId] { agreeOne(id); });
    bindEvent(row.btnRefuse, [id = apply.friendId] { applicationsModel().reqRespondAddFriend(id, false); });
    // The whole record is copied, so the menu can open without looking the application up again.
    bindEvent(row.portrait, [vo = apply] {
        using enum PlayerBtnFunction;
        FriendController::get().ShowFriendOperationView(
            {.playerId = vo.friendId,
             .playerName = vo.friendName,
             .playerLv = vo.friendLv,
             .guildName = vo.guildName,
             .headIcon = vo.avatar,
             .btnList = {CheckInfo, PrivateChat, BlackName, CopyName, InviteGuild, InviteTeam, AgreeFriend}});
    });
}

void ApplyFriendView::agreeAll() {
    // A copy, so that the loop below keeps valid indices even if an answer changes the model's
    // list.
    const auto applies = applicationsModel().applyList();
    // With a cap of 100 and 97 friends, room is 3: three applications are accepted with one
    // answer, while of five the first three are accepted singly and two stay. Should the count
    // exceed the cap, say 103, max turns -3 into 0; otherwise the cast to size_t in the loop would
    // yield a huge bound and read past the end.
    const int room = std::max(0, FriendDefine::FriendNumberMax() - applicationsModel().getFriendCount());
    if (room >= std::ssize(applies)) {
        applicationsModel().reqRespondAddFriend(FriendModel::ALL_APPLICATIONS, true);
    } else {
        for (std::size_t index = 0; index < static_cast<std::size_t>(room); ++index)
            applicationsModel().reqRespondAddFriend(applies[index].friendId, true);
        TipController::get().showMsgOnNode(lang(text::FriendListFull));
    }
    // Closes in either case, also when some applications were left over for want of room.
    close();
}
