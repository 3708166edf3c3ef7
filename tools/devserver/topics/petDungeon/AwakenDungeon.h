// The awakening dungeon: its normal ladder fought in order and swept once passed within each stage's day, its elite
// stages opened by the ladder and passed only by a win that meets their condition, challenges a day, awakening keys in
// their place, and challenges bought for gold.
#pragma once

#include "devserver/server/Server.h"
#include "devserver/topics/petDungeon/AwakenClears.h"
#include "devserver/topics/petFight/BattleSimulator.h"
#include "protocol/PetAwakenDupProtocol.h"

struct PetAwakeNormalRow;

namespace dev {

class AwakenDungeon : public Topic {
public:
    static constexpr int DailyChallenges = 5;
    static constexpr int DailyPurchases = 5;

    explicit AwakenDungeon(Server& server);

    void onEntry(Session& session) override;
    /// What changed while the connection was cut was told to nobody: the state comes again.
    void onResume(Session& session) override { onEntry(session); }

private:
    void onChallenge(Session& session, const CS_CHALLENGE& request);
    void onBuy(Session& session, const CS_BUY_CHALLENGE_TIMES&);
    void onNewDay(std::int64_t day);
    void refreshDay(Character& character, bool always = false);
    /// Takes a challenge, or else a key; false when there is neither.
    bool spendChallenge(Session& session);
    void fight(Session& session, const PetAwakeNormalRow& row);
    void sweep(Session& session, const PetAwakeNormalRow& row);
    void countPass(SC_PET_AWAKEN_DUP& state, int stageId);
    int passesToday(const SC_PET_AWAKEN_DUP& state, int stageId) const;
    std::vector<RewardRecord> awardsOf(const PetAwakeNormalRow& row) const;
    SimCamp enemyOf(const PetAwakeNormalRow& row) const;

    static SC_PET_AWAKEN_DUP& stateOf(Character& character);

    AwakenClears _clears;
};

}  // namespace dev
