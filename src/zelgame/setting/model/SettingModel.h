// Every preference of the player. Each change is announced, applied and saved at once.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/mvc/BaseModel.h"
#include "zelgame/setting/model/AllSettingRecord.h"
#include "zelgame/setting/model/ChatOptions.h"
#include "zelgame/setting/model/SafetyLockState.h"
#include "zelgame/setting/model/constData/SettingDefine.h"

struct PushRow;

struct SkillSlotInfo {
    /// 0 for an empty slot, of which only the key is known.
    int id = 0;
    std::string key{};
    std::string name{};
    bool isHas = false;
    std::string icon{};
    bool isSelected = false;
};

struct AvatarChoice {
    int avatarId = 0;
    int needVipLv = 0;
};

class SettingModel : public BaseModel, public ChatOptions, public SafetyLockState {
public:
    SettingModel() { loadAllSettings(); }

    /// `if (getValue(SettingDefine::AutoTP))`. An account's keys are absent until it has logged in.
    SettingValue getValue(std::string_view key) const;
    void setValue(const std::string& key, SettingValue value);

    void loadAllSettings();
    /// Turns to the settings of the account and server that have just logged in.
    void updateSetting();
    /// Applies the sound and the frame rate.
    void doSetting();
    void setMusic(bool isOn);
    void setMusicVal(int percent);
    void setAudio(bool isOn);
    void setAudioVal(int percent);
    void setImageQuality(int quality);

    std::vector<SkillSlotInfo> getSkillInfos() const;
    std::vector<AvatarChoice> getAllAvatarIcons() const;
    const std::vector<PushRow>& getPushInfos() const;
    /// Tells the platform's push service all of the subscriptions, or one of them.
    void initPush() const;
    void reportPush(const std::string& tag) const;

private:
    void apply(std::string_view key);
    void save();

    AllSettingRecord _allSettings;
    std::optional<AccountSettingEntry> _setting;
};
