/*
 * Drives the settings window and the safety lock window through clicks and typing, with server
 * packets and events fed in by hand. Each case opens a page, acts on its widgets by path, and then
 * looks at the model, the packets sent or the text shown. The lock cases first put a state into
 * the model through a helper of the fixture, because what the pages offer and what the gate holds
 * back depend on it. Simulated time is advanced where a message or a rate limit needs it.
 */
#include <cmath>

#include "platform/ui/scroll/PagedGridView.h"
#include "protocol/PlayerProtocol.h"
#include "protocol/PropsProtocol.h"
#include "protocol/SysProtocol.h"
#include "support/InGame.h"
#include "support/RowLook.h"
#include "support/TextLook.h"
#include "zelgame/global/AttributeConsts.h"
#include "zelgame/global/MainPlayData.h"
#include "zelgame/global/PlayerEvents.h"
#include "zelgame/setting/SettingController.h"
#include "zelgame/setting/SettingEvents.h"
#include "zelgame/setting/model/SettingModel.h"
#include "zelgame/setting/model/constData/SettingDefine.h"
#include "zelgame/setting/view/SafetyLockView.h"
#include "zelgame/setting/view/SettingView.h"
#include "zelgame/skill/SkillController.h"
#include "zelgame/skill/model/SkillModel.h"
#include "zelgame/tip/view/TipDialogView.h"
#include "zelgame/tip/view/TipNumPadView.h"

class SettingWindow : public InGame {
protected:
    /// How far into a tip panel's corners its ornaments reach, and a little air beside them.
    static constexpr float TIP_CORNER = 22;
    static SettingModel& settings() { return SettingController::getModel(); }
    // Puts a lock state straight into the model and then fires the event that tells open views to
    // read it. Market is listed as guarded and ShopBuy as not guarded; other operations, such as
    // DropProp, are missing from the list.
    void reportLock(int hasPassword, int isEngaged) {
        settings().updateLockData(hasPassword, isEngaged, 2, {{SettingDefine::Market, 1}, {SettingDefine::ShopBuy, 0}});
        fireGlobalEvent(Event::UpdataLockInfo{});
    }
    // The pause before the click sets this refusal apart from the one before it, and the expected
    // message doubles as the failure text.
    void expectRefusal(std::string_view button, std::string_view message) {
        advance(2s);
        click(button);
        EXPECT_TRUE(showsText(message)) << message;
    }
};

TEST_F(SettingWindow, TheSystemPageSavesEachChange) {
    open<SettingView>();
    inspect<SettingView>("system");
    // A click lands in the middle of the slider, which gives 50 and so differs from the default of
    // 45.
    click("srMusic");
    EXPECT_EQ(settings().getValue(SettingDefine::MusicVal).number(), 50);
    EXPECT_EQ(textOf("labMusicVal"), "50%");
    click("wtMusic/scChoose");
    EXPECT_FALSE(settings().getValue(SettingDefine::Music));
    EXPECT_FALSE(widget("srMusic").isEnabled());
    click("wt3");
    EXPECT_EQ(game().config().FPS, 60);
    click("wtEffect");
    EXPECT_TRUE(settings().getValue(SettingDefine::MaskEffect));

    click("pbAvatarBg");
    // Picking the first avatar sends nothing, while the third sends id 1003: the packet carries
    // the avatar's id and not its place in the list.
    click("pgvList/0");
    EXPECT_TRUE(sent<CS_UPDATE_AVATAR>().empty());
    click("pgvList/2");
    EXPECT_EQ(lastSent<CS_UPDATE_AVATAR>().avatar_id, 1003);
    inspect<SettingView>("avatars");
}

TEST_F(SettingWindow, AtVipZeroTheNameStandsUnderTheServersNameWithTheBadgeBesideIt) {
    const auto middleOf = [this](std::string_view path) {
        const engine::Rect shown = widget(path).getDerivedRect();
        return shown.x + shown.width / 2;
    };
    open<SettingView>();
    // At VIP 0 the name alone is centred and the badge hangs to its left, outside the centring.
    EXPECT_FLOAT_EQ(middleOf("labPlayerName"), middleOf("labServerName"));
    EXPECT_LT(widget("pbVip").getDerivedRect().right(), widget("labPlayerName").getDerivedRect().x);

    receive(SC_VIP_INFO{.level = 3});
    step();
    // The pair's middle lies halfway between the badge's left edge and the name's right edge. With
    // edges at 100 and 300, for instance, it would be 200.
    const engine::Rect badge = widget("pbVip").getDerivedRect();
    EXPECT_FLOAT_EQ((badge.x + widget("labPlayerName").getDerivedRect().right()) / 2, middleOf("labServerName"))
        << "above VIP 0 the badge and the name are centred together";
}

TEST_F(SettingWindow, OnlyLearnedSkillsCanBeSwitchedForAutoBattle) {
    // The skill list is emptied first, so that the event leaves exactly one learned skill, the one
    // at position 2.
    SkillController::getModel().setSkillList({});
    fireGlobalEvent(Event::MainPlayerSkillInit{{{.id = SkillController::getModel().getSkillIdByPos(2), .level = 1}}});
    open<SettingView>(SettingDefine::TabHang);
    inspect<SettingView>("auto-battle");
    click("wtSkill2");
    click("wtSkill3");
    click("wtTp");
    // Both skills start switched on. The click turns off the learned one, and the click on the
    // unlearned one changes nothing.
    EXPECT_FALSE(settings().getValue(SettingDefine::Skill2));
    EXPECT_TRUE(settings().getValue(SettingDefine::Skill3));
    EXPECT_TRUE(settings().getValue(SettingDefine::AutoTP));
}

// A push row calls its activity by the name the activity hall and the HUD give it.
TEST_F(SettingWindow, ThePushListNamesTheQuizAndTheTowerAsTheHallDoes) {
    open<SettingView>(SettingDefine::TabPush);
    EXPECT_EQ(textOf("pgvList/0/labName"), "答题");
    EXPECT_EQ(textOf("pgvList/4/labName"), "通天塔争霸");
}

TEST_F(SettingWindow, PushAndChatSwitchesReachTheirOwnOptions) {
    open<SettingView>(SettingDefine::TabPush);
    click("pgvList/1/scChoose");
    EXPECT_TRUE(settings().getValue("worldBoss"));
    // Every period reads at one size, the longest (a day's two periods) too.
    const float height = textFrameOf("pgvList/0/labTime").height;
    for (const char* row : {"pgvList/1/labTime", "pgvList/2/labTime"})
        EXPECT_NEAR(textFrameOf(row).height, height, 0.5) << textOf(row);
    // The list opens on whole rows: its last one in view is not cut at the card's foot.
    auto& list = widget<zel::PagedGridView>("pgvList");
    const float rowHeight = widget("pgvList/0").getDerivedRect().height;
    // The remainder is what would be left of a cut row: with rows of 40, a view of 200 leaves 0
    // and one of 210 leaves 10.
    EXPECT_NEAR(std::fmod(list.getViewLength(), rowHeight), 0, 0.5) << list.getViewLength();
    ASSERT_TRUE(list.showsScrollBar());
    EXPECT_LE(RowLook::furthestFromHeads(widget("heads"), list), 1) << "the columns stand under their heads";
    inspect<SettingView>("push");

    SettingController::get().openChatSetting();
    click("wtAutoVoice/wtGuild");
    click("wtMultiple/wtRank");
    EXPECT_EQ(settings().isChannelSoundAutoPlay(ChannelType::GUILD), true);
    // The same channel has separate switches for the combined channel and the main board: turning
    // the first off leaves the second on. The private channel has no main board option at all,
    // which is an empty optional and not false.
    EXPECT_EQ(settings().isShowChannelInMultipleChannel(ChannelType::RANKS), false);
    EXPECT_EQ(settings().isShowChannelInMainBoard(ChannelType::RANKS), true);
    EXPECT_EQ(settings().isShowChannelInMainBoard(ChannelType::PRIVATE), std::nullopt);
    inspect<SettingView>("chat");
}

TEST_F(SettingWindow, TheModeMovesWithTheServerAndTheSparedGroupsWhenThePageIsLeft) {
    open<SettingView>(SettingDefine::Attack);
    click("wtMode4");
    // The click only asks for the mode. The groups under it appear when the server's attribute
    // update arrives, so a refused request would leave the page as it was.
    EXPECT_EQ(lastSent<CS_PLAYER_CHANGE_PKMODE>().pk_mode, GameConsts::PK_MODE_CUSTOM);
    EXPECT_FALSE(isVisible("wtMode4/wt2"));
    receive(SC_PLAYER_UPDATEATTR{.attrs = {{.type = AttributeConsts::UPDATE_PK_MODE, .value = 3}}});
    EXPECT_TRUE(isVisible("wtMode4/wt2"));

    click("friends");
    inspect<SettingView>("attack");
    // The tick is held by the page and reaches the player's data when the window closes.
    EXPECT_FALSE(MainPlayData::get().customPkMode_Friend);
    close<SettingView>();
    EXPECT_TRUE(MainPlayData::get().customPkMode_Friend);
}

TEST_F(SettingWindow, FeedbackIsLimitedInLengthAndRate) {
    open<SettingView>(SettingDefine::TabAdvise);
    // With an empty box this click sends nothing; the count of one further down includes it.
    click("btnSubmit");
    type("ebInput", std::string(201, 'x'));
    // A text of 201 characters is refused whole and not shortened, unlike the answer to the
    // security question.
    EXPECT_EQ(textOf("ebInput"), "");
    type("ebInput", "希望增加更多坐骑");
    click("rbAdvise");
    advance(2s);
    inspect<SettingView>("feedback");
    click("btnSubmit");
    // The second click comes 9.5 seconds after the first and is dropped, the third at 10.5 seconds
    // goes out, so the limit lies between the two.
    advance(9.5s);
    click("btnSubmit");
    ASSERT_EQ(sent<CS_SUBMIT_ADVICE>().size(), 1);
    EXPECT_EQ(lastSent<CS_SUBMIT_ADVICE>(), (CS_SUBMIT_ADVICE{.kind = 1, .content = "希望增加更多坐骑"}));
    advance(1s);
    click("btnSubmit");
    // The text was still in the box to be sent again: it is cleared by the server's reply and not
    // by the click.
    EXPECT_EQ(sent<CS_SUBMIT_ADVICE>().size(), 2);
    receive(SC_SUBMIT_ADVICE{});
    EXPECT_EQ(textOf("ebInput"), "");
}

TEST_F(SettingWindow, TheGateStopsOnlyGuardedOperationsWhileTheLockIsEngaged) {
    std::vector<int> done;
    const auto attempt = [&](SettingDefine::SafetyLockType type) {
        SettingController::get().operationLockView(type, [&] { done.push_back(type); });
    };
    // A password exists but the lock is not engaged, so even the guarded operation runs at once.
    reportLock(1, 0);
    attempt(SettingDefine::Market);
    reportLock(1, 1);
    attempt(SettingDefine::ShopBuy);
    attempt(SettingDefine::DropProp);
    EXPECT_FALSE(isOpen<SafetyLockView>());
    attempt(SettingDefine::Market);
    // Three entries for four attempts: the last one, on Market, was held back and opened the
    // unlock window instead of running its callback.
    EXPECT_THAT(done, testing::ElementsAre(SettingDefine::Market, SettingDefine::ShopBuy, SettingDefine::DropProp));
    inspect<SafetyLockView>();

    game().doBackLogin();
    attempt(SettingDefine::Market);
    EXPECT_EQ(done.back(), SettingDefine::Market) << "the next character's lock is his own report's";
    EXPECT_FALSE(settings().hasSafetyLockPwd());
}

TEST_F(SettingWindow, SettingAPasswordNeedsDigitsAQuestionAndAnAnswer) {
    open<SettingView>(SettingDefine::SafetyLock);
    click("btnSetPW");
    expectRefusal("btnSure", "请先设置安全密码");
    click("ebNewPwd");
    // Five digits are one too few. The pad stays open and keeps them after the refusal, so the one
    // further key makes a valid six, 111112.
    for (int i = 0; i < 5; ++i) click("key1");
    expectRefusal("btnOk", "6至8位数字");
    EXPECT_TRUE(isOpen<TipNumPadView>());
    click("key2");
    click("btnOk");
    expectRefusal("btnSure", "请先选择密保问题");
    click("btnQuestion");
    advance(2s);
    inspect<SettingView>("set-password");
    // The questions stand inside the drop list's frame, clear of its corner ornaments.
    EXPECT_EQ(TextLook::reachingIntoCorners(widget("wtDropList"), TIP_CORNER), std::vector<std::string>{});
    click("lvDropList/1");
    expectRefusal("btnSure", "请输入密保答案");
    type("ebQesSafetyAns", "一二三四五六七八九十甲乙丙");
    // Thirteen characters were typed and twelve remain: the answer box cuts the excess off.
    EXPECT_EQ(textOf("ebQesSafetyAns"), "一二三四五六七八九十甲乙");

    const auto& password = widget<zel::TextWidget>("ebNewPwd");
    click("btnSure");
    // No reply has been fed in: the click itself closes the panel and empties the password box.
    EXPECT_FALSE(isVisible("wtSetPW"));
    EXPECT_EQ(password.getText(), "");
}

TEST_F(SettingWindow, TheLockPageFollowsTheServersReports) {
    open<SettingView>(SettingDefine::SafetyLock);
    reportLock(1, 0);
    inspect<SettingView>("lock");
    click("btnChange");
    EXPECT_EQ(textOf("lbQuestion"), "你童年好友的名字是？");
    inspect<SettingView>("change-password");
    // The event takes the page back from changing the password to the lock's own state, where its
    // open button can be clicked again.
    fireGlobalEvent(Event::UpdateSafePwd{});
    click("btnOpen");
    EXPECT_TRUE(isOpen<TipDialogView>());
    // A reconnection must take the open confirmation down with it, since it asks about a state
    // that may have changed meanwhile.
    SettingController::get().reconnect();
    EXPECT_FALSE(isOpen<TipDialogView>());

    reportLock(1, 1);
    expectRefusal("lvLockContent/0", "请先解除锁定");
    // The same button asks for confirmation while the lock is off and opens the unlock window
    // while it is engaged.
    click("btnOpen");
    EXPECT_TRUE(isOpen<SafetyLockView>());
}

TEST_F(SettingWindow, EachGuessAtTheSecretsGoesOutOnceUntilItsAnswerOrRefusal) {
    reportLock(1, 1);
    SettingController::get().openSafetylockView();
    click("ebLockPwd");
    for (int i = 0; i < 6; ++i) click("key4");
    click("btnOk");
    click("btnSure");
    click("btnSure");
    EXPECT_EQ(sent<CS_UNLOCK>().size(), 1U) << "the server would count a second wrong try";
    // A reply with result 0 leaves the window and the typed password in place, so the next click
    // can send again.
    receive(SC_UNLOCK{.result = 0});
    click("btnSure");
    EXPECT_EQ(sent<CS_UNLOCK>().size(), 2U);
    // An error packet frees the button only through the id it names, here that of the unlock
    // request.
    receive(SC_SYS_ERROR{.packet_id = CS_UNLOCK::ID});
    click("btnSure");
    EXPECT_EQ(sent<CS_UNLOCK>().size(), 3U) << "the server's refusal frees it";
    receive(SC_UNLOCK{.result = 0});
    close<SafetyLockView>();

    reportLock(1, 0);
    open<SettingView>(SettingDefine::SafetyLock);
    click("btnDelete");
    type("ebPwd", "小明");
    click("btnSure");
    click("btnSure");
    EXPECT_EQ(sent<CS_CLEAR_SAFE_PASSWORD>().size(), 1U);
    // A reply lost with the old connection would never come, so resuming has to clear the waiting
    // state or the button would stay dead.
    game().reconnect();
    click("btnSure");
    EXPECT_EQ(sent<CS_CLEAR_SAFE_PASSWORD>().size(), 2U) << "a resume frees it";
}
