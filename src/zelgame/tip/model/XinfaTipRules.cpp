/*
 * Turns nimbus amounts and costs into tip text and searches the reincarnation table for the next
 * xinfa cap; costLine writes both of its amounts through nimbusText, and nothing here keeps state.
 */
#include "zelgame/tip/model/XinfaTipRules.h"

#include <fmt/format.h>

#include "core/utils/Lang.h"
#include "platform/base/Numbers.h"
#include "schema/pet_tables.h"
#include "texts/common.h"
#include "zelgame/pet/model/constData/PetConst.h"
#include "zelgame/pet/model/vo/PetInfoVo.h"

namespace XinfaTipRules {

namespace {

constexpr std::int64_t TEN_THOUSAND = 10000;
constexpr std::int64_t TENTH_OF_TEN_THOUSAND = 1000;
constexpr const char* ENOUGH = "#37ff9f";
constexpr const char* LACKING = "#ff1e1e";

}  // namespace

std::string nimbusText(std::int64_t amount) {
    if (amount < TEN_THOUSAND) return std::to_string(amount);
    // The integer division comes before the one by 10, so the amount is cut and not rounded up:
    // 19999 gives 19, then 1.9.
    return numberText(static_cast<double>(floorDiv(amount, TENTH_OF_TEN_THOUSAND)) / 10) + "万";
}

std::string costLine(std::int64_t needed, std::int64_t held) {
    return fmt::format("<font color='{}'>{}</font> ({})", held >= needed ? ENOUGH : LACKING, nimbusText(needed),
                       lang(text::HeldAmount, nimbusText(held)));
}

std::optional<Reincarnation> nextCapRaise(const PetInfoVo& pet) {
    const int cap = pet.getMaxXfLevel();
    for (int count = pet.getReincarnationCount(); count <= PetConst::MaxReincarnationCount; ++count) {
        const auto row = ConfigManager::getReincarnationCfg(count);
        // A count without a row yields 0 and is passed over, so a gap in the table doesn't end the
        // search.
        const int raised = row ? PetConst::BaseXFMaxLv() + row->add_xinfa_lv_limit : 0;
        if (row && raised > cap) return Reincarnation{count, raised};
    }
    return std::nullopt;
}

}  // namespace XinfaTipRules
