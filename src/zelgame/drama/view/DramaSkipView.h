// The skip button of a story that may be skipped.
#pragma once

#include "core/mvc/BaseView.h"
#include "layout/StorySkip.h"

class DramaSkipView : public View<layout::StorySkip> {
public:
    using View::View;

    void active();
    void deactive() override;
    void setSkipVisible(bool isVisible);

private:
    void bindAllEvents() override;
    void guardButtonPlace();

    TimerId _showing = 0;
};
