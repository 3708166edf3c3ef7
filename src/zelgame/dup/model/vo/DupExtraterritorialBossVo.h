// One run of the extraterritorial boss dungeon: the waves of normal bosses, the final boss and its health, the damage
// rankings of players and guilds, and the boss markers that the radar and the minimap draw.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "platform/engine/math/Geometry.h"
#include "zelgame/dup/model/vo/DupBaseVo.h"

class DupExtraterritorialBossVo : public DupBaseVo {
public:
    /// Waves above this one are the final boss's.
    static constexpr int LAST_NORMAL_WAVE = 4;
    /// The ranking tabs.
    static constexpr int PERSON_TAB = 1;
    static constexpr int GUILD_TAB = 2;

    /// The dungeon keeps no id list.
    void insertDupId(int /*dupId*/) override {}

    void updateTraceData(const SC_DUP_REGION_MULTI_TRACE& trace);
    void updatePersonHurtRankData(std::int64_t total, std::vector<DupPlayerHurt> ranking);
    void updateGuildHurtRankData(std::int64_t total, std::vector<DupGuildHurt> ranking);
    void updateFinalBossHp(std::int64_t hp, std::int64_t maxHp);
    void addBossPositionData(const std::vector<DupBossMarker>& markers);
    void removeBossPositionData(const std::vector<DupBossMarker>& markers);

    int getDupId() const { return _run.dupId; }
    std::int64_t getEndTime() const { return _run.endTime; }
    int getWaveIndex() const { return _run.waveIndex; }
    int getWaveCountDown() const { return _run.waveCountDown; }
    const std::vector<DupMonsterCount>& getNormalBossDataList() const { return _run.normalBossDataList; }
    int getNormalBossKilledCount() const { return _run.normalBossKilledCount; }
    int getNormalBossTotalCount() const { return _run.normalBossTotalCount; }
    std::int64_t getPersonTotalHpValue() const { return _run.personTotalHpValue; }
    std::int64_t getGuildTotalHpValue() const { return _run.guildTotalHpValue; }
    const std::vector<DupPlayerHurt>& getPersonHurtRankDataList() const { return _run.personHurtRankDataList; }
    const std::vector<DupGuildHurt>& getGuildHurtRankDataList() const { return _run.guildHurtRankDataList; }
    std::int64_t getFinalBossCurrentHp() const { return _run.finalBossHpValue; }
    std::int64_t getFinalBossMaxHp() const { return _run.finalBossMaxHpValue; }
    const std::vector<DupAwardEntry>& getResultAwardDataList() const { return _resultAwardList; }
    /// By marker group, the bosses of the group; the markers stand at the first one's place.
    const std::map<int, std::vector<DupBossMarker>>& getBossPositionDataList() const {
        return _run.bossPositionDataList;
    }

    std::optional<DupFinalBoss> getFinalBossData() const;
    engine::Vec2 getFinalBossPosition() const;
    /// Empty without normal bosses.
    std::string getNormalBossName() const;
    bool getIsTheWaveOfFinalBoss() const { return _run.waveIndex > LAST_NORMAL_WAVE; }
    bool getIsFinalBossWhetherBeKilled() const;
    /// The player's share of the damage, "12.5", or "0" before it is known.
    std::string getMyHurtPercent() const;
    /// A share of a tab's total, "12.5"; "0" for no damage or no total, empty for another tab.
    std::string getHurtPercentByTabIdx(int tab, std::int64_t damage) const;

    /// The player has left: the rankings and markers go; the rest stays until the next run.
    void resetData();
    void backLogin() override;

private:
    /// What one run leaves; a new account starts from nothing.
    struct Run {
        int dupId = 0;
        std::int64_t endTime = 0;
        int waveIndex = 0;
        int waveCountDown = 0;
        std::vector<DupMonsterCount> normalBossDataList;
        int normalBossKilledCount = 0;
        int normalBossTotalCount = 0;
        std::vector<DupFinalBoss> finalBossDataList;
        std::int64_t finalBossHpValue = 0;
        std::int64_t finalBossMaxHpValue = 0;
        std::int64_t personTotalHpValue = 0;
        std::int64_t guildTotalHpValue = 0;
        std::vector<DupPlayerHurt> personHurtRankDataList;
        std::vector<DupGuildHurt> guildHurtRankDataList;
        std::int64_t myHurtValue = 0;
        std::map<int, std::vector<DupBossMarker>> bossPositionDataList;
    };
    Run _run;
};
