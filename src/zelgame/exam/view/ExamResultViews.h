// The quiz's rank list with the awards of each band and the lucky players, and its settlement window.
#pragma once

#include <vector>

#include "core/mvc/BaseView.h"
#include "layout/ExamRanklist.h"
#include "layout/ExamResult.h"
#include "protocol/ProtocolType.h"

class ExamRanklistView : public View<layout::ExamRanklist> {
public:
    static constexpr int LeastRows = 3;

    using View::View;

    void active();

private:
    void onCreate() override;
    void bindAllEvents() override;
    void addAllGlobalEventHandler() override;
    void refreshList();
    void onRowAdd(const zel::ItemEvent& event);
};

class ExamResultView : public View<layout::ExamResult> {
public:
    using View::View;

    void active();
    /// The awards of a final rank, by the bands of the rank table; none outside 1 to 30.
    static std::vector<RewardRecord> rankAwards(int rank);

private:
    void bindAllEvents() override;
    void addCell(Ptr<zel::ListView> list, const RewardRecord& reward, bool isLucky);
};
