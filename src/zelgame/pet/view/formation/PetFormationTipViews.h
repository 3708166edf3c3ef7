// The two tips that explain a formation's figures: the attribute rate of each member, and the talents behind its
// skill fight. What they show is fixed when they open.
#pragma once

#include <optional>

#include "core/mvc/BaseView.h"
#include "layout/EnlargePowerTips.h"
#include "layout/EnlargeSkillTips.h"

class PetFormationAttrRateView : public View<layout::EnlargePowerTips> {
public:
    using View::View;

    /// `formationType` is a PetConst::FormationType.
    void active(int formationType);

private:
    void bindAllEvents() override;
};

class PetSkillFightView : public View<layout::EnlargeSkillTips> {
public:
    using View::View;

    /// Without an id, the type's current formation.
    void active(int formationType, std::optional<int> formationId = {});

private:
    void bindAllEvents() override;
};
