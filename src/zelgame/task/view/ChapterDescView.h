// The scroll that unrolls when the story enters a new chapter. The main task goes on when it closes.
#pragma once

#include "core/mvc/BaseView.h"
#include "layout/StoryChapter.h"

class ChapterDescView : public View<layout::StoryChapter> {
public:
    using View::View;

    void active(int taskId);
    void deactive() override;

private:
    enum class Phase { Unrolling, FadingIn, Shown, Closing };

    void bindAllEvents() override { bindEvent(_ui.backdrop, &ChapterDescView::onTap); }
    void onUpdate(double) override;
    void onTap();
    void enter(Phase phase);
    void fadeElementsIn();
    void setElementsOpacity(int opacity);
    void fold();

    /// The title's picture, the title and the lines, in the order in which they appear.
    std::vector<Ptr<zel::Widget>> _elements;
    Owner _autoClose;
    Phase _phase = Phase::Unrolling;
    int _framesUnrolled = 0;
};
