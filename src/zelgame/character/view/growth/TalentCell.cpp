/*
 * Draws one cell of the talent book from a talent's state. fill sets the whole cell and ends with
 * showAward, which can also be called by itself to renew the countdown and the award marks. What
 * is shown rests on two conditions: the companion is owned, and its talent has been activated.
 * Cells may be filled again for another talent, so the marks are set both ways, on and off.
 */
#include "zelgame/character/view/growth/TalentCell.h"

#include <fmt/format.h>

#include "core/ui/UIUtil.h"
#include "core/utils/Color.h"
#include "core/utils/Utility.h"
#include "platform/base/Numbers.h"
#include "zelgame/bag/model/constData/BagDefine.h"
#include "zelgame/global/GameData.h"
#include "zelgame/pet/PetController.h"
#include "zelgame/pet/model/PetGiftCfg.h"
#include "zelgame/pet/model/PetModel.h"
#include "zelgame/pet/model/vo/PetInfoVo.h"
#include "zelgame/pet/model/vo/PetSkillVo.h"

namespace TalentCell {
namespace {

namespace Kind = PetConst::GiftEffectType;

constexpr int AWARD_DUE_EFFECT = 70046;
constexpr float AWARD_DUE_SCALE = 0.8F;
constexpr std::int64_t COUNTDOWN_DAY = 24 * 60 * 60;
constexpr std::string_view INACTIVE_COLOR = "#918690";

/// The free exchange is used, and there are paid ones left.
bool hasPaidExchange(int talentId, const PetInfoVo& talent) {
    const auto first = ConfigManager::getPetGiftCfg(talentId, 1);
    const int fetches = talent.getGiftFetchTimes();
    // The first fetch is the free one, and the level 1 row gives the upper bound. If countOf
    // yields 3, fetch counts 2 and 3 pass, while 1 and 4 do not.
    return talent.getSkillAwardType() == Kind::DailyGoldExchange && first && fetches > 1 &&
           fetches <= countOf(first->effect_value);
}

}  // namespace

bool isCollected(const PetInfoVo& talent) {
    return PetController::getModel().myPetList.contains(talent.getType());
}

// Ownership is tested as well, so the talent's own flag is not enough.
bool isActive(const PetInfoVo& talent) {
    return isCollected(talent) && talent.getGiftIsActive();
}

// Alive is left out on purpose of the callers: showAward gives it a time bar but no clock text.
bool hasAward(const PetInfoVo& talent) {
    const auto kind = talent.getSkillAwardType();
    return kind == Kind::DailyAward || kind == Kind::OnceAward || kind == Kind::FlyShoes ||
           kind == Kind::DailyGoldExchange;
}

void fill(const layout::GiftBookCell& cell, int talentId, const PetInfoVo& talent) {
    const bool isOn = isActive(talent);
    const bool isTop = talent.getGiftLevel() >= talent.getGiftMaxLevel();
    // Without a row for this level the cell keeps the picture it had.
    if (const auto row = ConfigManager::getPetGiftCfg(talentId, talent.getGiftLevel())) {
        cell.imgIcon->setPictureName("icons/skills/" + row->icon + ".png");
    }
    cell.imgFrame->setPictureName(fmt::format("img_petskillbox0{}.png", talent.getQuality()));
    cell.imgIcon->setGrayEnabled(!isOn);
    cell.imgFrame->setGrayEnabled(!isOn);
    cell.labName->setText(PetSkillVo(talentId).getName());
    cell.labName->setTextColor(
        Color::parseStr(isOn ? nth(BagDefine::TalentItemColorValue, talent.getQuality()) : INACTIVE_COLOR));
    // Marks a talent that can be activated: the companion is owned, but the talent is still off.
    cell.imgRedPoint->setVisible(isCollected(talent) && !isOn);
    cell.imgLock->setVisible(!isOn);
    cell.labLevel->setVisible(isOn);
    cell.labLevel->setText(fmt::format("{}级", talent.getGiftLevel()));
    cell.labTop->setVisible(isOn && isTop);
    cell.imgCanLvUp->setVisible(isOn && !isTop && PetModel::canPayGiftLevel(talent));
    cell.labDouble->setVisible(isOn && hasPaidExchange(talentId, talent));
    showAward(cell, talent);
}

void showAward(const layout::GiftBookCell& cell, const PetInfoVo& talent) {
    const bool isTimed = isActive(talent) && (hasAward(talent) || talent.getSkillAwardType() == Kind::Alive);
    const std::int64_t dueAt = talent.getGiftNextAwardTime();
    const std::int64_t now = GameData::get().getServerTime();
    // A due time of 0 is never ahead of the server time, so the countdown and the fetched label do
    // not show together.
    const bool isWaiting = isTimed && dueAt > now;
    cell.pbTime->setVisible(isWaiting);
    cell.labTime->setVisible(isWaiting && hasAward(talent));
    if (isWaiting) {
        // Whole days are cut off: 90000 seconds left show as 3600. Bar and text use the same
        // remainder.
        const auto left = static_cast<double>((dueAt - now) % COUNTDOWN_DAY);
        cell.pbTime->setValue(left, static_cast<double>(talent.getGiftTotolTime()));
        cell.labTime->setText(utility::turnSecondToString(left));
    }
    cell.labFetched->setVisible(isTimed && dueAt == 0);

    const bool isDue = isActive(talent) && talent.getGiftAwardIsCanGet();
    cell.labFetch->setVisible(isDue);
    // The effect has to be taken off explicitly, or it would stay on the cell after the award is
    // fetched.
    if (!isDue) return UIUtil::removeEffect(cell.wtEffects, AWARD_DUE_EFFECT);
    UIUtil::addEffect(cell.wtEffects, AWARD_DUE_EFFECT, {.scale = AWARD_DUE_SCALE});
}

}  // namespace TalentCell
