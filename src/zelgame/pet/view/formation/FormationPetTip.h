// The tip of one pet in the formation window: the pet, what the formation would gain with it, and its buttons.
#pragma once

#include "layout/PetArray.h"
#include "zelgame/pet/model/formation/FormationAdvice.h"

class FormationPetTip {
public:
    explicit FormationPetTip(const layout::PetArray::Pettips& ui) : _ui(ui) {}

    /// Shows it for the pet and gives its advice.
    FormationAdvice show(const PetInfoVo& pet, const FormationLineup& lineup);
    void hide() { _ui->setVisible(false); }
    bool isShown() const { return _ui->isVisible(); }

private:
    void showPet(const PetInfoVo& pet, int kindTag);
    void showAdvice(const FormationAdvice& advice);
    void showChange(std::int64_t change);

    const layout::PetArray::Pettips& _ui;
};

namespace FormationLooks {

/// The picture state of the kind tags of the list and the tip.
constexpr int TAG_SUBSTITUTE = 0;
constexpr int TAG_GRID = 1;
constexpr int TAG_NONE = 2;

int kindTagOf(const FormationLineup& lineup, const PetInfoVo& pet);

}  // namespace FormationLooks
