// The boss family: its floors are open maps shared by everyone, each with its bosses at their rows' places. A boss
// belongs, while it is fought, to the first player who struck it while that one stays alive on the floor, else to
// the one who struck most; killed, it leaves its tomb and comes back after a while of the game clock, and its owner
// is paid from the boss's drops while the owner has award stamina. Stamina comes each day and can be bought.
#pragma once

#include <deque>
#include <map>

#include "devserver/server/Interval.h"
#include "devserver/topics/world/World.h"
#include "protocol/BossFamilyProtocol.h"

struct BossFamilyConfigRow;
struct SC_PLAYER_DEAD;
namespace dev {

class BossFamily : public Topic {
public:
    /// A killed boss comes back after this long of the game clock.
    static constexpr int RespawnSeconds = 180;
    /// The kills that a boss keeps.
    static constexpr std::size_t KillsKept = 10;

    explicit BossFamily(Server& server);

    void onCreate(Character& character) override;
    void onEntry(Session& session) override;
    void onResume(Session& session) override;
    void update(double dt) override;

    /// The map of a floor by its number from 1; 0 for none.
    static int floorMap(int floor);
    static bool isFloor(int mapId);
    /// Kills the boss at once, owned by the player, as a fight would.
    void killFor(Session& session, int tid);

private:
    struct Boss {
        int tid = 0;
        int mapId = 0;
        int graveTid = 0;
        Vec2 home{};
        Weak<Actor> actor{};
        Weak<Actor> grave{};
        std::int64_t refreshTime = 0;
        std::deque<BossKillEntry> kills;
        std::string firstStriker;
        std::map<std::string, std::int64_t> damage;
        std::string owner;
        bool isAlive() const { return refreshTime == 0; }
    };

    void addGmCommands();
    void onEnter(Session& session, const CS_ENTER_BOSS_FAMILY& request);
    void onLeaveFloor(Session& session, const CS_LEAVE_BOSS_FAMILY&);
    void onBuy(Session& session, const CS_BUY_AWARD_PHYSICAL&);
    void onFollow(Session& session, const CS_FOLLOW_BOSS& request);
    void onMapEntered(Session& session);
    /// Off the floors a player owns no boss: each he owned passes to a striker still there, or to nobody.
    void giveUpOwnership(Session& session);
    void onWounded(Actor& caster, Actor& target, std::int64_t damage);
    void onGone(Actor& monster);
    void onDying(Actor& killer, Actor& dead, SC_PLAYER_DEAD& report);
    void onNewDay();

    void spawn(Boss& boss);
    void die(Boss& boss);
    void pay(Session& session, Boss& boss, const std::string& killId);
    /// The boss's drops beside its common ones that a killer of that sex may be paid.
    std::vector<int> rareDropsOf(const BossFamilyConfigRow& boss, int sex) const;
    void chooseOwner(Boss& boss);
    BossAwardOwnerRecord ownerRecordOf(const Boss& boss) const;
    void sendOwner(const Boss& boss, const std::string& before);
    void sendBossHp();
    SC_BOSS_FAMILY_PLAYER_INFO& infoOf(Character& character);
    BossFamilyBossRecord recordOf(const Boss& boss) const;
    SC_BOSS_FAMILY_BOSS_LIST bossList() const;
    Ptr<Boss> bossOf(const Actor& actor);
    std::string nameOf(const std::string& actorId) const;
    bool isOnFloor(const std::string& actorId, int mapId) const;
    template <class Packet>
    void toFloor(int mapId, const Packet& packet) {
        _world.broadcast(mapId, packet);
    }
    template <class Packet>
    void toEveryone(const Packet& packet) {
        for (const auto session : _server.players()) session->send(packet);
    }

    World& _world;
    std::map<int, Boss> _bosses;
    Interval _hpInterval;
};

}  // namespace dev
