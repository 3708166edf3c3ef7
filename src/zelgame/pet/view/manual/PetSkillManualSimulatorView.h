// The skill simulator: the skills of the skill manual, each at a trial level that the player sets and reads.
#pragma once

#include <optional>

#include "layout/PetSkillManualSimulator.h"
#include "zelgame/pet/view/manual/PetSkillManualViewMaster.h"
#include "zelgame/pet/view/manual/SkillGrid.h"
#include "zelgame/pet/view/manual/SkillPanels.h"

/// Trial levels live in the pet model and are never sent; closing goes back to the skill manual.
class PetSkillManualSimulatorView : public PetSkillManualViewMaster {
public:
    explicit PetSkillManualSimulatorView(const ViewContext& context);

    void active();
    void deactive() override;

    std::optional<SkillManualEntry> getSelected() const { return _selected; }

private:
    void bindAllEvents() override;
    void onShow() override;

    std::optional<SkillManualEntry> firstOf(int category, int group) const;
    void sortBy(int category);
    void markSortButtons(int category);
    void selectTalent(int group, int index, const std::optional<SkillManualEntry>& entry);
    void fillCell(const layout::SkillCell& cell, const SkillManualEntry& entry) const;
    void initRightSkillDescView(const SkillManualEntry& entry);
    void showTitle(const PetSkillVo& skill);
    int trialLevelOf(int skillId) const;
    /// Sets the selected skill's trial level, then refills its cell and the panel.
    void setLevel(int level);
    void onMyLevel();
    void onResetAll();
    void openNumberPad();

    const layout::PetSkillManualSimulator _ui{getRootWidget()};
    SkillGrid _grid;
    SkillGetWay _getWay{_ui.wtWayToGet, SkillGetWay::Placement::Fixed};
    std::optional<SkillManualEntry> _selected;
    int _colorIndex = 5;
};
