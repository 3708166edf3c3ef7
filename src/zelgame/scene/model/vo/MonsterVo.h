// Whatever the server places as a monster: also gatherable things, graves and the buildings of the territory war.
#pragma once

#include <optional>

#include "core/utils/Directions.h"
#include "zelgame/scene/model/vo/ActorVo.h"

struct MonsterRow;

class MonsterVo : public ActorVo {
public:
    /// Throws when its template has no row.
    explicit MonsterVo(const MapMonsterRecord& record);

    int getConfigID() const { return _configId; }
    /// An id without a row is logged and changes nothing.
    void setConfigID(int configId);
    Ptr<const MonsterRow> getConfig() const { return _config; }

    /// A BattleConsts::MonsterType.
    int getType() const { return _type; }
    bool isBoss() const;
    bool isDefendGoddessMonster() const;
    /// Things, gatherables, touch objects and towers, which have their own events and scene objects.
    virtual bool isMonsterOtherType() const { return isThingType() || isCollectType() || isTouchMonsterType(); }
    bool getHasDir() const override;
    Directions getInitDir() const { return _dir; }
    bool getIsBeatFly() const { return !isBoss() && getHasDir(); }
    bool getIsShowDeathEffects() const { return false; }

    // From its row.
    virtual int getModelId() const;
    int getBodyModelId() const override { return getModelId(); }
    int getSwinBodyModelID() const override { return ObjectConsts::MonsterSwimModelID; }
    std::string getName() const override;
    int getLevel() const override;
    double getVolume() const override;
    double getDiedBodyHoldTime() const override;
    bool getIsTargetHp() const override;
    std::string getAvatarIcon() const;
    double getBodyScale() const;
    int getIsHp() const;
    int getHpBarCount() const;
    int getNameY() const;
    int getDialogLangID() const;
    int getPriorSkill() const;
    int getCollectSkillId() const;
    bool getIsBeatBack() const;
    bool isShowShadow() const;
    bool isShowName() const;
    bool isShowHp() const;
    bool isFlyMonster() const;
    bool isShowAppearEffect() const;

    const std::optional<BelongInfo>& getBelongInfo() const { return _belongInfo; }
    void setCollectedPlayerIdList(std::vector<std::string> ids) { _collectedPlayerIdList = std::move(ids); }
    static bool isCollectedByMainPlayer(const std::vector<std::string>& playerIds);
    // These three are about the local player.
    bool getHasCollected() const { return isCollectedByMainPlayer(_collectedPlayerIdList); }
    bool getCanbeAttacked() const;
    bool isMainPlayerSummon() const;

    int getRealTid() const { return _realTid; }
    int getBehaviorID() const { return _behaviorId; }
    int getHumanFigure() const { return _humanFigure; }
    const std::string& getGuildID() const { return _guildId; }
    const std::string& getGuildName() const { return _guildName; }
    int getGuildConvoy() const { return _guildConvoy; }

private:
    int _configId;
    Ptr<const MonsterRow> _config;
    int _type;
    Directions _dir;
    std::optional<int> _level;
    bool _isCanbeAttacked;
    std::optional<BelongInfo> _belongInfo;
    std::vector<std::string> _collectedPlayerIdList;
    std::string _summonerId;
    int _realTid;
    int _behaviorId;
    int _humanFigure;
    std::string _guildId;
    std::string _guildName;
    int _guildConvoy;
};

/// A tower of the territory war, drawn in the colours of its side.
class TowerVo final : public MonsterVo {
public:
    using MonsterVo::MonsterVo;

    int getModelId() const override;
    bool isTowerType() const override { return true; }
    bool isMonsterOtherType() const override { return true; }
};
