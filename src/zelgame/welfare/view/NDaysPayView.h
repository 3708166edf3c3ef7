// The days paid in the activity cycle: a row a day with its reward and claim button, the days paid, the time left,
// and a showcase of the outfit among the rewards, or else of the gift box.
#pragma once

#include <optional>
#include <vector>

#include "core/mvc/BaseView.h"
#include "core/ui/WidgetFigure.h"
#include "layout/PaySignIn.h"
#include "protocol/ProtocolType.h"
#include "zelgame/common/ServerCountdown.h"

class NDaysPayView : public View<layout::PaySignIn> {
public:
    using View::View;

    void active(int tab);
    void deactive() override;

private:
    /// The reward that the showcase presents.
    struct Showcase {
        std::optional<int> outfitTid;
        std::optional<RewardRecord> box;
    };

    void bindAllEvents() override;
    void addAllGlobalEventHandler() override;
    void build();
    void fillRow(const layout::PaySignIn::Wt3::WtItem& item, int day, Showcase& showcase);
    void showShowcase(const Showcase& showcase);
    void removeFigure();

    Showcase _showcase;
    WidgetFigure _figure;
    ServerCountdown _countdown{*this};
};
