// The friends page: three foldable lists of players (recent contacts, friends, blacklist) with the ways to add friends
// and answer applications, and on the right either a notice or the private chat with the chosen player.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "core/mvc/BaseView.h"
#include "layout/FriendContent.h"
#include "zelgame/friend/model/constData/FriendDefine.h"
#include "zelgame/friend/model/vo/FriendVo.h"

class PrivateChatPage;

class FriendContentView : public View<layout::FriendContent> {
public:
    explicit FriendContentView(const ViewContext& context);
    ~FriendContentView() override;

    void active(int tabId = 0);
    void deactive() override;

    /// Opens the chat with a player: his row is marked once the lists hold it.
    void showPrivatePage(const ChatPartner& partner);
    void chatToFriend(const ChatPartner& partner);
    void chatToBlack();
    void closeChatPanel();
    void inputFace(const std::string& code);
    void onHeadIconClick(const std::string& playerId);

private:
    using FriendType = FriendDefine::FriendType;

    void bindAllEvents() override;
    void addAllGlobalEventHandler() override;

    /// One row an entry, the rows there reused and the surplus dropped, then the online count.
    template <class Entry, class Fill>
    void refreshRows(FriendType type, const std::vector<Shared<Entry>>& entries, Fill fill);
    void refreshRecentList();
    void refreshFriendList();
    void refreshBlackList();
    void refreshOnlineNumberShow();
    void friendFlagChange();
    void checkUnReadNews();
    void refreshNowChatting();
    void setListVisible(FriendType type, bool shown);
    Ptr<zel::ListView> listOf(FriendType type) const;
    layout::FriendContent::FriendRow rowAt(Ptr<zel::ListView> list, std::size_t index);
    void fillRow(const layout::FriendContent::FriendRow& row, const FriendVo& vo, bool isFriend);
    void fillBlackRow(const layout::FriendContent::FriendRow& row, const BlackVo& vo);
    void onListItemClick(const std::string& playerId, Ptr<zel::Widget> row);
    void onHeadClick(const std::string& playerId);
    void mark(Ptr<zel::Widget> row);
    void toggle(FriendType type);

    std::unique_ptr<PrivateChatPage> _chat;
    FriendType chooseItemType = FriendType::Recent;
    Weak<zel::Widget> selectView;
    std::array<int, 3> _onlineCounts{};
};
