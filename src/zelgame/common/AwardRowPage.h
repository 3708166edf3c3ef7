// A page of award rows: a banner with the time left and one extra button, and a row an award with its text, its item
// cells and a claim button. A feature gives each row's look and click; a page adds what sets it apart.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/mvc/BaseView.h"
#include "layout/AwardRowPage.h"
#include "protocol/ProtocolType.h"
#include "zelgame/common/ServerCountdown.h"

/// How a row's button stands: the claimed mark in its place, or the button with its grey, touch, label and glow.
struct AwardRowFace {
    bool showsClaimedMark = false;
    bool grey = false;
    bool touchable = true;
    std::string label;
    bool glow = false;
    /// A look of the button group in place of the single button; none keeps the single button.
    std::optional<int> groupLook{};
};

/// The family's look by `AwardClaimState`: not reached, grey but touchable; claimable, bright with its glow; claimed,
/// the claimed mark.
AwardRowFace claimFace(int state);

struct AwardRowLook {
    int id = 0;
    std::string desc;
    AwardRowFace face;
    std::vector<RewardRecord> awards;
    /// The cells are greyed and ticked as claimed.
    bool cellsGot = false;
    /// The cells' own check picture; none leaves it as the layout has it.
    std::optional<bool> showsCheck{};
    std::function<void()> onClick;
    /// The button group's go button, when the row has one.
    std::function<void()> onGo{};
};

/// What sets one page apart: its rows, and when they are drawn again.
struct AwardRowPageRules {
    std::function<std::vector<AwardRowLook>()> rows;
    /// Empty: every refresh rebuilds.
    std::function<bool()> needsRebuild{};
    std::function<void()> afterRebuild{};
    /// When the page's activities end; none shows no time.
    std::function<std::optional<std::int64_t>()> endTime;
    /// When the time is up; the time left then keeps its last text. Empty: it reads as none left.
    std::function<void()> onTimeUp{};
    std::function<void()> extraButton;
    /// The most cells a row shows; none shows every award, and a row of many can be dragged across.
    std::optional<int> maxCells{};
};

class AwardRowPage : public BaseView {
public:
    static constexpr int CLAIM_GLOW = 70028;

    AwardRowPage(const ViewContext& context, std::string_view layoutFile, AwardRowPageRules rules);

    void active(int tab = 0);
    void deactive() override;

protected:
    void bindAllEvents() override;
    /// Draws the rows again, unless the page's rules say they have not changed.
    void rebuild();
    /// Before the rows at each activation.
    virtual void onActivate() {}

    const layout::AwardRowPage _page;

private:
    void drawRow(const layout::AwardRowPage::WtItem& item, const AwardRowLook& look);
    void drawCells(const layout::AwardRowPage::WtItem& item, const AwardRowLook& look);
    void showCountdown();

    AwardRowPageRules _rules;
    ServerCountdown _countdown{*this};
};
