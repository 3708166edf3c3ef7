// The tower's ranking: the climbers in the order of the floors they reached, with their power, VIP level and fame
// title, the chosen climber's whole look or dress beside the list, the player's own place, and the player menu for a
// climber chosen twice.
#pragma once

#include <optional>
#include <vector>

#include "core/mvc/BaseView.h"
#include "layout/BossTowerRanking.h"
#include "protocol/DupProtocol.h"
#include "zelgame/rank/view/RankPreviewSwap.h"

namespace Event {
struct UpdatePressureRankModelView;
}
namespace zel {
struct ItemEvent;
}

class DupPressureRankView : public View<layout::BossTowerRanking> {
public:
    using View::View;

    void active();
    void deactive() override;

    /// The chosen row, from 1; 0 with an empty list.
    int getSelectIndex() const { return _selectIndex; }
    bool showsWholeLook() const { return _showsWholeLook; }

private:
    void onCreate() override;
    void bindAllEvents() override;
    void addAllGlobalEventHandler() override;

    void onRowAdd(const zel::ItemEvent& event);
    void onRowTouched(int position);
    void onLook(const Event::UpdatePressureRankModelView& answer);
    void onTick();
    void select(int position);
    void showOwnPlace();
    void showNames(const DupTowerRankEntry& entry);
    void openMenu(const DupTowerRankEntry& entry) const;

    Ptr<const DupTowerRankEntry> entryAt(int position) const;
    static bool isSelf(const DupTowerRankEntry& entry);

    std::vector<DupTowerRankEntry> _randkList;
    int _selectIndex = 0;
    bool _showsWholeLook = true;
    std::optional<RankPreviewSwap> _look;
};
