/*
 * Holds the fixed tables of currencies and shop tabs and answers lookups in them by pay type or
 * tab code. A tab leads to its currency through goldType, and a currency entry leads to its icon,
 * its name, a function that reads the player's balance and its how-to-get list. The tables are
 * constant, so the pointers and the span handed out stay valid, and an unknown code gives null or
 * an empty string in place of an error. The rank-activity tab is kept apart from the ordinary
 * ones.
 */
#include "zelgame/shop/model/constData/ShopDefine.h"

#include <algorithm>
#include <array>

#include <fmt/format.h>

#include "core/managers/ConfigManager.h"
#include "core/ui/NumberTexts.h"
#include "core/utils/Lang.h"
#include "schema/item_data.h"
#include "texts/shop.h"
#include "zelgame/charge/ChargeController.h"
#include "zelgame/global/MainPlayData.h"
#include "zelgame/props/model/constData/PropsDefine.h"
#include "zelgame/tip/TipController.h"

namespace ShopDefine {
namespace {

using TipDefine::GoldType;
using TopCurrencyConst::ExtraType;

constexpr engine::Vec2 BIND_GOLD_WAYS{156, 18};
constexpr engine::Vec2 OTHER_WAYS{155, 18};

// Each field gives its own plain function, which a constant table can point to and which reads the
// balance at the time of the call, so a change in the player's data needs no update here.
template <std::int64_t MainPlayerFields::* Field>
std::int64_t balanceOf() {
    return MainPlayData::get().*Field;
}

// Same signature as balanceOf, for a count that comes from a method and not from a field.
std::int64_t skillChips() {
    return MainPlayData::get().getPetSkillChip();
}

// Positional entries follow the field order of Currency, so a field inserted there in the middle
// would shift them. Gold2 spends the same balance as Gold but has neither icon nor name. PetAwake
// has a null balance, which a caller must test before calling it.
constexpr Currency CURRENCIES[] = {
    {.payType = PayType::Gold,
     .icon = "img_money.png",
     .name = "元宝",
     .balance = balanceOf<&MainPlayerFields::gold>,
     .isGold = true},
    {.payType = PayType::Gold2, .balance = balanceOf<&MainPlayerFields::gold>, .isGold = true},
    {PayType::BindGold, "img_money02.png", "绑元", balanceOf<&MainPlayerFields::bindGold>, GoldType::UnFullBindGold,
     BIND_GOLD_WAYS, true, text::ShopBindGoldShort, "绑元不足"},
    {PayType::Fame, "img_money03.png", "声望", balanceOf<&MainPlayerFields::fame>, GoldType::Fame, OTHER_WAYS, true,
     text::ShopFameShort, "声望不足"},
    {PayType::Honor, "img_money04.png", "荣誉", balanceOf<&MainPlayerFields::honor>, GoldType::Honor, OTHER_WAYS, true,
     text::ShopHonorShort, "荣誉不足"},
    {PayType::Essence, "img_money06.png", "精华", balanceOf<&MainPlayerFields::essence>, GoldType::Essence, OTHER_WAYS,
     true, text::ShopEssenceShort, "精华不足"},
    {PayType::GuildDonate, "img_money05.png", "帮贡", balanceOf<&MainPlayerFields::guildDonate>, GoldType::GuildDonate,
     OTHER_WAYS, true, text::ShopGuildDonateShort, "帮贡不足"},
    {.payType = PayType::Copper,
     .icon = "img_money05.png",
     .name = "银两",
     .balance = balanceOf<&MainPlayerFields::copper>},
    {PayType::XFChip, "zhuwen_lingyusuipian.png", "心法", skillChips, GoldType::SkillChip, OTHER_WAYS, true,
     text::ShopSkillChipShort, "心法碎片不足"},
    {PayType::Feats, "img_artifactCurrency.png", "功勋", balanceOf<&MainPlayerFields::feats>, GoldType::Feats,
     OTHER_WAYS, false, text::ShopFeatsShort},
    {PayType::PetAwake, "img_money11.png", "魂玉", nullptr, GoldType::Soul, OTHER_WAYS},
    {PayType::ForceFeats, "img_artifactMoney01.png", "武勋", balanceOf<&MainPlayerFields::forceFeats>,
     GoldType::ForceFeats, OTHER_WAYS},
    {PayType::XianLing, "img_treasureHuntMoney.png", "仙令", balanceOf<&MainPlayerFields::xianling>, GoldType::XianLing,
     OTHER_WAYS, false, text::ShopXianLingShort},
};

// The array order is the order that TabViewList hands out, and it differs from the codes:
// ForceFeats, 10, stands before XFChip, 4. Tab codes and pay types are separate numberings: tab 3
// is Feats, whose pay type is 9, while pay type 3 is Fame. A name text of 0 makes name() use the
// literal.
constexpr TabEntry TABS[] = {
    {ViewTab::Gold, {PayType::Gold, "img_money.png", text::ShopTabGold, {}, ExtraType::Copper}},
    {ViewTab::BindGold, {PayType::BindGold, "img_money02.png", text::ShopTabBindGold, {}, ExtraType::Copper}},
    {ViewTab::Feats, {PayType::Feats, "img_artifactCurrency.png", 0, "功勋", ExtraType::Feats}},
    {ViewTab::ForceFeats, {PayType::ForceFeats, "img_artifactMoney01.png", 0, "武勋", ExtraType::ForceFeats}},
    {ViewTab::XFChip, {PayType::XFChip, "zhuwen_lingyusuipian.png", 0, "心法", ExtraType::SkillChip}},
    {ViewTab::Fame, {PayType::Fame, "img_money03.png", text::ShopTabFame, {}, ExtraType::Fame}},
    {ViewTab::Honor, {PayType::Honor, "img_money04.png", text::ShopTabHonor, {}, ExtraType::Honor}},
    {ViewTab::GuildDonate,
     {PayType::GuildDonate, "img_money05.png", text::ShopTabGuildDonate, {}, ExtraType::GuildDonate}},
    {ViewTab::Essence, {PayType::Essence, "img_money06.png", text::ShopTabEssence, {}, ExtraType::Essence}},
    {ViewTab::XianLing, {PayType::XianLing, "img_treasureHuntMoney.png", 0, "仙令", ExtraType::XianLing}},
};

constexpr TabEntry ACTIVITY_RANK_TAB{ViewTab::ActivityRank,
                                     {PayType::Gold2, "img_money.png", 0, "冲榜", ExtraType::Copper}};

}  // namespace

bool isActivityType(int category) {
    using namespace ActivityType;
    constexpr int all[] = {Normal, FightUp, newFightUp, HefuRank, AnjinOne, AnjinTwo, AnjinThree};
    return std::ranges::find(all, category) != std::end(all);
}

const Currency* findCurrency(int payType) {
    const auto found = std::ranges::find(CURRENCIES, payType, &Currency::payType);
    return found != std::end(CURRENCIES) ? &*found : nullptr;
}

std::string PayType2Icon(int payType) {
    const Currency* currency = findCurrency(payType);
    return currency ? std::string(currency->icon) : "";
}

std::string PayType2Name(int payType) {
    const Currency* currency = findCurrency(payType);
    return currency ? std::string(currency->name) : "";
}

void payIconLink(int payType) {
    const Currency* currency = findCurrency(payType);
    if (!currency) return;
    // Gold and Gold2 have no wayKind, so the recharge is what answers their click; Copper has
    // neither, and its click does nothing.
    if (currency->isGold) return ChargeController::get().openEnter();
    if (currency->wayKind)
        TipController::get().showHowToBeRich(*currency->wayKind, TopCurrencyConst::GetWay(*currency->wayKind),
                                             currency->wayPosition);
}

std::string gotItemsText(int itemTid, std::int64_t count) {
    const auto item = conf(table::item_data).find(itemTid);
    if (!item) return "";
    // The clamp keeps at() within the colours from 0 to MaxTypeNumber: a quality of -1 takes
    // colour 0.
    const auto color = PropsDefine::PropNameColor.at(std::clamp(item->defaultcolor, 0, PropsDefine::MaxTypeNumber));
    const std::string name = fmt::format("<font color={}>{}</font>", color, item->name);
    return lang(text::ShopGotItems, NumberTexts::getCenterText(name), count);
}

std::string TabView::name() const {
    return nameText ? lang(nameText) : std::string(literalName);
}

const TabView* findTabView(int viewTab) {
    // This tab is not in TABS, so the search below would miss it.
    if (viewTab == ViewTab::ActivityRank) return &ACTIVITY_RANK_TAB.data;
    const auto found = std::ranges::find(TABS, viewTab, &TabEntry::type);
    return found != std::end(TABS) ? &found->data : nullptr;
}

std::span<const TabEntry> TabViewList() {
    return TABS;
}

TabEntry activityRankTab() {
    return ACTIVITY_RANK_TAB;
}

}  // namespace ShopDefine
