/*
 * Works out the texts, the refusal to release, the equipment order and the bar numbers for one
 * pet. Nothing is kept between calls: the answers come from the arguments, and where needed from
 * the models behind the controllers and the main play data. The three bar functions form a chain:
 * barFill scales experience within a level to 100, barTarget stacks whole levels under it, and
 * barRun turns two such totals into the start and end of one animation.
 */
#include "zelgame/pet/model/nature/PetNatureRules.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include <fmt/format.h>

#include "core/ui/QualityLooks.h"
#include "core/utils/Lang.h"
#include "platform/base/Numbers.h"
#include "texts/attributes.h"
#include "texts/common.h"
#include "texts/holyShield.h"
#include "texts/pet.h"
#include "texts/pet_model.h"
#include "zelgame/global/AttributeConsts.h"
#include "zelgame/global/MainPlayData.h"
#include "zelgame/godPet/GodPetController.h"
#include "zelgame/godPet/model/GodPetModel.h"
#include "zelgame/pet/PetController.h"
#include "zelgame/pet/model/PetModel.h"
#include "zelgame/pet/model/vo/PetInfoVo.h"
#include "zelgame/pet/model/vo/PetSkillVo.h"
#include "zelgame/props/model/vo/PropsVo.h"

namespace PetNatureRules {
namespace {

constexpr double HUNDREDTHS = 100;
/// How often a skill must be collected in the manual before a pet with it may go.
constexpr int COLLECTED_TO_RELEASE = 7;
constexpr double GOD_STRENGTH = 0.7;
constexpr int BAR_LEVEL = 100;
constexpr double FIGHT_PER_APTITUDE_LEVEL = 12.5;

}  // namespace

// The replacement takes several bytes, so the text is built anew instead of changed in place. The
// cast matters, since std::ispunct is undefined for a negative char. A minus sign counts as
// punctuation too and is replaced like a decimal point.
std::string fightingShareText(double share) {
    std::string text = numberText(share);
    std::string written;
    for (const char c : text)
        written += std::ispunct(static_cast<unsigned char>(c)) ? std::string("。") : std::string(1, c);
    return written;
}

// The two rates are summed before the division: 1200 and 50 give 1250, so 12.5.
double fightingShare(const PetInfoVo& pet) {
    return static_cast<double>(MainPlayData::get().fightPetAttrRate +
                               pet.getAttrByKey(AttributeConsts::FIGHT_PET_ATTR_RATE_2)) /
           HUNDREDTHS;
}

// The checks run in order and the first that fails gives the text: a bond to a god pet, then a
// busy state, then the skills. A pet without skills passes the last check.
std::optional<std::string> giveUpRefusal(const PetInfoVo& pet) {
    using PetConst::PetState::Fight;
    using PetConst::PetState::Holdon;
    if (GodPetController::getModel().getGodPetInfoById(pet.getId())) return lang(text::PetBoundToGodPet);
    if (pet.getState() == Fight || pet.getState() == Holdon) return lang(text::CannotReleaseBusyPet);
    const PetModel& pets = PetController::getModel();
    const auto skills = pet.getSkillList();
    const auto isCollected = [&](const PetSkillVo& skill) {
        return pets.getMaxSingleSkillCountBySkillId(skill.getId()) >= COLLECTED_TO_RELEASE;
    };
    // A sole skill gets a text of its own that does not name it. Being collected 7 times is
    // enough, 6 times is not.
    if (skills.size() == 1) {
        if (!isCollected(*skills.front())) return lang(text::ReleaseSoleSkillUncollected);
        return std::nullopt;
    }
    // With several skills all must be collected; the refusal names the first in list order that is
    // not.
    for (const auto& skill : skills) {
        if (isCollected(*skill)) continue;
        // The clamp gives a colour outside the table the nearest end's entry, so that at() does
        // not throw.
        const auto colour = Quality::PropNameColor.at(
            static_cast<std::size_t>(std::clamp(skill->getColor(), 0, countOf(Quality::PropNameColor) - 1)));
        return lang(text::ReleaseSkillUncollected,
                    fmt::format("<font color = '{}'>{}</font>", colour, skill->getName()));
    }
    return std::nullopt;
}

void sortEquipment(std::vector<Shared<PropsVo>>& pieces, int petLevel) {
    // Whether a piece fits is compared before power, so a strong piece the pet cannot wear yet
    // stays behind a weak one it can. A minimum level equal to the pet's fits, and pieces equal in
    // both keep their given order.
    std::ranges::stable_sort(pieces, [petLevel](const Shared<PropsVo>& a, const Shared<PropsVo>& b) {
        const bool aFits = a->getMinlv() <= petLevel;
        const bool bFits = b->getMinlv() <= petLevel;
        if (aFits != bFits) return aFits;
        return a->getFight() > b->getFight();
    });
}

std::optional<GodRow> godRow(const PetInfoVo& pet) {
    // Defence is tested first, so it wins when both values are above 0; with neither there is no
    // row.
    if (pet.getGodDefense() > 0) return GodRow{pet.getGodDefense(), 1, text::WordGodDefense};
    if (pet.getGodSuppress() > 0) return GodRow{pet.getGodSuppress(), 0, text::WordGodSuppress};
    return std::nullopt;
}

std::string godHelp(const PetInfoVo& pet) {
    // The strengthened form is the value to the power of 0.7, so it grows more slowly than the
    // value: 100 gives 25.12%.
    const auto strengthened = [](std::int64_t value) {
        return fmt::format("{:.2f}%", std::pow(static_cast<double>(value), GOD_STRENGTH));
    };
    return lang(text::GodAttributeHelp, pet.getGodSuppress(), strengthened(pet.getGodSuppress()), pet.getGodDefense(),
                strengthened(pet.getGodDefense()));
}

std::int64_t barFill(std::int64_t exp, std::int64_t need) {
    // A level that needs nothing, the top one, shows a full bar.
    if (need <= 0) return BAR_LEVEL;
    // Rounding up makes the smallest progress visible: 1 of 300 is 0.33 and shows as 1. Negative
    // experience counts as 0, while experience above the need gives more than 100.
    return toInt<std::int64_t>(
        std::ceil(static_cast<double>(std::max<std::int64_t>(exp, 0)) * BAR_LEVEL / static_cast<double>(need)));
}

std::int64_t barTarget(int level, std::int64_t exp, std::int64_t need) {
    // Level 3 with 50 of 200 gives 2 * 100 + 25 = 225.
    return std::int64_t{level - 1} * BAR_LEVEL + barFill(exp, need);
}

// A bar that is already at or past its target does not run, so it never moves backwards.
std::optional<BarRun> barRun(std::int64_t shown, std::int64_t target, bool isSameLevel) {
    if (shown >= target) return std::nullopt;
    const int from = static_cast<int>(floorMod(shown, BAR_LEVEL));
    const int to = static_cast<int>(floorMod(target, BAR_LEVEL));
    // Adding 100 to the end marks a wrap: 120 to 180 in the same level runs 20 to 80, but 180 to
    // 230 runs 80 to 130. A target of exactly 200 has remainder 0 and so ends at 100, not at an
    // empty bar.
    return BarRun{from, from <= to && isSameLevel ? to : to + BAR_LEVEL};
}

std::int64_t levelUpFightGain(std::int64_t aptitude, int levels) {
    // Rounded once, after the levels are multiplied in: aptitude 3 gives 38 for one level, but 75
    // for two.
    return toInt<std::int64_t>(std::ceil(FIGHT_PER_APTITUDE_LEVEL * static_cast<double>(aptitude) * levels));
}

}  // namespace PetNatureRules
