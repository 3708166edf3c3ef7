/*
 * Builds the emote panel so that a chosen code goes to the input of the friends page, provided
 * that page is found and the channel is the private one; otherwise the code is dropped.
 */
#include "zelgame/friend/view/FriendChatLookView.h"

#include "zelgame/friend/view/FriendContentView.h"

namespace {

Ptr<FriendContentView> friendsPage() {
    return game().ui().findView<FriendContentView>();
}

}  // namespace

FriendChatLookView::FriendChatLookView(const ViewContext& context)
    : View(context), _panel(*this, _ui.panel, {.hasBlankTab = true, .inputFace = [this](const std::string& code) {
                                                   const auto page = friendsPage();
                                                   if (page && _channel == ChannelType::PRIVATE) page->inputFace(code);
                                               }}) {}
