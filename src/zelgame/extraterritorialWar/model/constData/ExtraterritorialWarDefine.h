// The extraterritorial field's vocabulary.
#pragma once

#include <array>

#include "texts/extraterritorialWar.h"

namespace ExtraterritorialWarDefine {

/// The device's one switch of the boss-refresh reminder.
inline constexpr const char* BOSS_REFRESH_KEY = "BOSS_REFRESH_KEY";
/// Follows the player id: the field's drops counted since the last daily reset.
inline constexpr const char* DROP_COUNT_KEY = "regoinDupDrop";
/// Indexed by `is_open`.
inline constexpr std::array BOSS_STATE_IMG_URL{"img_alreadyclose.png", "img_alreadyopen.png"};
/// The hunt monster window's figures: three normal monsters, then the special one.
inline constexpr std::array MONSTER_MODEL_ID{2080, 2007, 2085, 2005};
/// The descriptions of the four items of the field's entry.
inline constexpr std::array EXTRATERRIORIAL_WAR_DESC{text::FieldItemHunt, text::FieldItemDup, text::FieldItemTask,
                                                     text::FieldItemBoss};
constexpr int ExtraterritorialWarSceneId = 9101;
constexpr int BossAwardId = 330001;
constexpr int MonsterAwardId = 330002;
/// The page the field's trace panel opens on.
enum TaskTraceShowType : int { showTask = 0, showDup = 1 };
/// The dungeon group whose entrance is the choose-entrance window.
enum ExtraterritorialDupGroup : int { lingyu = 3 };
enum TicketType : int { normal = 0, boss = 1 };
/// The kinds of `region_hunt`.
enum HuntType : int { NormalHunt = 1, SpecialHunt = 2 };
/// The activity boxes.
constexpr int ACTIVE_BOXES = 5;

}  // namespace ExtraterritorialWarDefine
