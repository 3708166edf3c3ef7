// The roads into the game's modes: a dungeon fought to its end, a stage of the pets' dungeon, an activity or a
// battlefield of the hall gone to, and one that keeps hours gone to at its start.
#include <algorithm>
#include <array>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "core/managers/ActivityTable.h"
#include "core/mvc/BaseView.h"
#include "core/net/Net.h"
#include "core/ui/UI.h"
#include "core/utils/DayWindow.h"
#include "devserver/topics/dup/Dungeons.h"
#include "devserver/topics/dup/DupRun.h"
#include "devserver/topics/world/World.h"
#include "live/robustness/Roads.h"
#include "platform/base/Numbers.h"
#include "platform/ui/UI.h"
#include "protocol/BattleProtocol.h"
#include "protocol/MapProtocol.h"
#include "protocol/MoveType.h"
#include "support/WidgetSearch.h"
#include "zelgame/dup/DupDefine.h"
#include "zelgame/dup/DupMainController.h"
#include "zelgame/dup/model/DupModel.h"
#include "zelgame/playhall/PlayHallController.h"
#include "zelgame/playhall/model/HallRows.h"
#include "zelgame/playhall/model/PlayHallModel.h"
#include "zelgame/playhall/model/constData/PlayHallDefine.h"
#include "zelgame/playhall/view/ActivityNoticeView.h"
#include "zelgame/scene/model/SceneModel.h"
#include "zelgame/scene/model/consts/BattleConsts.h"
#include "zelgame/scene/utils/MapTypeUtil.h"

using namespace std::chrono_literals;

namespace {

/// A way into a map, its loading done.
constexpr double ARRIVING_SECONDS = 10;
/// The longest that a fight with foes who fall at a blow takes, through every wave of a dungeon.
constexpr int FIGHT_SECONDS = 60;
/// The bots who sign up for the peak competition beside the player, and the longest that its battle royale then
/// takes to end.
constexpr int PEAK_RIVALS = 9;
constexpr double ROYALE_SECONDS = 90;
/// The longest that a battle of pets takes to show its skip, and to end after it.
constexpr double PET_BATTLE_SECONDS = 30;
/// The hall's page of the day's activities, and that of the battlefields' cards.
constexpr std::string_view DAILY_PAGE = "DailyTabView";
constexpr std::string_view BATTLEFIELD_PAGE = "BattleFieldTabView";
/// The list of the hall's page in front.
constexpr std::string_view HALL_LIST = "pgvList";
/// The go button of the notice that an activity has begun, the window in front.
constexpr std::string_view NOTICE_GO = "btnGo";

/// The go buttons of the daily page's rows that can be gone to now, of those that the list shows; of that activity's
/// row only, when one is named.
std::vector<std::string> dailyGoButtons(std::optional<int> activityId = std::nullopt) {
    std::vector<std::string> goes;
    const auto rows = PlayHallController::getModel().getDailyNeededDatas();
    for (std::size_t row = 0; row < rows.size(); ++row) {
        if (activityId && rows.at(row).id != *activityId) continue;
        std::string go = fmt::format("{}/{}/btnGoto", HALL_LIST, row);
        if (rows.at(row).state == DailyActivityItem::CanGo && WidgetSearch::findVisible(go)) goes.push_back(go);
    }
    return goes;
}

/// Of each battlefield card that the page shows, its go button while it runs, else its look button; of that
/// activity's card only, and its go button only, when one is named.
std::vector<std::string> battlefieldButtons(std::optional<int> activityId = std::nullopt) {
    std::vector<std::string> buttons;
    const auto cards = PlayHallController::getModel().getBattleFieldNeedDatas();
    for (std::size_t card = 0; card < cards.size(); ++card) {
        const BattleFieldCard& shown = cards.at(card);
        if (shown.id == 0 || (activityId && (shown.id != *activityId || !shown.isOngoing))) continue;
        std::string button = fmt::format("{}/{}/{}", HALL_LIST, card, shown.isOngoing ? "btnGo" : "btnLook");
        if (WidgetSearch::findVisible(button)) buttons.push_back(button);
    }
    return buttons;
}

/// The hall's activities that run only at their hours of the day: the quiz, the escort, the bosses of the guild and
/// the world, the tower's and the peak's competitions, the guild's pet war, the territory war.
std::vector<Ptr<const ActivityAllRow>> timedActivities() {
    std::vector<Ptr<const ActivityAllRow>> timed;
    for (const ActivityAllRow& row : ConfigManager::getActivityAll()) {
        if (!HallRows::isOpenAllDay(row)) timed.emplace_back(&row);
    }
    return timed;
}

/// The whole minute of the day just before the activity's start.
DayTime minuteBeforeTheStart(const ActivityAllRow& activity) {
    constexpr int MINUTES_A_DAY = 24 * 60, MINUTES_AN_HOUR = 60;
    const int before = (parseDayWindow(activity.open_time).start.minuteOfDay() + MINUTES_A_DAY - 1) % MINUTES_A_DAY;
    return {.hour = before / MINUTES_AN_HOUR, .minute = before % MINUTES_AN_HOUR};
}

/// The leave buttons of the dungeons' trace panels: the panel's own, then those of the tag it leaves when slid away.
constexpr std::array<std::string_view, 5> TRACE_QUITS{"btnQuit", "btnExit", "btnQuit1", "btnQuit2", "btnExit2"};
/// What slides a trace panel back: its tag's show button, or the panel's own toggle.
constexpr std::array<std::string_view, 3> TRACE_TURNERS{"btnShow", "btnOpen", "btnHide"};
constexpr auto TRACE_SLIDING = 0.5s;
/// The result of a run ended from its trace panel, and its way out.
constexpr std::string_view RUN_RESULT = "DupSuccessView";
constexpr std::string_view RUN_RESULT_EXIT = "conContinue/btnExit";

/// The dungeon's panel in the HUD's trace slot.
Ptr<BaseView> dungeonTrace() {
    const DupModel& model = DupMainController::getModel();
    if (model.getEnterDupId() == 0) return nullptr;
    return game().ui().getOpenedUI(DupDefine::DupTraceView(model.getEnterDupType()));
}

Ptr<zel::Widget> findShown(zel::Widget& widget, std::string_view name) {
    if (!widget.isVisible()) return nullptr;
    if (widget.getName() == name) return &widget;
    for (const auto child : widget.getWidgets()) {
        if (const auto found = findShown(*child, name)) return found;
    }
    return nullptr;
}

/// The first of the names that a shown widget below the top has, whose centre lies on the screen.
Ptr<zel::Widget> shownOnScreen(zel::Widget& top, std::span<const std::string_view> names) {
    const engine::Rect screen({}, game().getWinSize());
    for (const std::string_view name : names) {
        const auto found = findShown(top, name);
        if (found && screen.contains(found->getScreenCenter())) return found;
    }
    return nullptr;
}

bool isPetDungeonResultOpen() {
    return game().ui().isOpened("PetDungeonGetAwardView") || game().ui().isOpened("PetDungeonDefeatView");
}

}  // namespace

bool RoadTaker::fightADungeon(int dupId) {
    beginRoad();
    if (MapTypeUtil::isInDup() && !leaveTheDungeon()) return ended(false);
    // Its lobby's way in is the taps'; the road goes in as the lobby's entry does, past the day's counts.
    command(fmt::format("dup {}", dupId));
    const auto isInside = [this] {
        return MapTypeUtil::isInDup() && isInGame() && !SceneModel::get().getIsChangeMapLoading();
    };
    // The pass is the server's: a kind whose pass takes the player out within a second (the advance trial, the exp
    // dungeon) has left the client nothing of the run to read by the time the road looks.
    bool isPassed = false;
    const Owner watching;
    server.topic<dev::Dungeons>().passed.connect({watching, [&](dev::Session& passer, const dev::DupRun& run) {
                                                      if (&passer == findSession().get() && run.dupId == dupId)
                                                          isPassed = true;
                                                  }});
    if (!comesSoon(isInside, ARRIVING_SECONDS)) return ended(giveUp(fmt::format("dungeon {} was not entered", dupId)));
    for (int second = 0; second < FIGHT_SECONDS && MapTypeUtil::isInDup() && !isPassed; ++second) {
        strikeTheFoes();
        advance(1s);
    }
    // What the end brings (its result, its count-down, its wheel) is left to the taps.
    return ended(isPassed || giveUp(fmt::format("dungeon {} was not passed", dupId)));
}

bool RoadTaker::leaveTheDungeon() {
    if (!tapTheTracesQuit()) return false;
    // Leaving before the end is asked about.
    if (isVisible("btn_sure") && !tapIfReachable("btn_sure")) return false;
    const auto isOut = [this] {
        return !MapTypeUtil::isInDup() && isInGame() && !SceneModel::get().getIsChangeMapLoading();
    };
    // The advance dungeon's quit ends the run, and its result window's exit takes the player out.
    const auto isResultUp = [] { return game().ui().isOpened(RUN_RESULT); };
    if (comesSoon([&] { return isOut() || isResultUp(); }, ARRIVING_SECONDS) && isResultUp() &&
        !tapIfReachable(RUN_RESULT_EXIT))
        return false;
    return comesSoon(isOut, ARRIVING_SECONDS) || giveUp("the dungeon was not left");
}

bool RoadTaker::leaveAnyDungeon() {
    return !MapTypeUtil::isInDup() || leaveTheDungeon();
}

bool RoadTaker::tapTheTracesQuit() {
    const auto trace = dungeonTrace();
    if (!trace) return giveUp("no trace panel of the dungeon shows");
    if (!putTheChatAway()) return false;
    // A panel slid away keeps its quit button, off the screen: its tag's own quit shows instead, or its turner.
    zel::Widget& panel = *trace->getRootWidget();
    for (int turn = 0; turn <= 1; ++turn) {
        if (const auto quit = shownOnScreen(panel, TRACE_QUITS)) return tapShown(*quit);
        const auto turner = shownOnScreen(panel, TRACE_TURNERS);
        if (!turner || !tapShown(*turner)) break;
        advance(TRACE_SLIDING);
    }
    return giveUp(fmt::format("{} shows no quit button on the screen", trace->getName()));
}

bool RoadTaker::tapShown(zel::Widget& target) {
    if (const auto over = WidgetSearch::findObstacle(target, target.getScreenCenter()))
        return giveUp(fmt::format("{} under {}", target.getName(), *over));
    click(&target);
    advance(TAP_SETTLING);
    return true;
}

void RoadTaker::strikeTheFoes() {
    const auto session = findSession();
    if (!session) return;
    const dev::World& world = server.topic<dev::World>();
    const auto self = world.actorOf(*session);
    if (!self) return;
    // Where the server will have him once it has taken the steps told so far.
    engine::Vec2 at = self->position;
    for (const auto actor : world.actorsOn(self->place())) {
        const auto monster = actor->as<MapMonsterRecord>();
        if (!monster || monster->type == BattleConsts::MONSTER_TYPE_COLLECT || !actor->isAlive()) continue;
        // He is far stronger than they: a blow leaves nothing of one.
        actor->hp = 1;
        // A blow lands within its reach: he steps up to each, as the game would walk him there.
        for (const engine::Vec2 stride : stridesTo(at, actor->position))
            sendNetMsg(CS_MAP_PLAYERMOVESTEP{.x = toInt(stride.x), .y = toInt(stride.y), .move_type = MoveType::Jump});
        at = actor->position;
        sendNetMsg(CS_BATTLE_SKILL{.skill_id = basicAttackOf(*session), .target_ids = {actor->id}});
    }
}

bool RoadTaker::fightAPetDungeonStage(int topStage) {
    beginRoad();
    // The stage he has come to, as play brings him there: a low one his pets win, a late one they lose.
    command(fmt::format("petdungeon {}", topStage));
    if (!tapHudButton("btnGirlDup") || !opensSoon("PetDungeonMissionView") || !tapIfReachable("btnBegin") ||
        !opensSoon("PetDungeonPrewarView") || !tapIfReachable("btnChallenge"))
        return ended(false);
    // A formation with room left is asked about, and he fights with it as it stands.
    advance(TAP_SETTLING);
    if (!confirmIfAsked()) return ended(false);
    // The battle is watched, or skipped once its skip shows; its result is left to the taps.
    const auto isOver = [] { return isPetDungeonResultOpen(); };
    if (comesSoon([this, &isOver] { return isOver() || isVisible("btnSkip"); }, PET_BATTLE_SECONDS) && !isOver())
        tapIfReachable("btnSkip");
    return ended(comesSoon(isOver, PET_BATTLE_SECONDS) || giveUp("the battle's result did not come"));
}

bool RoadTaker::goFromTheHall(std::uint64_t draw) {
    beginRoad();
    // Every other time a card of the battlefields' page: the peak competition, the arenas and the wars.
    const bool isBattlefield = draw % 2 == 1;
    if (!leaveAnyDungeon() || !openTheHallOn(isBattlefield)) return ended(false);
    const auto buttons = isBattlefield ? battlefieldButtons() : dailyGoButtons();
    if (buttons.empty()) return ended(giveUp("no activity of the hall to go to"));
    // Where it leads (a lobby, a walk to its giver, its map, the card's brief) is left to the taps.
    return ended(tapIfReachable(buttons.at(draw / 2 % buttons.size())));
}

bool RoadTaker::goToATimedActivity(std::uint64_t draw) {
    beginRoad();
    const auto activities = timedActivities();
    if (activities.empty()) return ended(giveUp("no activity of the hall keeps hours"));
    const ActivityAllRow& activity = *activities.at(draw % activities.size());
    // Its start's notice is gone to every other time; else the hall.
    return ended(goAtItsStart(activity, draw / activities.size() % 2 == 0));
}

bool RoadTaker::goAtItsStart(const ActivityAllRow& activity, bool byTheNotice) {
    if (!leaveAnyDungeon()) return false;
    // The clock goes on to just before the start, as the schedule's news of it comes, and past the start.
    const DayTime before = minuteBeforeTheStart(activity);
    command(fmt::format("clockto {} {}", before.hour, before.minute));
    command("clocknext");
    constexpr auto PAST_THE_START = 6s;
    advance(PAST_THE_START);
    const auto notice = game().ui().getOpenedUI<ActivityNoticeView>();
    if (byTheNotice && notice && notice->getShownId() == activity.id) return tapIfReachable(NOTICE_GO);
    // What the start brought up is put away first.
    const bool isBattlefield = activity.type == PlayHallDefine::BattleField;
    if (!closeWhatCameUp() || !openTheHallOn(isBattlefield)) return false;
    const auto buttons = isBattlefield ? battlefieldButtons(activity.id) : dailyGoButtons(activity.id);
    // Not run on the day the clock came to, or above or below the player's level.
    if (buttons.empty()) return giveUp(fmt::format("{} cannot be gone to from the hall", activity.name_c));
    // Where it leads is left to the taps, while the activity runs and the clock's moves take it through its stages.
    return tapIfReachable(buttons.front());
}

bool RoadTaker::fightInThePeakCompetition(bool toTheRing) {
    beginRoad();
    const auto peak = ConfigManager::getActivityAll(PlayHallDefine::ActivityIdList::PeakCompetition);
    if (!peak) return ended(giveUp("the peak competition has no row"));
    // Others sign up for the evening's competition too: when the world has enough of them, the battle royale ends by
    // itself once enough have fallen.
    command(fmt::format("peakbots {}", PEAK_RIVALS));
    // One in a ring team is asked first whether he leaves it for the competition.
    if (!goAtItsStart(*peak, true) || !opensSoon("PeakCompetitionEnterView") || !tapIfReachable("btnEnter") ||
        !confirmIfAsked() || !isSoonOn(MapTypeUtil::isInPeakCompetitionPrepare, "the preparation hall"))
        return ended(false);
    // The next stage of the schedule is the battle royale.
    command("clocknext");
    if (!isSoonOn(MapTypeUtil::isInPeakCompetitionMultiCombat, "the battle royale")) return ended(false);
    // With no more in it than go through, it ends when one falls, or at its time: he waits for that on the clock.
    const auto isResultShown = [] { return game().ui().isOpened("PeakCompetitionMultiCombatResultView"); };
    const bool endedEarly = comesSoon(isResultShown, ROYALE_SECONDS);
    if (!endedEarly) command("clocknext");
    if (!comesSoon(isResultShown, ROYALE_SECONDS)) return ended(giveUp("the battle royale did not end"));
    if (!toTheRing) return ended(true);
    // Its bracket drawn, the knockout's first round takes him into his ring, where his opponent falls; one stage less
    // when the clock went on to the royale's end.
    constexpr int ROUNDS_AHEAD = 2;
    for (int stage = endedEarly ? 0 : 1; stage < ROUNDS_AHEAD; ++stage) command("clocknext");
    if (!isSoonOn(MapTypeUtil::isInPeakCompetitionSingleCombat, "his ring")) return ended(false);
    command("peakwin");
    // What the win brings is left to the taps.
    return ended(opensSoon("PeakCompetitionSingleCombatSuccessView"));
}

bool RoadTaker::isSoonOn(bool (*isOnIt)(), std::string_view map) {
    return comesSoon([this, isOnIt] { return isOnIt() && isInGame() && !SceneModel::get().getIsChangeMapLoading(); },
                     ARRIVING_SECONDS) ||
           giveUp(fmt::format("he did not come to {}", map));
}

bool RoadTaker::openTheHallOn(bool isBattlefield) {
    if (!tapHudButton("btnPlayHall") || !opensSoon(DAILY_PAGE)) return false;
    if (isBattlefield && !tapTabOf(BATTLEFIELD_PAGE)) return false;
    // The window comes in before its rows stand still.
    advance(TAP_SETTLING);
    return true;
}
