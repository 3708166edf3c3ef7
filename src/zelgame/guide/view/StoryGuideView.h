// A guide character's line about the main task, which closes by itself and then sends the player on.
#pragma once

#include <vector>

#include "core/mvc/BaseView.h"
#include "layout/StoryGuideSmall.h"

class StoryGuideView : public View<layout::StoryGuideSmall> {
public:
    using View::View;

    /// The `taskword2` of the main task's `guide` row.
    void active(const std::vector<int>& taskword);
    void deactive() override;

private:
    void updateView(const std::vector<int>& taskword);

    TimerId _closing = 0;
};
