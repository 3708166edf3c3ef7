#include <string>
#include <utility>
#include <vector>

#include "protocol/MailProtocol.h"
#include "support/NamePlate.h"
#include "zelgame/defendGoddess/DefendGoddessDefine.h"
#include "zelgame/defendGoddess/view/DefendGoddessResultViews.h"
#include "zelgame/global/MainPlayData.h"
#include "zelgame/hud/HudInField.h"
#include "zelgame/hud/view/HudRunningText.h"
#include "zelgame/hud/view/HudView.h"
#include "zelgame/hud/view/topRight/HudTopRightView.h"
#include "zelgame/peakCompetition/view/notice/PeakCompetitionNoticeViews.h"
#include "zelgame/team/TeamDefine.h"
#include "zelgame/team/TeamTesting.h"

using namespace std::chrono_literals;

namespace {

constexpr int HORSE = 10001;
constexpr int RIDING = 1;

/// A mounted guild member: the tallest plate that the player wears, a guild's name over his own name.
class NoticesOverARider : public HudInField {
protected:
    NoticesOverARider() {
        player.ride = HORSE;
        player.ride_status = RIDING;
    }
    void SetUp() override {
        HudInField::SetUp();
        giveMainPlayerAGuildLine();
        advance(0.1s);
    }

    using Shown = std::pair<std::string, engine::Rect>;

    static void expectApart(const std::vector<Shown>& shown) {
        for (std::size_t one = 0; one < shown.size(); ++one) {
            for (std::size_t other = one + 1; other < shown.size(); ++other) {
                EXPECT_FALSE(shown[one].second.intersects(shown[other].second))
                    << shown[one].first << " meets " << shown[other].first;
            }
        }
    }
    /// The strip showing one of each of its kinds, after its pop-in.
    std::vector<Shown> stripsAndPlate(const char* running) {
        return {{"plate", mainPlayerPlate()},
                {running, widget(running).getDerivedRect()},
                {"wtWeak", widget("wtWeak").getDerivedRect()},
                {"chat", widget("conMsg").getDerivedRect()}};
    }
};

TEST_F(NoticesOverARider, TheNoticeStripsAndTheTopTipsLeaveHisPlateAndEachOtherInSight) {
    ASSERT_FALSE(mainPlayerPlate().isEmpty());
    HudInField::notice(6, "[系统]帮派首领已经出现，各位侠士速去讨伐！");
    HudInField::notice(7, "[系统]侠士青竹获得了紫霞长剑");
    advance(0.3s);
    ASSERT_TRUE(isVisible("wtCommon") && isVisible("wtWeak"));
    expectApart(stripsAndPlate("wtCommon"));
    HudInField::notice(8, "[系统]全服双倍经验开启");
    HudInField::notice(7, "[系统]侠士白鹤获得了流金灵珠");
    advance(0.3s);
    ASSERT_TRUE(isVisible("wtStrong"));
    auto shown = stripsAndPlate("wtStrong");
    inspect<HudView>("rider's notices");

    namespace NoticeType = DefendGoddessDefine::NoticeType;
    const std::pair<int, int> looks[] = {{1, NoticeType::fight}, {3, NoticeType::fight}, {3, NoticeType::bomb}};
    for (const auto& [wave, type] : looks) {
        open<DefendGodessWarnningView>(wave, 10000, type);
        step();
        for (const char* part : {"wt1", "wt2", "wt3"}) {
            if (isVisible(part)) shown.emplace_back(part, widget(part).getDerivedRect());
        }
    }
    game().ui().close<DefendGodessWarnningView>();
    // The goddess defence's map keeps the activity buttons, unlike the dungeons.
    for (const auto& button : view<HudTopRightView>().getRootWidget()->getChild("btns")->getWidgets()) {
        if (!button->isVisibleInTree()) continue;
        for (std::size_t tip = 4; tip < shown.size(); ++tip)
            EXPECT_FALSE(button->getDerivedRect().intersects(shown[tip].second))
                << shown[tip].first << " meets a button";
    }
    open<PeakCompetitionEliminationView>("乙", 10);
    advance(1s);
    const auto notices = view<PeakCompetitionEliminationView>().getRootWidget()->getWidgets();
    ASSERT_FALSE(notices.empty());
    shown.emplace_back("elimination", notices.back()->getDerivedRect());
    // The wave tips take turns in one place; each stands clear of the plate and of the strips.
    for (std::size_t tip = 4; tip < shown.size(); ++tip) expectApart({shown[0], shown[1], shown[2], shown[tip]});
}

// The mark of his automatic action, and the button that ends a follow beside it, stand clear of his plate, the
// tallest that he wears; the mail's tag, bobbing beside the friends button, stays clear of the switch above it and of
// the chat strip.
TEST_F(NoticesOverARider, TheActionMarksAndTheMailTagLeaveHisPlateAndTheirNeighboursInSight) {
    const std::string self = MainPlayData::get().playerId;
    using teamTesting::member;
    receive(teamTesting::report({member("2", 1, 1), member(self, 2, 2, 1, TeamDefine::follow)}));
    receive(SC_TEAM_FOLLOW_STATE{.player_id = self, .state = TeamDefine::follow});
    receive(SC_MAIL_NUM{.unread = 1});
    step();
    ASSERT_TRUE(isVisible("MainPlayerAction") && isVisible("follow") && isVisible("friends/mailTag"));
    inspect<HudView>("following rider");
    expectApart({{"plate", mainPlayerPlate()},
                 {"mark", widget("MainPlayerAction").getDerivedRect()},
                 {"follow", widget("follow").getDerivedRect()}});
    for (int beat = 0; beat < 4; ++beat) {
        expectApart({{"mail", widget("mailTag").getDerivedRect()},
                     {"handup", widget("handup").getDerivedRect()},
                     {"chat", widget("conMsg").getDerivedRect()}});
        advance(0.4s);
    }
}

}  // namespace

// The strip ends short of the quick-use card beside the skills: a notice longer than it is set smaller, not cut.
TEST_F(HudInField, ALongWeakNoticeShowsWholeInItsStrip) {
    HudInField::notice(7, "[系统]侠士青竹在首领之战中夺魁，获得紫霞长剑");
    advance(0.3s);
    ASSERT_TRUE(isVisible("wtWeak"));
    const engine::Rect text = textFrameOf("wtWeak/content");
    const engine::Rect strip = widget("wtWeak/panel").getDerivedRect();
    EXPECT_GE(text.x, strip.x - 1) << "the strip cuts the notice";
    EXPECT_LE(text.right(), strip.right() + 1) << "the strip cuts the notice";
    inspect<HudRunningText>("long weak notice");
}
