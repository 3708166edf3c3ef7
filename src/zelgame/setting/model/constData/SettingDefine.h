// The keys, tabs and limits of the player's settings.
#pragma once

#include <array>
#include <string>

namespace SettingDefine {

// One set for the device.
constexpr auto Music = "music";
constexpr auto MusicVal = "musicVal";
constexpr auto Audio = "audio";
constexpr auto AudioVal = "audioVal";
/// The volumes are in percent.
constexpr int MaxVolume = 100;

// One set for each account on each server.
constexpr auto ImageQuality = "imageQuality";
constexpr auto MaskTitle = "maskOtherTitle";
constexpr auto MaskEffect = "maskOtherEffect";
constexpr auto Skill1 = "skill1";
constexpr auto Skill2 = "skill2";
constexpr auto Skill3 = "skill3";
constexpr auto Skill4 = "skill4";
constexpr auto Skill5 = "skill5";
constexpr auto AutoTP = "autoTPAlive";
constexpr auto DecomposeBlue = "DecomposeBlue";
constexpr auto DecomposeGreen = "DecomposeGreen";
constexpr auto DeliverEquip = "DeliverEquip";

constexpr int SKILL_SLOT_COUNT = 5;

/// The key that says whether auto-battle may use a skill slot.
inline std::string skillKey(int slot) {
    return "skill" + std::to_string(slot);
}

// The stored record.
constexpr auto ALL_SETTING = "AllSetting";
constexpr auto AccountId = "accountId";
constexpr auto ServerId = "serverId";
constexpr int SaveMaxAccountNum = 3;
/// The login's preference key for the server that each account entered last.
constexpr auto HistoryServerInfo = "historyServerInfo";

/// By picture quality, which counts from 1.
inline constexpr std::array FPS{30, 45, 60};

constexpr int AdviseWordNum = 200;
constexpr int AdviseSubmitInterval = 10;

// The tabs of the settings window.
constexpr int TabSys = 1;
constexpr int TabHang = 2;
constexpr int TabPush = 3;
constexpr int TabAdvise = 4;
constexpr int TabChat = 5;
constexpr int Attack = 6;
constexpr int SafetyLock = 7;

/// The kinds of operation that the safety lock can guard, and the rows of `safe_lock_func_cfg`.
enum SafetyLockType : int { DropProp = 1, ComposeProp, ShopBuy, Market, BeautyDrop, SkillDecompose };

}  // namespace SettingDefine
