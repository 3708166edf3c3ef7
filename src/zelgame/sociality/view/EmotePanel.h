// The panel of emotes and chat bubbles below a chat input. The chat window and the private chat page each have one;
// what differs between them is given as settings.
#pragma once

#include <functional>
#include <string>

#include "layout/EmotePanel.h"
#include "platform/base/Owner.h"

class BaseView;

class EmotePanel : public Owner {
public:
    struct Settings {
        /// The private page has a third tab, which shows neither grid.
        bool hasBlankTab = false;
        std::function<void(const std::string& code)> inputFace;
        /// Lowers the window that the panel raised.
        std::function<void()> hideFaceView;
    };

    /// The tabs, by the number that ends their names.
    enum Tab { BLANK = 1, BUBBLES = 3, EMOTES = 4 };

    EmotePanel(BaseView& view, layout::EmotePanel ui, Settings settings);

    /// At every opening: the emotes show, and the bubble in use and the free one are marked.
    void active();
    /// Slides down and closes; once an opening.
    void shrinkBody();
    Ptr<zel::Widget> getBg() const { return _ui; }

private:
    void buildCells();
    void markBubbles();
    void onTabSelected(Ptr<zel::Widget> tab, Tab kind);
    void onBubbleTouched(Ptr<zel::Widget> cell, int bubbleId);
    void mark(Ptr<zel::Widget> cell);

    BaseView& _view;
    layout::EmotePanel _ui;
    Settings _settings;
    bool IsTakeBack = false;
    Weak<zel::Widget> nowBubbleNode;
    bool _hasCells = false;
};
