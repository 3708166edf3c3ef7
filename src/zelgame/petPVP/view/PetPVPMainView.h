// The pet arena's main window: the arena formation, the player's rank and daily fame, three targets to challenge,
// the challenges left, the cool-down, and the ways to the arena's other windows.
#pragma once

#include <array>

#include "layout/PetBattle.h"
#include "zelgame/common/frames/FramedView.h"

struct PetPVPTarget;

class PetPVPMainView : public UnFullScreenViewMaster<layout::PetBattle> {
public:
    using UnFullScreenViewMaster::UnFullScreenViewMaster;

    void active();
    void deactive() override;
    /// As a press on the second card's fight button; with an empty line-up the guide leads to filling it first.
    void guideFight();

private:
    static constexpr int CARDS = 3;

    void onCreate() override;
    void bindAllEvents() override;
    void addAllGlobalEventHandler() override;
    void onUpdate(double seconds) override;

    void showFormation();
    void showMyRank();
    void showAwardButton();
    void showFame();
    void showTimes();
    void slideTargets();
    void slideCard(int index);
    void fillCard(int index);
    /// Card 1 shows the third target, card 3 the first.
    Ptr<const PetPVPTarget> targetOf(int index) const;
    void pressFight(int index);
    void openTips(int index);
    void onCardArrived(int index);
    /// The guide's challenge step: at the second card's fight button, or at the line-up while it is empty.
    void checkGuide();

    void onBuyTimes();
    void onClearCd();
    void onRefresh();
    void onRefreshTick();
    void onGetReward();
    void openRewardPanel();
    void fillRewardList();
    void flyFame();

    std::array<engine::Vec2, CARDS> _homes{};
    std::array<bool, CARDS> _isSliding{};
    /// Whether the second card has slid in since the window opened: until then it shows no opponent of this opening.
    bool _secondCardArrived = false;
    int _refreshLeft = 0;
    bool _isRewardFilled = false;
    Weak<zel::Widget> _guideArrowOn;
};
