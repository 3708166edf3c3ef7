// The links to the shops, the character, the pets and the play modes.
#include "zelgame/props/links/GetWayLinks.h"

#include "core/ui/UI.h"
#include "core/utils/Lang.h"
#include "texts/common.h"
#include "zelgame/areaWar/AreaWarController.h"
#include "zelgame/bag/model/constData/GetWaySources.h"
#include "zelgame/bossFamily/BossFamilyController.h"
#include "zelgame/bossFamily/model/constData/BossFamilyConst.h"
#include "zelgame/character/CharacterController.h"
#include "zelgame/character/model/constData/CharacterDefine.h"
#include "zelgame/charge/ChargeController.h"
#include "zelgame/defendGoddess/DefendGoddessController.h"
#include "zelgame/dup/DupDefine.h"
#include "zelgame/dup/DupMainController.h"
#include "zelgame/explore/ExploreController.h"
#include "zelgame/extraterritorialInvest/ExtraterritorialInvestController.h"
#include "zelgame/extraterritorialWar/ExtraterritorialWarController.h"
#include "zelgame/fetters/FettersController.h"
#include "zelgame/firstpay/FirstPayController.h"
#include "zelgame/forging/ForgingController.h"
#include "zelgame/forging/model/constData/ForgingConst.h"
#include "zelgame/funcOpen/FuncOpenController.h"
#include "zelgame/funcOpen/model/constData/FuncIds.h"
#include "zelgame/godPet/GodPetController.h"
#include "zelgame/guild/GuildController.h"
#include "zelgame/guild/model/GuildModel.h"
#include "zelgame/holyShield/HolyShieldController.h"
#include "zelgame/peakCompetition/PeakCompetitionController.h"
#include "zelgame/pet/PetController.h"
#include "zelgame/pet/model/constData/PetConst.h"
#include "zelgame/petDreamland/PetDreamlandController.h"
#include "zelgame/petDungeon/PetDungeonController.h"
#include "zelgame/petDungeon/model/constData/PetDungeonConst.h"
#include "zelgame/petDungeonActivity/PetDungeonActivityController.h"
#include "zelgame/petGuildWar/PetGuildWarController.h"
#include "zelgame/petPVP/PetPVPController.h"
#include "zelgame/petSkillBox/PetSkillBoxController.h"
#include "zelgame/petTactical/PetTacticalController.h"
#include "zelgame/playhall/PlayHallController.h"
#include "zelgame/playhall/model/constData/PlayHallDefine.h"
#include "zelgame/props/model/vo/ItemTemplate.h"
#include "zelgame/shop/ShopController.h"
#include "zelgame/shop/model/constData/ShopDefine.h"
#include "zelgame/task/TaskController.h"
#include "zelgame/tip/TipController.h"
#include "zelgame/towerPVP/TowerPVPController.h"
#include "zelgame/trump/TrumpController.h"
#include "zelgame/vip/VipController.h"
#include "zelgame/worldBoss/WorldBossController.h"

// Fills the table once, and find then only looks links up. Each add assigns to its id's entry, so
// if two groups named the same id, the later call here would win. The openers run only when a link
// is followed.
GetWayLinks::GetWayLinks() {
    using namespace BagDefine::Source;
    addShopLinks();
    addCharacterLinks();
    addPetLinks();
    addPlayLinks();
    addGuildLinks();
    addWelfareLinks();
    addOpeningLinks();
    addFestivalLinks();
    addDrawLinks();
    // A link may be in the table and still open nothing: this one just shows a message and gives
    // null.
    add(NoOpen, [] { TipController::get().showMsgOnNode(lang(text::NotOpenYet)); });
}

void GetWayLinks::addShopLinks() {
    using namespace BagDefine::Source;
    using namespace ShopDefine::ViewTab;
    // This lambda cannot be called with a page alone, so addPages hands it the link as well. That
    // is how the shop learns which item the player wants; itemTid may be empty.
    addPages({{SHOP_LY_BUY, Gold},
              {SHOP_BY_BUY, BindGold},
              {SHOP_SW_BUY, Fame},
              {SHOP_RY_BUY, Honor},
              {SHOP_BG_BUY, GuildDonate},
              {SHOP_CB_BUY, ActivityRank},
              {SHOP_GX_BUY, Feats}},
             [](int page, const GetWayLink& link) { ShopController::get().openEnter(page, link.itemTid); });
    // These shop tabs open without the item, so the lambda takes only the page.
    addPages({{EQUIP_SHOP, Essence}, {STONE_SHOP, XFChip}, {ForceFeatsShop, ForceFeats}, {XianLingShop, XianLing}},
             [](int page) { ShopController::get().openEnter(page); });
    // addEntrance ignores whatever openEnter gives, so entrance links always report null. Both
    // links here open the shop's plain entrance, with no tab or item.
    addEntrance<ShopController>(ActivityShop);
    addEntrance<ShopController>(FightUpShop);
    add(PetAwakenShop, [] { ShopController::get().openPetAwakenShop(); });
    addEntrance<VipController>(VIP);
    // Relies on the ids from VIP1 to VIP10 being consecutive, as the level is worked out from the
    // distance: VIP1 gives 1 and VIP1 + 4 gives 5. The id is captured by value because the opener
    // outlives the loop.
    for (int link = VIP1; link <= VIP10; ++link) add(link, [link] { VipController::get().openEnter(link - VIP1 + 1); });
    addEntrance<ChargeController>(PAY);
    add(FIRST_PAY, [] { FirstPayController::get().openEnterFirstPay(); });
    add(EveryDayFirstPay, [] { FirstPayController::get().openEnterDailyPay(); });
}

void GetWayLinks::addCharacterLinks() {
    using namespace BagDefine::Source;
    namespace Page = CharacterDefine::ViewIndex;
    // A compile-time constant, so the lambda further down can use it without capturing it.
    constexpr int STRENGTHENING_PAGE = 1;
    // Several links may share a page: EQUIP and ROLE_ATTR both open Nature. The sub-view is
    // returned, so it can take the place of the link's front window.
    addPages({{RADING_ADVANCED, Page::Mount},
              {PLUME_ADVANCED, Page::Wing},
              {Gem, Page::Gem},
              {EQUIP, Page::Nature},
              {ROLE_ATTR, Page::Nature},
              {SoulRefine, Page::SoulRefine},
              {Flyup, Page::Flyup}},
             [](int page) { return CharacterController::get().openSubView(page); });
    add(Rename, [] { CharacterController::get().openRenamePanel(); });
    add(EQUIP_TEAR_DOWN, [] { CharacterController::get().openTearDownView(); });
    // With an item, the first effect parameter of its template goes to the view; without one, or
    // when the template has no such parameter, the view gets an empty value. Building the
    // ItemTemplate throws if the id has no row.
    add(HolyShield, [](const GetWayLink& link) {
        return HolyShieldController::get().openEnter(link.itemTid ? ItemTemplate(*link.itemTid).getEffectParam(1)
                                                                  : std::nullopt);
    });
    addEntrance<TrumpController>(TRUMP);
    add(CHARACTER_STRENGTH, [] { return ForgingController::get().openSubView(STRENGTHENING_PAGE); });
    add(COMPOSITE,
        [] { return ForgingController::get().openComposeView(ForgingConst::ComposeTabView::PetChipMaterial, 1); });
    add(ForgingMake, [] { return ForgingController::get().openForgingMakeView(); });
}

void GetWayLinks::addPetLinks() {
    using namespace BagDefine::Source;
    namespace Tab = PetConst::ViewTab;
    // Holds the getter's address, so pets() fetches the controller when a link is followed and the
    // lambdas need no capture.
    constexpr auto pets = &PetController::get;
    // PET_CULTIVATE and PET_EQUIP_STRENGTH lead to the same tab, so the tab cannot tell which link
    // was followed.
    addPages({{PET_CULTIVATE, Tab::Attr},
              {PET_EQUIP_STRENGTH, Tab::Attr},
              {PET_HEART, Tab::Skill},
              {PET_RISE_STAR, Tab::Merge},
              {PetZhuanShen, Tab::Reincarnation},
              {PetStar, Tab::PetStar}},
             [](int tab) { return pets().openSubView(tab); });
    // From here on, the openers that return give their window to the table, and those that do not,
    // such as PetStarDev, give null.
    add(PET_FIT, [] { return pets().openPetCombineView(); });
    add(PetAptitudeView, [] { return pets().openPetAptitudeView(); });
    add(PetStarDev, [] { pets().openPetStarDev(); });
    // The pet is chosen by the link's template id, which is passed on even when it is empty.
    add(PetAwaken, [](const GetWayLink& link) { pets().openPetAwakenByTid(link.itemTid); });
    add(PetDecompose, [] { pets().openPetTearDown(); });
    add(XIULIAN, [] { pets().openExpPoolView(); });
    add(PetSkillManual, [] { pets().openPetSkillManualView(true); });
    // The numbers are pet types for the manual view, unlike the tab ids of the next group, which
    // go to a different method.
    addPages({{TANGYUN_TIANFU, 306}, {TURANRAN_TIANFU, 406}, {SHANGGUAN_TIANFU, 102}, {Pet405, 405}, {Pet211, 211}},
             [](int petType) { return pets().openManualView(petType); });
    addPages({{PETMANUAL_MAILLOOP, 1}, {PETMANUAL_Chanllenge, 2}, {PETMANUAL_Pay, 3}, {PETMANUAL_PlayRoom, 4}},
             [](int tab) { return pets().openManualViewByTabId(tab); });
    // The success window is closed before the decompose view is asked for, and only if it is open.
    // This is done by name, whatever the link's frontView says.
    add(PETSKILLTEARDOWN, [] {
        if (game().ui().isOpened("PetSkillBoxSuccessView")) game().ui().close("PetSkillBoxSuccessView");
        pets().openPetXFDecomposeView();
    });
    addEntrance<PetSkillBoxController>(PET_SKILL_BOX);
    add(LingYu, [] { PetSkillBoxController::get().openStoneShopView(); });
    add(PetSpell, [] { PetTacticalController::get().openPetTacticalUpLvlView(); });
    add(GodPetDev, [](const GetWayLink& link) { GodPetController::get().openDevByItemId(link.itemTid); });
    add(Fetters, [] { FettersController::get().openFettersView(); });
    add(FettersUpgradeView, [] { FettersController::get().openFettersUpgrade(); });
    addEntrance<PetPVPController>(PET_PVP);
    addEntrance<PetGuildWarController>(PET_GUILD_WAR);
    // PetAwakenDup opens the Awaken page without a stage; PetAwakenDupChooseLv below opens the
    // same page with one.
    addPages(
        {{PET_CHANLLenge, PetDungeonConst::ViewIndex::PetDungeon}, {PetAwakenDup, PetDungeonConst::ViewIndex::Awaken}},
        [](int page) { PetDungeonController::get().openEnter(page); });
    // The stage travels in argument. ItemTemplate::getGetWays makes one line for each stage of
    // this very link, so stages 3 and 5 become two lines with arguments 3 and 5.
    add(PetAwakenDupChooseLv, [](const GetWayLink& link) {
        PetDungeonController::get().openEnter(PetDungeonConst::ViewIndex::Awaken, link.argument);
    });
    addEntrance<PetDungeonActivityController>(PetBoss);
    addEntrance<PetDreamlandController>(PetDreamland);
    addEntrance<ExploreController>(EXPLORE);
}

void GetWayLinks::addPlayLinks() {
    using namespace BagDefine::Source;
    namespace Boss = BossFamilyConst::ViewIndex;
    namespace Daily = PlayHallDefine::RiChangActivityType;
    // The second number is the dungeon type, and each of these links opens the same main
    // controller with it.
    addPages({{DUP_EXP, DupDefine::ExpType}, {BAIHUAGONG, DupDefine::PushType}, {DupLimitBoss, DupDefine::LimitType}},
             [](int type) { DupMainController::get().openEnter(type); });
    // Not part of the group above, because it also closes the character window. That happens after
    // the dungeon is asked for and does not depend on what openEnter did.
    add(DUP_PRESS, [] {
        DupMainController::get().openEnter(DupDefine::PressureType);
        if (game().ui().isOpened("CharacterView")) game().ui().close("CharacterView");
    });
    addPages({{RANK_COPY, Boss::DupMultiPlayer}, {BOSS_FIMILY, Boss::BossFamily}, {BOSS_PERSONAL, Boss::StressDup}},
             [](int page) { BossFamilyController::get().openEnter(page); });
    addEntrance<WorldBossController>(WORD_BOSS);
    addEntrance<DefendGoddessController>(DefendGoddess);
    add(Hook, [] { TaskController::get().gotoHook(); });
    add(DAILY_COPY, [] { TaskController::get().openDailyTaskView(); });
    // The team task starts only while the Team function is open; otherwise the opener does nothing
    // more itself.
    add(LING_SHOU_ZHI_LUAN, [] {
        if (FuncOpenController::get().isFuncOpen(FuncId::Team, true)) TaskController::get().doTeamTask();
    });
    addEntrance<PlayHallController>(OPEN_ACTIVITY);
    // Two levels are needed here: RiChang is the same for all three, and the paired number picks
    // the activity within it.
    addPages({{ConvoyPet, Daily::HuSongMeiRen}, {Exam, Daily::Exam}, {XUANSHANG, Daily::XuanShangRenWu}},
             [](int activity) { PlayHallController::get().openEnter(PlayHallDefine::RiChang, activity); });
    addEntrance<TowerPVPController>(WU_DOU_ZHI_DIAN);
    addEntrance<PeakCompetitionController>(PeakCompetition);
}

// The test and the message go together, so a caller only has to stop on false and must not show a
// message of its own. It is static, so the openers can call it without holding the table.
bool GetWayLinks::checkHasGuild() {
    const bool hasGuild = GuildController::getModel().getHasGuild();
    if (!hasGuild) TipController::get().showMsgOnNode(lang(text::NotInGuild));
    return hasGuild;
}

void GetWayLinks::addGuildLinks() {
    using namespace BagDefine::Source;
    constexpr auto field = &ExtraterritorialWarController::get;
    // Opens the same daily task view as DAILY_COPY, but only for a player in a guild. The next
    // three links call GuildController directly, without this check.
    add(GUILD_TASK, [] {
        if (checkHasGuild()) TaskController::get().openDailyTaskView();
    });
    add(GUILD_DONATE, [] { GuildController::get().openGuildDonateView(); });
    add(GUILD_BOSS, [] { GuildController::get().openEnterBossView(); });
    add(GUILD_DIG_CHEST, [] { GuildController::get().openGuildBoxView(); });
    addEntrance<AreaWarController>(AreaWar);
    // The main view is returned and may replace the front window, while the boss and dungeon views
    // of the same controller are opened without being reported.
    add(ExtraterritorialWar, [] { return field().openMainView(); });
    add(ExtraterritorialBoss, [] { field().openExtraterritorialBossMainView(); });
    add(ExtraterritorialDup, [] { field().openExtraterritorialDupMainView(true); });
    addEntrance<ExtraterritorialInvestController>(ExtraterritorialInvest);
}
