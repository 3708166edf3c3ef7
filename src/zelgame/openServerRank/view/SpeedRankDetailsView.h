// The detail windows of the speed races: one player a row with the player's own line below, a first tap selecting a
// row and a second opening the player menu. Each member differs in its race, columns and extras.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/Timer.h"
#include "layout/SpeedRankList.h"
#include "zelgame/common/frames/FramedView.h"
#include "zelgame/openServerRank/OpenServerRankEvents.h"

/// The three values of a row or of the own line, and the aim under the second one.
struct SpeedRankValues {
    std::string first;
    std::string second;
    std::string third;
    std::optional<std::string> aim{};
};

/// What sets one detail window apart.
struct SpeedRankMember {
    int rankType = 0;
    int title = 0;
    int help = 0;
    std::string_view helpButton;
    bool selectsFirstWhenMissing = false;
    /// The selected row that far down or further scrolls up to that many rows above it.
    int scrollReach = 5;
    /// The selection mark stands in for the alternate row background.
    bool marksSelection = false;
    /// Places without a player: no name reads vacant, and id "0" opens no menu.
    bool hasVacantPlaces = false;
    SpeedRankValues (*rowValues)(const SpeedRankEntry& entry) = nullptr;
    SpeedRankValues (*ownValues)(const SpeedRankListInfo& info) = nullptr;
};

namespace SpeedRankMembers {
extern const SpeedRankMember Personal;
extern const SpeedRankMember Girl;
extern const SpeedRankMember Guild;
extern const SpeedRankMember FightPower;
extern const SpeedRankMember NewFightPower;
}  // namespace SpeedRankMembers

class SpeedRankDetailsView : public FramedView {
public:
    static constexpr double SELECT_AFTER = 0.1;
    static constexpr double SCROLL_SECONDS = 0.5;

    SpeedRankDetailsView(const ViewContext& context, std::string_view layoutFile, const SpeedRankMember& member);

    void active();
    void deactive() override;

    std::optional<int> selected() const { return _selected; }
    const SpeedRankListInfo& info() const { return _info; }

protected:
    void bindAllEvents() override;
    void addAllGlobalEventHandler() override;
    void onRowTapped(int position);
    void select(int position);
    const SpeedRankEntry* entryAt(std::optional<int> position) const;
    const SpeedRankEntry* selectedEntry() const { return entryAt(_selected); }

    /// A member's extras.
    virtual void onListDrawn(bool /*isEmpty*/) {}
    virtual void onRowDrawn(const layout::SpeedRankList::WtRankRow& /*row*/, const SpeedRankEntry& /*entry*/) {}
    virtual void onSelected(int /*position*/) {}
    /// Before the 0.1-s selection and scroll.
    virtual void onSettled() {}

    const layout::SpeedRankList _list;
    const SpeedRankMember& _member;

private:
    void showAwaitedList();
    void onList(const SpeedRankListInfo& info);
    void drawRow(int position);
    void drawOwnLine();
    void settle();
    void openMenu(const SpeedRankEntry& entry) const;

    SpeedRankListInfo _info;
    std::optional<int> _selected;
    TimerId _settleTimer = 0;
};
