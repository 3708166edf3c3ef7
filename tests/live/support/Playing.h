// The whole client against the development server, played through the screen.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/TempFolder.h"
#include "core/managers/TableStore.h"
#include "devserver/server/Server.h"
#include "devserver/sockets/GamePort.h"
#include "platform/base/Ptr.h"
#include "platform/ui/Widget.h"
#include "support/GameTest.h"

/// What a player does, whichever server answers.
class Playing : public GameTest {
protected:
    /// From the login screen until the world shows; an account without a character creates one.
    void logIn(const std::string& account);
    /// From the login screen to the press of 进入游戏 with the account; a login under way is let run instead.
    void pressStart(const std::string& account);
    /// From a login under way, through the creation of a character if there is none, until the world shows.
    void finishLogin();
    void returnToLogin();
    bool isInGame() const;
    /// Until the map has loaded and the player stands drawn on it: he is hidden while it loads and fades in after.
    void untilThePlayerStandsOnTheMap();
    /// Lets the fight go on for a few seconds, in which the main player must strike his target from before it:
    /// its middle stays clear of his figure.
    void expectToFightFromBeforeHisTarget();
    /// As typed into the GM console.
    void gm(const std::string& command);
    /// Takes the task by the game master's command and goes after its target until it is done, not yet handed in.
    void doTaskTakenByGm(int taskId);
    /// Whether a line of the system channel, where the GM console answers, contains this.
    static bool saidInSystemChannel(std::string_view part);
    void keepNewPet();
    /// Until the word that a new companion was kept, which a kept one leaves floating, has risen away from what it
    /// crosses.
    void letKeptWordRiseAway();
    /// Presses a report's replay button, skips the replayed pet fight to its end and closes it.
    void replayReportToItsEnd(const std::string& replayButton);
    /// From the fighting pet's reincarnation page, lets the automatic run reach the first count and confirms its
    /// success window.
    void reincarnateFightingPetOnce();
    /// The cell of the recharge window that sells the goods; the window lists them from the last to the first.
    static std::string chargeCellOf(const std::string& itemId);
};

class RawPlayer;
namespace dev {
struct Actor;
}

/// The server runs in this process, on the client's stepped clock.
class AgainstServer : public Playing {
protected:
    enum class Link { Memory, Sockets };

    explicit AgainstServer(Link link = Link::Memory, dev::ServerOptions options = {});
    ~AgainstServer() override;

    /// Enters the game as the account "first".
    void SetUp() override;
    void step(double seconds = FRAME) override;

    void cutConnection();
    /// The link dies unnoticed by the server, which goes on writing into it; on a link in memory only.
    void silenceConnection();
    /// Over sockets: the server goes down, its connections cut and none taken, until it listens on its port again.
    void stopListening();
    void listenAgain();
    /// Over sockets: the server stops listening for longer than the client retries, `meanwhile` runs on the server in
    /// that time, and the player logs in again as "first" once it listens again.
    void awayAndBack(const std::function<void()>& meanwhile);
    /// The processor time that the server has spent on this thread, for measuring the client's own.
    double serverMilliseconds() const { return _serverMilliseconds; }
    /// The server's side of the client's session, not another player's. Throws before the entry into the game.
    dev::Session& session();
    /// The same, or none while the client has no session (after a cut).
    Ptr<dev::Session> findSession() const;

    // What a second player who speaks the wire by hand does in the world.
    /// Enters the map that the server has sent the player to, as a client does.
    void arrive(RawPlayer& player);
    /// At level 80 the player gives the game master's lines that open a mode, waits past the start that a jump of
    /// the clock stops just short of, and arrives.
    void arriveOnceOpen(RawPlayer& player, const std::vector<std::string>& opening);
    /// Flies the player to the escort's giver, where its window opens, and sets out; whether he is escorting then.
    bool setOutOnEscort(RawPlayer& player);
    /// The server's answer to the player's asking to enter a dungeon.
    int applyFor(RawPlayer& player, int dupId, int payFlag = 0);
    /// Gives the player the main task that sends him into the first story dungeon, which is entered for it only.
    void takeStoryDungeonTask(RawPlayer& player);
    /// The foes, or the things to gather, of the player's place.
    std::vector<Ptr<dev::Actor>> monstersOf(RawPlayer& player, bool gatherables = false);
    /// Leaves the monster one point of life and strikes it with his basic attack until it is gone.
    void kill(RawPlayer& player, dev::Actor& monster);
    /// The first blow of the basic attack, which every character of the session's calling has from the start.
    static int basicAttackOf(dev::Session& session);
    /// Steps the player up to what he is to strike, as the game walks him into a skill's reach before a blow.
    void stepBeside(RawPlayer& player, const dev::Actor& target);
    /// Walks the player to the point as a client tells a walk, a stride at a time from where the server has him: the
    /// steps on the way leap over what nobody walks on, and the last is on the ground.
    void stepTo(RawPlayer& player, engine::Vec2 point);
    /// The points of such a walk.
    static std::vector<engine::Vec2> stridesTo(engine::Vec2 from, engine::Vec2 to);
    /// Every bot of the world is of this level or more from now on, as in a world whose players have grown.
    void raiseBots(int level);
    /// Puts the player, or the client's player, where a walk to an NPC of the village ends, as one does who hands in
    /// what the NPC takes.
    void standByNpc(RawPlayer& player, int npcId);
    void standByNpc(int npcId);

private:
    class MemoryTransport;

    TableStore _serverTables;

protected:
    dev::Server server;
    /// All that the server has sent over a link in memory, and all that the client has.
    Signal<std::string_view> serverWrote;
    Signal<std::string_view> clientWrote;

private:
    std::unique_ptr<dev::GamePort> _port;
    double _serverMilliseconds = 0;
    std::unique_ptr<ZV::Transport> _transport;
};

/// The folder of a server that saves what it keeps; it is made before the server, which is given it.
struct SavingFolder {
    TempFolder folder;
};

/// A server that saves what it keeps, in a folder of its own, where a test reads it as a restart would.
class AgainstSavingServer : private SavingFolder, public AgainstServer {
protected:
    explicit AgainstSavingServer(Link link = Link::Memory) : AgainstServer(link, {.dataFolder = folder.path()}) {}

    const std::string& folderPath() const { return folder.path(); }
};

/// The tab of the frontmost tabbed window, by the window that is its page.
struct FrontTab {
    std::string window;
    /// From 1; none when the window has no tab for that page.
    int position = 0;
    Ptr<zel::Widget> item;
};
/// None when no tabbed window is open.
std::optional<FrontTab> frontTabOf(std::string_view page);

/// A whole number from the environment, for tests whose seed and length can be chosen.
int numberFromEnvironment(const char* name, int fallback);
