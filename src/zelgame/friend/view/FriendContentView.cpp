/*
 * Keeps three lists of players in step with the friend model and decides what stands to their
 * right: a notice or the conversation that PrivateChatPage runs. Model events refill a list
 * through refreshRows, which also counts who is online, while clicks on heads carry a player id
 * and look the record up anew. Opening a chat sets the partner on the chat page, stores him as the
 * model's current target and then redraws the unread dots, in that order. These paths share the
 * type of the list opened last and a weak pointer to the marked row.
 */
#include "zelgame/friend/view/FriendContentView.h"

#include "core/Audio.h"
#include "core/GameMode.h"
#include "core/Timer.h"
#include "core/ui/UIUtil.h"
#include "core/utils/Lang.h"
#include "fmt/format.h"
#include "platform/ui/scroll/ListView.h"
#include "protocol/FriendProtocol.h"
#include "texts/common.h"
#include "texts/friend.h"
#include "zelgame/friend/FriendController.h"
#include "zelgame/friend/FriendEvents.h"
#include "zelgame/friend/model/FriendModel.h"
#include "zelgame/friend/view/PrivateChatPage.h"
#include "zelgame/global/MainPlayData.h"
#include "zelgame/sociality/SocialityController.h"
#include "zelgame/sociality/SocialityEvents.h"
#include "zelgame/sociality/model/SocialityModel.h"
#include "zelgame/vip/VipDefine.h"

namespace {

constexpr double MARK_DELAY = 0.05;
const char* const FRIEND_ID = "friendId";

FriendModel& contacts() {
    return FriendController::getModel();
}

bool isUnread(const std::string& playerId) {
    const auto record = SocialityController::getModel().privateChats().find(playerId);
    return record && record->hasNoRead;
}

void showVip(Ptr<zel::Picturebox> badge, int vip) {
    badge->setVisible(vip > 0);
    if (vip > 0) badge->setPictureName(VipDefine::VipIcons(vip));
}

}  // namespace

FriendContentView::FriendContentView(const ViewContext& context)
    : View(context),
      _chat(std::make_unique<PrivateChatPage>(*this, _ui, [this](const std::string& id) { onHeadIconClick(id); })) {
    // This row is only the pattern that rowAt clones; it stays hidden and each clone is made
    // visible.
    _ui.friendRow->setVisible(false);
}

// Defined here because the header only declares PrivateChatPage, and destroying the unique_ptr
// needs the complete type.
FriendContentView::~FriendContentView() = default;

void FriendContentView::bindAllEvents() {
    const auto& left = _ui.leftPanel;
    bindEvent(left.titleRecent, [this] { toggle(FriendType::Recent); });
    bindEvent(left.titleFriend, [this] { toggle(FriendType::Friend); });
    bindEvent(left.titleBlack, [this] { toggle(FriendType::Black); });
    bindEvent(_ui.friendAdd, [] { FriendController::get().openFriendAddView(); });
    bindEvent(_ui.friendApply, [] { FriendController::get().openFriendApplyView(); });
}

void FriendContentView::addAllGlobalEventHandler() {
    addGlobalEventHandler<Event::FriendRecentAdd, Event::RecentDataChange>(&FriendContentView::refreshRecentList);
    addGlobalEventHandler<Event::FriendDataChange, Event::FriendAdd>(&FriendContentView::refreshFriendList);
    addGlobalEventHandler<Event::BlackDataChange, Event::BlackAdd>(&FriendContentView::refreshBlackList);
    addGlobalEventHandler<Event::FriendFlagValueChange>(&FriendContentView::friendFlagChange);
    addGlobalEventHandler<Event::NewPrivateMessage>([this](const Event::NewPrivateMessage& event) {
        if (chooseItemType == FriendType::Recent) refreshNowChatting();
        _chat->addOneContentMsg(event.data);
    });
}

void FriendContentView::active(int /*tabId*/) {
    // A chat left from the last visit is closed before the lists are filled, so the page starts
    // without a partner.
    closeChatPanel();
    _chat->clearInput();
    for (const FriendType type : {FriendType::Recent, FriendType::Friend, FriendType::Black})
        setListVisible(type, false);
    setListVisible(FriendType::Recent, true);
    refreshRecentList();
    refreshFriendList();
    refreshBlackList();
    friendFlagChange();
    checkUnReadNews();
    _chat->resumeSendCountdown();
}

// The target "0" tells the model that no chat is on show. The chat page keeps its partner until
// active clears it.
void FriendContentView::deactive() {
    _chat->stop();
    contacts().setCurShowPrivateChatTargetId("0");
}

Ptr<zel::ListView> FriendContentView::listOf(FriendType type) const {
    const auto& left = _ui.leftPanel;
    return type == FriendType::Recent ? left.lvRecent : type == FriendType::Friend ? left.lvFriend : left.lvBlack;
}

// Returns the row at an index, adding one clone when the list is shorter. The caller counts up
// from 0, so an added row lands at the index asked for: with 2 rows present, index 2 adds the
// third.
layout::FriendContent::FriendRow FriendContentView::rowAt(Ptr<zel::ListView> list, std::size_t index) {
    if (static_cast<int>(index) < list->getItemCount())
        return layout::FriendContent::FriendRow{list->getItem(static_cast<int>(index))};
    const layout::FriendContent::FriendRow row{list->addItem(_ui.friendRow->clone())};
    row->setVisible(true);
    return row;
}

// Both info panels are filled and the state picks the one shown: 0 for a friend, with intimacy and
// the flower button, 1 for anyone else. Rows are reused, so whatever an earlier player left must
// be set again here, including the blacklist button.
void FriendContentView::fillRow(const layout::FriendContent::FriendRow& row, const FriendVo& vo, bool isFriend) {
    // friendFlagChange and refreshNowChatting recognise the player of a row by this parameter.
    row.portrait->setParam(FRIEND_ID, vo.friendId);
    row->setName("friend" + vo.friendId);
    row.portrait.level->setText(UIUtil::transformPlayerLevelWithFlyup(vo.friendLv).text);
    UIUtil::setAvatar(row.portrait.avatar, vo.avatar);
    row.portrait->setGrayEnabled(!vo.isOnline);
    row.stateChoose->setState(isFriend ? 0 : 1);
    const auto& info1 = row.stateChoose.panelInfo1;
    const auto& info2 = row.stateChoose.panelInfo2;
    for (const auto& [name, vip, guild] :
         {std::tuple{info1.name, info1.vip, info1.guild}, std::tuple{info2.name, info2.vip, info2.guild}}) {
        name->setText(vo.friendName);
        showVip(vip, vo.vip);
        guild->setText(lang(text::GuildOfPlayer, vo.guildName));
    }
    info1.intimacy->setText(lang(text::Intimacy, vo.intimate));
    info2.black->setVisible(false);
    bindEvent(info1.flower, [id = vo.friendId] { FriendController::get().openPresentFlowerUI(id); });
}

// Blacklist entries have their own record type, so a FriendVo is built from one to share fillRow.
// Intimacy is left at its default, as it belongs to the panel that is not shown.
void FriendContentView::fillBlackRow(const layout::FriendContent::FriendRow& row, const BlackVo& vo) {
    fillRow(row,
            FriendVo{.friendId = vo.blackId,
                     .friendName = vo.blackName,
                     .friendLv = vo.blackLv,
                     .avatar = vo.avatar,
                     .vip = vo.vip,
                     .guildName = vo.guildName,
                     .isOnline = vo.isOnline},
            false);
    const auto& black = row.stateChoose.panelInfo2.black;
    // fillRow hides this button, so it can be shown only after that call.
    black->setVisible(true);
    bindEvent(black, [id = vo.blackId] { sendNetMsg(CS_DEL_BLACK{.player_id = id}); });
}

// Surplus rows go from the end, so the indexes of the others stay as they are: with 5 rows and 3
// entries, rows 4 and 3 are removed and 0 to 2 are refilled in place. The entries must not be
// null, as each is dereferenced.
template <class Entry, class Fill>
void FriendContentView::refreshRows(FriendType type, const std::vector<Shared<Entry>>& entries, Fill fill) {
    const auto view = listOf(type);
    while (view->getItemCount() > std::ssize(entries)) view->removeItem(view->getItemCount() - 1);
    // The counters start at 0 for Recent while the enum's values start at 1, hence the
    // subtraction; at() throws for a value outside the three lists.
    int& online = _onlineCounts.at(static_cast<std::size_t>(type) - 1);
    online = 0;
    for (std::size_t index = 0; index < entries.size(); ++index) {
        fill(rowAt(view, index), *entries[index]);
        if (entries[index]->isOnline) ++online;
    }
    refreshOnlineNumberShow();
}

void FriendContentView::refreshRecentList() {
    refreshRows(FriendType::Recent, contacts().getRecentList(),
                [this](const layout::FriendContent::FriendRow& row, const FriendVo& vo) {
                    fillRow(row, vo, contacts().isMyFriend(vo.friendId));
                    bindEvent(
                        row, [this, id = vo.friendId, widget = Ptr<zel::Widget>(row)] { onListItemClick(id, widget); });
                    bindEvent(row.portrait, [this, id = vo.friendId] { onHeadIconClick(id); });
                });
    // A reused row may still have the unread dot of the player it showed before.
    friendFlagChange();
}

void FriendContentView::refreshFriendList() {
    refreshRows(FriendType::Friend, contacts().getFriendList(),
                [this](const layout::FriendContent::FriendRow& row, const FriendVo& vo) {
                    fillRow(row, vo, true);
                    bindEvent(
                        row, [this, id = vo.friendId, widget = Ptr<zel::Widget>(row)] { onListItemClick(id, widget); });
                    bindEvent(row.portrait, [this, id = vo.friendId] { onHeadClick(id); });
                });
}

void FriendContentView::refreshBlackList() {
    refreshRows(FriendType::Black, contacts().getBlackList(),
                [this](const layout::FriendContent::FriendRow& row, const BlackVo& vo) {
                    fillBlackRow(row, vo);
                    bindEvent(row, [this, widget = Ptr<zel::Widget>(row)] {
                        chatToBlack();
                        mark(widget);
                    });
                    bindEvent(row.portrait, [this, id = vo.blackId] { onHeadIconClick(id); });
                });
    // A partner who has been blacklisted loses the chat at once: he is cleared from the chat page
    // and the notice returns.
    if (_chat->getPartner() && contacts().isInBlackList(_chat->getPartner()->friendId)) closeChatPanel();
}

// Writes online and total, as 3/12 for twelve players of whom three are online. The online part
// comes from the last refreshRows of each list, the total from the model.
void FriendContentView::refreshOnlineNumberShow() {
    const auto& left = _ui.leftPanel;
    left.titleRecent.count->setText(fmt::format("{}/{}", _onlineCounts[0], contacts().recentList().size()));
    left.titleFriend.count->setText(fmt::format("{}/{}", _onlineCounts[1], contacts().friendList().size()));
    left.titleBlack.count->setText(fmt::format("{}/{}", _onlineCounts[2], contacts().blackList().size()));
}

// The title's dot is set if at least one recent row is unread, so it depends on the rows present
// and the list must be filled first. The dot for applications follows the model alone.
void FriendContentView::friendFlagChange() {
    bool anyUnread = false;
    for (const auto& item : listOf(FriendType::Recent)->getItems()) {
        const layout::FriendContent::FriendRow row{item};
        const bool unread = isUnread(row.portrait->getParam(FRIEND_ID));
        row.redPot->setVisible(unread);
        anyUnread = anyUnread || unread;
    }
    _ui.leftPanel.titleRecent.redPot->setVisible(anyUnread);
    _ui.friendApply.redPot->setVisible(!contacts().applyList().empty());
}

// One unread record is enough to leave the model's flag as it is; this method only ever clears it.
void FriendContentView::checkUnReadNews() {
    for (const auto& record : SocialityController::getModel().getPrivateChatList()) {
        if (record->hasNoRead) return;
    }
    contacts().setHasNewPrivatChat(false);
}

// The recent record is preferred and the friend's is the fallback; a player in neither list is
// ignored. The unread check comes after chatToFriend, because opening the conversation is what
// marks its messages as read.
void FriendContentView::onListItemClick(const std::string& playerId, Ptr<zel::Widget> row) {
    const auto vo = contacts().getRecentVoById(playerId) ? contacts().getRecentVoById(playerId)
                                                         : contacts().getFriendVoByPlayerId(playerId);
    if (!vo) return;
    contacts().setCurShowPrivateChatTargetId(playerId);
    chatToFriend({.friendId = playerId, .friendName = vo->friendName});
    checkUnReadNews();
    layout::FriendContent::FriendRow{row}.redPot->setVisible(false);
    mark(row);
}

// Moves the highlight to a row, or only takes it away for null. The old row is held weakly, as a
// refresh may have removed it from its list; then there is nothing to unmark.
void FriendContentView::mark(Ptr<zel::Widget> row) {
    if (const Ptr<zel::Widget> marked = selectView) layout::FriendContent::FriendRow{marked}.choice->setVisible(false);
    selectView = row;
    if (row) layout::FriendContent::FriendRow{row}.choice->setVisible(true);
}

void FriendContentView::onHeadClick(const std::string& playerId) {
    using enum PlayerBtnFunction;
    const auto vo = contacts().getFriendVoByPlayerId(playerId);
    if (!vo || vo->isSelfSend()) return;
    FriendController::get().ShowFriendOperationView(
        {.playerId = vo->friendId,
         .playerName = vo->friendName,
         .playerLv = vo->friendLv,
         .guildName = vo->guildName,
         .headIcon = vo->avatar,
         .btnList = {CheckInfo, CopyName, PrivateChat, InviteGuild, InviteTeam, FriendDel, BlackName}});
}

// Builds the menu from the lists the player is in. One who is only a recent contact, and not the
// partner on show, gets the four common actions plus RemoveFromRecent, AddFriend, BlackName and
// PrivateChat. The order of adding does not matter, since the menu sorts its buttons.
void FriendContentView::onHeadIconClick(const std::string& playerId) {
    using enum PlayerBtnFunction;
    if (playerId == MainPlayData::get().playerId) return;
    const auto asFriend = contacts().getFriendVoByPlayerId(playerId);
    const auto asBlack = contacts().getBlackVoById(playerId);
    const auto asRecent = contacts().getRecentVoById(playerId);
    // Nobody of the three lists has a record to show.
    if (!asFriend && !asBlack && !asRecent) return;
    std::vector buttons{CheckInfo, CopyName, InviteGuild, InviteTeam};
    if (asRecent) buttons.push_back(RemoveFromRecent);
    if (asFriend) buttons.insert(buttons.end(), {FriendDel, BlackName});
    if (!asFriend && !asBlack) buttons.insert(buttons.end(), {AddFriend, BlackName});
    const auto& partner = _chat->getPartner();
    if (!asBlack && (!partner || partner->friendId != playerId)) buttons.push_back(PrivateChat);
    PlayerMenuRequest request{.playerId = playerId, .btnList = buttons};
    // In the other branch asBlack is set: the player is no friend there and is either blacklisted
    // or not recent, and he is known to be in at least one list.
    if (asFriend || (!asBlack && asRecent)) {
        const FriendVo& vo = asFriend ? *asFriend : *asRecent;
        request.playerName = vo.friendName;
        request.playerLv = vo.friendLv;
        request.guildName = vo.guildName;
        request.headIcon = vo.avatar;
    } else {
        request.playerName = asBlack->blackName;
        request.playerLv = asBlack->blackLv;
        request.guildName = asBlack->guildName;
        request.headIcon = asBlack->avatar;
    }
    FriendController::get().ShowFriendOperationView(std::move(request));
}

// A blacklisted player gets the black list and the notice, and no recent entry. Anyone else is
// added to the recent contacts, and his row is marked after a short delay, since it may not exist
// yet; the chat itself opens without waiting.
void FriendContentView::showPrivatePage(const ChatPartner& partner) {
    _chat->setPartner(partner);
    if (contacts().getBlackVoById(partner.friendId)) {
        chooseItemType = FriendType::Black;
        setListVisible(FriendType::Black, true);
        chatToBlack();
        return refreshNowChatting();
    }
    chooseItemType = FriendType::Recent;
    setListVisible(FriendType::Recent, true);
    FriendController::get().addRecentChat(partner.friendId, partner.friendName);
    game().timer().delayCallback(MARK_DELAY, {whileOpen(), [this] { refreshNowChatting(); }});
    chatToFriend(partner);
}

void FriendContentView::chatToFriend(const ChatPartner& partner) {
    // The partner must be set before refreahPrivateChatListStep, which returns at once without one
    // and replays only his messages.
    _chat->setPartner(partner);
    contacts().setCurShowPrivateChatTargetId(partner.friendId);
    _ui.right->setState(1);
    _ui.right.state2.partnerName->setText(partner.friendName);
    _chat->refreahPrivateChatListStep();
    // The conversation is read now, also when the chat was opened from elsewhere than its row.
    friendFlagChange();
}

void FriendContentView::chatToBlack() {
    _ui.right->setState(0);
    _ui.right.nofriendtext->setText(lang(text::ChatPartnerBlacklisted));
}

void FriendContentView::closeChatPanel() {
    _ui.right->setState(0);
    _ui.right.nofriendtext->setText(lang(text::ChooseSomeoneToChat));
    contacts().setCurShowPrivateChatTargetId("0");
    // Without a partner the chat page also ignores messages that arrive from now on.
    _chat->setPartner(std::nullopt);
    mark(nullptr);
}

// Searches the chosen list first and the recent one after it, each from the end, and takes the
// first row with the partner's id. Without a partner or a matching row nothing stays marked.
void FriendContentView::refreshNowChatting() {
    const auto& partner = _chat->getPartner();
    mark(nullptr);
    if (!partner) return;
    for (const FriendType type : {chooseItemType, FriendType::Recent}) {
        const auto items = listOf(type)->getItems();
        for (auto item = items.rbegin(); item != items.rend(); ++item) {
            if (layout::FriendContent::FriendRow{*item}.portrait->getParam(FRIEND_ID) != partner->friendId) continue;
            chooseItemType = type;
            return mark(*item);
        }
    }
}

// Opening one list folds the other two by calling itself with false, which goes no deeper. Folding
// leaves chooseItemType alone, so it names the list opened last even when all are closed.
void FriendContentView::setListVisible(FriendType type, bool shown) {
    const auto& left = _ui.leftPanel;
    const auto titleOf = [&](FriendType of) -> std::pair<Ptr<zel::Widget>, Ptr<zel::Widget>> {
        if (of == FriendType::Recent) return {left.titleRecent.open, left.titleRecent.close};
        if (of == FriendType::Friend) return {left.titleFriend.open, left.titleFriend.close};
        return {left.titleBlack.open, left.titleBlack.close};
    };
    if (shown) {
        for (const FriendType other : {FriendType::Recent, FriendType::Friend, FriendType::Black}) {
            if (other != type) setListVisible(other, false);
        }
        chooseItemType = type;
    }
    listOf(type)->setVisible(shown);
    const auto [open, close] = titleOf(type);
    open->setVisible(shown);
    close->setVisible(!shown);
}

void FriendContentView::toggle(FriendType type) {
    game().audio().playEffect("click");
    const bool isShown = listOf(type)->isVisible();
    setListVisible(type, !isShown);
    // Folding the recent or friend list ends the chat on show; folding the blacklist, or opening a
    // list, leaves the right side as it is.
    if (isShown && type != FriendType::Black) closeChatPanel();
}

void FriendContentView::inputFace(const std::string& code) {
    _chat->inputFace(code);
}
