// The savvy tab of the pet window: the six fit slots round the player's figure, each with its savvy level and step,
// and for the chosen slot its gains and the level-up.
#pragma once

#include <array>

#include "core/mvc/BaseView.h"
#include "core/ui/WidgetFigure.h"
#include "layout/Petintimacy.h"

struct BagRefreshInfo;
struct PetAptitudeVo;

namespace Event {
struct UpdatePetAptitudeInfo;
}

class PetAptitudeView : public View<layout::Petintimacy> {
public:
    explicit PetAptitudeView(const ViewContext& context);

    /// `petIndex` counts from 0 in display order; a fitted pet there starts the page on its slot.
    void active(int petIndex, const ViewArg& extra = {});
    void deactive() override;

    /// A slot without a savvy record cannot be chosen, and the choice stays where it was.
    void selectPos(int pos);
    int getSelectedPos() const { return _selectedPos; }

private:
    void bindAllEvents() override;
    void addAllGlobalEventHandler() override;

    static int startPos(int petIndex);
    void refreshAllCells();
    void refreshCell(int pos);
    void refreshRight();
    void showEmptySlot(int pos);
    void showSlotPet(const PetAptitudeVo& savvy);
    void showGains(const PetAptitudeVo& savvy, bool levellingOpen);
    void showAttrs(const PetAptitudeVo& savvy, bool levellingOpen);
    void showBottom(const PetAptitudeVo& savvy);
    void showMaterial(const PetAptitudeVo& savvy);

    void onLevelUp();
    void onStepView();
    void onHelp();
    void onAptitudeInfo(const Event::UpdatePetAptitudeInfo& event);
    void onBagRefresh(const BagRefreshInfo& change);
    void refreshMarks();

    const layout::PetIntimacyCell& cellUi(int pos) const;

    std::array<layout::PetIntimacyCell, 6> _cells;
    int _selectedPos = 0;
    /// Where the opening means to start, chosen once its record is held.
    int _startPos = 1;
    WidgetFigure _model;
};
