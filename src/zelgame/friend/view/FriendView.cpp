/*
 * Supplies the tabs and titles of the friends window, listens for the friend flag to refresh its
 * red dots, and opens a chat by first choosing the friends page and then handing it the partner.
 */
#include "zelgame/friend/view/FriendView.h"

#include "core/GameMode.h"
#include "core/Timer.h"
#include "core/utils/Lang.h"
#include "platform/base/Numbers.h"
#include "texts/common.h"
#include "zelgame/friend/FriendEvents.h"
#include "zelgame/friend/model/constData/FriendDefine.h"
#include "zelgame/friend/view/FriendContentView.h"

TabList FriendView::getTabList() {
    return FriendDefine::TAB_LIST();
}

std::string FriendView::getViewTitle() {
    return lang(text::WordFriend);
}

void FriendView::setPageVisible(int position, bool isShown) {
    // Only a tab being shown sets the title; a position without a tab leaves it alone.
    if (const auto tab = findNth(getTabData(), position); tab && isShown) setTitle(tab->shownName());
}

void FriendView::addAllGlobalEventHandler() {
    TabFrame::addAllGlobalEventHandler();
    addGlobalEventHandler<Event::FriendFlagValueChange>(&FriendView::onUpdateRedDot);
}

void FriendView::showChatLater(const ChatPartner& partner) {
    constexpr double CHAT_DELAY = 0.3;
    constexpr int FRIENDS_PAGE = 1;
    // The partner is captured by value, as the caller's object may be gone when the delay ends.
    game().timer().delayCallback(CHAT_DELAY, {whileOpen(), [this, partner] {
                                                  choosePage(FRIENDS_PAGE);
                                                  if (const auto page = game().ui().findView<FriendContentView>())
                                                      page->showPrivatePage(partner);
                                              }});
}
