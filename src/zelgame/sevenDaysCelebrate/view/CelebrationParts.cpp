/*
 * Turns an achievement's or exchange's numbers and state into rich text and widget faces. The
 * functions keep no state: the caller passes the claim state and the counts, and the result
 * depends on these alone.
 */
#include "zelgame/sevenDaysCelebrate/view/CelebrationParts.h"

#include <algorithm>

#include <fmt/format.h>

#include "core/ui/NumberTexts.h"
#include "platform/base/Log.h"
#include "zelgame/common/AwardCells.h"
#include "zelgame/common/AwardClaim.h"
#include "zelgame/common/ClaimButton.h"
#include "zelgame/common/TenThousands.h"

namespace CelebrationParts {

namespace {

constexpr auto REACHED_COLOR = "#00b011";
constexpr auto SHORT_COLOR = "#fc1b1b";
constexpr float AWARD_CELL_SIZE = 72;

std::string colored(const std::string& text, bool reached) {
    return fmt::format("<font color='{}'>{}</font>", reached ? REACHED_COLOR : SHORT_COLOR, text);
}

std::string numberText(std::int64_t number, NumberForm form) {
    switch (form) {
        case NumberForm::Short: return NumberTexts::toChangeNumber(number);
        case NumberForm::WholeTenThousands: return TenThousands::whole(number);
        default: return fmt::format("{}", number);
    }
}

}  // namespace

// With a progress of 12 and a need of 10 the count reads (12/10), or (10/10) when clamped, and is
// green either way because the colour compares the unclamped progress.
std::string progressTitle(const std::string& content, std::int64_t progress, std::int64_t need,
                          const ProgressOptions& options) {
    if (need <= 0) return content;
    const std::int64_t shown = options.clampToNeed ? std::min(progress, need) : progress;
    const std::string count = fmt::format("({}/{})", numberText(shown, options.form), numberText(need, options.form));
    return fmt::format("{}  {}", content, colored(count, progress >= need));
}

// Only the name and the needed number are coloured. A held count below 0 is shown as 0, so -1
// reads as 拥有0.
std::string exchangeNeed(const std::string& itemName, std::int64_t num, const FragmentCount& held) {
    return fmt::format("<text align='center'>需要{}(拥有{})</text>",
                       colored(fmt::format("{}x{}", itemName, num), held.enough),
                       std::max<std::int64_t>(held.count, 0));
}

// The three states exclude each other, so at most one face shows; any other state hides them all.
void showRowFaces(Ptr<zel::Button> go, Ptr<zel::Button> claim, Ptr<zel::Widget> got, int state) {
    go->setVisible(state == AwardClaimState::CanNotGet);
    claim->setVisible(state == AwardClaimState::CanGet);
    got->setVisible(state == AwardClaimState::AlreadyGot);
    ClaimButton::show(claim, state);
}

void showRowAwards(Ptr<zel::Widget> holder, const std::vector<RewardRecord>& awards, bool claimed) {
    const auto cells = AwardCells::show(holder, awards, {.size = AWARD_CELL_SIZE});
    // Unclaimed cells stay as AwardCells made them.
    if (!claimed) return;
    for (const auto& item : cells) {
        item.setAwardGetState(true);
        item.destroyEffectAnimation();
    }
}

std::string serverPicture(const std::string& bareName) {
    // all_of is true for an empty string, so emptiness is tested apart. "mount_3" gives
    // "mount_3.png", "a/b" is logged and gives an empty string, and an empty name gives one
    // without a log line.
    const bool bare = !bareName.empty() && std::ranges::all_of(bareName, [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
    });
    if (bare) return bareName + ".png";
    if (!bareName.empty()) log_warn("the picture name \"{}\" is not a bare name", bareName);
    return {};
}

}  // namespace CelebrationParts
