// The maps and what stands on them: entering and leaving, moving, and who is told. All on a map see all of it.
#pragma once

#include <deque>
#include <optional>
#include <set>
#include <utility>

#include "devserver/server/Server.h"
#include "devserver/topics/world/Actor.h"
#include "platform/spatial/RouteFinder.h"
#include "protocol/MapProtocol.h"
#include "zelgame/scene/model/consts/BattleConsts.h"
#include "zelgame/scene/model/consts/StateConsts.h"
#include "zelgame/scene/model/map/MapGrid.h"

namespace dev {

class World : public Topic {
public:
    static constexpr int HOME_MAP = 101;
    /// How far from its master a pet may stand: it takes on what comes within three follow distances of him, from
    /// its skill's reach of it, and where the server last heard he stood may lie two strides behind him.
    static constexpr double PET_LEASH = 3 * StateConsts::PetFollowDis + 10 * BattleConsts::GRID_LENGTH +
                                        2 * BattleConsts::ROLE_SYN_POSITION_MAX_DISTANCE;

    /// Longer than a lost connection goes unnoticed (the heartbeat's time-out): what left a place within this, its
    /// client may not have heard of.
    static constexpr double LOST_UNNOTICED_AT_MOST = 120;

    explicit World(Server& server);

    void onCreate(Character& character) override;
    /// Where a new character starts, and where one goes whom no other place holds.
    void placeAtHome(Character& character);
    void onResume(Session& session) override;
    void onLeave(Session& session) override;
    void update(double dt) override;

    /// Gives it an id if it has none, and shows it to those on its map.
    Actor& add(Actor actor);
    /// A monster that has died needs no packet: `isShown` false.
    void remove(Actor& actor, bool isShown = true);
    /// Takes something the server moves, such as a bot, to a point of another place: those it leaves see it go,
    /// those on the new place see it come.
    void relocate(Actor& actor, Place place, Vec2 position);
    Ptr<Actor> find(const std::string& id) const;
    /// Empty between two maps.
    Ptr<Actor> actorOf(const Session& session) const { return find(session.character->id()); }
    Ptr<Actor> petOf(const Session& session) const;
    /// The fighting pet of a player, also while he is between maps and it stands nowhere.
    Ptr<const MapPetRecord> petRecordOf(const Session& session) const;
    std::vector<Ptr<Actor>> actorsOn(Place place) const;
    std::string newId() { return std::to_string(++_lastId); }

    /// The pet that others see beside the player, from now on and on every map; none takes it away.
    void setPet(Session& session, std::optional<MapPetRecord> pet);
    /// Sends the player to a point of a map, also of the same one.
    void changeMap(Session& session, int mapId, Vec2 position);
    /// Has something that the server moves walk there, if the straight way is free.
    bool walk(Actor& actor, Vec2 goal);
    /// Has it walk there by the shortest way round what blocks it, as the client's path finder goes, and stop
    /// `stopRadius` pixels short; false when no way leads there.
    bool walkRoute(Actor& actor, Vec2 goal, double stopRadius = 0);

    /// From the coordinates of the scene table.
    Vec2 fromTable(int mapId, int x, int y);
    /// Whether it stands on that map within the talking radius of one of its NPCs, and a little beyond, which its
    /// last steps may not yet have told; false for an NPC that the map's scene row does not list.
    bool isBesideNpc(const Actor& actor, int mapId, int npcId);
    /// Where a player stands to talk to one of the map's NPCs: its talk point, or its own place when it has none;
    /// empty for an NPC that the map's scene row does not list.
    std::optional<Vec2> talkPointOf(int mapId, int npcId);
    Vec2 entranceOf(int mapId);
    bool isWalkable(int mapId, Vec2 point);
    /// Whether the point lies on one of the map's cells: where a client may say that one stands.
    bool isOnMap(int mapId, Vec2 point);
    /// Whether the straight way between two points crosses nothing that blocks a walk.
    bool isWayFree(int mapId, Vec2 from, Vec2 to);
    bool isSafe(int mapId, Vec2 point);
    /// Whether the map's grid gives the cell under the point that mark; false off the grid.
    bool hasMark(int mapId, Vec2 point, MapDrawType kind);
    Vec2 randomPointNear(int mapId, Vec2 center, double radius);
    /// A walkable point near the centre, `spacing` from all those taken where the ground allows, else the one furthest
    /// from them of a few drawn: so far apart, name plates do not cover each other.
    Vec2 spacedPointNear(int mapId, Vec2 center, double radius, const std::vector<Vec2>& taken, double spacing);

    template <class Packet>
    void broadcast(Place place, const Packet& packet, Ptr<const Session> but = {}) {
        const std::string body = ZV::encode(packet);
        for (const auto& session : sessionsOn(place)) {
            if (session.get() != but.get()) session->sendEncoded(Packet::ID, body);
        }
    }

    /// Takes the player to the copy of the map kept for `owner`, made at the first entry. `leaveCopy` returns the
    /// player to where this entry was made (the first one, when going from one copy to another).
    void enterCopy(Session& session, int mapId, const std::string& owner, Vec2 position);
    /// False when the player is not on a copy.
    bool leaveCopy(Session& session);
    /// 0 while the owner has no copy of that map.
    int copyOf(int mapId, const std::string& owner) const;
    /// Empty when the player is on an open map.
    std::optional<std::string> copyOwnerOf(const Session& session) const;
    /// The map and point that leaving his copy takes the player back to; empty when he is on an open map.
    std::optional<std::pair<int, Vec2>> copyReturnOf(const Session& session) const;
    /// Keeps a copy with what stands on it when its last player leaves, so that the next entry finds it again;
    /// `releaseCopy` lets it go, at once when nobody is on it.
    void holdCopy(Place place);
    void releaseCopy(Place place);

    /// The client has the map ready, or has resumed on it.
    Signal<Session&> mapEntered;
    /// A player's record is made for those on the map; topics add what they keep, such as the guild.
    Signal<Session&, MapPlayerRecord&> describingPlayer;
    /// The last player has left a copy; what stood on it has gone with it.
    Signal<Place, const std::string&> copyRemoved;
    /// A player's connection is closing, while he still stands where he was (the copy he was the last on, too).
    Signal<Session&> disconnecting;
    /// A player is sent from where he stands to another map or copy, by whatever road; he still stands there.
    Signal<Session&, Place> movingOff;
    /// A bot has left the world for good: removed, or gone with the copy that it was lent to. Its id.
    Signal<const std::string&> botRemoved;

private:
    void onMapEnter(Session& session, const CS_MAP_ENTER&);
    void onExit(Session& session, const CS_MAP_LEAVE& request);
    /// Where one who comes through an exit stands: on its arrival point, or beside the players who stand there.
    Vec2 arrivalBeside(int mapId, Vec2 arrival);
    void onMove(Session& session, const CS_MAP_PLAYERMOVE& request);
    void onStep(Session& session, const CS_MAP_PLAYERMOVESTEP& request);
    void takeStep(Session& session, Actor& actor, const CS_MAP_PLAYERMOVESTEP& request);
    void onPetMove(Session& session, const CS_MAP_PETMOVE& request);
    void onPetStep(Session& session, const CS_MAP_PETMOVESTEP& request);
    void onAttributeChanged(Session& session, int attribute, std::int64_t value);
    /// Puts a player whose client has gone further than he may back where the server holds him, for all to see.
    void pullBack(Actor& player);
    /// Sets the player's pet down beside him, where his client shows it again.
    void bringPetTo(Session& session, Vec2 point);
    /// A walk of a few points, all on the map.
    bool isWalkToShow(int mapId, const std::vector<MapPoint>& path);

    void addGmCommands();
    void enter(Session& session);
    void leave(Session& session);
    void addPet(Session& session, const Actor& master);
    void showMapTo(Session& session, Place place);
    std::vector<Ptr<Session>> sessionsOn(Place place) const;
    void moveTo(Session& session, int mapId, Vec2 position);
    int makeCopy(int mapId, const std::string& owner);
    void removeIfEmpty(Place place);
    /// Takes it out of the world as `remove` does; a bot's says so.
    void removeFigure(Actor& actor, bool isShown, bool isBot);
    /// Takes it out of the world, and says so when it was a bot.
    void retire(Actor& actor, bool isBot);
    /// A player's figure without a session is a bot's, but for a player's own as he leaves.
    static bool isBot(Actor& actor) { return actor.as<MapPlayerRecord>() && !actor.session; }
    const MapGrid& gridOf(int mapId);
    Ptr<const MapCell> cellAt(int mapId, Vec2 point);
    const spatial::RouteFinder& routesOf(int mapId);
    /// Tells those on its map where it goes.
    void announceWalk(Actor& actor, const std::vector<MapPoint>& path);

    /// What a client that lost its connection still shows.
    struct LastView {
        SC_MAP_REMOVEPLAYERLIST players;
        SC_MAP_REMOVEMONSTERLIST monsters;
        SC_MAP_REMOVEPETLIST pets;
        Place place = 0;
        /// Lists the actor, unless it is the player's own or his pet's.
        void add(const Session& session, const Actor& actor);
    };
    /// Something that left a place, which a client whose lost connection went unnoticed for a while may still show.
    struct Gone {
        Place place;
        Actor::Record record;
        std::string id;
        double at = 0;
    };
    void noteGone(const Actor& actor);
    /// Adds what left the client's place lately, of which it may not have heard.
    void addGone(const Session& session, LastView& view) const;

    std::map<std::string, std::unique_ptr<Actor>> _actors;
    std::map<int, MapGrid> _grids;
    /// The walkable ground of a map as the path finder reads it, and the finder over it.
    struct Routes {
        std::unique_ptr<spatial::MapGrid> ground;
        std::unique_ptr<spatial::RouteFinder> finder;
    };
    std::map<int, Routes> _routes;
    // By character.
    std::map<std::string, MapPetRecord> _pets;
    std::map<std::string, LastView> _lastViews;
    std::deque<Gone> _gone;

    /// A player's stay on a copy, by character.
    struct CopyVisit {
        int mapId;
        std::string owner;
        int returnMap;
        Vec2 returnPoint;
    };
    std::map<std::string, CopyVisit> _visits;
    /// Copy numbers by map and owner.
    std::map<std::pair<int, std::string>, int> _copies;
    int _lastCopy = 0;
    std::set<int> _heldCopies;
    std::int64_t _lastId = 9'000'000'000;
};

}  // namespace dev
