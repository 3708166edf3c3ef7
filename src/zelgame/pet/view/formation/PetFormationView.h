// The battle formation window: the player arranges pets on the grid and the benches of one kind of turn-based battle.
// The pet core holds the formations; the window sends changes through it and redraws from its answers.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "core/mvc/BaseView.h"
#include "layout/PetArray.h"
#include "zelgame/pet/model/vo/PetFwd.h"

class FormationBenches;
class FormationBoard;
class FormationPetTip;
struct FormationLineup;

namespace Event {
struct UpdatePetFormation;
}

class PetFormationView : public View<layout::PetArray> {
public:
    explicit PetFormationView(const ViewContext& context);
    ~PetFormationView() override;

    /// `formationType` is a PetConst::FormationType.
    void active(int formationType);
    void deactive() override;

    // The modes, for those who watch the window.
    bool isPlacing() const;
    bool isChoosingBench() const;

private:
    void bindAllEvents() override;
    void bindGridAndBenches();
    void addAllGlobalEventHandler() override;

    void refreshAll();
    void updateFormation();
    void refreshCore();
    void refreshFormationLocks();
    void refreshPetList();
    void onPetItemAdd(const zel::ItemEvent& event);
    FormationLineup lineup() const;

    void selectPet(const Pet& pet);
    void closeTip();
    void onUpClick();
    void onBenchClick();
    void onDownClick();
    void putOnBench(int bench);

    void onCellClick(int pos);
    void onBenchLockClick(int bench);
    void onBenchAddClick(int bench);
    void onBenchPetClick(int bench);
    void onOneKeyClick();
    void fillByFight();
    void onFormationButtonClick();
    void onFormationChosen(int id);

    void onFormationUpdated(const Event::UpdatePetFormation& event);
    /// Every choice starts again from what the pet core holds.
    void onPetsChanged();
    void onPlayerLevelChange();

    void startPlacing(const Pet& pet);
    void stopPlacing();
    void startBenchChoice();
    void stopBenchChoice();
    void showSwapMark(Ptr<zel::Widget> mark);
    void hideSwapMark();

    int _type = 1;
    PetList _pets;
    /// Whose tip or highlight shows.
    Pet _petSelect;
    /// What a click on a cell puts there.
    Pet _formationUpPet;
    Weak<zel::Widget> _swapMark;
    std::unique_ptr<FormationBoard> _board;
    std::unique_ptr<FormationBenches> _benches;
    std::unique_ptr<FormationPetTip> _tip;
};
