// The advance dungeon's entry page: its awards, the runs left today and the start button. It stands in a small
// frame of its own, which the lobby opens over itself for the advance kind.
#pragma once

#include "core/mvc/BaseView.h"
#include "layout/PetArpgDup.h"
#include "zelgame/common/frames/TabFrame.h"

class DupPushView : public View<layout::PetArpgDup> {
public:
    using View::View;

    void active(const ViewArgs& /*frameArgs*/ = {});
    /// The start button's press.
    void onStart();

private:
    void onCreate() override;
    void bindAllEvents() override;
    void addAllGlobalEventHandler() override;
    void refresh();
    static int remainingRuns();
};

/// The one-page frame of the advance dungeon's page.
class DupPushFrameView : public FrameSmallTabView {
public:
    explicit DupPushFrameView(const ViewContext& context) : FrameSmallTabView(context) {}

    void active() { FrameSmallTabView::active(); }

private:
    TabList getTabList() override;
    std::string getViewTitle() override;
};
