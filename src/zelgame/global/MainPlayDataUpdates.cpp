// What each attribute update does to the main player's record.
#include <algorithm>
#include <type_traits>
#include <utility>

#include "core/utils/Lang.h"
#include "texts/common.h"
#include "texts/login.h"
#include "zelgame/global/AttrValue.h"
#include "zelgame/global/AttributeConsts.h"
#include "zelgame/global/MainPlayData.h"
#include "zelgame/global/PlayerEvents.h"
#include "zelgame/login/model/AccountHistory.h"
#include "zelgame/pet/PetEvents.h"
#include "zelgame/scene/view/FlyTextUtil.h"
#include "zelgame/sociality/SocialityController.h"
#include "zelgame/tip/TipController.h"

namespace PlayerUpdates {

namespace {

using namespace AttributeConsts;
using Player = MainPlayerFields;

// Converts the value to the field's own type, writes it, then fires the listed events in the order
// given. Listeners that read the record therefore find the new value. With no events listed the
// write is silent. An update that repeats the present value still fires.
template <auto FIELD, class... Events>
void store(Player& player, const AttrUpdateEntry& entry) {
    // The decltype of a member reached through a member pointer is a reference, so it is stripped
    // to give attrValueAs a plain type such as int.
    player.*FIELD = attrValueAs<std::remove_reference_t<decltype(player.*FIELD)>>(entry.value);
    (fireGlobalEvent(Events{}), ...);
}

// For values sent as whole numbers that stand for fractions. With a DIVISOR of 100, 1250 is stored
// as 12.5; with 10, 35 becomes 3.5. No event is fired.
template <auto FIELD, int DIVISOR>
void storeFraction(Player& player, const AttrUpdateEntry& entry) {
    // The cast comes before the division, as dividing two integers would drop the fraction.
    player.*FIELD = static_cast<double>(entry.value) / DIVISOR;
}

/// For an amount whose rise the player is shown.
template <auto FIELD, void (*SHOW_RISE)(std::int64_t), class... Events>
void storeAmount(Player& player, const AttrUpdateEntry& entry) {
    // Must run before the store, which overwrites the old amount. Going from 100 to 130 shows 30;
    // an equal or smaller value shows nothing. A field still at 0 shows the whole new amount.
    if (entry.value > player.*FIELD) SHOW_RISE(entry.value - player.*FIELD);
    store<FIELD, Events...>(player, entry);
}

/// For a value whose listeners compare it with the one before.
template <auto FIELD, class ChangeEvent>
void storeChange(Player& player, const AttrUpdateEntry& entry) {
    // The event is built before the write to catch the old value, and fired after it so that
    // listeners already find the new one in the record. Going from 500 to 450 reports preVal 500
    // and curVal 450.
    const ChangeEvent change{{.preVal = player.*FIELD, .curVal = entry.value}};
    store<FIELD>(player, entry);
    fireGlobalEvent(change);
}

// Joins the two above: a rise is shown first, then the value is stored and the change reported. A
// fall shows nothing but still fires the event with both values.
template <auto FIELD, void (*SHOW_RISE)(std::int64_t), class ChangeEvent>
void storeMoney(Player& player, const AttrUpdateEntry& entry) {
    if (entry.value > player.*FIELD) SHOW_RISE(entry.value - player.*FIELD);
    storeChange<FIELD, ChangeEvent>(player, entry);
}

void postToSystemChat(const std::string& line) {
    SocialityController::get().simulationSendMsg(ChannelType::SYSTEM, line, SocialityDefine::SHOW_IN_SYSTEM_CHANNEL);
}

// The line is built once and used for both the tip and the system chat. Bound gold does likewise
// with another kind of tip, while copper never reaches the chat.
void showGoldRise(std::int64_t rise) {
    const std::string line = lang(text::GainedCurrency, rise, lang(text::WordGold));
    TipController::get().showMsgAndPropTip(line, {});
    postToSystemChat(line);
}

void showBindGoldRise(std::int64_t rise) {
    const std::string line = lang(text::GainedCurrency, rise, lang(text::WordBindGold));
    TipController::get().showMsgOnNode(line);
    postToSystemChat(line);
}

void showCopperRise(std::int64_t rise) {
    TipController::get().showBottomRight(rise, TipDefine::BottomRightType::Copper);
}

void showSkillEquipExpRise(std::int64_t rise) {
    TipController::get().showMsgOnNode(lang(text::GainedAmountOf, rise, lang(text::WordSkillEquipExp)));
}

void showShieldRise(std::int64_t rise) {
    FlyTextUtil::createShieldFlyText(rise);
}

// The history is given the level after the store, so it gets the converted value. Listeners of
// both level events run before the history is updated.
void storeLevel(Player& player, const AttrUpdateEntry& entry) {
    store<&Player::level, Event::PlayerLevelChange, Event::PlayerLevel>(player, entry);
    AccountHistory::updateHistoryServerInLevel(player.level);
}

// Here the history comes first, so the level is taken from the entry: player.vip still holds the
// old one at that point. Listeners of the events run with both already updated.
void storeVip(Player& player, const AttrUpdateEntry& entry) {
    AccountHistory::updateHistoryServerInVipLevel(attrValueAs<int>(entry.value));
    store<&Player::vip, Event::PlayerLevelUp, Event::RefreshPetRedDoc>(player, entry);
}

void storeFight(Player& player, const AttrUpdateEntry& entry) {
    // exchange writes the new power and returns the old one in a single step. The event's type
    // keeps its default, PLAYER, which tells this change from a pet's.
    const auto before = std::exchange(player.fight, entry.value);
    fireGlobalEvent(Event::UpdateFight{{.oldValue = before, .newValue = entry.value}});
}

// The one rule that reads the entry's text instead of its number.
void storeGuildName(Player& player, const AttrUpdateEntry& entry) {
    player.guildName = entry.text;
}

// Replaces the whole list by a list of one: title 7 gives {7}, which getCurTitle then returns from
// the back. No event is fired here, so whoever changes the title has to announce it.
void storeTitle(Player& player, const AttrUpdateEntry& entry) {
    player.titleList = {attrValueAs<int>(entry.value)};
}

// Pairs an attribute id with its handler. Plain function pointers let the table be constexpr and
// hold named functions and template instances alike.
struct Rule {
    int id;
    void (*apply)(Player&, const AttrUpdateEntry&);
};

// Looked up by id from the top, first match wins, so an id must stand here once; otherwise the
// order is free. A row without events changes the record silently, and its readers depend on the
// reports made for the whole list. To support a new attribute, add its field to MainPlayerFields
// and a row here. A number whose type is narrower than the entry's goes through attrValueAs in
// store.
constexpr Rule RULES[] = {
    {UPDATE_LEVEL, storeLevel},
    {UPDATE_VIP, storeVip},
    {UPDATE_FIGHT, storeFight},
    {UPDATE_GUILD_NAME, storeGuildName},
    {UPDATE_TITLE, storeTitle},
    {UPDATE_GOLD, storeMoney<&Player::gold, showGoldRise, Event::UpdateGold>},
    {UPDATE_BIND_GOLD, storeMoney<&Player::bindGold, showBindGoldRise, Event::UpdateBindGold>},
    {UPDATE_COPPER, storeMoney<&Player::copper, showCopperRise, Event::UpdateCopper>},
    {EQUIP_SKILL_EXP, storeAmount<&Player::equipSkillExp, showSkillEquipExpRise, Event::EquipSkillExpUpdate>},
    {UPDATE_SHIELD, storeAmount<&Player::shield, showShieldRise>},
    {TARGET_AWAKEN_LV, storeFraction<&Player::targetAwakenLv, 10>},
    {SHIELD_DEFEND_RATE, storeFraction<&Player::shieldDefendPercent, 100>},
    {SHIELD_REDUCE_SCALE, storeFraction<&Player::shield_reduce_scale, 100>},
    {SHIELD_RECOVERY_RATE, storeFraction<&Player::shieldRecoveryPercent, 100>},

    {UPDATE_ATTRIB_CAMP, store<&Player::camp>},
    {UPDATE_EXP, store<&Player::exp, Event::MainPlayerExpChange, Event::PlayerExpChange>},
    {UPDATE_MAX_EXP, store<&Player::maxExp, Event::MainPlayerExpChange>},
    {UPDATE_FIGHT_LEVEL, store<&Player::fightLevel>},
    {UPDATE_FLYUP_TIMES, store<&Player::flyupTimes>},
    {UPDATE_FLYUP_LEVEL, store<&Player::flyupLevel, Event::PlayerFlyupLevelChange>},
    {UPDATE_FLYUP_LEVEL_EXP, store<&Player::flyupLevelExp, Event::MainPlayerExpChange>},
    {UPDATE_FLYUP_LEVEL_MAX_EXP, store<&Player::flyupLevelMaxExp, Event::MainPlayerExpChange>},

    {UPDATE_HP, store<&Player::hp>},
    {UPDATE_MAX_HP, store<&Player::max_hp>},
    {UPDATE_ATTACK, store<&Player::attack>},
    {UPDATE_DEFENSE, store<&Player::defense>},
    {UPDATE_HIT, store<&Player::hit>},
    {UPDATE_EVADE, store<&Player::evade>},
    {UPDATE_CRITICAL, store<&Player::critic>},
    {UPDATE_TENACITY, store<&Player::tenaci>},
    {UPDATE_CRITICAL_DAMAGE, store<&Player::criticalDamage>},
    {UPDATE_DEEPEN_DAMAGE, store<&Player::deepenDamage>},
    {UPDATE_REDUCE_DAMAGE, store<&Player::reduceDamage>},
    {UPDATE_CRITICAL_REDUCE, store<&Player::critReduceDamage>},
    {FIRE_ACK, store<&Player::fireAtk>},
    {FIRE_DEF, store<&Player::fireDef>},
    {ICE_ACK, store<&Player::iceAtk>},
    {ICE_DEF, store<&Player::iceDef>},
    {POISON_ACK, store<&Player::poisonAtk>},
    {POISON_DEF, store<&Player::poisonDef>},
    {THUNDER_ACK, store<&Player::thunderAtk>},
    {THUNDER_DEF, store<&Player::thunderDef>},
    {GOD_SUPPRESS, store<&Player::holy_ack>},
    {GOD_DEFENSE, store<&Player::holy_def>},
    {HOLY_ATTACK, store<&Player::sacred_attack>},
    {SKILL_HIT, store<&Player::skill_hit>},
    {BLOCK_PROMT, store<&Player::resist_advance>},
    {UPDATE_ANGER, store<&Player::anger, Event::UpdateAnger>},
    {UPDATE_EVIL, store<&Player::evil>},
    {UPDATE_PK_MODE, store<&Player::pkMode, Event::PK_MODEL_CHANGE>},
    {UPDATE_FLASH, store<&Player::flash, Event::UpdateFlash>},
    {FIGHT_PET_ATTR_RATE, store<&Player::fightPetAttrRate>},

    {UPDATE_MAX_SHIELD, store<&Player::shield_max>},
    {PLAYER_SHIELD_RATE, store<&Player::shield_pro>},
    {SHIELD_RECOVERY_FIX, store<&Player::shieldRecoveryFix>},
    {SHIELD_RECOVERY_REDUCE_RATE, store<&Player::shieldRecoveryReduceRate>},

    {UPDATE_FAME, store<&Player::fame, Event::UpdateFame>},
    {UPDATE_HONOR, store<&Player::honor, Event::UpdateHonor>},
    {UPDATE_ESSENCE, store<&Player::essence, Event::UpdateEssence>},
    {UPDATE_GUILD_DONATE, store<&Player::guildDonate, Event::MainPlayerGuildDonateUpdate>},
    {UPDATE_TODAYGUILD_DONATE, store<&Player::todayGuildDonate, Event::UpdateTodayGuildDonate>},
    {UPDATE_NIMBUS, store<&Player::nimbus, Event::UpdatePetXFNimbus>},
    {PET_SKILL_CHIP, store<&Player::petSkillChip, Event::UpdatePetSkillChip>},
    {FEATS, store<&Player::feats, Event::UpdateFeats>},
    {FORCE_FEATS, store<&Player::forceFeats, Event::UpdateForceFeats>},
    {SOUL, store<&Player::soul, Event::UpdateSoul>},
    {XIAN_LING, store<&Player::xianling, Event::UpdateXianLing>},
    {FESTIVAL_SHOP_SCORE, store<&Player::festival_shop_score, Event::UpdateFestivalShopScore>},
    {LANTERN_FESTIVAL_SCORE, store<&Player::lanternFestivalScore, Event::UpdateLanternFestivalScore>},
    {UPDATE_DAYPAY, store<&Player::daypay, Event::UpdateDayPay>},

    {UPDATE_DRESS, store<&Player::dress, Event::UpdateDress>},
    {UPDATE_ARMS_FIGURE, store<&Player::weapon, Event::WeaponChange>},
    {UPDATE_RIDE_FIGURE, store<&Player::ride>},
    {UPDATE_AVATER, store<&Player::avatar>},
    {UPDATE_TEAM_LEADER, store<&Player::team_leader>},
    {UPDATE_HONEY, store<&Player::honey>},
    {UPDATE_CHARM, store<&Player::charm>},
    {FAME_TITLE_ID, storeChange<&Player::fameTitleId, Event::FameTitleChange>},
};

// An id listed here also needs a row in RULES, since apply returns before this check when it finds
// no rule. Honor, for one, is not listed and fires only its own event.
constexpr int CURRENCY_BAR_IDS[] = {UPDATE_GOLD,    UPDATE_BIND_GOLD,    UPDATE_COPPER,  UPDATE_FAME,
                                    UPDATE_ESSENCE, UPDATE_GUILD_DONATE, PET_SKILL_CHIP, FEATS};

}  // namespace

}  // namespace PlayerUpdates

// Handles one entry of an update. The handler gets this object as a plain MainPlayerFields, so it
// can change the copyable fields but not the buffs or the cached keys.
void MainPlayData::apply(const AttrUpdateEntry& entry) {
    const auto* rule = std::ranges::find(PlayerUpdates::RULES, entry.type, &PlayerUpdates::Rule::id);
    // An id without a rule is ignored: nothing is stored and no event is fired.
    if (rule == std::end(PlayerUpdates::RULES)) return;
    rule->apply(*this, entry);
    // Comes after the handler, so the bar's listeners find the new amount. For gold the order is
    // tip, store, UpdateGold, then MainPlayerGoldsUpdate with the id of gold as its key.
    if (std::ranges::count(PlayerUpdates::CURRENCY_BAR_IDS, entry.type) > 0) {
        fireGlobalEvent(Event::MainPlayerGoldsUpdate{entry.type});
    }
}
