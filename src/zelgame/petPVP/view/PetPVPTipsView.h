// A target's formation, pets and power, and the formation that counters it; a tap anywhere on it closes it.
#pragma once

#include "core/mvc/BaseView.h"
#include "layout/CharacterArraytips.h"

struct PetPVPTarget;

class PetPVPTipsView : public View<layout::CharacterArraytips> {
public:
    using View::View;

    void active(const PetPVPTarget& target);
    void deactive() override;
    /// The first formation, in table order, that counters this one; the first row when none does.
    static int counterOf(int formationId);

private:
    void bindAllEvents() override;
    void showPets(const PetPVPTarget& target);
    void showCounter(int counter);
};
