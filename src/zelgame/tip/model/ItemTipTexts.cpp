/*
 * Words what a tip says of an ordinary item: its description with the counts filled in, its time
 * limit, and whether it is one of the items that raise a level. The description depends on the
 * template id first and on type and subtype second. The time limit reads the same expTime field
 * either as a duration or as a moment, and then compares a moment with the server time.
 */
#include "zelgame/tip/model/ItemTipTexts.h"

#include <algorithm>

#include <fmt/format.h>

#include "core/utils/Common.h"
#include "core/utils/Lang.h"
#include "texts/common.h"
#include "zelgame/bag/model/BagModel.h"
#include "zelgame/global/GameData.h"
#include "zelgame/props/model/constData/PropsDefine.h"

namespace ItemTipTexts {
namespace {

constexpr std::int64_t MINUTE = 60;
constexpr std::int64_t HOUR = 60 * MINUTE;
constexpr std::int64_t DAY = 24 * HOUR;
/// A template's limit of more days than this is a point in time.
constexpr int LONGEST_DURATION_DAYS = 366;

constexpr int SUBTYPE_EXPERIENCE = 4;
constexpr int SUBTYPE_FLIGHT = 5;
constexpr int SUBTYPE_MEDAL_MATERIAL = 30;
constexpr std::array DESCRIBED_BY_COUNT{10006, 10012, 10028, 1040003, 1060005};

// Days appear only above one full day, and leftover seconds are dropped: 90060 seconds read 1 day,
// 1 hour, 1 minute, while exactly 86400 read 24 hours.
std::string durationText(std::int64_t seconds) {
    const std::int64_t minutes = seconds % HOUR / MINUTE;
    const std::string hours =
        seconds > DAY ? fmt::format("{}天{}", seconds / DAY, seconds % DAY / HOUR) : std::to_string(seconds / HOUR);
    return "限时使用时间:" + hours + "小时" + (minutes > 0 ? fmt::format("{}分钟", minutes) : "");
}

std::string timeLeftText(std::int64_t seconds) {
    if (seconds <= 0) return lang(text::ItemExpired);
    // From one day on only whole days are shown, so 172799 seconds still read 1 day; below that,
    // 3725 read 1 hour, 2 minutes, 5 seconds.
    if (seconds >= DAY) return fmt::format("限时：{}天", seconds / DAY);
    return fmt::format("限时：{}时{}分{}秒", seconds / HOUR, seconds % HOUR / MINUTE, seconds % MINUTE);
}

}  // namespace

std::optional<LevelItemKind> levelItemKind(const PropsVo& item) {
    using namespace PropsDefine::PropEffect;
    if (item.getType() != BagDefine::ItemType::NumberChange) return std::nullopt;
    const auto is = [&item](int subtype, int effect) {
        return item.getSubtype() == subtype && item.getEffect() == effect;
    };
    // A missing first parameter counts as 0, and such an experience item is not a level item.
    if (is(SUBTYPE_EXPERIENCE, Exp) && item.getEffectParam(1).value_or(0) != 0) return LevelItemKind::PlayerLevel;
    if (is(SUBTYPE_FLIGHT, RideFly)) return LevelItemKind::MountFlight;
    if (is(SUBTYPE_FLIGHT, FeatherFly)) return LevelItemKind::FeatherFlight;
    return std::nullopt;
}

std::optional<std::string> countedDescription(const PropsVo& item) {
    if (!Common::IsInList(DESCRIBED_BY_COUNT, item.getTid())) return std::nullopt;
    // A template without a count would otherwise describe itself with 0.
    return strArgSub(item.getItemDes(), std::max<std::int64_t>(item.cnt, 1));
}

std::string description(const PropsVo& item) {
    if (auto counted = countedDescription(item)) return *std::move(counted);
    if (item.getType() == BagDefine::ItemType::MATERIA && item.getSubtype() == SUBTYPE_MEDAL_MATERIAL) {
        // Uses what the bag holds of this template, not the count of the item itself.
        return strArgSub(item.getItemDes(), BagModel::get().getCntByItemTId(item.getTid()));
    }
    return item.getItemDes();
}

std::string timeLimit(const PropsVo& item) {
    if (!item.getIsLimitTime()) return {};
    // An itemId of 0 with 604800 is a duration of 7 days; 1700000000 would be over 19000 days and
    // is therefore taken as a moment.
    if (item.itemId == 0 && item.expTime / DAY <= LONGEST_DURATION_DAYS) return durationText(item.expTime);
    return timeLeftText(item.expTime - GameData::get().getServerTime());
}

}  // namespace ItemTipTexts
