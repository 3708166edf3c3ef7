// What the competition awards: the tabbed award window with its battle royale and knockout pages, and the two
// previews of the survival award and the preparation map's box.
#pragma once

#include <string>
#include <vector>

#include "core/mvc/BaseView.h"
#include "layout/PeakCompetitionAwardList.h"
#include "layout/PeakCompetitionAwardPreview.h"
#include "layout/PeakCompetitionBoxAwardPreview.h"
#include "layout/PeakCompetitionSingleAwardList.h"
#include "protocol/ProtocolType.h"
#include "zelgame/common/frames/TabFrame.h"

class PeakCompetitionAwardView : public FrameTinyTabView {
public:
    explicit PeakCompetitionAwardView(const ViewContext& context) : FrameTinyTabView(context) {}

    /// Shows the page of that name first.
    void active(const std::string& pageName = "PeakCompetitionSingleCombatAwardView");

private:
    TabList getTabList() override;
    std::string getViewTitle() override;
};

class PeakCompetitionMultiCombatAwardView : public View<layout::PeakCompetitionAwardList> {
public:
    using View::View;

    void active(int tabId = 0);

private:
    void onCreate() override;
    void bindAllEvents() override;
    void drawRow(zel::ItemEvent event);
};

class PeakCompetitionSingleCombatAwardView : public View<layout::PeakCompetitionSingleAwardList> {
public:
    using View::View;

    void active(int tabId = 0);

private:
    void onCreate() override;
    void bindAllEvents() override;
    void drawRow(zel::ItemEvent event);
};

/// A paged list of reward cells, read afresh at each showing.
template <class Layout>
class PeakAwardPreview : public View<Layout> {
public:
    using View<Layout>::View;

protected:
    void showAwards(std::vector<RewardRecord> rewards);

private:
    void bindAllEvents() override;

    std::vector<RewardRecord> _rewards;
};

class PeakCompetitionAwardPreviewView : public PeakAwardPreview<layout::PeakCompetitionAwardPreview> {
public:
    using PeakAwardPreview::PeakAwardPreview;

    void active();
};

class PeakCompetitionBoxAwardView : public PeakAwardPreview<layout::PeakCompetitionBoxAwardPreview> {
public:
    using PeakAwardPreview::PeakAwardPreview;

    void active();
};
