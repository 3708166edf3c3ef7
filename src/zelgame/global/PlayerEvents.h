// What the session, the main player's record and the fighting pet's record report.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "platform/base/Ptr.h"
#include "protocol/ActorRecords.h"

class BuffVo;
class MainPetData;
class MainPlayData;

struct ValueChange {
    std::int64_t preVal = 0;
    std::int64_t curVal = 0;
};

struct FightChange {
    static constexpr int PLAYER = 1;

    std::int64_t oldValue = 0;
    std::int64_t newValue = 0;
    /// A FightType: the player's power, or the pet's.
    int type = PLAYER;
    /// A pet's rise counts as if the pet's window were open.
    bool force = false;
};

namespace Event {

// The session.

/// The server's clock and calendar have arrived.
struct ServerTimeUpdate {};
/// The server's daily reset.
struct SystemReset {};
struct CreatePlayerSuccess {};
struct REQUEST_FIRST_INIT_SCENE {
    bool isRelogin = false;
};
struct EnterGameEnd {
    bool isRelogin = false;
};
/// The session was resumed as it stood, without the player's data being sent again.
struct Reconnect {};
/// The connection was lost, after every controller has heard `disconnect`.
struct Disconnect {};
/// Fired before the connection closes and the controllers hear `backLogin`.
struct BackLogin {};

// The main player's record.

struct PlayerData {
    const PlayerBaseData& data;
};
/// A whole list has been applied.
struct PlayerDataUpdate {
    const std::vector<AttrUpdateEntry>& list;
};
/// At most twice a second.
struct PlayerDataUpdateCached {
    const MainPlayData& data;
    /// The last value of each attribute that has changed.
    const std::map<int, std::int64_t>& keys;
};

struct PlayerLevelChange {};
struct PlayerLevel {};
/// The VIP level has changed.
struct PlayerLevelUp {};
struct PlayerFlyupLevelChange {};
struct MainPlayerExpChange {};
struct PlayerExpChange {};
struct UpdateFight : FightChange {};
struct UpdateAnger {};
struct PK_MODEL_CHANGE {};
struct UpdateFlash {};
struct UpdateDress {};
struct WeaponChange {};
struct PlayerBloodBagChange {};
struct PetBloodBagChange {};
struct MainPlayerTitleChange {
    int id = 0;
};
/// The fame title that the tower has won the player.
struct FameTitleChange : ValueChange {};

struct UpdateGold : ValueChange {};
struct UpdateBindGold : ValueChange {};
struct UpdateCopper : ValueChange {};
struct UpdateFame {};
struct UpdateHonor {};
struct UpdateEssence {};
struct MainPlayerGuildDonateUpdate {};
struct UpdateTodayGuildDonate {};
struct UpdatePetXFNimbus {};
struct EquipSkillExpUpdate {};
struct UpdatePetSkillChip {};
struct UpdateFeats {};
struct UpdateForceFeats {};
struct UpdateSoul {};
struct UpdateXianLing {};
struct UpdateFestivalShopScore {};
struct UpdateLanternFestivalScore {};
struct UpdateDayPay {};
/// Follows the own event of a currency that the currency bar shows.
struct MainPlayerGoldsUpdate {
    /// The attribute's id.
    int key = 0;
};

struct MainPlayerDead {
    std::string attackerId;
    std::string attackerName;
    int deadType = 0;
    std::int64_t fightDiff = 0;
    std::int64_t reliveTime = 0;
    int reliveCount = 0;
};
struct MainPlayerRelive {
    int reliveType = 0;
};

struct MainPlayerBuffInit {};
struct MainPlayerBuffAdd {
    Shared<BuffVo> data;
};
struct MainPlayerBuffUpdate {
    /// Empty for a buff without an icon.
    Shared<BuffVo> data;
};
struct MainPlayerBuffRemove {
    int id = 0;
};

// The main player's skills, as the server sends them.

struct MainPlayerSkillInit {
    const std::vector<PlayerSkillRecord>& skillList;
};
struct MainPlayerSkillListUpdate {
    const std::vector<PlayerSkillRecord>& skillList;
};
struct MainPlayerSkillUpdate {
    int id = 0;
    int level = 0;
    std::int64_t exp = 0;
};
struct MainPlayerWarSkillUpdate {
    int id = 0;
    int level = 0;
};
struct MainPlayerWarSkillUDel {
    int id = 0;
};

// The fighting pet's record.

struct MainPetData {
    const ::MainPetData& data;
};
struct MainPetDataUpdate {
    const ::MainPetData& data;
    const std::vector<AttrUpdateEntry>& kvData;
};
struct MainPetBuffInit {};
struct MainPetBuffAdd {
    Shared<BuffVo> data;
};
struct MainPetBuffUpdate {
    /// Empty for a buff without an icon.
    Shared<BuffVo> data;
};
struct MainPetBuffRemove {
    int id = 0;
};

// Other players.

struct GetPlayerAwakenLv {
    std::string playerId;
    std::string PetId;
    int awakenLv = 0;
};

}  // namespace Event
