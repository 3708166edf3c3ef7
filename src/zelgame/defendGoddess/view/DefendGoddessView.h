// The goddess defence's window outside the event map: the guild's record, rank and attempts, the cycle's time left,
// the companion reward with its showcase, stars and bubble, the reward preview, the stage boxes with their pop-ups
// and progress, and the ways in, to the guild rank, to the exchange shop and to the rules.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "core/Timer.h"
#include "core/mvc/BaseView.h"
#include "layout/GuardGodness.h"
#include "protocol/ProtocolType.h"
#include "zelgame/common/CountedCountdown.h"
#include "zelgame/defendGoddess/view/GoddessBoxPager.h"

struct GuildGoddessRow;
namespace Event {
struct DefendGoddessAwardRefresh;
struct MapChange;
}  // namespace Event

class DefendGoddessView : public View<layout::GuardGodness> {
public:
    static constexpr double StarSeconds = 0.08;
    static constexpr int BubbleTurn = 5;
    static constexpr double BubbleFade = 0.5;
    static constexpr double SettleDelay = 0.03;
    static constexpr double PopupDelay = 0.1;
    static constexpr float ModelDrop = 20;

    explicit DefendGoddessView(const ViewContext& context);

    void active();
    void deactive() override;
    void refresh();

private:
    using BoxItem = layout::GuardGodness::Root::WtAwardPro::BoxPage;

    void onCreate() override;
    void bindAllEvents() override;
    void addAllGlobalEventHandler() override;

    void readTables();
    void showRecord();
    void showPreview();
    void showCompanion();
    void showPages();
    void fillPage(const BoxItem& page, int pageIndex);
    void onBoxClicked(int stage);
    void openPopup(int stage);
    void selectBox(int stage);
    void hidePopups();
    void scrollToFirstUnreceived();
    void onAwardRefresh(const Event::DefendGoddessAwardRefresh& refresh);
    void onMapChange(const Event::MapChange& change);
    void onPageSettled();
    void onUpdate(double seconds) override;
    void startBubble();
    void tickBubble();
    void startCountdown();
    void enter();

    /// The stage's position in the box rows, from 1; 0 when it has no box.
    int positionOf(int stage) const;
    std::vector<RewardRecord> boxRewards(int stage) const;

    GoddessBoxPager _pager;
    std::vector<int> _boxStages;
    std::vector<RewardRecord> _preview;
    int _companionStage = 0;
    int _companionItem = 0;
    int _companionModel = 0;
    int _bubbleSeconds = 0;
    int _nextStar = 0;
    double _starTime = 0;
    TimerId _bubbleTimer = 0;
    CountedCountdown _countdown{*this};
};
