// The team hall's page: the open teams of one target, refreshed every 5 seconds and by hand, with creation, matching
// and applications.
#pragma once

#include <cstdint>
#include <optional>
#include <set>
#include <vector>

#include "core/mvc/BaseView.h"
#include "layout/TeamHall.h"
#include "zelgame/common/ButtonCooldown.h"
#include "zelgame/team/model/TeamVo.h"

namespace zel {
struct ItemEvent;
}

class TeamContentUI : public View<layout::TeamHall> {
public:
    static constexpr int REFRESH_SECONDS = 5;
    /// The list is asked for again this often while the hall shows.
    static constexpr int AUTO_REFRESH_SECONDS = 5;

    explicit TeamContentUI(const ViewContext& context);

    /// The frame's tab id, then the target value it shows.
    void active(int tabId = 1, std::optional<int> target = {});
    void deactive() override;
    void changeTab(int target);

private:
    void bindAllEvents() override;
    void addAllGlobalEventHandler() override;
    void showList();
    void onRowAdd(const zel::ItemEvent& event);
    void onRefreshClicked();
    void onMatchClicked();
    void onApplyClicked(std::size_t index);
    void askList();

    int _selectedTab = 0;
    std::set<std::int64_t> _alreadyApply;
    std::optional<std::int64_t> _rectCdTime;
    ButtonCooldown _refresh;
    TimerId _autoRefresh = 0;
    std::vector<TeamVo> _teams;
};
