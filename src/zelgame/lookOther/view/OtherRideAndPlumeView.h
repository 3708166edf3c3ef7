// The lookup's mount and wing page: the name and step, the figure, the attributes and fight power, the pets' bonus and
// the two pill counters with a tip for each pill.
#pragma once

#include "core/mvc/BaseView.h"
#include "layout/CheckOthersMounts.h"
#include "zelgame/common/FigureShow.h"

struct OtherRideInfo;
struct MountStepRow;

class OtherRideAndPlumeView : public View<layout::CheckOthersMounts> {
public:
    using View::View;

    /// Opened by the frame with its tab's id and the kind, 1 the mount and 2 the wings.
    void active(int tabId = 3, std::optional<int> kind = {});
    void deactive() override;
    /// Shows the mount (1) or the wings (2).
    void refreshType(int kind);
    int getType() const { return type; }

private:
    void bindAllEvents() override;
    void showNameAndFigure(int step);
    void showPills(const MountStepRow* row, const OtherRideInfo& record);
    void showPillTip(bool isGrowth);
    const std::optional<OtherRideInfo>& record() const;

    int type = 1;
    ShownFigure _figure;
};
