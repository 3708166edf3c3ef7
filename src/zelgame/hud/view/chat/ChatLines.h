// The newest lines of the mixed channel, which open the chat window.
#pragma once

#include "layout/Hudbottommiddle.h"
#include "zelgame/hud/view/HudPart.h"

struct ChatVo;

class ChatLines : public HudPart {
public:
    using Strip = layout::Hudbottommiddle::ConMsg::Bg;

    explicit ChatLines(const Strip& ui);

    void clear() { _ui.message->clearItems(); }
    void refreshRedDot();
    void setExpanded(bool isExpanded);

private:
    void addMessage(const ChatVo& message);

    const Strip& _ui;
    const float _stripHeight;
    const float _listHeight;
};
