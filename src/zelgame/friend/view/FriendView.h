// The friends-and-mail window: a tab frame with the friends page and the mailbox.
#pragma once

#include "zelgame/common/frames/TabFrame.h"
#include "zelgame/friend/model/constData/FriendDefine.h"

class FriendView : public FrameSmallTabView {
public:
    explicit FriendView(const ViewContext& context) : FrameSmallTabView(context) {}

    void active(std::optional<int> tab = {}) { FrameSmallTabView::active(tab); }
    /// A moment after the opening, the friends page shows the chat with that player; nothing once the window closed.
    void showChatLater(const ChatPartner& partner);

private:
    TabList getTabList() override;
    std::string getViewTitle() override;
    /// The title names the tab on show: friends or mail.
    void setPageVisible(int position, bool isShown) override;
    void addAllGlobalEventHandler() override;
};
