// A window with a title and a close button, which its layout gets by including one of the frames.
#pragma once

#include <string>

#include "core/mvc/BaseView.h"

/// Needs the widgets `dialogTitle` and `btn_close`.
class FramedView : public BaseView {
public:
    FramedView(const ViewContext& context, std::string_view layoutFile);

    void setTitle(const std::string& title);
    void hideOrShowCloseBtn(bool show);
    Ptr<zel::Widget> getCloseButton() const { return getFrameWidget("btn_close"); }
    /// Runs in place of closing, for as long as its owner lives; an empty one restores the button.
    void registerCloseCallback(Callback<> action) { _closeAction = std::move(action); }

protected:
    virtual void onCloseClicked();
    /// Throws when the layout lacks it.
    Ptr<zel::Widget> getFrameWidget(std::string_view name) const;

private:
    Callback<> _closeAction;
};

/// For a layout that includes "unfullscreen_master", the large frame, or "dialog", which wraps its content.
template <class Layout>
class UnFullScreenViewMaster : public FramedView {
public:
    explicit UnFullScreenViewMaster(const ViewContext& context) : FramedView(context, Layout::FILENAME) {}

protected:
    const Layout _ui{getRootWidget()};
};

/// For a layout that includes "frame_middle".
template <class Layout>
using FrameMiddletabView = UnFullScreenViewMaster<Layout>;
