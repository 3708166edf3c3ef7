// The five detail windows of the speed races, each a member of the one detail design with its own layout.
#pragma once

#include "layout/BeautyBossRank.h"
#include "layout/FightPowerRiseRank.h"
#include "layout/FightPowerRiseRanknew.h"
#include "layout/GuardGodnessRank.h"
#include "layout/LimiteddupRank.h"
#include "zelgame/openServerRank/view/SpeedRankDetailsView.h"
#include "zelgame/scene/view/WindowModel.h"

/// The limit dungeon's race, with the selected player's outfit or, on request, whole look.
class RankDetailsView : public SpeedRankDetailsView {
public:
    explicit RankDetailsView(const ViewContext& context);
    void deactive() override;

    /// The outfit animation shown now, 0 none.
    int shownOutfit() const { return _outfit; }
    bool showsWholeLook() const { return static_cast<bool>(_wholeLook.get()); }

private:
    void bindAllEvents() override;
    void addAllGlobalEventHandler() override;
    void onListDrawn(bool isEmpty) override;
    void onSelected(int position) override;
    void onSettled() override;
    void showLook(const SpeedRankEntry& entry);
    void showOutfit(int dressId);
    void removeLooks();
    /// Where a look stands: in the box between the player's name and his fight.
    engine::Rect lookRoom();

    const layout::LimiteddupRank _ui{getRootWidget()};
    int _outfit = 0;
    Weak<WindowModel> _wholeLook;
};

/// The pet boss's race: a challenge on the rows within reach, and the pet boss formation.
class GirlRankDetailsView : public SpeedRankDetailsView {
public:
    explicit GirlRankDetailsView(const ViewContext& context);

private:
    void bindAllEvents() override;
    void onRowDrawn(const layout::SpeedRankList::WtRankRow& row, const SpeedRankEntry& entry) override;

    const layout::BeautyBossRank _ui{getRootWidget()};
};

namespace SpeedRankChallenge {
/// A companion list's row may be challenged: not the player, not ranked below him, at his progress.
bool isOffered(const SpeedRankEntry& entry, const std::string& ownId, int ownRank, std::int64_t ownValue1);
}  // namespace SpeedRankChallenge

class GuildRankDetailsView : public SpeedRankDetailsView {
public:
    explicit GuildRankDetailsView(const ViewContext& context)
        : SpeedRankDetailsView(context, layout::GuardGodnessRank::FILENAME, SpeedRankMembers::Guild) {}
};

/// A second layout of the fight-power list, which no control opens.
class FightPowerRiseRankView : public SpeedRankDetailsView {
public:
    explicit FightPowerRiseRankView(const ViewContext& context)
        : SpeedRankDetailsView(context, layout::FightPowerRiseRank::FILENAME, SpeedRankMembers::FightPower) {}
};

class NewFightPowerRiseRankView : public SpeedRankDetailsView {
public:
    explicit NewFightPowerRiseRankView(const ViewContext& context)
        : SpeedRankDetailsView(context, layout::FightPowerRiseRanknew::FILENAME, SpeedRankMembers::NewFightPower) {}
};
