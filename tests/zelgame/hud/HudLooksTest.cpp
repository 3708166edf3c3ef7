#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>

#include "core/GameHooks.h"
#include "core/ui/WidgetMarks.h"
#include "core/utils/Time.h"
#include "platform/ui/StateContainer.h"
#include "platform/ui/bars/ProgressBar.h"
#include "protocol/BattleProtocol.h"
#include "protocol/GuildProtocol.h"
#include "protocol/MailProtocol.h"
#include "protocol/MapProtocol.h"
#include "protocol/OperateActivityProtocol.h"
#include "schema/buff_data.h"
#include "schema/scene.h"
#include "support/NamePlate.h"
#include "support/PictureLook.h"
#include "support/WidgetSearch.h"
#include "zelgame/areaWar/view/AreaWarEndWindows.h"
#include "zelgame/buffList/view/BuffListView.h"
#include "zelgame/convoy/view/ConvoyResultViews.h"
#include "zelgame/funcOpen/model/constData/FuncIds.h"
#include "zelgame/funcOpen/model/constData/FuncOpenDefine.h"
#include "zelgame/funcOpen/view/FuncOpenTargets.h"
#include "zelgame/global/GameData.h"
#include "zelgame/global/MainPetData.h"
#include "zelgame/global/PlayerEvents.h"
#include "zelgame/hud/HudController.h"
#include "zelgame/hud/HudEvents.h"
#include "zelgame/hud/HudInField.h"
#include "zelgame/hud/view/HudView.h"
#include "zelgame/hud/view/skills/HudBottomRightView.h"
#include "zelgame/hud/view/status/HudTopLeftView.h"
#include "zelgame/hud/view/topRight/HudTopRightView.h"
#include "zelgame/loopactivity/model/constData/LoopActivityDefine.h"
#include "zelgame/moduleNotifi/ModuleNotifiEvents.h"
#include "zelgame/moduleNotifi/ModuleNotificationController.h"
#include "zelgame/moduleNotifi/view/ModuleNotificationView.h"
#include "zelgame/operateactivity/model/constData/OperateActivityDefine.h"
#include "zelgame/props/PropsController.h"
#include "zelgame/props/view/PropUse.h"
#include "zelgame/scene/SceneControlEvents.h"
#include "zelgame/scene/components/RenderObjectsComponent.h"
#include "zelgame/scene/components/render_objects/TitleRo.h"
#include "zelgame/scene/model/consts/MapConsts.h"
#include "zelgame/scene/model/vo/ActorVo.h"
#include "zelgame/scene/scene_objects/FigureUtil.h"
#include "zelgame/scene/scene_objects/NpcSo.h"
#include "zelgame/scene/utils/SceneUtil.h"
#include "zelgame/scene/view/SceneView.h"
#include "zelgame/skill/SkillEvents.h"
#include "zelgame/team/TeamDefine.h"
#include "zelgame/team/TeamTesting.h"

namespace {

constexpr int XP_SKILL = 50;
constexpr int XP_COOLDOWN_MS = 60000;

/// A state that lasts a while yet: its end is a point of server time.
BuffRecord buff(int buffId, const std::string& targetId) {
    constexpr int SECONDS_LEFT = 45;
    return {.buff_id = buffId, .target_id = targetId, .time = GameData::get().getServerTime() + SECONDS_LEFT};
}

}  // namespace

TEST_F(HudInField, BuffRowsShowTheNewestAndOpenTheWholeList) {
    bringOutPet();
    const std::string self = MainPlayData::get().playerId;
    receive(SC_PLAYER_BUFFDATA{{buff(1, self), buff(601, self), buff(605, self), buff(611, self)}});
    receive(SC_PET_BUFF_DATA{{buff(700, "pet"), buff(1, "pet"), buff(606, "pet")}});
    receive(SC_PLAYER_DRUG_BAG{.capacity = 5000, .cd = 8});
    advance(2s);

    EXPECT_TRUE(isVisible("girls_panel") && isVisible("btnMore") && isVisible("btnPetBuffMore"));
    EXPECT_EQ(widget("buffList").getWidgets().size(), HudDefine::BUFFICON_LIMIT);
    EXPECT_EQ(widget("petbufflist").getWidgets().size(), HudDefine::PETBUFFICON_LIMIT);
    EXPECT_EQ(widget("imgBuffBgL").getWidth(), 150);
    EXPECT_EQ(widget("petbuffbg").getWidth(), 115);
    EXPECT_EQ(widget<zel::Picturebox>("buffList/bufficon").getPictureName(), "icons/buff/611.png");
    inspect<HudView>("buffs");

    click("btnMore");
    const auto list = game().ui().findView<BuffListView>();
    ASSERT_TRUE(list);
    EXPECT_EQ(list->getAnchor(), widget("buffList").getDerivedPosition());
    list->close();
    click("imgPlayerHpPotion");
    EXPECT_EQ(game().ui().findView<BuffListView>()->getAnchor(), widget("imgPlayerHpPotion").getDerivedPosition());
    game().ui().findView<BuffListView>()->close();

    // The companion's "more" opens its own states, the one heart it shares with the player among them.
    click("btnPetBuffMore");
    EXPECT_EQ(textOf("labBuffNum"), "3");
    EXPECT_EQ(widget<zel::Picturebox>("buffListView/0/buffIcon").getPictureName(), "icons/buff/607.png");
    inspect<BuffListView>("companion");
}

TEST_F(HudInField, ABuffWithoutAnIconTakesNoRoomInTheStrip) {
    const_cast<BuffDataRow&>(*ConfigManager::getBuffData(601)).icons = 0;
    const std::string self = MainPlayData::get().playerId;
    receive(SC_PLAYER_BUFFDATA{{buff(601, self)}});
    advance(0.5s);
    EXPECT_TRUE(widget("buffList").getWidgets().empty());
    EXPECT_EQ(widget("imgBuffBgL").getWidth(), 30) << "only the potion's place";
    receive(SC_PLAYER_BUFFDATA{{buff(601, self), buff(605, self)}});
    advance(0.5s);
    EXPECT_EQ(widget("buffList").getWidgets().size(), 1U);
    EXPECT_EQ(widget("imgBuffBgL").getWidth(), 58);
}

TEST_F(HudInField, AFallenPetCountsDownToItsReturnAndComesBackEarlierWhenHealed) {
    bringOutPet();
    actor("pet").getVo()->setHp(0);  // struck down in the field
    EXPECT_EQ(textOf("labCountDown"), "20");
    EXPECT_TRUE(showsText("复活中"));
    advance(3s);
    EXPECT_EQ(textOf("labCountDown"), "17");
    inspect<HudView>("pet-fallen");

    actor("pet").getVo()->setHp(800);
    advance(1.1s);
    EXPECT_FALSE(isVisible("labCountDown"));
    EXPECT_FALSE(isVisible("labComingBack"));
}

TEST_F(HudInField, AFallenPetsCountDownEndsWithTheHudAtAReturnToLogin) {
    bringOutPet(0);
    advanceUntil([&] { return textOf("labCountDown") == "18"; });
    // The return to login comes in the frame before the next step, which then falls in the frame that removes the HUD.
    advance(1s - std::chrono::duration<double>(FRAME));
    ASSERT_EQ(textOf("labCountDown"), "18");
    game().hooks().doBackLogin();
    advance(3s);
    EXPECT_EQ(takeErrors(), std::vector<std::string>{}) << "no step writes to the removed HUD";
}

TEST_F(HudInField, ATargetShowsItsShieldWhileItHasOneAndElseItsBuffs) {
    MapMonsterRecord guarded = monsterRecord("guarded", MEADOW + engine::Vec2(150, 0));
    guarded.shield = 300;
    guarded.shield_max = 400;
    see(guarded);
    click("switch_target");
    EXPECT_EQ(widget<zel::StateContainer>("scShieldState").getState(), 0);
    EXPECT_EQ(widget<zel::ProgressBar>("shieldProgressBar").getValue(), 75);
    inspect<HudView>("target-shield");

    receive(SC_MAP_ADDBUFF{buff(605, "guarded")});
    receive(SC_MAP_ADDBUFF{buff(602, "guarded")});
    actor("guarded").getVo()->setMaxShield(0);
    EXPECT_EQ(widget<zel::StateContainer>("scShieldState").getState(), 1);
    EXPECT_EQ(widget("listBuff").getWidgets().size(), 2U);
    inspect<HudView>("target-buffs");
}

TEST_F(HudInField, TheGuildBuffShowsItsIconAndTellsTheBonusOfTheGuildsLevel) {
    receive(SC_PLAYER_GUILD{.guild_id = "g1", .job = 5});
    receive(SC_GUILD_INFO{.name = "青云阁", .level = 3, .member_num = 3, .master_id = "m1"});
    EXPECT_EQ(widget<zel::Picturebox>("imgGuildBuff").getPictureName(), "icons/buff/4000.png");
    click("imgGuildBuff");
    EXPECT_TRUE(showsText("3级帮派的成员：攻击+600，防御+300，生命上限+6000"));
    inspect<BuffListView>("guild buff");
}

TEST_F(HudInField, TheXpSlotFillsWithATurningMarkAndGlowsWhenReady) {
    receive(SC_PLAYER_UPDATE_SKILL{.id = XP_SKILL, .level = 1});
    // The new skill's showcase flies it into its slot first.
    advance(5s);
    fireGlobalEvent(Event::MainPlayerSkillCd{XP_SKILL, XP_COOLDOWN_MS});
    advance(20s);
    EXPECT_TRUE(isVisible("imgskill_cdHead"));
    EXPECT_NEAR(widget("imgskill_cdHead").getRotation(), 120, 2);
    inspect<HudView>("xp-filling");

    advance(41s);
    EXPECT_FALSE(isVisible("imgskill_cdHead"));
    EXPECT_FALSE(isVisible("SP_skill/skill_cd"));
}

TEST_F(HudInField, TheVoiceChooserOffersTheOtherTwoChannels) {
    click("wtOpenVoice");
    EXPECT_TRUE(isVisible("imgVoiceBox"));
    inspect<HudView>("voice-chooser");

    click("relativePos1");
    advance(0.4s);
    EXPECT_TRUE(showsText("请先加入帮派"));
    EXPECT_FALSE(isVisible("imgVoiceBox"));
    click("shrink");
    advance(0.3s);
    EXPECT_TRUE(isVisible("voice2") && isVisible("voice3"));
    inspect<HudView>("voice-expanded");
}

TEST_F(HudInField, CoinsFlyToTheGoldAndAtMostFourOfThem) {
    HudController::get().goldFlyToLeftTop({640, 360}, 7);
    HudController::get().bindGoldFlyToLeftTop({900, 300}, 2);
    advance(0.4s);
    const auto coins = [this] {
        return std::ranges::count_if(view<HudTopLeftView>().getRootWidget()->getWidgets(), [](auto child) {
            return child->getName().starts_with("iconImg") && child->isVisible();
        });
    };
    EXPECT_EQ(coins(), 6);
    inspect<HudView>("coins");
    advance(1.5s);
    EXPECT_EQ(coins(), 0);
}

namespace {

/// The folder of the second line's merged buttons, shown as a long line shows it: with the merge's own face, where the
/// layout's placeholder is the 充值豪礼 folder's.
Ptr<zel::Widget> showTheMergeFolder(HudTopRightView& hud) {
    const auto folder = hud.getFuncBtn(FuncBtn::Classify_Merge);
    folder->setIntParam(FuncBtnPanel::TAG_PARAM, FuncBtn::Classify_Merge);
    folder->setBackground(LoopActivityDefine::getCurMergedIcon());
    folder->setVisible(true);
    return folder;
}

}  // namespace

TEST_F(HudInField, AFolderOpensItsSonsInAPanelUnderIt) {
    openAllFunctions();
    advance(0.5s);
    // A long second line folds its mergeable buttons into this folder.
    FuncOpenDefine::setMergedSonIds({FuncBtn::PetSkillBox, FuncBtn::ExtraterritorialInvest});
    click(showTheMergeFolder(view<HudTopRightView>()));
    advance(0.3s);
    EXPECT_EQ(widget("imgAllBtns").getWidgets().size(), 2U);
    inspect<HudView>("folder");

    click("wtSonBtns");
    advance(0.3s);
    EXPECT_FALSE(isVisible("wtSonBtns"));
}

TEST_F(HudInField, AFoldersSonsShowOverTheQuickUseCardAndTheCardComesBackAfter) {
    openAllFunctions();
    constexpr int PET_CARD = 11010104;
    PromptQueue queue{{GetPropNotifiEntry{PropsController::createPropsVo({PET_CARD, 1})}}};
    open<PropUse>().setNotifiQueue(queue);
    advance(0.5s);
    FuncOpenDefine::setMergedSonIds(
        {FuncBtn::PetSkillBox, FuncBtn::ExtraterritorialInvest, FuncBtn::FirstPay, FuncBtn::DestinyGiftBox});
    const auto folder = showTheMergeFolder(view<HudTopRightView>());
    const int hudOrder = view<HudView>().getOrder();
    click(folder);
    advance(0.3s);
    inspect<HudView>("folder-over-the-card");
    // The first row's third son reaches down to where the card stands.
    zel::Widget& son = widget("imgAllBtns/btn3");
    const engine::Rect frame = son.getDerivedRect();
    const engine::Vec2 bottom = frame.origin() + engine::Vec2(frame.size().width / 2, 2);
    EXPECT_EQ(WidgetSearch::findObstacle(son, bottom), std::nullopt);

    click("wtSonBtns");
    advance(0.3s);
    EXPECT_EQ(view<HudView>().getOrder(), hudOrder) << "the card is over the HUD again";
    EXPECT_NO_THROW(click("btnUse"));
}

// A long list of improvements scrolls within four rows, so that its window keeps clear of the entry buttons above it.
TEST_F(HudInField, TheImprovementListKeepsItsCrossClearOfTheEntryButtons) {
    openAllFunctions();
    for (const int id : {FuncId::Role_Mount, FuncId::Role_Wing, FuncId::Trump, FuncId::Pet_Equip_Promt,
                         FuncId::Forge_Strength, FuncId::PetStar, FuncId::Pet_Skill, FuncId::Role_Attr})
        fireGlobalEvent(Event::MODULE_OPRATE_NOTIFICATION{.funId = id, .show = true});
    ModuleNotificationController::get().openNotifiView();
    advance(0.5s);
    const auto& list = view<ModuleNotificationView>();
    const Ptr<zel::Widget> rows = list.getChildByPath("pageGridView");
    EXPECT_LT(rows->getDerivedRect().height, 230) << "four rows, the rest scroll";
    const Ptr<zel::Widget> parts[] = {rows->getParentWidget(), list.getChildByPath("btnClose")};
    for (const auto& part : parts) {
        // A cross a pixel from a button reads as touching it.
        constexpr float CLEARANCE = 8;
        engine::Rect room = part->getDerivedRect();
        room = {room.x - CLEARANCE, room.y - CLEARANCE, room.width + 2 * CLEARANCE, room.height + 2 * CLEARANCE};
        for (const char* entry : {"btnCZDL", "btnWelfare"})
            EXPECT_FALSE(room.intersects(widget(entry).getDerivedRect()))
                << "the list's " << part->getName() << " meets " << entry;
    }
}

// The card stands in the gap between the chat's buttons and the skill ring; the unfolded menu takes that place, and
// the card waits aside until the skills come back.
TEST_F(HudInField, TheQuickUseCardStandsBesideTheSkillsAndAsideWhileTheMenuIsOut) {
    openAllFunctions();
    constexpr int PET_CARD = 11010104;
    PromptQueue queue{{GetPropNotifiEntry{PropsController::createPropsVo({PET_CARD, 1})}}};
    open<PropUse>().setNotifiQueue(queue);
    advance(0.5s);
    const auto bottomRight = view<HudBottomRightView>().getRootWidget();
    const auto partsOf = [&](std::string_view side) {
        std::vector<Ptr<zel::Widget>> parts;
        for (const auto& part : bottomRight->getChildByPath(side)->getWidgets()) {
            if (part->isVisibleInTree()) parts.push_back(part);
        }
        return parts;
    };
    for (const char* part : {"panel", "btnClose"}) {
        const engine::Rect card = view<PropUse>().getChildByPath(part)->getDerivedRect();
        for (const auto& skill : partsOf("container_skills"))
            EXPECT_FALSE(card.intersects(skill->getDerivedRect()))
                << "the card's " << part << " meets " << skill->getName();
        for (const char* beside : {"handup", "friends", "conMsg"})
            EXPECT_FALSE(card.intersects(widget(beside).getDerivedRect()))
                << "the card's " << part << " meets " << beside;
    }

    click("btnSwitch");
    advance(0.5s);
    EXPECT_FALSE(isVisible("btnUse")) << "the menu's buttons are not to be found under the card";
    for (const auto& button : partsOf("btns")) {
        const engine::Rect place = button->getDerivedRect();
        EXPECT_EQ(WidgetSearch::findObstacle(
                      *button, place.origin() + engine::Vec2(place.size().width / 2, place.size().height / 2)),
                  std::nullopt);
    }
    click("btnSwitch");
    advance(0.5s);
    EXPECT_NO_THROW(click("btnUse"));
}

// Out, the menu takes the card's place: the switch that folds the menu tells that a card waits behind it.
TEST_F(HudInField, TheSwitchTellsOfAQuickUseCardThatWaitsBehindTheMenu) {
    openAllFunctions();
    click("btnSwitch");
    advance(0.5s);
    const auto switchDot = [this] { return WidgetMarks::isRedDocVisible(findWidget("btnSwitch")); };
    EXPECT_FALSE(switchDot());
    constexpr int PET_CARD = 11010104;
    PromptQueue queue{{GetPropNotifiEntry{PropsController::createPropsVo({PET_CARD, 1})}}};
    open<PropUse>().setNotifiQueue(queue);
    advance(0.5s);
    ASSERT_FALSE(isVisible("btnUse")) << "the card stands aside while the menu is out";
    EXPECT_TRUE(switchDot());
    inspect<HudBottomRightView>("card behind the menu");
    close<PropUse>();
    EXPECT_FALSE(switchDot());
}

// Out, the menu leaves the friends button and its bobbing mail tag room of their own, as the skills do.
TEST_F(HudInField, TheMenuStandsClearOfTheFriendsButtonAndItsMailTag) {
    openAllFunctions();
    receive(SC_MAIL_NUM{.unread = 1});
    click("btnSwitch");
    advance(0.5s);
    ASSERT_TRUE(isVisible("friends/mailTag"));
    inspect<HudView>("menu with mail");
    const auto menu = view<HudBottomRightView>().getRootWidget()->getChildByPath("btns")->getWidgets();
    for (int beat = 0; beat < 4; ++beat) {
        for (const char* beside : {"friends", "mailTag"}) {
            const engine::Rect place = widget(beside).getDerivedRect();
            for (const auto& button : menu) {
                if (button->isVisibleInTree()) {
                    EXPECT_FALSE(place.intersects(button->getDerivedRect()))
                        << beside << " meets " << button->getName();
                }
            }
        }
        advance(0.4s);
    }
}

// A result or a confirmation over the screen leaves the card no corner to peek out of: it waits aside till the popup
// has gone, the last of several.
TEST_F(HudInField, TheQuickUseCardStandsAsideWhileAPopupWaitsForThePlayer) {
    constexpr int PET_CARD = 11010104, TERRITORY = 3, WON = 1;
    PromptQueue queue{{GetPropNotifiEntry{PropsController::createPropsVo({PET_CARD, 1})}}};
    open<PropUse>().setNotifiQueue(queue);
    advance(0.5s);
    ASSERT_TRUE(isVisible("btnUse"));
    open<AreaWarResultView>(WON, TERRITORY, std::vector<RewardRecord>{{.tid = 10006, .num = 1}});
    open<ConvoyDefeatView>(1, 1, 0, 0);
    step();
    EXPECT_FALSE(view<PropUse>().getRootWidget()->isVisibleInTree()) << "the card peeks out from under the result";
    close<ConvoyDefeatView>();
    step();
    EXPECT_FALSE(view<PropUse>().getRootWidget()->isVisibleInTree()) << "the card is back while a result is up";
    close<AreaWarResultView>();
    step();
    EXPECT_TRUE(isVisible("btnUse")) << "the card is not back after the popups";
}

// Nothing puts the player into a tank before the territory war exists; this is only how its controls look.
TEST_F(HudInField, TheTankControlsStandInPlaceOfTheSkills) {
    const auto side = [this](std::string_view path) {
        return view<HudBottomRightView>().getRootWidget()->getChildByPath(path);
    };
    side("container_skills")->setVisible(false);
    side("tank_skills")->setVisible(true);
    const auto shield = side("tank_skills/ptShieldCD").as<zel::ProgressBar>();
    shield->setVisible(true);
    shield->jumpToValue(25);
    shield->animateTo(0, 20);
    const auto label = side("tank_skills/labelShieldCD").as<zel::Label>();
    label->setVisible(true);
    advance(4s);
    label->setText("16");
    inspect<HudView>("tank");
}

TEST_F(HudInField, AWarSkillFliesToItsButtonAndExplainsItselfOnALongPress) {
    constexpr int WAR_SKILL = 7;
    const_cast<SceneRow&>(*ConfigManager::getScene(FIELD)).type = MapConsts::MAP_TYPE_PEAK_PREPARE;
    fireGlobalEvent(Event::MainPlayerAddWarSkill{WAR_SKILL});
    advance(0.3s);
    EXPECT_FALSE(isVisible("btnWarSkill"));
    advance(0.5s);
    EXPECT_EQ(textOf("btnWarSkill/lblName"), "天罡怒");

    widget("btnWarSkill").raise(zel::TouchBegan);
    advance(1s);
    EXPECT_TRUE(showsText("剑光四射"));
    inspect<HudView>("war-skill");
    widget("btnWarSkill").raise(zel::TouchEnded);
    widget("btnWarSkill").raise(zel::Clicked);
    advance(0.3s);
    EXPECT_FALSE(showsText("剑光四射"));
    EXPECT_TRUE(sent<CS_BATTLE_SKILL>().empty());
}

// The mark of following stands beside the player's plate, and where the camera stops at the map's edge and the player
// stands off the screen's middle, it moves to the middle's other side rather than cover his name.
TEST_F(HudInField, TheMarkOfFollowingKeepsClearOfThePlayersOwnPlateAtTheMapsEdge) {
    fireGlobalEvent(Event::MainPlayerActionChanged{.isIng = true, .type = HudDefine::ActionFollowCaptain});
    advance(0.5s);
    ASSERT_TRUE(isVisible("follow"));
    const auto markArea = [this] {
        return widget("wtEffect").getDerivedRect().united(widget("wtEffect/follow").getDerivedRect());
    };
    const auto plate = [] { return FigureUtil::titleOf(hero())->getElements().shownBox(); };
    const float top = SceneUtil::getMapSize().height;
    // Along the top of the map from its left corner, at two depths below its edge that bring the plate to the mark's
    // height.
    for (const float depth : {330.0F, 360.0F}) {
        for (float x = 200; x <= 1000; x += 80) {
            receive(SC_MAP_RESETPLAYERPOS{static_cast<int>(x), static_cast<int>(top - depth), player.id});
            advance(0.5s);
            SCOPED_TRACE(fmt::format("at ({}, {})", x, top - depth));
            ASSERT_FALSE(plate().isEmpty());
            EXPECT_FALSE(markArea().intersects(plate()));
        }
    }
    receive(SC_MAP_RESETPLAYERPOS{440, static_cast<int>(top - 330), player.id});
    advance(0.5s);
    screenshot("following-at-the-maps-edge");
}

// Where the camera stops at the map's corner and the player stands right of the middle, under the activity buttons, the
// mark of auto-fighting takes the middle's other side rather than stand over his body.
TEST_F(HudInField, TheMarkOfAutoFightingStandsBesideThePlayerNotOverHim) {
    fireGlobalEvent(Event::MainPlayerActionChanged{.isIng = true, .type = HudDefine::ActionAutoFighting});
    advance(0.5s);
    const auto mark = [this] { return widget("wtEffect").getDerivedRect(); };
    const auto plate = [] { return FigureUtil::titleOf(hero())->getElements().shownBox(); };
    const engine::Size map = SceneUtil::getMapSize();
    const auto walkTo = [this, &map](float x, float depth) {
        receive(SC_MAP_RESETPLAYERPOS{static_cast<int>(x), static_cast<int>(map.height - depth), player.id});
        advance(0.5s);
    };
    // Left of the middle his plate stands where the mark goes: it crosses over.
    walkTo(440, 330);
    ASSERT_GT(mark().center().x, 640);
    for (const float depth : {330.0F, 400.0F}) {
        for (float x = map.width - 500; x <= map.width - 100; x += 100) {
            walkTo(x, depth);
            SCOPED_TRACE(fmt::format("at ({}, {})", x, map.height - depth));
            ASSERT_GT(mainPlayerFigure().center().x, 640) << "he stands right of the middle";
            EXPECT_FALSE(mark().intersects(plate()));
            EXPECT_FALSE(mark().intersects(mainPlayerFigure())) << "it stands over him";
        }
    }
}

/// The player walks to an NPC with a task for him, which shows its mark over its name.
class WalkingToAnNpc : public HudInField {
protected:
    void standAt(engine::Vec2 spot) {
        receive(SC_MAP_RESETPLAYERPOS{static_cast<int>(spot.x), static_cast<int>(spot.y), player.id});
        advance(0.5s);
    }
    void startWalkingTo(const NpcSo& npc) {
        FigureUtil::titleOf(npc)->updateNpcQuestionMarkImg(1);
        fireGlobalEvent(Event::MainPlayerActionChanged{.isIng = true, .type = HudDefine::ActionAutoPathfinding});
        advance(0.5s);
    }
    engine::Rect mark() { return widget("wtEffect").getDerivedRect(); }
    static engine::Rect linesOf(const NpcSo& npc) {
        const TitleElements& lines = FigureUtil::titleOf(npc)->getElements();
        return lines.shownBox().united(lines.markBox());
    }
    static engine::Rect ownPlate() { return FigureUtil::titleOf(hero())->getElements().shownBox(); }
};

// Walking to an NPC, the player comes to stand beside it: the mark of the walk keeps clear of the NPC's name and the
// task mark over it, as of his own plate and figure, wherever round him the NPC stands.
TEST_F(WalkingToAnNpc, TheMarkOfAWalkLeavesAnNpcsNameAndTaskMarkInSight) {
    // In the village, by the NPC nearest its middle, where the camera follows the player round it.
    changeMap(VILLAGE, {1200, 1100});
    const engine::Vec2 middle{SceneUtil::getMapSize().width / 2, SceneUtil::getMapSize().height / 2};
    const auto npcs = SceneView::instance()->getAllNpcs();
    ASSERT_FALSE(npcs.empty());
    const NpcSo& npc = **std::ranges::min_element(
        npcs, {}, [&middle](const Ptr<NpcSo>& one) { return one->getPosition().distance(middle); });
    // Far from the NPC the mark holds its place left of the player.
    const engine::Vec2 far = npc.getPosition() - engine::Vec2(600, 0);
    standAt(far);
    advance(0.5s);
    ASSERT_TRUE(FigureUtil::titleOf(npc)) << "the NPC comes into sight";
    startWalkingTo(npc);
    ASSERT_LT(mark().center().x, 640);
    // Where he stands so that the NPC's lines come there, and round there:
    const engine::Vec2 under = far - (mark().center() - linesOf(npc).center());
    for (const engine::Vec2 step : {engine::Vec2{0, 0}, {-40, 0}, {40, 0}, {0, -30}, {0, 30}}) {
        standAt(under + step);
        SCOPED_TRACE(fmt::format("at ({}, {})", under.x + step.x, under.y + step.y));
        ASSERT_FALSE(FigureUtil::titleOf(npc)->getElements().markBox().isEmpty());
        EXPECT_FALSE(mark().intersects(linesOf(npc)));
        EXPECT_FALSE(mark().intersects(ownPlate()));
    }
    standAt(under);
    screenshot("walking-beside-an-npc");
}

// At the field's right corner the camera stops, and the player walking to the bounty's NPC there stands off the
// screen's middle: the mark of the walk keeps clear of his plate and of the NPC's lines, wherever round it he stands.
TEST_F(WalkingToAnNpc, TheMarkOfAWalkAtTheFieldsCornerLeavesThePlayersPlateAndTheNpcsLinesInSight) {
    const auto npcs = SceneView::instance()->getAllNpcs();
    ASSERT_EQ(npcs.size(), 1U);
    const NpcSo& npc = *npcs.front();
    standAt(npc.getPosition() + engine::Vec2(-200, 0));
    startWalkingTo(npc);
    // Right of the NPC the camera no longer follows him, and both of the mark's usual places cover a plate.
    for (float dx = -400; dx <= 400; dx += 50) {
        for (float dy = -250; dy <= 250; dy += 50) {
            standAt(npc.getPosition() + engine::Vec2(dx, dy));
            SCOPED_TRACE(fmt::format("{} right of the NPC and {} above", dx, dy));
            EXPECT_FALSE(mark().intersects(linesOf(npc)));
            EXPECT_FALSE(mark().intersects(ownPlate()));
        }
    }
    standAt(npc.getPosition() + engine::Vec2(250, 0));
    screenshot("walking-to-the-npc-at-the-fields-corner");
}

// Following, the player walks a little behind his leader, whose plate then stands anywhere round his own: the mark
// of following and its button keep clear of both, wherever the leader walks ahead, and never go under the portraits
// of the player and his pet at the top left, which would hide the button.
TEST_F(HudInField, TheMarkOfFollowingKeepsClearOfTheLeadersPlateWhereverHeWalksAhead) {
    using teamTesting::member;
    bringOutPet();
    const std::string self = MainPlayData::get().playerId;
    // The second to follow keeps farthest behind.
    receive(teamTesting::report({member("2", 1, 1), member("3", 2, 2), member(self, 3, 3, 1, TeamDefine::follow)}));
    receive(SC_TEAM_FOLLOW_STATE{.player_id = self, .state = TeamDefine::follow});
    giveMainPlayerAGuildLine();
    MapPlayerRecord leader = playerRecord("2", MEADOW + engine::Vec2(-200, 40));
    leader.name = "洛承影";
    see(leader);
    FigureUtil::titleOf(actor("2"))->updateGuildName("白鹿书院", 1);
    advance(0.5s);
    ASSERT_TRUE(isVisible("follow"));
    const auto markArea = [this] {
        return widget("wtEffect").getDerivedRect().united(widget("wtEffect/follow").getDerivedRect());
    };
    const auto plateOf = [](ActorSo& figure) { return FigureUtil::titleOf(figure)->getElements().shownBox(); };
    const int farthest = TeamDefine::followDistance(2);
    std::map<std::string, engine::Rect> portraits;
    for (const char* portrait : {"conPanel/playerhead", "conPanel/bloodbarBG", "conPanel/girls_panel"}) {
        portraits[portrait] = PictureLook::drawnArea(game().director(), widget(portrait));
        ASSERT_FALSE(portraits[portrait].isEmpty()) << portrait;
    }
    for (int degrees = 0; degrees < 360; degrees += 30) {
        for (const int distance : {farthest / 2, farthest}) {
            const double angle = degrees * std::numbers::pi / 180;
            const engine::Vec2 ahead =
                hero().getPosition() + engine::Vec2(std::cos(angle), std::sin(angle)) * static_cast<float>(distance);
            receive(SC_MAP_RESETPLAYERPOS{static_cast<int>(ahead.x), static_cast<int>(ahead.y), "2"});
            advance(0.5s);
            SCOPED_TRACE(fmt::format("{} away at {} degrees", distance, degrees));
            ASSERT_FALSE(plateOf(actor("2")).isEmpty());
            EXPECT_FALSE(markArea().intersects(plateOf(hero()))) << "it covers his own plate";
            EXPECT_FALSE(markArea().intersects(plateOf(actor("2")))) << "it covers the leader's plate";
            for (const char* beside : {"btnHide/imgArrow", "wtNotice"}) {
                if (isVisible(beside)) {
                    EXPECT_FALSE(markArea().intersects(widget(beside).getDerivedRect())) << "it covers " << beside;
                }
            }
            for (const auto& [portrait, drawn] : portraits) {
                EXPECT_FALSE(markArea().intersects(drawn)) << "under " << portrait;
            }
        }
    }
    receive(SC_MAP_RESETPLAYERPOS{static_cast<int>(hero().getPosition().x) - 190,
                                  static_cast<int>(hero().getPosition().y) + 30, "2"});
    advance(0.5s);
    screenshot("following-beside-the-leader");

    // At the map's top edge his own plate comes under the mark's place on the left, and the leader's under its place
    // on the right: the mark and its button stand clear of both plates, and of the portraits.
    const int edge = static_cast<int>(SceneUtil::getMapSize().height - 330);
    receive(SC_MAP_RESETPLAYERPOS{440, edge, self});
    receive(SC_MAP_RESETPLAYERPOS{640, edge - 150, "2"});
    advance(0.5s);
    ASSERT_GT(markArea().center().x, 640) << "his plate sends the mark right";
    const engine::Vec2 onTheMark = actor("2").getPosition() + (markArea().center() - plateOf(actor("2")).center());
    receive(SC_MAP_RESETPLAYERPOS{static_cast<int>(onTheMark.x), static_cast<int>(onTheMark.y), "2"});
    advance(0.5s);
    ASSERT_TRUE(isVisible("follow"));
    for (const auto& [portrait, drawn] : portraits) {
        EXPECT_FALSE(markArea().intersects(drawn)) << "under " << portrait;
    }
    EXPECT_FALSE(markArea().intersects(plateOf(hero()))) << "it covers his own plate";
    EXPECT_FALSE(markArea().intersects(plateOf(actor("2")))) << "it covers the leader's plate";
    screenshot("following-with-both-places-taken");
}

// With every function open the activity buttons run to three lines, the lowest of them over the place where the mark
// of a walk goes when the camera, held at the map's edge, brings the player's plate under its usual place: the mark
// stands under them there, clear of the plate too.
TEST_F(HudInField, TheMarkOfAWalkAtTheMapsEdgeStandsUnderEveryLineOfActivityButtons) {
    openAllFunctions();
    // The pay rebate and the festival add two buttons to the third line beside the welfare's.
    const std::int64_t now = GameData::get().getServerTime();
    const auto running = [now](int id, int type) {
        return OperateActivityRecord{.id = id,
                                     .activity_type = type,
                                     .state = OperateActivityDefine::StateOpen,
                                     .start_time = now - Time::HOUR,
                                     .end_time = now + Time::DAY,
                                     .view_params = R"({"theme": 1})"};
    };
    receive(SC_ADMIN_ACTIVITY_INFO{.list = {running(3501, OperateActivityDefine::TypeAccPay),
                                            running(3509, OperateActivityDefine::TypeFestivalDiscount)}});
    fireGlobalEvent(Event::MainPlayerActionChanged{.isIng = true, .type = HudDefine::ActionAutoPathfinding});
    advance(1s);
    ASSERT_TRUE(isVisible("btnOperateActivity") && isVisible("btnSpringFestival") && isVisible("btnWelfare"));
    const auto mark = [this] { return widget("wtEffect").getDerivedRect(); };
    const auto plate = [] { return FigureUtil::titleOf(hero())->getElements().shownBox(); };
    const float top = SceneUtil::getMapSize().height;
    receive(SC_MAP_RESETPLAYERPOS{440, static_cast<int>(top - 330), player.id});
    advance(0.5s);
    ASSERT_GT(mark().center().x, 640) << "the mark moved across the middle";
    EXPECT_FALSE(mark().intersects(plate()));
    for (const engine::Rect& button : view<HudTopRightView>().shownButtonFrames())
        EXPECT_FALSE(mark().intersects(button)) << "it meets the button at " << button.x << ", " << button.y;
    screenshot("walking-at-the-maps-edge");
}

// The territory war's buildings, a camp's arrow tower and banner and the totem between them: the name and life bar of
// each stand above it, not across its body.
TEST_F(HudInField, AWarBuildingsNameStandsAboveIt) {
    const struct {
        const char* id;
        int tid;
        engine::Vec2 offset;
    } buildings[] = {{"tower", 930012, {150, 0}}, {"banner", 930011, {-150, 0}}, {"totem", 930031, {-300, -150}}};
    const auto bodyOf = [](ActorSo& actor) {
        const engine::Rect body = actor.getRo()->getCheckRect();
        return engine::Rect{onScreen(actor.getPosition()) + body.origin(), body.size()};
    };
    std::map<std::string, float> heights;
    for (const auto& [id, tid, offset] : buildings) {
        seeMonster(id, hero().getPosition() + offset, tid);
        advance(0.5s);
        ActorSo& building = actor(id);
        const engine::Rect plate = FigureUtil::titleOf(building)->getElements().shownBox();
        const float bodyTop = onScreen(building.getPosition()).y + building.getRo()->getCheckRect().top();
        ASSERT_FALSE(plate.isEmpty()) << id;
        EXPECT_GE(plate.y, bodyTop - 1) << "the plate's foot lies on the " << id << "'s body";
        EXPECT_FALSE(plate.intersects(bodyOf(hero()))) << "the " << id << "'s plate lies over the player";
        heights[id] = building.getRo()->getCheckRect().height;
    }
    // The camp's great banner, whose fall ends the war, towers over the arrow towers that guard it.
    EXPECT_GE(heights["banner"], heights["tower"]);
    screenshot("war-buildings");
}
