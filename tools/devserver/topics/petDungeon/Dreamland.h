// The dreamland boss: one boss for the whole server while activity 119 of the hall runs. Each character keeps a
// formation of up to seven pets; an attack is a chain of battles over the seven dream stages, the formation's next
// pet fighting each with the later ones as its substitutes, which damages the boss for every client to see. The top
// ten and the full rank of damage are kept, and everyone who took part is paid when the boss falls or the activity
// ends.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "devserver/server/Server.h"
#include "devserver/topics/petFight/BattleSimulator.h"
#include "protocol/PetDreamlandProtocol.h"
#include "protocol/PetRecords.h"

namespace dev {

class Dreamland : public Topic {
public:
    static constexpr std::int64_t BossHp = 2'000'000;
    static constexpr int CooldownSeconds = 60;
    static constexpr int Stages = 7;

    explicit Dreamland(Server& server);

    void onEntry(Session& session) override;
    /// What changed while the connection was cut was told to nobody: the state comes again.
    void onResume(Session& session) override { onEntry(session); }
    void update(double dt) override;

    /// A pet that leaves the roster leaves the formation too; the client is told when it stood there.
    void removePet(Session& session, const std::string& petId);

private:
    void onStart(Session& session, const CS_DREAMLAND_START_FIGHT&);
    void onFormation(Session& session, const CS_DREAMLAND_FORMATION_UPDATE& request);
    void onRank(Session& session, const CS_GET_DAMAGE_RANK&);
    void onClearCd(Session& session, const CS_CLEAR_CD&);
    /// One battle of an attack: its report, who did what damage, and how many of the formation's pets it used.
    struct ChainLink {
        PetBattleReport report;
        DreamlandDamageInfo damage;
        std::size_t petsUsed = 1;
    };

    /// The battle of the pet at this position, from 1, against the dream stage beside it, the later pets on its bench.
    ChainLink fightStage(Character& character, const std::vector<PetRecord>& pets, std::size_t position);
    /// Position 1 is always open, each further one with the fit slot before it.
    static int openPositions(Character& character);
    bool isRunning() const;
    void beginBoss();
    void finish(const std::string& killer);
    SC_PET_DREAMLAND_INFO infoFor(Character& character);
    std::vector<DreamlandFormationEntry>& formationOf(Character& character);
    SimCamp enemyOf(int stage) const;
    std::vector<DreamlandRankEntry> ranking() const;
    /// The character's row at this place, with his name, fight and VIP level.
    DreamlandRankEntry entryOf(const std::string& characterId, int rank) const;
    DreamlandRankEntry rankOf(const std::string& characterId) const;
    void broadcastHp();

    std::int64_t _bossHp = BossHp;
    std::string _lastKiller;
    bool _wasRunning = false;
    bool _over = false;
    /// By character id.
    std::map<std::string, std::int64_t> _damage;
    std::int64_t _fights = 0;
};

}  // namespace dev
