// The skill manual: every companion's own skill, grouped by grade or by use, with the copies collected, the rewards
// for them, and what the skills of the fighting and fitted companions add.
#pragma once

#include <optional>

#include "layout/PetSkillManual.h"
#include "zelgame/pet/view/manual/PetSkillManualViewMaster.h"
#include "zelgame/pet/view/manual/SkillGrid.h"
#include "zelgame/pet/view/manual/SkillPanels.h"

namespace Event {
struct PetSingleSkillCollectRefresh;
}

/// Opened from the pet window's attribute tab it goes back there; opened by a link it goes back to wherever the last
/// visit recorded.
class PetSkillManualView : public PetSkillManualViewMaster {
public:
    explicit PetSkillManualView(const ViewContext& context);

    void active(bool isByLink = false);
    void deactive() override;

    /// Nothing while no skill is.
    std::optional<SkillManualEntry> getSelected() const { return _selected; }

private:
    void bindAllEvents() override;
    void addAllGlobalEventHandler() override;
    void onShow() override;
    void onUpdate(double seconds) override;

    /// The first skill of the category whose reward waits, else the first entry of its groups.
    std::optional<SkillManualEntry> firstChoice(int category) const;
    void sortBy(int category);
    void markSortButtons(int category);
    void selectTalent(int group, int index, const std::optional<SkillManualEntry>& entry);
    void fillCell(const layout::SkillCell& cell, const SkillManualEntry& entry) const;

    void initRightSkillDescView(const SkillManualEntry& entry);
    void refreshLVGiftList(const SkillManualEntry& entry);
    void refreshscBtnState(const SkillManualEntry& entry);
    void initRightView();
    void initTopView();
    void refreshWtGiftList();
    void onChestClicked();
    void onClaimClicked();
    void onSingleCollected(const Event::PetSingleSkillCollectRefresh& reply);

    const layout::PetSkillManual _ui{getRootWidget()};
    SkillGrid _grid;
    SkillGetWay _getWay{_ui.wtWayToGet, SkillGetWay::Placement::ByWays};
    std::optional<SkillManualEntry> _selected;
    int _colorIndex = 5;
    int _selectedIndex = 1;
    bool _isByLink = false;
};
