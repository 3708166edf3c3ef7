// The emote and bubble panel of the private chat page; a touch beside it takes it back.
#pragma once

#include "core/mvc/BaseView.h"
#include "layout/Friendschattinglook.h"
#include "zelgame/sociality/model/constData/SocialityDefine.h"
#include "zelgame/sociality/view/EmotePanel.h"

class FriendChatLookView : public View<layout::Friendschattinglook> {
public:
    explicit FriendChatLookView(const ViewContext& context);

    void active() { _panel.active(); }
    /// The channel whose input its emotes go to.
    void setChannel(ChannelType channel) { _channel = channel; }
    Ptr<zel::Widget> getBg() const { return _panel.getBg(); }
    void shrinkBody() { _panel.shrinkBody(); }

private:
    void doPropClose() override { _panel.shrinkBody(); }

    EmotePanel _panel;
    ChannelType _channel = ChannelType::PRIVATE;
};
