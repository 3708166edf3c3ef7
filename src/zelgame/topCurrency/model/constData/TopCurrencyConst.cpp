/*
 * Static tables and three lookups tie a window to a currency, a currency to its icon and amount,
 * and a currency to the places that give it. A window's name goes through ViewData to a kind,
 * getCurrency turns the kind into a table row, and the row's ways value, when set, is what GetWay
 * takes. With "TowerPVPEnterView" the path gives Honor, then the row that reads the player's
 * honor, then a way that leads to that same window. Nothing here keeps state: amounts are read
 * from the player data or the bag whenever a row's function is called.
 */
#include "zelgame/topCurrency/model/constData/TopCurrencyConst.h"

#include <algorithm>
#include <array>

#include "core/utils/Common.h"
#include "core/utils/Lang.h"
#include "texts/common.h"
#include "texts/itemtips.h"
#include "zelgame/bag/model/BagModel.h"
#include "zelgame/funcOpen/model/constData/FuncIds.h"
#include "zelgame/global/MainPlayData.h"
#include "zelgame/shop/ShopController.h"
#include "zelgame/tip/TipController.h"

namespace TopCurrencyConst {
namespace {

using TipDefine::GoldType;

// Essence passes this number as its way's function id, where other ways pass a FuncId constant.
// ExtraType::Copper has the same value, but the two are never compared.
constexpr int TEAR_DOWN_FUNCTION = 61;
// Template id of a bag item. This currency has no field in the player data; its amount is the
// number of such items in the bag.
constexpr int QING_YUAN_CARD_TID = 2390001;
// Counted from the bag in the same way as the card above.
constexpr int LIAN_XIANG_JADE_TID = 2420001;

// One row for each kind except None, so a search by kind has a single possible match. The amount
// is a function and not a value, because the table is fixed at compile time while amounts change
// during play. The lambdas must stay without captures, or they would not convert to the plain
// function pointer in Currency. SkillExp has an empty last field, so it offers no list of ways.
constexpr std::array CURRENCIES{
    Currency{ExtraType::Copper, "img_money01.png", [] { return MainPlayData::get().copper; }, GoldType::UnFullSilver},
    Currency{ExtraType::Fame, "img_money03.png", [] { return MainPlayData::get().fame; }, GoldType::Fame},
    Currency{ExtraType::Honor, "img_money04.png", [] { return MainPlayData::get().honor; }, GoldType::Honor},
    Currency{ExtraType::GuildDonate, "img_money05.png", [] { return MainPlayData::get().guildDonate; },
             GoldType::GuildDonate},
    Currency{ExtraType::Essence, "img_money06.png", [] { return MainPlayData::get().essence; }, GoldType::Essence},
    Currency{ExtraType::SkillChip, "zhuwen_lingyusuipian.png", [] { return MainPlayData::get().getPetSkillChip(); },
             GoldType::SkillChip},
    Currency{ExtraType::SkillExp, "img_skillpoint.png", [] { return MainPlayData::get().nimbus; }, {}},
    Currency{ExtraType::NewYearPoints, "img_money08.png", [] { return MainPlayData::get().getFestivalShopScore(); },
             GoldType::NewYearPoints},
    Currency{ExtraType::LanternFestival, "img_LanternMoney.png",
             [] { return MainPlayData::get().getLanternFestivalScore(); }, GoldType::LanternFestival},
    Currency{ExtraType::Feats, "img_artifactCurrency.png", [] { return MainPlayData::get().feats; }, GoldType::Feats},
    Currency{ExtraType::Soul, "img_money11.png", [] { return MainPlayData::get().soul; }, GoldType::Soul},
    Currency{ExtraType::QingYuanCard, "img_beautyLotteryCard.png",
             [] { return BagModel::get().getCntByItemTId(QING_YUAN_CARD_TID); }, GoldType::QingYuanCard},
    Currency{ExtraType::LianXiangJade, "img_moneyGodTicket.png",
             [] { return BagModel::get().getCntByItemTId(LIAN_XIANG_JADE_TID); }, GoldType::LianXiangJade},
    Currency{ExtraType::ForceFeats, "img_artifactMoney01.png", [] { return MainPlayData::get().forceFeats; },
             GoldType::ForceFeats},
    Currency{ExtraType::XianLing, "img_treasureHuntMoney.png", [] { return MainPlayData::get().xianling; },
             GoldType::XianLing},
};
// The row for None and for a value missing from the table. Its amount is 0 and its ways are empty,
// so callers can draw it like the others without a special case.
constexpr Currency UNKNOWN_CURRENCY{ExtraType::None, "img_money01.png", [] { return std::int64_t{0}; }, {}};

// Searched from top to bottom, and the first row that holds the name wins, so a window should
// stand in one row only. ShopView is left out because ViewData answers for it before the search.
// Essence and ForceFeats have no row, so this table never yields them. The vectors are filled
// during static initialisation, so ViewData must not be called from another file's static
// initialiser.
const std::vector<std::pair<ExtraType, std::vector<std::string_view>>> VIEWS_BY_CURRENCY{
    {ExtraType::Copper,
     {"ActivityShopView",
      "DailyTaskView",
      "ConvoyView",
      "ChargeView",
      "TeamUI",
      "TrumpView",
      "GmView",
      "VipView",
      "RankView",
      "BagView",
      "PlayHallView",
      "OpenActivityView",
      "TeamFramUI",
      "FriendView",
      "BeStrongView",
      "DupView",
      "ExchangeView",
      "WelfareView",
      "LoveView",
      "PetDungeonView",
      "BossFamilyMainView",
      "PetFightView",
      "MarketView",
      "HundredView",
      "LotteryBoxView",
      "DestinyGiftView",
      "PetSkillStoneShopView",
      "PetDungeonAutoView",
      "PayFeedbackView",
      "NineDayTreasureView",
      "MergeActivityView",
      "BeautyLotteryEnterView",
      "FettersView",
      "FettersUpgradeView",
      "GodPetMainView",
      "ExtraterritorialWarMainView",
      "ExtraterritorialDupMainView",
      "ExtraterritorialMonsterMainView",
      "ExtraterritorialTaskMainView",
      "HolyShieldView",
      "ExtraterritorialInvestView",
      "AuctionMasterView"}},
    {ExtraType::GuildDonate,
     {"GuildDigChestView", "GuildNotJoinView", "GuildBossView", "PetGuildWarSignUpView", "GuildWareHouse",
      "GuildView"}},
    {ExtraType::Fame, {"PetPVPMainView", "PetFormationView"}},
    {ExtraType::NewYearPoints, {"NewYearActivityMainView", "FestivalActivityView"}},
    {ExtraType::Honor, {"TowerPVPEnterView"}},
    {ExtraType::SkillExp, {"PetSkillBoxView"}},
    {ExtraType::SkillChip, {"OpenActivityXFFBView"}},
    {ExtraType::LanternFestival, {"LanternFestivalMainView"}},
    {ExtraType::Feats, {"AreaWarNewView"}},
    {ExtraType::Soul, {"PetAwakingShopView"}},
    {ExtraType::QingYuanCard, {"BeautyLotteryView"}},
    {ExtraType::LianXiangJade, {"SuperLotteryView"}},
    {ExtraType::XianLing, {"DiceTreasureHuntView"}},
    {ExtraType::None,
     {"PetAwakenDupEliteView", "PetDreamlandView", "GodPetMasterView", "ExtraterritorialBossMainView"}},
};

// A way that leads to no window: it sets just the name and a callback that shows the same text as
// a message. The callback captures the text by copy because it runs after this function has
// returned.
CurrencyWay messageWay() {
    const std::string message = lang(text::NotYetAvailable);
    return {.name = message,
            .func = {TipController::get(), [message] { TipController::get().showMsgOnNode(message); }}};
}

}  // namespace

// The reference points to a row with static lifetime, in the table or the fallback, so callers may
// keep it.
const Currency& getCurrency(ExtraType kind) {
    const auto found = std::ranges::find(CURRENCIES, kind, &Currency::kind);
    return found != CURRENCIES.end() ? *found : UNKNOWN_CURRENCY;
}

// The name must match exactly, case included. The whole table may be walked for an unlisted
// window, which is cheap at this size.
std::optional<ExtraType> ViewData(std::string_view view) {
    // The shop's currency is not fixed by the window's name, so the shop controller is asked at
    // the time of the call.
    if (view == "ShopView") return ShopController::get().getTopCurrencyType();
    for (const auto& [kind, views] : VIEWS_BY_CURRENCY) {
        if (Common::IsInList(views, view)) return kind;
    }
    // Not the same as None: a window in the None row is known, and this one is not listed at all.
    return std::nullopt;
}

// The list is built anew on each call, with names taken from the language table at that moment.
// The fields of a way are its name, its source, the window to open and the function id; the last
// ones may be left out and then keep their defaults.
std::vector<CurrencyWay> GetWay(GoldType currency) {
    namespace Source = BagDefine::Source;
    // Built before the switch because two cases use it: bound gold and guild donation.
    const CurrencyWay guildBoss{lang(text::GuildBossName), Source::GUILD_BOSS, "GuildBossView", FuncId::Guild};
    switch (currency) {
        case GoldType::UnFullBindGold:
        case GoldType::FullBindGold:
            return {{lang(text::BossFamilyWayName), Source::WORD_BOSS, "BossFamilyMainView", FuncId::WorldBoss},
                    guildBoss};
        // The copper row carries UnFullSilver, so a request that starts from copper ends here. The
        // last two ways name the same window and differ in their source and function id.
        case GoldType::UnFullSilver:
        case GoldType::FullSilver:
            return {{lang(text::ExploreWayName), Source::EXPLORE, "PetDungeonView", FuncId::DayResearch},
                    {lang(text::GuildDigChestName), Source::GUILD_DIG_CHEST, "GuildDigChestView", FuncId::Guild},
                    {lang(text::GoldShopName), Source::SHOP_LY_BUY, "ShopView", FuncId::Shop_Gold},
                    {lang(text::BindGoldShopName), Source::SHOP_BY_BUY, "ShopView", FuncId::Shop_BindGold}};
        // Two values of GoldType share one list; the currency table uses the first.
        case GoldType::Fame:
        case GoldType::PetPVPFame:
            return {{lang(text::PetArenaName), Source::PET_PVP, "PetPVPMainView", FuncId::PetArena}};
        case GoldType::Honor:
            return {{lang(text::TowerPvpName), Source::WU_DOU_ZHI_DIAN, "TowerPVPEnterView", FuncId::PataPVP}};
        case GoldType::GuildDonate:
            return {{lang(text::GuildDonateWay), Source::GUILD_DONATE, "GuildDonateView", FuncId::Guild},
                    {lang(text::GuildTaskWay), Source::GUILD_TASK, "GuildTask", FuncId::Guild},
                    guildBoss,
                    {lang(text::PetGuildWarName), Source::PET_GUILD_WAR, "PetGuildWarSignUpView", FuncId::Guild}};
        case GoldType::Essence:
            return {{lang(text::TearDownWay), Source::EQUIP_TEAR_DOWN, "EquipTearDownView", TEAR_DOWN_FUNCTION}};
        case GoldType::SkillChip:
            return {{lang(text::PetSkillBoxName), Source::PET_SKILL_BOX, "PetSkillBoxView", FuncId::PetSkillBox}};
        case GoldType::NewYearPoints:
            // No function id is given here, and the hook way below has no window either, just a
            // name and a source.
            return {{lang(text::NewYearBeastName), Source::NewYearActivityBeast, "NewYearActivityBeastView"},
                    {lang(text::NewYearHookWay), Source::Hook}};
        case GoldType::LanternFestival:
            return {{lang(text::LanternBeastWay), Source::YuanXiaoActivityBeast, "NewYearActivityBeastView"},
                    {lang(text::LanternHookWay), Source::Hook}};
        case GoldType::Feats: return {{lang(text::AreaWarWay), Source::AreaWar, "AreaWarNewView"}};
        case GoldType::Soul:
            return {{lang(text::AwakenDupWay), Source::PetAwakenDup, "BossFamilyMainView", FuncId::Role_Attr},
                    {lang(text::SoulShopWay), Source::SHOP_CB_BUY, "ShopView", FuncId::Role_Attr}};
        // These are the two currencies counted from the bag. Their list has one entry, which shows
        // a message.
        case GoldType::QingYuanCard:
        case GoldType::LianXiangJade: return {messageWay()};
        case GoldType::ForceFeats: return {{lang(text::DreamlandWay), Source::PetDreamland, "PetDreamlandView"}};
        case GoldType::XianLing:
            return {{lang(text::DiceHuntWay), Source::DiceTreasureHunt, "PetDreamlandView", FuncId::DiceTreasureHunt}};
    }
    // Reached for a currency that no case names; the caller gets an empty list.
    return {};
}

}  // namespace TopCurrencyConst
