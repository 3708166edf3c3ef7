/*
 * Keeps a template row together with the gift state last handed in, and derives skill ids, level
 * counts and award readiness from the two. The row has to be set through setType first, because
 * the other methods read it without a check. setGiftInfo stores a gift and, for a timed award
 * still to come, starts a timer whose check fires one global event when the time is reached.
 */
#include "zelgame/pet/model/vo/PetKind.h"

#include <algorithm>

#include "core/GameMode.h"
#include "core/Timer.h"
#include "core/base/EventBus.h"
#include "core/utils/Common.h"
#include "params/pet_model.h"
#include "protocol/PetRecords.h"
#include "zelgame/global/GameData.h"
#include "zelgame/pet/model/PetGiftCfg.h"
#include "zelgame/pet/model/PetModelEvents.h"
#include "zelgame/pet/model/constData/PetConst.h"

void PetKind::setType(int type) {
    _config = confById(table::pet_cfg, type);
}

bool PetKind::isTop4Pet() const {
    return Common::IsInList(ConfigManager::getSystemParam(param::TopFourPets), getType());
}

std::optional<int> PetKind::getSelfSkill() const {
    if (_config->self_skill.empty()) return std::nullopt;
    return _config->self_skill.front();
}

void PetKind::setGiftInfo(const PetGiftInfo& gift) {
    _giftId = gift.id;
    _giftLevel = gift.lv;
    _isGiftActive = gift.is_active == 1;
    _giftNextAwardTime = gift.award_time;
    _giftTotolTime = gift.total_time;
    // A server that sends no count means the first exchange.
    _giftFetchTimes = std::max(gift.fetch_times, 1);

    // The old callback goes first, so a later packet can't leave two checks waiting for different
    // times.
    _giftTimer.dropCallbacks();
    if (_giftNextAwardTime <= GameData::get().getServerTime() || !hasTimedAward()) return;
    game().timer().setTimer(1, {_giftTimer, [this] { checkAwardTime(); }});
}

void PetKind::checkAwardTime() {
    if (_giftNextAwardTime > GameData::get().getServerTime()) return;
    _giftTimer.dropCallbacks();
    fireGlobalEvent(Event::PetGiftAwardGet{});
}

std::optional<int> PetKind::getGiftSkillId() const {
    // An id from setGiftInfo wins over the template's pic_gift, even when it is 0, which then
    // means no gift.
    const int id = _giftId.value_or(_config->pic_gift);
    if (id <= 0) return std::nullopt;
    return id;
}

std::optional<int> PetKind::getSkillAwardType() const {
    const auto first = ConfigManager::getPetGiftCfg(getGiftSkillId().value_or(0), 1);
    if (!first) return std::nullopt;
    return first->effect_type;
}

int PetKind::getGiftMaxLevel() const {
    return static_cast<int>(ConfigManager::getPetGiftCfg(getGiftSkillId().value_or(0)).size());
}

bool PetKind::getGiftAwardIsCanGet() const {
    return _giftNextAwardTime > 0 && _giftNextAwardTime <= GameData::get().getServerTime() && hasTimedAward();
}

bool PetKind::hasTimedAward() const {
    using namespace PetConst::GiftEffectType;
    switch (getSkillAwardType().value_or(0)) {
        case DailyAward:
        case OnceAward:
        case FlyShoes: return true;
        // The gold exchange is timed only for its first fetch: a count of 1 gives true, 2 gives
        // false.
        case DailyGoldExchange: return _giftFetchTimes <= 1;
        default: return false;
    }
}
