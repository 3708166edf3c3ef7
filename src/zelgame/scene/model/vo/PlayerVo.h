// A player in the scene, and the rules that decide how the player is shown.
#pragma once

#include <optional>

#include "zelgame/scene/model/consts/StateConsts.h"
#include "zelgame/scene/model/vo/ActorVo.h"
#include "zelgame/scene/model/vo/PlayerFigure.h"

class PlayerVo : public ActorVo, public PlayerFigure {
public:
    /// A figure shown in a window keeps its own looks and name on maps that show the scene's players otherwise.
    explicit PlayerVo(const MapPlayerRecord& record, bool isShownInUI = false);

    void destroy() override;
    void initByData(const MapPlayerRecord& record);

    /// Some maps hide the names of other players.
    std::string getName() const override;
    void setName(const std::string& name) { change<ObjectEvent::NameChange>(_name, name); }
    /// What stands for every other player's name, on a map that hides them.
    static std::optional<std::string> maskedName();
    /// What follows the first ".".
    static std::string withoutServerName(const std::string& name);
    int getLevel() const override { return _level; }
    void setLevel(int level) { change<ObjectEvent::LevelChange>(_level, level); }
    void setSex(int sex) { change<ObjectEvent::SexChange>(_sex, sex); }
    std::int64_t getFight() const { return _fight; }
    void setFight(std::int64_t fight) { change<ObjectEvent::FightChange>(_fight, fight); }
    int getAvatar() const { return _avatar; }
    void setAvatar(int avatar) { change<ObjectEvent::AvatarChange>(_avatar, avatar); }
    int getVip() const { return _vip; }
    void setVip(int vip) { change<ObjectEvent::VipChange>(_vip, vip); }
    int getFlyupLevel() const { return _flyupLevel; }
    void setFlyupLevel(int level) { change<ObjectEvent::FlyupLevelChange>(_flyupLevel, level); }
    int getFlyupTimes() const { return _flyupTimes; }
    void setFlyupTimes(int times) { change<ObjectEvent::FlyupTimesChange>(_flyupTimes, times); }
    /// The battle royale has its own.
    int getFameTitleId() const;
    void setFameTitleId(int id);
    int getMasterServerId() const { return _masterServerId; }
    const std::string& getPetId() const { return _petId; }

    const std::string& getGuildId() const { return _guildId; }
    void setGuildId(const std::string& id) { change<ObjectEvent::GuildInfoChange>(_guildId, id); }
    const std::string& getGuildName() const { return _guildName; }
    void setGuildName(const std::string& name) { change<ObjectEvent::GuildInfoChange>(_guildName, name); }
    int getGuildPosition() const { return _guildPosition; }
    void setGuildPosition(int position) { change<ObjectEvent::GuildInfoChange>(_guildPosition, position); }
    bool hasTeam() const { return _teamId != 0; }
    void setTeamId(std::int64_t id) { _teamId = id; }
    bool getIsTeamLeader() const { return _isTeamLeader; }
    void setIsTeamLeader(int value) { _isTeamLeader = value > 0; }

    // Unless forced, these do nothing on a map that shows everyone in the normal figure.
    void setRide(int mountId, bool isForced = false);
    void setWing(int wingId, bool isForced = false);
    void setWeapon(int weaponId, bool isForced = false);
    void setDressId(int dressId, bool isForced = false);
    void changeNormalFigure();

    /// A transformation into another model, which ends by itself when its row has a time.
    void setChangeFigureId(int figureId);
    int getChangeFigureId() const { return _changeFigureId; }
    bool isChangeFigure() const { return _changeFigureId != 0; }
    /// Whether the player is shown as a tank.
    bool isChangeBodyState() const;

    int getReplaceRide() const override;
    int getReplaceWing() const override;
    int getBodyModelId() const override;
    int getHairModelId() const override;
    int getRideModelId() const override;
    int getWingModelId() const override;
    int getWingModelLeftId() const override;
    int getWingModelRightId() const override;
    int getWeaponModelId() const override;
    int getSwinBodyModelID() const override { return PlayerFigure::getSwinBodyModelID(); }

    MountStates getIsRide() const { return _isRide; }
    int getRideState() const { return _rideState; }
    /// The length of the mount's standing animation in seconds; 0 when it has none.
    double getFlyHorseTotalTime() const;

    // The local settings. Whoever changes them redraws the figure.
    bool getIsHideWing() const { return _isHideWing; }
    void setIsHideWing(bool isHidden) { _isHideWing = isHidden; }
    bool getIsHideWeapon() const { return _isHideWeapon; }
    void setIsHideWeapon(bool isHidden) { _isHideWeapon = isHidden; }
    /// Marks a figure that a window has made.
    void setShowInUI() { _showInUI = true; }
    bool getShowInUI() const { return _showInUI; }

    // The target of a flight.
    int getTPostX() const { return _tPostX; }
    void setTPostX(int x) { change<ObjectEvent::FlyPointChange>(_tPostX, x); }
    int getTPostY() const { return _tPostY; }
    void setTPostY(int y) { change<ObjectEvent::FlyPointChange>(_tPostY, y); }
    int getFlyState() const { return _flyState; }
    void setFlyState(int state) { change<ObjectEvent::FlyStateChange>(_flyState, state); }

    // Player killing.
    int getEvil() const { return _evil; }
    void setEvil(int evil);
    bool getIsRedName() const;
    std::int64_t getPinkTime() const { return _pinkTime; }
    void setPinkTime(std::int64_t time) { change<ObjectEvent::PinkTimeChange>(_pinkTime, time); }
    bool getIsInPkState() const;
    /// When the state ends, by the device's clock.
    std::int64_t getPkStateTime() const { return _pkStateTime; }
    void setPkStateTime(int seconds);
    bool getIsInCrazyBuff() const;

    // Play modes.
    const std::vector<int>& getBossOwnList() const { return _bossOwnList; }
    void setBossOwnList(std::vector<int> bossIds);
    void removeBossOwnId(int bossId);
    bool getConvoyRobTag() const { return _robTag; }
    void setConvoyRobTag(int value);
    int getConvoyPetLv() const { return _convoyPetLv; }
    void setConvoyPetLv(int level);
    int getConvoyPetModelId() const;
    int getTankType() const { return _tankType; }
    virtual void setTankType(int type);
    int getTankModelId() const;

protected:
    PlayerVo() = default;

private:
    // The maps' rules hold for the scene's players, not for a figure in a window.
    bool isNormalFigure() const;
    /// Each camp of the territory war rides and wears its own.
    bool isDressedForTheWar() const;
    void checkNormalFigure();
    int getDefaultDress() const;
    bool isTransformed() const { return isChangeFigure() || isChangeBodyState(); }
    void revertChangeFigure() { setChangeFigureId(0); }

    std::string _name;
    int _level = 0;
    std::int64_t _fight = 0;
    int _avatar = 0;
    int _vip = 0;
    int _flyupLevel = 0;
    int _flyupTimes = 0;
    int _fameTitleId = 0;
    int _peakCompetitionFameTitleId = 0;
    int _masterServerId = 0;
    std::string _petId = "0";
    std::string _guildId;
    std::string _guildName;
    int _guildPosition = 0;
    std::int64_t _teamId = 0;
    bool _isTeamLeader = false;
    int _changeFigureId = 0;
    MountStates _isRide = MountStates::Down;
    int _rideState = 0;
    mutable double _flyHorseFrameTotalTime = 0;
    bool _isHideWing = false;
    bool _isHideWeapon = false;
    bool _showInUI = false;
    int _tPostX = 0;
    int _tPostY = 0;
    int _flyState = 0;
    int _evil = 0;
    std::int64_t _pinkTime = 0;
    std::int64_t _pkStateTime = 0;
    std::vector<int> _bossOwnList;
    bool _robTag = false;
    int _convoyPetLv = 0;
    int _tankType = 0;
    Owner _changeFigureTimer;
    Owner _leavePkTimer;
};
