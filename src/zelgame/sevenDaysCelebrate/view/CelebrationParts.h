// The parts that every celebration window draws alike: an achievement's title with its progress, its award cells
// and its go, claim and got faces, and the need text of a pet exchange.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/ui/Button.h"
#include "protocol/ProtocolType.h"
#include "zelgame/sevenDaysCelebrate/model/CelebrationRules.h"

namespace CelebrationParts {

enum class NumberForm {
    /// "1.5万", "2亿".
    Short,
    /// "1万": whole ten-thousands only.
    WholeTenThousands,
    /// As it is.
    Plain,
};

struct ProgressOptions {
    NumberForm form = NumberForm::Short;
    /// A count above the need shows the need.
    bool clampToNeed = false;
};

/// The text, then two spaces and "(count/need)" in green once reached and red before; the text alone for a need of 0.
std::string progressTitle(const std::string& content, std::int64_t progress, std::int64_t need,
                          const ProgressOptions& options = {});
/// "需要" the fragment's name "x" the number, green when the bag holds enough and red when not, then what it holds.
std::string exchangeNeed(const std::string& itemName, std::int64_t num, const FragmentCount& held);
/// The go button before the count is reached, the glowing claim button once it is, the got mark after.
void showRowFaces(Ptr<zel::Button> go, Ptr<zel::Button> claim, Ptr<zel::Widget> got, int state);
/// One item cell a reward; claimed ones are ticked off and lose their glow.
void showRowAwards(Ptr<zel::Widget> holder, const std::vector<RewardRecord>& awards, bool claimed);

/// The picture of a bare name that the server sent, with ".png"; a name with anything but letters, digits and "_" is
/// logged and gives none.
std::string serverPicture(const std::string& bareName);

}  // namespace CelebrationParts
