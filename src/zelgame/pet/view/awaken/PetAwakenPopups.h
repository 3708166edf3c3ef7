// The two small windows of the awakening page: the popup of an awaken stage just completed, and the tip of a pet's
// awaken attributes with the effects of every stage.
#pragma once

#include <string>

#include "core/mvc/BaseView.h"
#include "layout/PetAwakingAttriTips.h"
#include "layout/PetAwakingsuccess.h"
#include "zelgame/pet/model/vo/PetFwd.h"
#include "zelgame/scene/view/WindowModel.h"

/// The pet's figure in front of its new stage's effect, under an endlessly turning light. Drawn once as it opens.
class PetAwakenSuccessView : public View<layout::PetAwakingsuccess> {
public:
    using View::View;

    void active(const std::string& petId);
    void deactive() override;

private:
    void bindAllEvents() override;
    void showFigure(const PetInfoVo& pet);

    Weak<WindowModel> _model;
};

/// Drawn once as it opens.
class PetAwakeAttrTipsView : public View<layout::PetAwakingAttriTips> {
public:
    using View::View;

    void active(const Pet& pet);

private:
    void bindAllEvents() override;
    void showStages(const PetInfoVo& pet);
};
