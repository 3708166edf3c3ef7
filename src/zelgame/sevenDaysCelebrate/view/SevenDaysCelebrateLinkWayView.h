// The places that an achievement with several get-way links leads to, one button a place.
#pragma once

#include "core/mvc/BaseView.h"
#include "layout/QtsdLinkTips.h"
#include "platform/base/Numbers.h"
#include "zelgame/sevenDaysCelebrate/SevenDaysCelebrateController.h"

class SevenDaysCelebrateLinkWayView : public View<layout::QtsdLinkTips> {
public:
    using View::View;

    void active(const CelebrationLinkRow& row);
    /// Puts the list at its place beside the windows that open it.
    void refreshPosition();
    int getLinkCount() const { return countOf(_links); }

private:
    std::vector<int> _links;
};
