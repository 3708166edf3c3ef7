// What a draw of the destiny gift box or the nine-day treasure gave: one prize large, or many appearing one after
// another, the same draw again at its price, and the count-down that closes the window; closing brings the board's
// cells back.
#pragma once

#include <vector>

#include "core/mvc/BaseView.h"
#include "layout/DestinyGiftBoxSuccess.h"
#include "zelgame/common/DrawReveal.h"
#include "zelgame/destinyGiftBox/DestinyGiftBoxController.h"
#include "zelgame/destinyGiftBox/model/constData/DestinyGiftBoxDefine.h"

namespace Event {
struct UpdateDestinyGiftAward;
}  // namespace Event
namespace zel {
struct ItemEvent;
}  // namespace zel

class DestinyGiftSuccessView : public View<layout::DestinyGiftBoxSuccess> {
public:
    static constexpr int TITLE_EFFECT = 70140;
    static constexpr int FIRST_TEXT = 19954;

    using View::View;

    void active(const DrawSuccessArgs& args = {});
    void deactive() override;

private:
    void bindAllEvents() override;
    void addAllGlobalEventHandler() override;
    void onAward(const Event::UpdateDestinyGiftAward& event);
    void onItemAdd(const zel::ItemEvent& event);
    void showPrizes();
    void onDrawAgain();

    std::vector<DestinyBoxAwardEntry> _awards;
    std::int64_t _needGold = 0;
    int _againType = 1;
    DrawReveal _reveal{*this, {.seconds = DestinyGiftBoxDefine::SUCCESS_VIEW_CLOSE_COUNT_DOWN, .stepAtOnce = false}};
};
