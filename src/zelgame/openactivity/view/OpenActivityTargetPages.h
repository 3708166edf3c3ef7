// The pages of the first seven days that lead to a feature: the levy of the whole server with its second award after
// a pay, the seven-day target, and the skill feedback in its own frame.
#pragma once

#include "layout/MindSkillReward.h"
#include "layout/PayMobilization.h"
#include "layout/PayTarget.h"
#include "zelgame/common/AwardRowPage.h"

class OpenActivityLevyInMessView : public AwardRowPage {
public:
    explicit OpenActivityLevyInMessView(const ViewContext& context);

private:
    void addAllGlobalEventHandler() override;
    void onActivate() override;
    void drawTop();
};

class OpenActivitySevenDaysView : public AwardRowPage {
public:
    explicit OpenActivitySevenDaysView(const ViewContext& context);

private:
    void addAllGlobalEventHandler() override;
    void onActivate() override;
    void drawTop();
};

class OpenActivityXFFeedbackView : public AwardRowPage {
public:
    explicit OpenActivityXFFeedbackView(const ViewContext& context);

private:
    void bindAllEvents() override;
    void addAllGlobalEventHandler() override;
    void onActivate() override;

    const layout::MindSkillReward _ui{getRootWidget()};
};

namespace OpenActivityTopTitle {
/// Days 1 to 6 name tomorrow's activity; day 7 shows nothing.
std::string of(int day, int nextActivityText);
}  // namespace OpenActivityTopTitle
