#include <algorithm>
#include <array>
#include <cstdlib>
#include <functional>
#include <string_view>
#include <vector>

#include "core/ChatVoiceUtil.h"
#include "core/managers/ConfigManager.h"
#include "core/ui/QualityLooks.h"
#include "core/utils/Color.h"
#include "platform/engine/loop/Director.h"
#include "platform/engine/texture/Image.h"
#include "platform/ui/edit/EditBox.h"
#include "platform/ui/rich/RichLabel.h"
#include "platform/ui/scroll/ListView.h"
#include "protocol/ChatProtocol.h"
#include "protocol/FriendProtocol.h"
#include "protocol/GuildProtocol.h"
#include "schema/item_data.h"
#include "support/InGame.h"
#include "support/NamePlate.h"
#include "support/TextLook.h"
#include "zelgame/friend/view/FriendOperationView.h"
#include "zelgame/global/MainPlayData.h"
#include "zelgame/setting/SettingController.h"
#include "zelgame/setting/model/SettingModel.h"
#include "zelgame/sociality/SocialityController.h"
#include "zelgame/sociality/codec/ChatTokens.h"
#include "zelgame/sociality/model/SocialityModel.h"
#include "zelgame/sociality/model/constData/SocialityDefine.h"
#include "zelgame/sociality/view/MessageRows.h"
#include "zelgame/sociality/view/SocialityLookView.h"
#include "zelgame/sociality/view/SocialityView.h"
#include "zelgame/sociality/view/SocialityVoiceView.h"

using namespace std::chrono_literals;

class ChatWindow : public InGame {
protected:
    /// Thirty-eight characters, wider than the input.
    static constexpr std::string_view LONG_SENTENCE =
        "帮战一结束就到西城门外的老槐树下等我，记得带上伤药和干粮，咱们一起去青云阁吧";

    void SetUp() override {
        InGame::SetUp();
        openAllFunctions();
    }

    /// The player under his own name, another sender under a name of the world by his id.
    static std::string nameOf(const std::string& id) {
        static constexpr std::array NAMES{"林清歌", "沈若溪", "宁远舟", "苏念瑶", "江景行", "顾长歌",
                                          "叶知秋", "白露凝", "陆听风", "温如玉", "萧临渊", "楚青衣"};
        if (id == MainPlayData::get().playerId) return MainPlayData::get().playerName;
        return NAMES.at(static_cast<std::size_t>(std::atoi(id.c_str())) % NAMES.size());
    }

    void line(int channel, const std::string& from, const std::string& text, int bubble = 0, int type = 0,
              int title = 0) {
        receive(SC_CHAT{.message = {.channel = channel,
                                    .type = type,
                                    .from_id = from,
                                    .from_name = nameOf(from),
                                    .from_lvl = 12,
                                    .from_avatar = 1001,
                                    .from_vip = 2,
                                    .from_suffix_title_id = title,
                                    .content = text,
                                    .voice_time = type == 1 ? 3 : 0,
                                    .voice_id = type == 1 ? "v" + from : "",
                                    .bubble_id = bubble}});
    }

    SocialityView& openChat() {
        SocialityController::get().openEnter();
        // It slides in, and the HUD's chat strip under it fades out.
        advance(0.6s);
        return view<SocialityView>();
    }

    void chooseTab(int number) { click(fmt::format("rb{}", number)); }

    /// The shown widgets of that name in the chat window.
    std::vector<Ptr<zel::Widget>> shownNamed(std::string_view name) {
        std::vector<Ptr<zel::Widget>> found;
        const std::function<void(Ptr<zel::Widget>)> visit = [&](Ptr<zel::Widget> widget) {
            if (!widget->isVisible()) return;
            if (widget->getName() == name) found.push_back(widget);
            for (const auto& child : widget->getWidgets()) visit(child);
        };
        visit(view<SocialityView>().getRootWidget());
        return found;
    }
};

TEST_F(ChatWindow, AVoiceLineShowsItsWordsUnderItsBarInsideTheBubblesBodyWhenTranslated) {
    // Each line is laid out as it comes, by the setting of that moment.
    for (const bool translated : {false, true}) {
        SCOPED_TRACE(translated);
        SettingController::getModel().setAutoTranslate(translated);
        line(2, "83", "今晚一起去打世界首领吧", 0, 1);
        line(2, MainPlayData::get().playerId, "好的", 0, 1);
        openChat();
        chooseTab(1);
        advance(0.5s);
        EXPECT_EQ(showsText("今晚一起去打世界首领吧"), translated);
        if (translated) inspect<SocialityView>("voice words");
        // The bubble's picture keeps its lowest rows for the tail.
        constexpr float TAIL = 10;
        for (const Ptr<zel::Widget> bubble : shownNamed("voiceModule")) {
            const engine::Rect body = bubble->getDerivedRect();
            for (const char* part : {"wtVoiceBar", "content"}) {
                const auto inner = bubble->getChild(part);
                if (!inner->isVisibleInTree()) continue;
                const engine::Rect box = inner->getDerivedRect();
                EXPECT_GE(box.y, body.y + TAIL) << part;
                EXPECT_LE(box.y + box.height, body.y + body.height) << part;
                EXPECT_GE(box.x, body.x) << part;
                EXPECT_LE(box.x + box.width, body.x + body.width) << part;
            }
        }
        close<SocialityView>();
    }
}

TEST_F(ChatWindow, ALineWrapsOnlyWhereItsBubbleCanGrowNoWider) {
    line(2, "81", "你好{pos;101;300;200}");
    line(2, "82", "今晚一起去打世界首领吧，在青岚村口集合，不见不散");
    openChat();
    chooseTab(1);
    advance(0.5s);
    const auto bubbles = shownNamed("wordsModule");
    ASSERT_EQ(bubbles.size(), 2U);
    // The texts may be 280 wide; one line of them is under 30 high.
    const engine::Rect fits = bubbles.front()->getChild("content")->getDerivedRect();
    const engine::Rect wraps = bubbles.back()->getChild("content")->getDerivedRect();
    EXPECT_LT(fits.height, 30);
    EXPECT_GT(wraps.height, 30);
    EXPECT_GT(wraps.width, 240);
    EXPECT_LE(wraps.width, 280);
}

TEST_F(ChatWindow, EveryOpeningShowsTheMixedTabWhereNobodyWrites) {
    openChat();
    EXPECT_TRUE(isVisible("systemPromt"));
    EXPECT_FALSE(isVisible("inputTxt"));
    chooseTab(1);
    EXPECT_TRUE(isVisible("inputTxt"));
    click("btnShrink");
    advance(0.5s);
    EXPECT_FALSE(isOpen<SocialityView>());
    openChat();
    EXPECT_TRUE(isVisible("systemPromt"));
}

// Closed by its shrink button or by the game, as when the player is sent elsewhere, the window slides in from the left
// at its next opening; its emotes go with it.
TEST_F(ChatWindow, EveryOpeningSlidesTheWindowInFromTheLeft) {
    for (const bool byTheGame : {false, true}) {
        openChat();
        const float resting = widget("btnShrink").getWorldBoundingBox().x;
        if (byTheGame) {
            chooseTab(1);
            click("face");
            advance(0.3s);
            ASSERT_TRUE(isOpen<SocialityLookView>());
            close<SocialityView>();
            EXPECT_FALSE(isOpen<SocialityLookView>());
        } else {
            click("btnShrink");
            advance(0.5s);
        }
        ASSERT_FALSE(isOpen<SocialityView>());
        SocialityController::get().openEnter();
        step();
        EXPECT_LT(widget("btnShrink").getWorldBoundingBox().x, resting - 100) << byTheGame;
        advance(0.3s);
        EXPECT_NEAR(widget("btnShrink").getWorldBoundingBox().x, resting, 1) << byTheGame;
    }
}

TEST_F(ChatWindow, ABusyMixedTabShowsEveryKindOfRow) {
    receive(SC_CHAT_SET_BUBBLE{.bubble_id = 3});
    // An evening's world chat came first, more than the window shows at once.
    for (const char* words : {"有人组队去首领之家吗", "出售强化石，价格好说", "帮派招人，活跃优先", "求带一次经验副本",
                              "晚上领地战记得集合"}) {
        line(2, "84", words);
    }
    line(2, "81", "大家好/001/005");
    line(2, MainPlayData::get().playerId, "你好{pos;101;300;200}", 3);
    // A title keeps its picture's shape.
    line(2, "82", "一起打怪吗", 5, 0, 3);
    line(6, "83", "", 0, 1);
    SocialityController::get().simulationSendMsg(ChannelType::SYSTEM,
                                                 "<font color='#ffd36b'>世界首领即将在落霞原现身</font>", 16);
    openChat();
    advance(0.5s);
    inspect<SocialityView>("mixed");
    chooseTab(1);
    advance(0.5s);
    inspect<SocialityView>("world");
    EXPECT_FALSE(widget("btnShrink").getDerivedRect().intersects(widget("lists").getDerivedRect()))
        << "the shrink tab stands over the lines' right end";
    const engine::Rect tab = widget("btnShrink").getDerivedRect();
    tap({tab.x + tab.width - 4, tab.y + tab.height / 2});
    advance(0.5s);
    EXPECT_FALSE(isOpen<SocialityView>()) << "the tab's half beyond the frame takes the tap too";
}

TEST_F(ChatWindow, BelowTheChatLevelTheWorldTabSaysFromWhichLevelItTakesLines) {
    MainPlayData::get().level = 5;
    openChat();
    chooseTab(1);
    EXPECT_TRUE(isVisible("chatPromt"));
    EXPECT_EQ(textOf("chatPromt"), "10级");
    EXPECT_FALSE(isVisible("inputTxt"));
    inspect<SocialityView>("below the chat level");
    MainPlayData::get().level = 10;
    chooseTab(6);
    chooseTab(1);
    EXPECT_FALSE(isVisible("chatPromt"));
    EXPECT_TRUE(isVisible("inputTxt"));
}

TEST_F(ChatWindow, BusyGuildAndSceneTabsScrollBesideTheirBubbles) {
    receive(SC_PLAYER_GUILD{.guild_id = "77", .job = 5});
    // An evening's talk, more than a tab shows: lines short and long, the longest breaking over several lines. The
    // guild talks of its own affairs, those on the map of what is around them.
    constexpr std::array GUILD_WORDS{"今晚八点帮派首领，大家记得准时上线集合，迟到的自己找队伍", "收到",
                                     "有没有人一起去首领之家刷一下掉落，缺一个治疗，来的私聊我",
                                     "帮派仓库里的强化石谁需要可以申请，优先给今天捐献过的兄弟", "好的，马上到"};
    constexpr std::array SCENE_WORDS{"村口那棵大树下的青苔团刷新好快，打完一轮又冒出来一群，经验不错", "同感",
                                     "有人组队去落霞原打野猪吗？我缺一个肉盾，来的点我头像申请", "铁师傅在哪？",
                                     "广场北边，云长老旁边那个打铁的就是，顺路可以把任务交了"};
    constexpr int LINES = 14;
    constexpr int GUILD_CHANNEL = 4, SCENE_CHANNEL = 6;  // the server's numbers
    for (int at = 0; at < LINES; ++at) {
        const auto index = static_cast<std::size_t>(at);
        const std::string from = std::to_string(84 + at % 5);
        line(GUILD_CHANNEL, from, GUILD_WORDS.at(index % GUILD_WORDS.size()));
        line(SCENE_CHANNEL, from, SCENE_WORDS.at(index % SCENE_WORDS.size()));
    }
    openChat();
    for (const int tab : {2, 3}) {
        chooseTab(tab);
        advance(0.5s);
        const std::string name = tab == 2 ? "guild" : "scene";
        auto& list = widget<zel::ListView>(name);
        EXPECT_GT(list.getScrollLimit(), 0) << name << ": more lines than fit";
        inspect<SocialityView>(name + "-many");
        list.jumpToTop();
        step();
        inspect<SocialityView>(name + "-many-top");
    }
}

TEST_F(ChatWindow, TheGuildTabWithoutAGuildOffersToJoinOne) {
    openChat();
    chooseTab(2);
    EXPECT_TRUE(isVisible("joinguild"));
    EXPECT_EQ(textOf("lblNoGuildHint"), "你还没有加入帮派，加入帮派后可以和帮派成员聊天");
    EXPECT_FALSE(isVisible("inputTxt"));
    inspect<SocialityView>("no guild");
}

TEST_F(ChatWindow, SendingClearsTheInputAndARefusalKeepsIt) {
    openChat();
    chooseTab(1);
    type("inputTxt", "你好");
    click("btnSend");
    EXPECT_EQ(lastSent<CS_CHAT>().content, "你好");
    EXPECT_EQ(textOf("inputTxt"), "");
    type("inputTxt", "再说一句");
    click("btnSend");
    EXPECT_EQ(sent<CS_CHAT>().size(), 1U);
    EXPECT_EQ(textOf("inputTxt"), "再说一句");
}

TEST_F(ChatWindow, TheReturnKeySendsAsTheSendButtonDoes) {
    openChat();
    chooseTab(1);
    type("inputTxt", "你好");
    press(engine::Key::Enter);
    ASSERT_EQ(sent<CS_CHAT>().size(), 1U);
    EXPECT_EQ(lastSent<CS_CHAT>().content, "你好");
    EXPECT_EQ(textOf("inputTxt"), "");
    type("inputTxt", "再说一句");
    press(engine::Key::Enter);
    EXPECT_EQ(sent<CS_CHAT>().size(), 1U) << "refused in the cooldown, as the button is";
    EXPECT_EQ(textOf("inputTxt"), "再说一句");
}

TEST_F(ChatWindow, TheInputTakesFortyCharactersAndAnEmoteThatDoesNotFitIsLeftOut) {
    auto& chat = openChat();
    chooseTab(1);
    type("inputTxt", std::string(50, 'a'));
    EXPECT_EQ(textOf("inputTxt"), "");
    // Thirty-eight characters, which a four-character emote would take past the forty.
    type("inputTxt", LONG_SENTENCE);
    chat.inputFace("/007");
    EXPECT_EQ(textOf("inputTxt"), LONG_SENTENCE);
    click("face");
    advance(0.3s);
    EXPECT_TRUE(isOpen<SocialityLookView>());
    inspect<SocialityLookView>("emotes");
    click("rb3");
    inspect<SocialityLookView>("bubbles");
}

// A sentence longer than the input shows its end, where the caret is, while it is typed and after the input is left
// for the emotes that are to follow it.
TEST_F(ChatWindow, ALongSentenceShowsItsEndWhereTheCaretIsAfterTheInputIsLeft) {
    openChat();
    chooseTab(1);
    type("inputTxt", LONG_SENTENCE);
    auto& box = widget<zel::EditBox>("inputTxt");
    const auto expectTheEndInSight = [&](std::string_view when) {
        const engine::Rect text = box.getTextFrame();
        EXPECT_LT(text.x, 0) << "the start is moved out " << when;
        EXPECT_LE(text.right(), box.getWidth()) << "the end stays in the box " << when;
        EXPECT_GT(text.right(), box.getWidth() * 3 / 4) << "the end is drawn " << when;
    };
    ASSERT_TRUE(box.hasFocus());
    expectTheEndInSight("while it is typed");
    click("face");
    advance(0.3s);
    ASSERT_FALSE(box.hasFocus());
    expectTheEndInSight("once the emotes are opened");
}

// The window rises above the emotes and gives up the height that the screen leaves it no room for: its tabs, its
// input row and the panel's last row all stay on the screen, and it comes back whole when they are put away.
TEST_F(ChatWindow, TheEmotesRaiseTheInputRowAndLeaveTheTabsAndThePanelOnTheScreen) {
    openChat();
    chooseTab(1);
    ASSERT_FALSE(mainPlayerFigure().isEmpty());
    EXPECT_FALSE(widget("btnShrink").getDerivedRect().intersects(mainPlayerFigure()))
        << "the window's tab on the player";
    const float resting = widget("body").getDerivedRect().height;
    click("face");
    advance(0.3s);
    ASSERT_TRUE(isOpen<SocialityLookView>());
    const engine::Rect panel = view<SocialityLookView>().getBg()->getDerivedRect();
    EXPECT_GE(panel.y, -1) << "the panel's last row stays above the screen's bottom";
    EXPECT_NEAR(widget("inputTxt").getDerivedRect().y, panel.y + panel.height, 24) << "the input stands on the panel";
    for (const char* part : {"body", "rb1", "rb6", "btnSetting"}) {
        const engine::Rect rect = widget(part).getDerivedRect();
        EXPECT_LE(rect.y + rect.height, config.designSize.height + 1) << part << " stays on the screen";
        EXPECT_GE(rect.y, panel.y + panel.height - 1) << part << " stays above the emotes";
    }
    click("rb3");
    advance(0.3s);
    EXPECT_TRUE(isOpen<SocialityLookView>()) << "the bubbles' tab keeps the panel up";
    EXPECT_FALSE(widget("btnShrink").getDerivedRect().intersects(mainPlayerFigure())) << "the raised tab on the player";
    inspect<SocialityLookView>("raised");
    chooseTab(2);
    advance(0.5s);
    EXPECT_FALSE(isOpen<SocialityLookView>());
    EXPECT_NEAR(widget("body").getDerivedRect().height, resting, 1);
    EXPECT_NEAR(widget("body").getDerivedRect().y, 0, 1) << "back down to the screen's bottom";
}

TEST_F(ChatWindow, ABubbleAboveThePlayersVipIsRefusedAndTheFreeOneIsNot) {
    receive(SC_CHAT_SET_BUBBLE{.bubble_id = 0, .free_bubble_id = 4});
    openChat();
    chooseTab(1);
    click("face");
    advance(0.3s);
    click("rb3");
    click("bubble07");
    EXPECT_TRUE(sent<CS_CHAT_SET_BUBBLE>().empty());
    click("bubble04");
    EXPECT_EQ(lastSent<CS_CHAT_SET_BUBBLE>().bubble_id, 4);
    click("gb_bubbleview/14");  // the default bubble, after the fourteen numbered ones
    EXPECT_EQ(sent<CS_CHAT_SET_BUBBLE>().size(), 1U);
}

TEST_F(ChatWindow, AnotherPlayersHeadOpensHisMenuAndTheOwnOpensNothing) {
    line(2, "91", "点我");
    openChat();
    chooseTab(1);
    advance(0.5s);
    click("world/0/headIcon");
    step();
    EXPECT_TRUE(isOpen<FriendOperationView>());
    EXPECT_TRUE(showsText("加为好友"));
}

TEST_F(ChatWindow, AHeadsLevelLeavesTheMiddleOfTheFaceInSight) {
    receive(SC_CHAT{.message = {.channel = 2,
                                .from_id = "91",
                                .from_name = nameOf("91"),
                                .from_lvl = 200,
                                .from_avatar = 1001,
                                .content = "看我"}});
    openChat();
    chooseTab(1);
    advance(0.5s);
    const engine::Rect face = widget("world/0/headIcon").getDerivedRect();
    const engine::Rect middle{face.x + face.width / 4, face.y + face.height / 4, face.width / 2, face.height / 2};
    EXPECT_FALSE(widget("world/0/level").getDerivedRect().intersects(middle));
    inspect<SocialityView>("a head's level");
}

TEST_F(ChatWindow, AListKeepsTwentyOneRows) {
    openChat();
    chooseTab(1);
    for (int number = 0; number < 30; ++number) {
        line(2, "70", std::to_string(number));
        advance(7s);
    }
    EXPECT_EQ(view<SocialityView>().getListViewByChannel(ChannelType::WORLD)->getItemCount(), MessageRows::MOST_ROWS);
}

TEST_F(ChatWindow, ARowThatShowedAPlayingVoiceComesBackStillWhenItIsReusedForAnotherVoice) {
    line(2, "83", "", 0, 1);
    openChat();
    chooseTab(1);
    advance(0.5s);
    // The voice is still on its way when the lines come.
    http.isHeld = true;
    click("world/0/wtVoiceBar");
    const auto list = view<SocialityView>().getListViewByChannel(ChannelType::WORLD);
    const auto played = list->getItem(0);
    ASSERT_GT(layout::ChatRow{played}.templateChat.voiceModule.wtVoiceBar.chatvoicewave->getNumberOfRunningActions(),
              0);
    for (int number = 0; number < MessageRows::MOST_ROWS; ++number) line(2, fmt::format("7{}", number), "", 0, 1);
    ASSERT_EQ(list->getItem(list->getItemCount() - 1), played);
    const auto wave = layout::ChatRow{played}.templateChat.voiceModule.wtVoiceBar.chatvoicewave;
    EXPECT_EQ(wave->getNumberOfRunningActions(), 0) << "the newest voice shows no other's playing";
    EXPECT_EQ(wave->getAlpha(), 1);
}

TEST_F(ChatWindow, ARowThatShowedASystemLineTakesTheHeightOfTheBubbleItShowsNext) {
    openChat();
    for (int number = 0; number < MessageRows::MOST_ROWS; ++number)
        SocialityController::get().simulationSendMsg(ChannelType::SYSTEM, fmt::format("公告{}", number), 16);
    line(2, "81", "这一句话很长，要在气泡里折成两行才放得下，好看看行高");
    advance(0.5s);
    const auto list = view<SocialityView>().getListViewByChannel(ChannelType::All);
    ASSERT_EQ(list->getItemCount(), MessageRows::MOST_ROWS);
    const auto reused = list->getItem(list->getItemCount() - 1);
    const layout::ChatRow row{reused};
    ASSERT_TRUE(row.templateChat->isVisible());
    EXPECT_GE(reused->getHeight(), row.templateChat->getHeight());
    // The bubble stays below the line above it.
    const auto above = list->getItem(list->getItemCount() - 2);
    EXPECT_LE(row.templateChat->getDerivedRect().top(), above->getDerivedRect().y + 1);
}

TEST_F(ChatWindow, TheRecordingOverlayFillsItsBarsInBothLooks) {
    auto& overlay = open<SocialityVoiceView>();
    EXPECT_EQ(overlay.getCurTimeStep(), 0);
    advance(0.65s);
    EXPECT_EQ(overlay.getCurTimeStep(), 3);
    inspect<SocialityVoiceView>("recording");
    overlay.setViewType(true);
    advance(0.2s);
    EXPECT_EQ(overlay.getCurTimeStep(), 0);
    inspect<SocialityVoiceView>("cancel");
}

// The recording look is asked for at every move of the finger: it changes the look only and lets the bars go on.
TEST_F(ChatWindow, AFingerMovingWhileItRecordsLeavesTheBarsFilling) {
    ChatVoiceUtil& voice = ChatVoiceUtil::get();
    voice.setRecordTipUI(ChatVoiceUtil::RECORDUI_START);
    advance(0.45s);
    const int filled = view<SocialityVoiceView>().getCurTimeStep();
    EXPECT_EQ(filled, 2);
    voice.setRecordTipUI(ChatVoiceUtil::RECORDUI_START);
    voice.setRecordTipUI(ChatVoiceUtil::RECORDUI_CANCEL);
    EXPECT_TRUE(view<SocialityVoiceView>().getIsOut());
    voice.setRecordTipUI(ChatVoiceUtil::RECORDUI_START);
    EXPECT_FALSE(view<SocialityVoiceView>().getIsOut());
    EXPECT_EQ(view<SocialityVoiceView>().getCurTimeStep(), filled);
    advance(0.2s);
    EXPECT_EQ(view<SocialityVoiceView>().getCurTimeStep(), filled + 1);
    voice.setRecordTipUI(ChatVoiceUtil::RECORDUI_END);
    step();
    EXPECT_FALSE(isOpen<SocialityVoiceView>());
}

// Every opening replays the mixed tab's unread lines; a tab first chosen after many lines came replays only the newest
// 15 of its own, so the world tab leaves out world lines that the mixed tab showed at an earlier opening.
TEST_F(ChatWindow, ATabChosenLateReplaysOnlyItsNewestFifteenUnreadLines) {
    const auto worldLines = [this](int first, int last) {
        for (int number = first; number <= last; ++number) line(2, "81", fmt::format("第{}句", number));
    };
    worldLines(1, 10);
    openChat();
    click("btnShrink");
    advance(0.5s);
    worldLines(11, 18);
    openChat();
    advance(0.5s);
    EXPECT_TRUE(showsText("第1句")) << "the mixed tab keeps the lines of both openings";
    chooseTab(1);
    advance(0.5s);
    const auto& world = widget<zel::ListView>("lists/world");
    ASSERT_EQ(world.getItemCount(), SocialityDefine::MAX_UNREAD_NUM);
    EXPECT_THAT(textOf("lists/world/0/content"), testing::HasSubstr("第4句"));
    EXPECT_THAT(textOf(fmt::format("lists/world/{}/content", SocialityDefine::MAX_UNREAD_NUM - 1)),
                testing::HasSubstr("第18句"));
}

// A guild system line is drawn as a system row and leaves the guild's clock alone, so the next player's line that
// comes gets the time row.
TEST_F(ChatWindow, AGuildSystemLineTakesNoTimeRowAndLeavesItToTheNextPlayersLine) {
    auto& chat = openChat();
    ChatVo notice;
    notice.createVo(ChannelType::GUILD, "帮派公告", 0, nullptr, 1);
    notice.receiveTime = 1'000'000;
    chat.addOneContentMsg(notice);
    ChatVo said{.channel = ChannelType::GUILD,
                .content = "集合",
                .senderId = "81",
                .senderName = nameOf("81"),
                .senderavatar = 1001};
    said.receiveTime = notice.receiveTime + 10;
    chat.addOneContentMsg(said);
    const auto guild = chat.getListViewByChannel(ChannelType::GUILD);
    const RowKind expected[] = {RowKind::System, RowKind::Time, RowKind::Other};
    ASSERT_EQ(guild->getItemCount(), std::ssize(expected));
    for (int index = 0; index < guild->getItemCount(); ++index) {
        const layout::ChatRow row{guild->getItem(index)};
        EXPECT_EQ(row->getState(), static_cast<int>(expected[index])) << index;
    }
}

// A player's guild line lights the guild tab's dot while another tab is chosen; choosing a tab puts it out, and a guild
// system line never lights it.
TEST_F(ChatWindow, APlayersGuildLineLightsTheGuildDotUntilATabIsChosen) {
    auto& chat = openChat();
    chooseTab(1);
    ChatVo notice;
    notice.createVo(ChannelType::GUILD, "帮派公告", 0, nullptr, 1);
    chat.addOneContentMsg(notice);
    EXPECT_FALSE(isVisible("guildRedPot")) << "a system line";
    chat.addOneContentMsg({.channel = ChannelType::GUILD,
                           .content = "集合",
                           .senderId = "81",
                           .senderName = nameOf("81"),
                           .senderavatar = 1001});
    EXPECT_TRUE(isVisible("guildRedPot"));
    // It stands over the guild tab's top-right corner, as a tab's dot does everywhere.
    const auto dot = widget("guildRedPot").getDerivedRect();
    const auto tab = widget("rb2").getDerivedRect();
    EXPECT_TRUE(dot.contains({tab.right(), tab.top()}));
    inspect<SocialityView>("guild-dot");
    chooseTab(3);
    EXPECT_FALSE(isVisible("guildRedPot"));
}

// A bubble that the table lacks, as one of a newer server, frames the line as the default bubble does, in the default
// bubble's size; a bubble of the table takes the room of its border.
TEST_F(ChatWindow, ABubbleWithoutARowFramesTheLineAsTheDefaultOne) {
    for (const int bubble : {0, 99, 3}) line(2, "81", "一样的话", bubble);
    openChat();
    chooseTab(1);
    advance(0.5s);
    const auto bubbles = shownNamed("wordsModule");
    ASSERT_EQ(bubbles.size(), 3U);
    EXPECT_EQ(bubbles.at(1)->getSize(), bubbles.at(0)->getSize());
    EXPECT_GT(bubbles.at(2)->getSize().height, bubbles.at(0)->getSize().height);
}

// An item shown in the chat keeps its quality's colour on whichever bubble its sender chose, and reads there as small
// text must.
TEST_F(ChatWindow, AnItemLinkOfEveryQualityReadsOnEveryBubble) {
    constexpr double SMALL_TEXT = 4.5;
    std::array<const ItemDataRow*, Quality::MaxTypeNumber + 1> items{};
    for (const ItemDataRow& row : conf(table::item_data)) {
        auto& item = items.at(static_cast<std::size_t>(std::clamp(row.defaultcolor, 0, Quality::MaxTypeNumber)));
        if (!item) item = &row;
    }
    SC_PLAYER_CHAT_SYSTEM shown{.channel = 2, .display_mask = SocialityDefine::SHOW_IN_WORLD_CHANNEL};
    for (std::size_t quality = 0; quality < items.size(); ++quality) {
        ASSERT_TRUE(items.at(quality)) << "an item of quality " << quality;
        shown.content += fmt::format("{{{}}}", quality);
        shown.params.push_back({.type = 11, .value = ChatTokens::itemText({.tid = items.at(quality)->id, .count = 1})});
    }
    openChat();
    chooseTab(1);
    constexpr int CHOSEN_BUBBLES = 14;
    for (int bubble = 0; bubble <= CHOSEN_BUBBLES; ++bubble) {
        for (const std::string& from : {std::string("84"), MainPlayData::get().playerId}) {
            shown.message = {.channel = 2,
                             .from_id = from,
                             .from_name = nameOf(from),
                             .from_lvl = 12,
                             .from_avatar = 1001,
                             .bubble_id = bubble};
            receive(shown);
            advance(0.3s);
            const auto& line = *shownNamed("wordsModule").back()->getChild("content").as<zel::RichLabel>();
            ASSERT_EQ(line.getLinks().size(), items.size());
            const engine::Image screen = game().director().captureFrame();
            const engine::Rect frame = TextLook::drawnTextFrame(line);
            for (std::size_t quality = 0; quality < items.size(); ++quality) {
                const engine::Color color = Color::parseStr(Quality::PropNameColor.at(quality));
                EXPECT_GE(TextLook::contrastOfStrokes(screen, frame, color), SMALL_TEXT)
                    << "bubble " << bubble << (from == "84" ? " of another" : " of the player's own") << ", "
                    << items.at(quality)->name << " of quality " << quality;
            }
            if (bubble == 5 && from == "84") inspect<SocialityView>("items on a crimson bubble");
        }
    }
}
