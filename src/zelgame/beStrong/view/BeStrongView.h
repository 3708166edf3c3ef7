// Compares the player's fight power, source by source, with what is recommended, and leads to where it is raised.
#pragma once

#include "layout/BeStrong.h"
#include "zelgame/beStrong/model/BeStrongModel.h"
#include "zelgame/common/frames/TabFrame.h"

struct StrongerAdvice;
struct StrongerRecommendation;

class BeStrongView : public FrameSmallTabView {
public:
    explicit BeStrongView(const ViewContext& context) : FrameSmallTabView(context, layout::BeStrong::FILENAME) {}

private:
    TabList getTabList() override;
    std::string getViewTitle() override;
    Ptr<BaseView> openPage(const TabListEntry&, const ViewArgs&) override { return nullptr; }
    void setPageVisible(int position, bool isShown) override;
    void onShow() override;
    void onHide() override;

    void buildList();
    FightComparison addBar(const StrongerAdvice& advice, int row);
    void addChannel(const StrongerRecommendation& source, const FightComparison& fight, int position);
    void onBarClicked(int row);
    void goTo(int uicode);

    const layout::BeStrong _ui{getRootWidget()};
    int _tab = 1;
    /// 0 for none.
    int _expandedRow = 1;
};
