/*
 * Checks the boss page in the family window and the panel on the boss's map against messages from
 * the hall and about the boss. The fixture starts the morning period and sends the boss's life,
 * and the tests compare the texts, the buttons and the requests sent. The period and the boss are
 * told separately: the first decides whether the way in is open, the second what is shown of the
 * fight. The last two tests open the panel before any boss is known and with life values out of
 * range.
 */
#include <set>
#include <string>
#include <utility>

#include <fmt/core.h>

#include "core/GameMode.h"
#include "core/utils/Lang.h"
#include "platform/ui/Picturebox.h"
#include "protocol/PlayHallProtocol.h"
#include "protocol/WorldBossProtocol.h"
#include "support/InWorld.h"
#include "texts/common.h"
#include "texts/worldBoss.h"
#include "zelgame/bossFamily/view/BossFamilyMainView.h"
#include "zelgame/global/GameData.h"
#include "zelgame/playhall/model/constData/PlayHallDefine.h"
#include "zelgame/playhall/view/ActivityNoticeView.h"
#include "zelgame/worldBoss/WorldBossController.h"
#include "zelgame/worldBoss/model/WorldBossModel.h"
#include "zelgame/worldBoss/view/WorldBossTraceView.h"
#include "zelgame/worldBoss/view/WorldBossView.h"

namespace {

using namespace std::chrono_literals;

constexpr int MORNING = PlayHallDefine::ActivityIdList::WorldBoss1;
constexpr int MORNING_BOSS = 570110;
constexpr int RUNNING = PlayHallDefine::ActivityNoticeState::Start;
// The most frames that told() waits, so that a message that never comes fails the test instead of
// hanging it.
constexpr int MESSAGE_FRAMES = 128;
/// The running period's seconds left, which the boss shares: it leaves when its period ends.
constexpr std::int64_t PERIOD_LEFT = 1740;
/// The bosses' lair, where each period's boss stands.
constexpr int BOSS_MAP = 9501;
constexpr engine::Vec2 BOSS_POINT{1400, 1250};

class WorldBossWindows : public InWorld {
protected:
    // The constructor runs before SetUp, so the level is in place when the world is set up.
    WorldBossWindows() { player.level = 40; }

    /// The period began on the hour, a minute ago; the start notice that comes with it is put aside.
    void morningRuns() {
        advance(1min);
        // Read only after the minute has passed. The period then began 60 seconds ago and has 1740
        // left, 1800 in all, and the countdown reads 29:00.
        const std::int64_t now = GameData::get().getServerTime();
        receive(SC_ACTIVITY_DATA{
            .list = {{.id = MORNING, .state = RUNNING, .start_time = now - 60, .end_time = now + PERIOD_LEFT}}});
        step();
        if (isOpen<ActivityNoticeView>()) close<ActivityNoticeView>();
    }
    // The life is out of a fixed 1000, so an hp of 500 reads as 50 percent. The defaults describe
    // a living boss that has not yet killed the player.
    void bossInfo(std::int64_t hp, int isLive = 1, int deaths = 0, std::int64_t endTime = 0) {
        receive(SC_WORLD_BOSS_INFO{.activity_id = MORNING,
                                   .boss_tid = MORNING_BOSS,
                                   .is_live = isLive,
                                   .hp = hp,
                                   .max_hp = 1000,
                                   .end_time = endTime,
                                   .die_count = deaths});
    }
    /// A floating message shows once the one before it has risen.
    bool told(int textId) {
        // Stops at the first frame that shows the text. The check is repeated after the loop
        // because the loop may also end by running out of frames.
        for (int frame = 0; frame < MESSAGE_FRAMES && !showsText(lang(textId)); ++frame) step();
        return showsText(lang(textId));
    }
};

TEST_F(WorldBossWindows, TheHallsRowOpensTheBossWindowsPageWhoseWayInGoesOnlyWhileAPeriodRuns) {
    PlayHallDefine::TurnToFunc(PlayHallDefine::RiChangActivityType::WorldBoss, MORNING);
    advance(200ms);
    ASSERT_TRUE(isOpen<WorldBossView>());
    EXPECT_TRUE(isOpen<BossFamilyMainView>());
    EXPECT_EQ(sent<CS_WORLD_BOSS_INFO>().size(), 1U) << "the page asks for the boss as it opens";
    EXPECT_TRUE(WorldBossController::get().tryOpenEnter()) << "callers learn that it opened";

    click("btnGo");
    EXPECT_TRUE(told(text::ActivityNotStarted));
    EXPECT_TRUE(sent<CS_ENTER_WORLD_BOSS>().empty());
    // Waits until the refusal is gone, so it is no longer on screen when the running page is
    // inspected.
    advanceUntil([this] { return !showsText(lang(text::ActivityNotStarted)); });

    morningRuns();
    bossInfo(500);
    step();
    inspect<BossFamilyMainView>("worldBoss");
    EXPECT_EQ(textOf("wtPeriod1/labState"), lang(text::WorldBossRunning));
    EXPECT_EQ(textOf("labHp"), lang(text::WorldBossLife, 50));
    EXPECT_EQ(textOf("labCountdown"), lang(text::WorldBossEndsIn, "29:00"));
    // A set drops equal names, so a size of three means that no two periods share a picture.
    std::set<std::string> faces;
    for (const int period : {1, 2, 3}) {
        faces.insert(widget<zel::Picturebox>(fmt::format("wtPeriod{}/imgHead", period)).getPictureName());
    }
    EXPECT_EQ(faces.size(), 3U) << "each period's boss shows a face of its own";
    bossInfo(0, 0);
    step();
    EXPECT_EQ(textOf("wtPeriod1/labState"), lang(text::WorldBossFallen)) << "for the rest of its period";
    // The fall belongs to the first period alone, and the second goes on showing its hour.
    EXPECT_EQ(textOf("wtPeriod2/labState"), "16:00开启");
    // The boss is down but its period still runs, and it is the period that decides, so the
    // request is sent this time.
    click("btnGo");
    EXPECT_EQ(sent<CS_ENTER_WORLD_BOSS>().size(), 1U);
    EXPECT_FALSE(isOpen<BossFamilyMainView>()) << "the window gives way to the boss's map";
}

TEST_F(WorldBossWindows, TheBossMapsPanelShowsTheBossesLifeTheDeathsAndTheWayOut) {
    morningRuns();
    changeMap(BOSS_MAP, BOSS_POINT + engine::Vec2(-190, 110));  // the panel's own map, the boss in sight
    MapMonsterRecord boss = monsterRecord("boss", BOSS_POINT, MORNING_BOSS);
    boss.hp = 301;
    see(boss);
    bossInfo(301, 1, 2, GameData::get().getServerTime() + PERIOD_LEFT);
    open<WorldBossTraceView>();
    inspect<WorldBossTraceView>("fighting");
    // 301 of 1000 is 30.1 percent and is rounded up to 31. Rounding down would let a boss with
    // very little life left read 0.
    EXPECT_EQ(textOf("labHp"), "31%") << "a boss with life left never reads lower than it is";
    EXPECT_EQ(textOf("labDeaths"), lang(text::WorldBossDeaths, 2));
    EXPECT_EQ(textOf("labTimeLeft"), lang(text::WorldBossEndsIn, "29:00")) << "as the activity's notice counts";
    EXPECT_EQ(WorldBossController::getModel().getDieCount(), 2) << "the revival's window counts them too";

    bossInfo(0, 0, 2, GameData::get().getServerTime() + 500);
    step();
    EXPECT_TRUE(isVisible("labFallen"));
    EXPECT_FALSE(isVisible("btnFight")) << "a fallen boss is no more to walk to";
    click("btnExit");
    // Leaving asks first, and the request goes out only after the confirmation.
    click("btn_sure");
    EXPECT_EQ(sent<CS_LEAVE_WORLD_BOSS>().size(), 1U);
}

}  // namespace

TEST_F(WorldBossWindows, ThePanelOpenedBeforeTheServerToldOfItsBossShowsAnEmptyRowAndLogsNothing) {
    open<WorldBossTraceView>();
    EXPECT_EQ(textOf("labName"), "");
    EXPECT_TRUE(takeErrors().empty()) << "no boss is looked up before one is told";
    // The panel is already open and must fill itself from this message without being opened again.
    bossInfo(301);
    step();
    EXPECT_EQ(textOf("labHp"), "31%");
}

TEST_F(WorldBossWindows, ALifeOutsideItsRangeReadsAsFullOrNone) {
    open<WorldBossTraceView>();
    // Without limits, 5000 of 1000 would read 500% and -5000 would read -500%. The last value is
    // -1000 times 2 to the power of 32: it does not fit 32 bits, and cut down to them it would
    // become 0.
    for (const auto& [hp, shown] :
         {std::pair<std::int64_t, const char*>{5000, "100%"}, {-5000, "0%"}, {-4'294'967'296'000, "0%"}}) {
        bossInfo(hp);
        step();
        EXPECT_EQ(textOf("labHp"), shown) << "hp " << hp << " of 1000";
    }
}
