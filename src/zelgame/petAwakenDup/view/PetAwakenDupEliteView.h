// The awakening dungeon's elite stages: a card each, passed, open or locked by its normal stage, with its condition,
// enemy and rewards; the cards' lanterns swing as the list moves.
#pragma once

#include <map>
#include <optional>

#include "core/mvc/BaseView.h"
#include "layout/PetAwakenDupElite.h"
#include "zelgame/petAwakenDup/view/LanternSwing.h"

class PetAwakenDupEliteView : public View<layout::PetAwakenDupElite> {
public:
    using View::View;

    void active();
    void deactive() override;

private:
    static constexpr int CardsPerScroll = 3;

    void onCreate() override;
    void bindAllEvents() override;
    void addAllGlobalEventHandler() override;
    void onUpdate(double seconds) override;
    void buildCards();
    void drawCard(const layout::PetAwakenDupElite::Card& card, int number);
    void refreshRedDots();
    void scrollBy(int cards);
    void onTouchMoved(const zel::TouchEvent& touch);

    LanternSwing _swing;
    std::optional<float> _touchX;
};
