// A player's road through the whole game: the client over real sockets, with bots about, played through the screen.
#pragma once

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <utility>

#include "common/TempFolder.h"
#include "devserver/web/WebPort.h"
#include "live/support/Playing.h"
#include "platform/engine/math/Geometry.h"
#include "platform/net/Http.h"

class PlayThrough : public AgainstServer {
protected:
    static constexpr int BOTS = 6;

    PlayThrough();
    /// Enters the game as the account "first", at eight in the morning, an hour at which no activity announces
    /// itself.
    void SetUp() override;

    // The story.

    /// Follows the guides, accepts what is offered, taps shows away, and taps the story's task when nothing happens,
    /// until the condition holds.
    void playUntil(const std::function<bool()>& isDone);
    /// Whether `playUntil` taps the story's task when nothing happens; a player who never does must not be stuck.
    bool tapsTheTask = true;
    /// Whether `playUntil` presses the quick-use card's button; a player who leaves the card must not be stuck either.
    bool usesTheQuickUseCard = true;
    /// Every map that the story went through.
    std::set<int> maps;
    /// Every guide step that was current on the way.
    std::set<std::pair<int, int>> guideSteps;
    /// Every guide step that was shown or run on the way.
    std::set<std::pair<int, int>> shownSteps;

    // The HUD.

    /// Taps a button of the HUD; one of the menu is reached by turning the menu's side first.
    void tapHud(std::string_view button);
    /// From the HUD's activity hall, the go button of the activity's row of the day.
    void goFromHall(int activityId);
    /// From the HUD's activity hall, the card of the battlefields' tab: its go button while the battle runs, else its
    /// look button.
    void goToBattlefield(int activityId);
    /// Closes the windows in front, as the player taps them away, until only the HUD is left. A story that plays over
    /// the HUD is read on first; under a step of the tutorial its arrow is tapped, or what the step waits for awaited.
    void backToHud();
    /// Takes the team invitation that stands open, and follows the leader from the trace's team page.
    void joinTheTeamAndFollow();
    /// Plays what the game brings up by itself, as new levels do, until the HUD stands free and the player idle: the
    /// shows of new skills and functions run their course, a story is read on, the tutorial's arrows are followed, and
    /// any other window in front is tapped away.
    void playWhatComes();
    /// The notice of an activity that has begun lies over everything: the player taps it away.
    void putNoticesAside();
    /// Taps the tab of the tabbed window in front whose page is that window.
    void tapTab(std::string_view page);
    /// Taps a tab of the pet window by its value, counting the tabs that are open before it.
    void tapPetTab(int tab);
    /// From the pet window's fit tab, fits the pet at that place of the list to the player, the show of it skipped.
    void fitPet(int position);
    /// From the HUD to the character window's gem tab, where the hole is chosen and the bag's best gem for it inlaid.
    void inlayFromTheGemTab(int hole);
    /// The window of what was gained is tapped away, leaving the window under it.
    void putGainsAway();
    /// In the player menu that a row or slot opened, taps the button of that name.
    void tapPlayerMenu(const std::string& label);
    /// Taps an activity button of the HUD, or its folder and then its cell there while it is folded away.
    void tapActivity(int btnId);
    /// At level 40, past the first week whose buttons would crowd the line, the operators set the spring festival's
    /// theme; waits until the client has it.
    void startTheFestival();
    /// Plays what the festival's start brought up, then opens its window from the HUD's button.
    void openTheFestival();
    /// The paths of the red dots that show, in every window that is open.
    static std::set<std::string> shownRedDots();
    /// Taps the target if it shows and nothing lies over it.
    bool clickIfReachable(std::string_view path) { return clickIfReachable(findWidget(path)); }
    bool clickIfReachable(Ptr<zel::Widget> target);
    /// Waits as `advanceUntil` does, and says what did not happen.
    void awaitThat(std::string_view what, const std::function<bool()>& isDone);
    /// Waits up to the seconds given, in game time, for what a fight brings about.
    void awaitFight(std::string_view what, const std::function<bool()>& isDone, int seconds = 300);
    /// Taps the HUD's attack button, a second apart.
    void strike(int times);
    /// In the territory war, moves the server's clock on past the four minutes and a half in which the war's time
    /// raises the coefficient that lets its flags be hurt, and waits until the war reads that coefficient.
    void moveTheWarOnToItsFlags();
    /// In the territory war, walks from the war panel to the enemy's next tower, then to its flag, and fights each
    /// automatically on arrival, until the flag falls.
    void fellTheEnemyFlag();
    /// Leaves a dungeon by its trace panel's quit button, or by another that leads out, waits for the map outside, and
    /// takes the result away.
    void leaveDungeon(std::string_view button = "btnQuit");
    /// Waits for a window to open.
    void waitFor(std::string_view window);
    /// The settings by which a client finds this server and its web.
    std::string webSettings() const;
    /// Where the web keeps the voices that players upload.
    std::string voiceFolder() const { return _webFiles.path() + "voices"; }
    /// Waits until the player stands on the map, its loading done.
    void waitForMap(int mapId);
    /// Waits for the player's application to the guild, and agrees to it in the guild window's members' list.
    void takeIntoGuild(const std::string& playerId);
    /// Whether the player stands on a map of that kind, its loading done.
    static bool standsIn(bool (*where)());
    /// In the recharge window, pays for the goods through the desktop's pay sheet and waits for the credit.
    void payFor(const std::string& goods);
    /// Taps the ground at a point of the map, and waits until the player has walked there.
    void walkTo(engine::Vec2 point);
    /// Waits for the tutorial's arrow and taps what it points at.
    void tapGuide();
    /// From the HUD's dungeon button into the exp dungeon that the lobby chooses, until its trace panel shows.
    void enterExpDungeon();
    /// From the HUD's limit button, fights the limit dungeon's next stage to its pass and leaves by its result.
    void passLimitStage();
    /// Opens the bag from the HUD and taps the item of that template, whose tip then offers its buttons.
    void tapBagItem(int tid);
    /// The goods' place, from 0, in the grid of the shop's tab.
    static int shopPlaceOf(int viewTab, int tid);

private:
    void act();
    /// The web's stand-ins, which the desktop's pay sheet pays through.
    TempFolder _webFiles;
    std::unique_ptr<ZV::Http> _curl;
    std::unique_ptr<dev::WebPort> _web;

    bool followDungeonArrow();
    /// One thing of what `playWhatComes` plays; false when nothing is left to play.
    bool playNextOfWhatComes();
    /// Reads the story that plays to its end; false when none plays.
    bool readStoryOn();
    /// Taps the window in front away, as `backToHud` does one window at a time; false when only the HUD is left.
    bool closeFrontWindow();
    /// Whether a mask of the tutorial stands over the screen, through which the player reaches only its arrow.
    bool isHeldByGuide() const;
    bool wearOfferedPiece();
    /// Whether the quick-use card stands aside while the HUD shows its menu, where the skills would let it show.
    bool isCardBehindTheMenu() const;
    bool isGuideSettled() const;
    bool tapAwayWhatCoversTheGuide();
    void watchFront();

    bool _hasWorn = false;
    /// The frames played so far, and the window in front with the frame since which it has been there.
    int _frame = 0;
    std::string _front;
    int _frontSince = 0;
};
