// The fit tab of the pet window: six slots round the player's figure, the chosen pet's contribution, the fit totals
// with what fitting the chosen pet would add, and the show that follows a fit.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "core/mvc/BaseView.h"
#include "core/ui/WidgetFigure.h"
#include "layout/PetCombine.h"
#include "zelgame/pet/model/vo/PetFwd.h"
#include "zelgame/pet/view/fit/FitTotals.h"

namespace Event {
struct PetCombine;
struct PetFitEnd;
struct PetSelect;
}  // namespace Event

class PetFitView : public View<layout::PetCombine> {
public:
    explicit PetFitView(const ViewContext& context);

    /// `petIndex` counts from 0 in display order.
    void active(int petIndex, const ViewArg& extra = {});
    void deactive() override;

    /// Fits the chosen pet into the first open slot, or takes it out of its own.
    void onCombineClick();
    void refreshData(int petIndex);

private:
    void bindAllEvents() override;
    void addAllGlobalEventHandler() override;

    Pet chosenPet() const;
    void refreshAll();
    void refreshPetSlot();
    void showSlot(int slot);
    void refreshPetSlotLv();
    void refreshPetData();
    void refreshCombineRedDoc();
    void checkGuide();

    void onSlotClick(int slot);
    void onSpecialClick();
    void onElementClick();
    void onTotalClick();
    void onArtifactClick();
    void onOpenClick();
    void onBtnHelpClick();
    void closeTotalPanel();
    void sendFit(int slot);
    void shakeFitButton();

    void onPetSelect(const Event::PetSelect& event);
    void onPetLevelChange(const std::string& petId);
    void onPetCombine(const Event::PetCombine& event);
    void onPetFitEnd(const Event::PetFitEnd& event);
    void showPetFit(const Event::PetCombine& event);
    void playFitEffect(const Event::PetCombine& event);

    const layout::PetFitSlot& slotUi(int slot) const;

    std::array<layout::PetFitSlot, 6> _slots;
    FitTotals _totals{_ui.lefttop.total};
    std::vector<FitAttrRow> _petRows;
    std::string _petId;
    int _slotIndex = 0;
    int _totalBtnState = 0;
    std::optional<int> _audio;
    Weak<zel::Widget> _lastGuideBtn;
    WidgetFigure _model;
    /// The fit show's flight and effects; a second end of the fit animation starts no other.
    bool _isFitShowRunning = false;
    float _totalClosedY = 0;
};
