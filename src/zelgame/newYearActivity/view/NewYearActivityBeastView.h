// The beast tab: the festival beast standing, the awards that hunting it yields, and the way to the boss family
// where it roams.
#pragma once

#include <vector>

#include "core/mvc/BaseView.h"
#include "layout/SpringBeast.h"
#include "protocol/ProtocolType.h"
#include "zelgame/newYearActivity/model/constData/NewYearActivityDefine.h"
#include "zelgame/scene/view/WindowModel.h"

class NewYearActivityBeastView : public View<layout::SpringBeast> {
public:
    using View::View;

    /// Shows the record as it is now; the page follows no later change.
    void active(const FestivalPageData& data = {});
    void deactive() override;

private:
    void bindAllEvents() override;
    void onAwardAdd(const zel::ItemEvent& event);
    void challenge();

    FestivalPageData _data;
    std::vector<RewardRecord> _awards;
    Weak<WindowModel> _beast;
};
