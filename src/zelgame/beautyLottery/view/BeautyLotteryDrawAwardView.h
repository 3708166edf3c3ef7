// What a draw of the girl box or the super box gave: one prize large, or many appearing one after another; the way to
// draw again the same way, and the count-down that closes the window.
#pragma once

#include <optional>
#include <vector>

#include "core/mvc/BaseView.h"
#include "layout/BeautyLotteryDrawAwardView.h"
#include "protocol/DrawProtocol.h"
#include "zelgame/beautyLottery/BeautyLotteryController.h"
#include "zelgame/common/DrawReveal.h"
#include "zelgame/destinyGiftBox/model/constData/DestinyGiftBoxDefine.h"

class LotteryBoxState;
namespace Event {
struct UpdateBeautyLotteryAward;
}  // namespace Event
namespace zel {
struct ItemEvent;
}  // namespace zel

class BeautyLotteryDrawAwardView : public View<layout::BeautyLotteryDrawAwardView> {
public:
    static constexpr int TITLE_EFFECT = 70140;

    using View::View;

    void active(const DrawAwardViewArgs& args);
    void deactive() override;
    /// Closes, telling the box window whether to draw again and how.
    void closeWith(std::optional<int> drawType);
    /// One draw for a single prize, ten otherwise.
    int getDrawKind() const;

private:
    void onCreate() override;
    void bindAllEvents() override;
    void addAllGlobalEventHandler() override;
    void onAward(const Event::UpdateBeautyLotteryAward& event);
    void onItemAdd(const zel::ItemEvent& event);
    void onDraw();
    void showAll();
    void showPrizes();
    void showDrawButton();
    LotteryBoxState& box() const;

    std::vector<DrawAwardEntry> _awards;
    int _voType = BeautyLotteryController::GIRL_BOX;
    DrawReveal _reveal{*this, {.seconds = DestinyGiftBoxDefine::SUCCESS_VIEW_CLOSE_COUNT_DOWN, .stepAtOnce = true}};
};
