// The preview of a merge celebration day: the award's name as words, the item's effect a quarter of the icon low,
// and no strengthening showcase of its own.
#pragma once

#include "zelgame/sevenDaysCelebrate/view/CelebrationPreviewView.h"

class CombSerCelebratePreView : public CelebrationPreviewView {
public:
    explicit CombSerCelebratePreView(const ViewContext& context);
    void active(const CelebrationPreviewArgs& args) { show(args); }
};
