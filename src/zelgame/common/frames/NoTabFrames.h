// Titled windows without tabs, for layouts that include "notab_frame": the welfare kind, and the merge kind, whose
// help button beside the title shows a text once the window registers it.
#pragma once

#include "zelgame/common/frames/FramedView.h"

class NoTabFrame : public FramedView {
public:
    using FramedView::FramedView;

    /// Shows the frame's help button; a press shows the text at the press.
    void registerHelp(int langId);
};

template <class Layout>
class WelfareMasterNoTabView : public NoTabFrame {
public:
    explicit WelfareMasterNoTabView(const ViewContext& context) : NoTabFrame(context, Layout::FILENAME) {}

protected:
    const Layout _ui{getRootWidget()};
};

template <class Layout>
using CombSerNoTabView = WelfareMasterNoTabView<Layout>;
