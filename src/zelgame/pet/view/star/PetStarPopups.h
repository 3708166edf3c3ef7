// The three small views of the star pulse: the popup of a star just unlocked, the overview of what the star pulse
// adds to each pet, and the combination steps of one star.
#pragma once

#include "core/mvc/BaseView.h"
#include "layout/ForceOfStarsList.h"
#include "layout/ForceOfStarsPreview.h"
#include "layout/ForceOfStarsUnchain.h"
#include "zelgame/pet/model/topics/StarPulseRules.h"

/// Closing it leads to the star's level-up view. Drawn once as it opens.
class PetStarUnlockView : public View<layout::ForceOfStarsUnchain> {
public:
    using View::View;

    void active(int starId);
    void deactive() override;

private:
    void onCreate() override;
    void bindAllEvents() override;
    void showSentence(const std::vector<AttrEntry>& battle);

    int _starId = 0;
    engine::Vec2 _starHome{};
};

/// Drawn once as it opens, after a fresh request for the totals.
class PetStarAttrView : public View<layout::ForceOfStarsList> {
public:
    using View::View;

    void active();

private:
    void bindAllEvents() override;
    void showPet(int index, const StarPulseRules::Overview& overview, bool hasFighter, const std::vector<int>& slots);
};

class PetStarAttrAddView : public View<layout::ForceOfStarsPreview> {
public:
    using View::View;

    void active(int starId);

private:
    void bindAllEvents() override;
};
