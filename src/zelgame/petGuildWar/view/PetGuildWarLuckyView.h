// The guild pet war's lucky draw: after a count-down a reel of four name cells spins through the candidates, slows
// and stops with the server's winner in its stop place. The pets that the lucky award can give are beside it.
#pragma once

#include <optional>

#include "core/Timer.h"
#include "core/mvc/BaseView.h"
#include "layout/PetContendLucky.h"
#include "zelgame/petGuildWar/view/LuckyReel.h"

class PetGuildWarLuckyView : public View<layout::PetContendLucky> {
public:
    using View::View;

    void active();
    void deactive() override;

private:
    void onCreate() override;
    void bindAllEvents() override;
    void fillAwards();
    void select(int petTid, int itemTid, Ptr<zel::Widget> cell);
    void foldAwards(bool away, bool animated);
    void countDown();
    void startSpin();
    void step();
    void showReel();

    LuckyReel _reel;
    int _count = 0;
    TimerId _countTimer{};
    TimerId _spinTimer{};
    std::optional<int> _selectedPet;
    int _selectedItem = 0;
    Weak<zel::Widget> _selectedCell;
    bool _isAway = true;
};
