// The account's awakening achievement: how many of the fighting, holding-on and fitted pets have reached the next
// achievement stage, each pet's way there, and what the reached and the next stage give.
#pragma once

#include <vector>

#include "core/mvc/BaseView.h"
#include "layout/PetAwakingChainEffect.h"

struct AttrEntry;
struct PetAwakenTargetRow;

/// Drawn once as it opens.
class PetAwakenAchivementView : public View<layout::PetAwakingChainEffect> {
public:
    using View::View;

    void active();

private:
    void bindAllEvents() override;
    void showPets(int achieved);
    void showCurrent(int achieved);
    void showNext(int achieved);
};
