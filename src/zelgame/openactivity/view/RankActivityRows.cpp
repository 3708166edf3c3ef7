/*
 * Works out the texts of one award row from the facts handed in, and answers two questions about
 * the claim states of the whole panel. describe first writes a condition for a target row or a
 * band, then lets distanceToThisRow replace it when the player's value lies in the band below. The
 * two panel functions look rows up by index from 1 to the map's size, so they count on keys
 * numbered that way.
 */
#include "zelgame/openactivity/view/RankActivityRows.h"

#include <fmt/format.h>

#include "core/utils/Lang.h"
#include "texts/openactivity.h"
#include "zelgame/common/TenThousands.h"
#include "zelgame/openactivity/model/constData/OpenActivityDefine.h"

namespace RankActivityRows {

namespace {

using namespace OpenActivityDefine;

constexpr int TARGET_ROW = 1;
constexpr auto REACHED = "#00de2b";
constexpr auto SHORT = "#fc1b1b";

std::string colored(const std::string& text, bool reached) {
    return fmt::format("<font color='{}'>{}</font>", reached ? REACHED : SHORT, text);
}

bool isFight(int type) {
    return type == RankType::fight || type == RankType::newFight;
}

void replaceAll(std::string& text, const std::string& mark, const std::string& value) {
    // The search goes on behind the inserted value, so a value that contains the mark is not
    // replaced again and the loop ends.
    for (std::size_t at = text.find(mark); at != std::string::npos; at = text.find(mark, at + value.size())) {
        text.replace(at, mark.size(), value);
    }
}

// Both ends belong to the band: 300 to 499 holds 300 and 499, but not 500.
bool holdsOwn(const RankAwardRow& row, std::int64_t own) {
    return own >= row.target_value_min && own <= row.target_value_max;
}

// The player's value lies in the band of the row below (a row of bands, not a target): this row, the next one up,
// tells how far off it is, in its own colour.
std::optional<std::string> distanceToThisRow(const RankActivityRowFacts& facts) {
    if (!facts.targetOnly || !facts.started || !facts.below || !holdsOwn(*facts.below, facts.own)) return std::nullopt;
    // A target row below already tells the player's progress by itself, so this row keeps its own
    // condition.
    if (facts.belowCfg && facts.belowCfg->reward_type == TARGET_ROW) return std::nullopt;
    const bool reached = facts.award.target_value_min <= facts.own;
    // With a table minimum of 500 and an own value of 350, the distance is 150.
    const std::int64_t distance = facts.cfg.target_value_min - facts.own;
    if (facts.rankType == RankType::cg) return colored(lang(text::RankActivityStagesToGo, distance), reached);
    if (isFight(facts.rankType)) return colored(lang(text::RankActivityFightToGo, tenThousands(distance)), reached);
    // Other rank types get an empty text rather than none, so describe blanks the condition it had
    // written.
    return std::string{};
}

}  // namespace

std::string tenThousands(std::int64_t value) {
    return TenThousands::whole(value);
}

// A call without a second value removes "{1}" from the text, since the default is an empty string.
std::string fill(std::string text, const std::string& first, const std::string& second) {
    replaceAll(text, "{0}", first);
    replaceAll(text, "{1}", second);
    return text;
}

RankActivityRowTexts describe(const RankActivityRowFacts& facts) {
    RankActivityRowTexts texts;
    const bool targetRow = facts.cfg.reward_type == TARGET_ROW;
    const auto& award = facts.award;
    if (!facts.targetOnly && targetRow) {
        const std::int64_t threshold = facts.cfg.target_value_min;
        texts.description = fill(facts.cfg.target_desc, tenThousands(threshold));
        texts.condition =
            colored(fmt::format("({}/{})", tenThousands(facts.own), tenThousands(threshold)), threshold <= facts.own);
    } else if (!facts.targetOnly) {
        // rank_up is the smaller number: a band of ranks 4 to 10 has rank_up 4 and rank_low 10.
        // Rank 0 is not taken as a place in any band.
        const bool inBand = facts.selfRank >= award.rank_up && facts.selfRank <= award.rank_low && facts.selfRank > 0;
        if (inBand && facts.index > 1 && facts.started) {
            texts.condition = colored(fmt::format("({})", lang(text::RankActivityOwnRank, facts.selfRank)), true);
        }
    } else if (targetRow) {
        // The threshold comes from the award row here, while the branch for lists that are not
        // targetOnly takes it from the table.
        const std::int64_t threshold = award.target_value_min;
        texts.description = fill(facts.cfg.target_desc, tenThousands(threshold));
        texts.condition =
            colored(fmt::format("({}/{})", tenThousands(facts.own), tenThousands(threshold)), threshold <= facts.own);
    } else if (holdsOwn(award, facts.own)) {
        const bool reached = award.target_value_min <= facts.own;
        if (facts.rankType == RankType::cg) {
            texts.condition = colored(lang(text::RankActivityOwnStage, tenThousands(facts.own)), reached);
        } else if (isFight(facts.rankType)) {
            texts.condition = colored(lang(text::RankActivityOwnFight, facts.own), reached);
        }
    }
    // This has to run after the branches above, because it overrides their condition.
    if (const auto distance = distanceToThisRow(facts)) texts.condition = *distance;
    texts.band =
        facts.targetOnly
            ? fill(facts.cfg.rank_desc, tenThousands(award.target_value_min), tenThousands(award.target_value_max))
            : fill(facts.cfg.rank_desc, std::to_string(award.rank_up), std::to_string(award.rank_low));
    return texts;
}

int awardIndexAbove(const std::map<int, RankAwardRow>& rows, int index) {
    namespace State = RankActivityRankAwardState;
    // The last match wins. With rows 1 and 3 claimed out of six, index 5 gives 3 and index 3 gives
    // 1; for index 1 the loop does not run and the result is 6.
    int found = static_cast<int>(rows.size());
    for (int above = 1; above < index; ++above) {
        const auto row = rows.find(above);
        if (row != rows.end() && (row->second.state == State::HasGet || row->second.state == State::CanGet)) {
            found = above;
        }
    }
    return found;
}

int lastClaimable(const std::map<int, RankAwardRow>& rows) {
    int last = 0;
    // A missing index is passed over, and a later claimable row replaces an earlier one: with 2
    // and 5 claimable the result is 5.
    for (int index = 1; index <= static_cast<int>(rows.size()); ++index) {
        const auto row = rows.find(index);
        if (row != rows.end() && row->second.state == RankActivityRankAwardState::CanGet) last = index;
    }
    return last;
}

}  // namespace RankActivityRows
