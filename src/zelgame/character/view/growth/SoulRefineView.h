// The page of the character window on which the player lights the stars of the soul chain, step by step.
#pragma once

#include <optional>

#include "core/mvc/BaseView.h"
#include "layout/BuildSoul.h"

namespace Event {
struct BagRefresh;
struct UpdateSoulRefine;
}  // namespace Event

class SoulRefineView : public View<layout::BuildSoul> {
public:
    using View::View;

    void active();
    void deactive() override;

private:
    /// The pages of the action panel.
    enum Form : int { LightStar, StepUp, Challenge, Top };

    void bindAllEvents() override;
    void addAllGlobalEventHandler() override;

    void refreshMiddleView(int step);
    void updateAttrValue(bool rolls);
    /// What the next star or the step-up adds, and the action panel.
    void refreshAttribute();
    void showActionForm();
    const layout::GrowthAttr& lineAt(int place) const;
    void refreshSoulRefine(const Event::UpdateSoulRefine& state);
    void refreshBtnState() { refreshAttribute(); }
    void tryRefreshBtnState(const Event::BagRefresh& change);
    void stopStarEffect();

    void onBuild();
    void onChallenge();
    void onStarClicked(int star);

    void onSwipeMoved(const zel::TouchEvent& touch);
    void onSwipeEnded(const zel::TouchEvent& touch);
    /// Ends the swipe if it has come far enough to change the step.
    bool turnStep(const zel::TouchEvent& touch);
    void showSoulModelByIndex(int step);
    void slideHome();

    int _shownStep = 0;
    bool _isSwiping = false;
    engine::Vec2 _home;
    Weak<zel::Widget> _starEffect;
};
