// The tower page of the dungeon lobby: the floors as a tower of boss cells, five to a page with the chest floor on
// top, the chosen floor's extra awards, and the challenge, sweep, ranking, fame and help buttons.
#pragma once

#include <optional>

#include "core/mvc/BaseView.h"
#include "layout/BossTower.h"
#include "zelgame/common/ModelCells.h"

namespace zel {
class BitmapLabel;
}

class DupPressureVo;
struct DupStress2ConfigRow;

class DupPressureView : public View<layout::BossTower> {
public:
    using View::View;

    void active(const ViewArgs& /*frameArgs*/ = {});
    void deactive() override;

    int getSelectDupId() const { return _selectDupId; }

private:
    void onCreate() override;
    void bindAllEvents() override;
    void addAllGlobalEventHandler() override;

    void rebuild();
    void refreshButtons();
    void refreshRedDots();
    void onPageAdd(const zel::ItemEvent& event);
    void onPageRemove(const zel::ItemEvent& event);
    void showBossCell(Ptr<zel::Widget> cell, int floor);
    void showChestCell(Ptr<zel::Widget> cell, int floor);
    void showFloorLabel(Ptr<zel::BitmapLabel> label, int floor) const;
    void openPreview(Ptr<zel::Widget> cell, int dupId);
    void onChallenge();
    void onGuideNextStep();

    /// The id of a floor counted from 1; 0 past the ends.
    int floorId(int floor) const;
    bool isStillToClimb(int dupId) const;
    bool isFirstPassDue(int dupId) const;
    Ptr<DupPressureVo> vo() const;

    int _selectDupId = 0;
    std::optional<std::int64_t> _clickBtnTime;
    ModelCells _models;
};
