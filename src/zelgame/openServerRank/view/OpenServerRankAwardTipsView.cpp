/*
 * Prepares and draws the tip for one bracket's extra award and its daily holders. The free
 * functions work on plain data: they fill the days without a holder and work out how tall the
 * frame may grow on a given screen. The view then takes the finished data, shows awards and texts,
 * and sizes list and frame from the same height formula, so the two stay in step.
 */
#include "zelgame/openServerRank/view/OpenServerRankAwardTipsView.h"

#include <algorithm>

#include "core/ui/IconPaths.h"
#include "core/utils/Lang.h"
#include "platform/base/Numbers.h"
#include "platform/ui/WidgetManager.h"
#include "texts/openServerRank.h"
#include "zelgame/common/RewardStrip.h"
#include "zelgame/vip/VipDefine.h"

namespace SpeedRankAwardTips {

namespace {

constexpr float LINE_HEIGHT = 33;
constexpr float FRAME_WITHOUT_LINES = 227;
/// Kept free above and below the frame once its lines no longer all fit.
constexpr float SCREEN_MARGIN = 24;

}  // namespace

// Changes the row itself, not a copy. Holders of days 3 and 1 in a race of 4 days gain
// placeholders for 2 and 4 and end as 1, 2, 3, 4. A second call finds every day taken and adds
// nothing; zero or negative days add nothing either.
SpeedRankAwardTipsData completeDays(SpeedRankAwardRow& row, int days) {
    auto& holders = row.daily_award;
    for (int day = 1; day <= std::min(days, LONGEST_RACE); ++day) {
        if (std::ranges::find(holders, day, &SpeedRankDailyHolder::day) == holders.end()) {
            holders.push_back({.day = day, .vip = 0, .name = VACANT, .title_id = 0});
        }
    }
    // Placeholders were appended at the end, so the sort puts them in their place; being stable,
    // it keeps several holders of one day in their order.
    std::ranges::stable_sort(holders, std::ranges::less{}, &SpeedRankDailyHolder::day);
    return {.awardList = row.awards_3, .daily_award = holders};
}

// Three lines give 227 + 3 * 33 = 326; a negative count is taken as none.
float frameHeight(int lines) {
    return FRAME_WITHOUT_LINES + LINE_HEIGHT * static_cast<float>(std::max(lines, 0));
}

int linesInSight(int lines, float screenHeight) {
    const float room = screenHeight - 2 * SCREEN_MARGIN - FRAME_WITHOUT_LINES;
    // On a height of 720 the room is 720 - 48 - 227 = 445, which holds 13 whole lines. The upper
    // bound is at least 1, because clamp needs its bounds in order even when a low screen leaves
    // negative room.
    return std::clamp(lines, 0, std::max(1, static_cast<int>(room / LINE_HEIGHT)));
}

}  // namespace SpeedRankAwardTips

namespace {

constexpr std::array<int, 4> TITLES{text::SpeedRankTipTitle1, text::SpeedRankTipTitle2, text::SpeedRankTipTitle3,
                                    text::SpeedRankTipTitle4};
constexpr std::array<int, 4> DESCRIPTIONS{text::SpeedRankTipDesc1, text::SpeedRankTipDesc2, text::SpeedRankTipDesc3,
                                          text::SpeedRankTipDesc4};

}  // namespace

void OpenServerRankAwardTipsView::active(const SpeedRankAwardTipsData& data) {
    std::vector<RewardRecord> awards;
    for (const RewardRecord& award : data.awardList) awards.push_back({.tid = award.tid, .num = award.num});
    RewardStrip::show(_ui.lvItems, awards, {.showsExpiry = false});
    // Texts exist for ranks 1 to 4; another rank, the default 0 included, gets empty ones and
    // never reaches the at() calls.
    const bool known = data.rank >= 1 && data.rank <= countOf(TITLES);
    setTitle(known ? lang(TITLES.at(data.rank - 1)) : std::string{});
    _ui.labDesc->setText(known ? lang(DESCRIPTIONS.at(data.rank - 1)) : std::string{});
    _ui.labRankTitle->setText(data.rankTitle);
    drawLines(data.daily_award);
}

void OpenServerRankAwardTipsView::drawLines(const std::vector<SpeedRankDailyHolder>& holders) {
    const int count = countOf(holders);
    const auto& list = _ui.lvLines;
    list->setItemCount(count);
    // A long race scrolls its days in a frame that stays on the screen.
    const int shown = SpeedRankAwardTips::linesInSight(count, zel::WidgetManager::get().getScreenSize().height);
    // The difference leaves just the lines' share, 33 for each line in sight.
    list->setHeight(SpeedRankAwardTips::frameHeight(shown) - SpeedRankAwardTips::frameHeight(0));
    // The frame grows about its centre, which keeps the content centred.
    getCloseButton()->getParentWidget()->setHeight(SpeedRankAwardTips::frameHeight(shown));
    for (int at = 0; at < count; ++at) {
        const SpeedRankDailyHolder& holder = holders.at(static_cast<std::size_t>(at));
        const layout::TipsDailyRank::WtLine line{list->getItem(at)};
        line.labDay->setText(lang(text::SpeedRankHolderDay, holder.day));
        // A placeholder has neither VIP level nor title, so both pictures are hidden and no icon
        // is looked up for 0.
        line.simgVip->setVisible(holder.vip > 0);
        if (holder.vip > 0) line.simgVip->setPictureName(VipDefine::VipIcons(holder.vip));
        line.labName->setText(holder.name);
        line.imgFameTitle->setVisible(holder.title_id != 0);
        if (holder.title_id != 0) line.imgFameTitle->setPictureName(IconPaths::getFameTitleIcon(holder.title_id));
    }
}
