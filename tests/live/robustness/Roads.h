// Short ways through the windows that a player takes on purpose, to states that random taps next to never reach: a
// change of guild, a purchase and a sale on the market, the ways into a team, the territory war with its cart and
// gift, a dungeon fought to its end, a stage of the pets' dungeon, an activity or a battlefield of the hall, one of its
// activities that keep hours at its start, the server's clock moved on to it, and the peak competition's stages. Each
// is played as a player does, tap by tap; where a step is not there to take (a window in front, a refusal, a guide's
// mask), the road ends there and says so, as the player would give up and do something else. Other players on line
// take their part: a companion who asks him into a team or his guild, a wayfarer who asks in beside him, and traders
// who sell on the market and call their sales out in the chat, one of whom buys what he puts on sale.
#pragma once

#include <array>
#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "live/support/Playing.h"
#include "live/support/RawPlayer.h"
#include "platform/net/Frame.h"

struct ActivityAllRow;

class RoadTaker : public AgainstServer {
protected:
    using AgainstServer::AgainstServer;

    /// Hears the server's refusals from the start, so that a road that stops says what the server last refused.
    void SetUp() override;

    /// Leaves the guild that the player is in, handing it first to another member when he leads it, and then asks
    /// into the first guild of the list with room, or founds one of that name when the name is not empty. Into a
    /// guild he founds the companion and the wayfarer ask: the wayfarer is turned away, the companion taken in,
    /// given a rank, befriended and parted with, and put out again.
    bool changeGuild(const std::string& foundedName);
    /// From the activity hall's battlefields into the territory war, while it runs.
    bool enterTheTerritoryWar();
    /// Inside the war: a war cart from the camp's keeper, paid with the war's resource when he has earned enough and
    /// with gold otherwise, fired a few times and left again.
    bool rideAWarCart();
    /// The war's first gift, from the war's brief, which every member of a guild may claim outside the battle.
    bool claimTheWarGift();
    /// Down the market's pages of all goods, a search for the cheapest listing's item by its name, and a purchase
    /// of the cheapest listing found.
    bool shopOnTheMarket();
    /// A trader's sale called out to the world, whose link the player taps in the chat's world page, and a purchase
    /// from the market that the link opens.
    bool buyACalledSale();
    /// From the market's selling window: an expired listing of his put up again (at the limit, one taken back to make
    /// room), a stack of his put on sale, taken
    /// back, and put on sale once more, which a trader then buys; then another left on sale, which may outlast
    /// its day, and called out to the world.
    bool sellOnTheMarket();
    /// Out of the dungeon he is in first; into a dungeon as its lobby's entry goes, and through it to its pass, each
    /// foe felled by a blow; what its end brings is left to the taps.
    bool fightADungeon(int dupId);
    /// With the pets' dungeon passed up to that stage, its next stage from the HUD's button, fought and its battle
    /// skipped; its result is left to the taps.
    bool fightAPetDungeonStage(int topStage);
    /// From the activity hall's page of the day, the go button of one of the activities that can be gone to now, or
    /// from its battlefields' page the go button of a card that runs or the look button of one that does not (the
    /// draw chooses which); where it leads is left to the taps.
    bool goFromTheHall(std::uint64_t draw);
    /// One of the hall's activities that keep hours (the draw chooses which), the server's clock moved on to its
    /// start, gone to from its row or card of the hall; where it leads is left to the taps.
    bool goToATimedActivity(std::uint64_t draw);
    /// The evening's peak competition from its start's notice, through its preparation hall into the battle royale to
    /// its result, and on to his ring of the knockout, where his opponent falls, when asked.
    bool fightInThePeakCompetition(bool toTheRing);
    /// One of the HUD's buttons (the draw chooses which): of its top right, and of a folder there when it opens one, or
    /// of its menu, turned first; then one of the tabs of the window it opens, when that has tabs. Where it leads is
    /// left to the taps.
    bool tapAHudButton(std::uint64_t draw);
    /// A GM command, whose windows are left to what comes next.
    void command(const std::string& line);

    /// The traders put their expired listings up again and list new goods up to the market's limit, as the days
    /// outlive the listings: enough for more than a page of the market.
    void tradersListAnew();

    /// The ways into a team: asking into a team of the hall, matching from the hall (called off once first),
    /// founding one whose recruiting call brings the companion, the wayfarer and perhaps a free bot (the companion
    /// is turned away; the one taken in is given the lead), or answering another player's invitation, yes or no.
    enum class TeamWay { Apply, Match, Found, Invited, Declined };
    /// Leaves the team that the player is in first.
    bool teamUp(TeamWay way);

    static bool isReachable(zel::Widget& widget);
    /// The close button of the window in front: with windows over windows, the first one shown may lie under
    /// another.
    static Ptr<zel::Widget> reachableClose();
    /// Every shown widget below this one that takes touches, but the windows themselves.
    static void collectTouchable(zel::Widget& widget, std::vector<Ptr<zel::Widget>>& found);

    /// The roads begun, and those that went to their end.
    int roadsTaken = 0;
    int roadsEnded = 0;
    /// The step at which the last road stopped, and why, with the server's last refusal on the road.
    std::string stoppedAt;

private:
    /// What a tap takes to answer, and what a window takes to open or a request to be answered.
    static constexpr std::chrono::duration<double> TAP_SETTLING{0.5};
    /// An answer that the server gives after a pause of its own.
    static constexpr double ANSWER_SECONDS = 10;
    /// The chat window, which slides out over the HUD's left side from the HUD's strip of the newest lines.
    static constexpr std::string_view CHAT_WINDOW = "SocialityView";
    static constexpr std::string_view CHAT_STRIP = "conMsg/bg/message";

    /// The shown buttons that a tap reaches, of those whose path holds this.
    static std::vector<Ptr<zel::Widget>> reachableButtons(std::string_view row);
    /// By the quit button of the dungeon's trace (brought back when it has slid away), and a yes when asked.
    bool leaveTheDungeon();
    /// Out of the dungeon he is in, if any: the modes' ways in refuse one inside a dungeon.
    bool leaveAnyDungeon();
    /// The quit button of the dungeon's trace panel that shows on the screen: the panel's, or its tag's while the
    /// panel has slid away, or the panel's once its turner has brought it back.
    bool tapTheTracesQuit();
    /// Taps the widget unless something lies over it.
    bool tapShown(zel::Widget& target);
    /// The chat window, when it is out, slides away.
    bool putTheChatAway();
    /// A blow at each foe of the player's place, which fells it.
    void strikeTheFoes();
    bool leaveGuild();
    bool leaveTeam();
    bool applyToAHallTeam();
    bool matchIntoATeam();
    bool foundATeamAndTakeAnApplicant();
    bool answerAnInvitation(bool agrees);
    /// The companion and the wayfarer, out of their own teams, ask into the player's.
    void askInAsOtherPlayers();
    /// The companion's and the wayfarer's applications to the guild he has just founded, answered from the
    /// window's list, and the companion's rank and leave from his row's menu.
    bool answerTheGuildsApplicants();
    /// A member asked to be his friend from his row's menu, who agrees, and put off the friends again.
    bool befriendAndPart(const std::string& playerId);
    /// The menu of a member's row in the guild window's members.
    bool openMemberMenu(const std::string& playerId);
    /// The chat window, from the HUD's strip of the newest lines.
    bool openTheChat();
    /// That page of the chat window, opened first when it is not.
    bool openTheChatOn(std::string_view page);
    /// The world's lines of other players, let in again from the chat's settings when he keeps them away.
    bool showTheWorldsLines();
    /// The cheapest of the goods found that another player sells, bought from the market window.
    bool buyTheCheapestFound();
    /// The first of his sellable stacks put on sale from the selling window: the new listing's index.
    std::optional<std::int64_t> putAStackOnSale();
    /// One of his listings taken back from the selling window.
    bool takeBack(std::int64_t index);
    /// The selling window, from the market's.
    bool openTheSellingWindow();
    /// The companion, the wayfarer and the traders come on line when first needed, and stay.
    RawPlayer& companion();
    RawPlayer& wayfarer();
    RawPlayer& trader(std::size_t which = 0);
    void listAnew(RawPlayer& seller);
    /// The team window of the hall, from the HUD's team tab, when the player has no team.
    bool openTeamHall();
    /// Each window that has come up over the world closed by its close button, the one in front first.
    bool closeWhatCameUp();
    /// The server's clock moved on to the activity's start, and from its start's notice or its row or card of the
    /// hall to where it leads.
    bool goAtItsStart(const ActivityAllRow& activity, bool byTheNotice);
    /// Whether he comes to that map within the time of a way into one and its loading.
    bool isSoonOn(bool (*isOnIt)(), std::string_view map);
    /// The activity hall, on its battlefields' page or on the day's.
    bool openTheHallOn(bool isBattlefield);
    /// Out of the guild's home, by its trace's way out, into the world, where the HUD shows the tasks' trace.
    bool leaveTheGuildsHome();
    /// The war's brief, from the battlefield card of the activity hall, while the war runs.
    bool openTheWarsBrief();
    /// Drags the list up, from near its bottom to near its top, as a thumb pages down.
    void dragUp(std::string_view list);
    /// Drags it down, as a thumb pages back up.
    void dragDown(std::string_view list);
    /// Up by 1, down by -1.
    void dragAlong(std::string_view list, float upwards);
    bool joinListedGuild();
    bool foundGuild(const std::string& name);
    /// The guild window: the one for joining one when the player has none.
    bool openGuildWindow(std::string_view window);
    bool tapIfReachable(std::string_view path);
    /// Types into the edit box when a tap reaches it.
    bool typeIfReachable(std::string_view path, std::string_view text);
    /// A button of the HUD; one of the menu is reached by turning the menu's side first, one of the trace panel
    /// by bringing the panel back.
    bool tapHudButton(std::string_view button);
    /// The tab of the tabbed window in front whose page is that window.
    bool tapTabOf(std::string_view page);
    /// The visible button that reads this.
    bool tapButtonReading(std::string_view text);
    /// Answers the question in front with yes.
    bool confirm();
    /// Answers with yes the question that a tap has brought up, if any.
    bool confirmIfAsked();
    /// Answers it with no.
    bool decline();
    /// Whether it comes within a few seconds of game time, or within so many seconds.
    bool comesSoon(const std::function<bool()>& isDone, double seconds = SOON_SECONDS);
    static constexpr double SOON_SECONDS = 5;
    bool opensSoon(std::string_view window);
    void beginRoad();
    /// Counts the road as ended.
    bool ended(bool isEnded);
    /// Stops the road there, for this reason.
    bool giveUp(std::string why);

    /// Reads the server's refusals out of what it writes to the client.
    void overhearRefusals(std::string_view bytes);

    ZV::FrameReader _serverFrames;
    Owner _hearing;
    /// The request that the server last refused on this road, and the text of its refusal.
    std::string _lastRefusal;
    std::optional<RawPlayer> _companion;
    std::optional<RawPlayer> _wayfarer;
    static constexpr std::array<const char*, 3> TRADER_NAMES{"行商", "货郎", "掌柜"};
    std::array<std::optional<RawPlayer>, TRADER_NAMES.size()> _traders;
    /// The traders' listings so far, which choose their next goods and prices.
    int _tradersListings = 0;
    /// The traders' calls so far, which choose the next caller: each may call only so often.
    std::size_t _tradersCalls = 0;
};
