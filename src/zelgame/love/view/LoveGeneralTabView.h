// The love track's overview: the stage panel with its show, browsed by arrows and swipes, and a line per activity.
#pragma once

#include <optional>
#include <vector>

#include "core/mvc/BaseView.h"
#include "layout/PetLuck.h"
#include "zelgame/love/model/LoveModel.h"

namespace zel {
struct ItemEvent;
struct TouchEvent;
}  // namespace zel

class LoveGeneralTabView : public View<layout::PetLuck> {
public:
    using View::View;

    void active(int id = 0);
    /// Blinks the panel's light for two seconds.
    void showGuideLight();

    std::optional<int> shownStage() const { return _shownIndex; }
    bool isSliding() const { return _isSliding; }

private:
    void onCreate() override;
    void bindAllEvents() override;
    void addAllGlobalEventHandler() override;

    void resetStagePanel();
    void fillPanel(const LoveStagePanel& panel);
    void fillShownPanel();
    /// The stage's show in the show area: its picture with the effect looping on it.
    Ptr<zel::Widget> makeShowNode(int stageIndex);
    void fadeShowIn();
    /// 1 towards lower stages, -1 towards higher ones.
    void browse(int direction);
    void refreshTypeList(bool force = false);
    void onTypeAdd(const zel::ItemEvent& event);
    void onSwipeBegan(const zel::TouchEvent& touch);
    void onSwipeMoved(const zel::TouchEvent& touch);
    void openShownAwardTip();

    std::optional<int> _shownIndex;
    std::vector<LoveTypeSummary> _types;
    bool _isSliding = false;
    std::optional<float> _swipeStartX;
    bool _isTapValid = false;
    /// What the claim switch and the show area stand for.
    int _claimStage = 0;
    int _shownAwardId = 0;
    Weak<zel::Widget> _showNode;
    int _showNodeStage = 0;
    bool _typesBuilt = false;
    Owner _guideLight;
};
