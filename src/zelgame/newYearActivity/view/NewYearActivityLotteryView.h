// The card draw tab: nine cards dealt face down, turned one per chance, the awards for numbers of draws, and the two
// logs; and its two windows of the award pool and of every award for draws.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "core/mvc/BaseView.h"
#include "layout/SpringHappyDraw.h"
#include "layout/SpringLotteryCheckTips.h"
#include "layout/SpringLotteryTips.h"
#include "protocol/ProtocolType.h"
#include "zelgame/newYearActivity/model/constData/NewYearActivityDefine.h"
#include "zelgame/tip/topics/ToldMessage.h"

namespace Event {
struct LotterySuccess;
}  // namespace Event

class NewYearActivityLotteryView : public View<layout::SpringHappyDraw> {
public:
    static constexpr int ALL_SERVER = 1;
    static constexpr int PERSONAL = 2;

    using View::View;

    void active(const FestivalPageData& data = {});
    void deactive() override;
    bool isDealing() const { return _dealTimer != 0; }
    int getLogKind() const { return _logKind; }

private:
    void onCreate() override;
    void bindAllEvents() override;
    void addAllGlobalEventHandler() override;

    Ptr<zel::Widget> cardOf(int position) const;
    Ptr<zel::StateContainer> looksOf(int position) const;
    void showCards();
    void showFace(int position, const RewardRecord& card);
    void deal();
    void dealNext();
    void gather(bool thenRebuild);
    void press(int position);
    void onLotterySuccess(const Event::LotterySuccess& event);
    void fillMoneyLine();
    void refreshProgress();
    void chooseLog(int kind);
    void showLog();
    void claim();
    /// What a tap on the unreached award says, while it still holds.
    std::string drawsToGoMessage() const;

    std::array<engine::Vec2, 9> _places{};
    int _logKind = ALL_SERVER;
    TimerId _logTimer = 0;
    TimerId _dealTimer = 0;
    int _dealt = 0;
    /// Delays that end with the page's activation: a card's turn and the rebuild after a gathering.
    std::unique_ptr<Owner> _delays = std::make_unique<Owner>();
    /// The draws still to go, as last told: a draw that ends later may reach the award.
    ToldMessage _toldToGo;
};

/// The award pool, best first, ticking what a face-up card holds; rebuilt when the pool arrives.
class ShowLotteryAwardView : public View<layout::SpringLotteryTips> {
public:
    using View::View;
    void active();

private:
    void bindAllEvents() override;
    void addAllGlobalEventHandler() override;
    void onAwardAdd(const zel::ItemEvent& event);
    void rebuild();

    std::vector<RewardRecord> _pool;
};

/// Every award for draws as it stood when the window opened, the claimed ones last.
class ShowLotteryAccAwardView : public View<layout::SpringLotteryCheckTips> {
public:
    using View::View;
    void active();

private:
    void bindAllEvents() override;
};
