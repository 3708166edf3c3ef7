// The emote and bubble panel below the chat window's input.
#pragma once

#include "core/mvc/BaseView.h"
#include "layout/Chattinglook.h"
#include "zelgame/sociality/view/EmotePanel.h"

class SocialityLookView : public View<layout::Chattinglook> {
public:
    explicit SocialityLookView(const ViewContext& context);

    void active() { _panel.active(); }
    void shrinkBody() { _panel.shrinkBody(); }
    Ptr<zel::Widget> getBg() const { return _panel.getBg(); }

private:
    EmotePanel _panel;
};
