/*
 * Keeps the settings in two layers: the device's values, loaded at construction, and one account's
 * entry, present once updateSetting has run. A key found in the device's defaults belongs to the
 * first layer, any other to the second. A change is stored in its layer, announced, applied and
 * then saved, with the account's entry copied back into the record before the whole is written as
 * one string. Skill slots, avatar choices and push subscriptions are worked out from the config
 * tables and the player's state.
 */
#include "zelgame/setting/model/SettingModel.h"

#include <algorithm>

#include "core/Audio.h"
#include "core/Config.h"
#include "core/GameMode.h"
#include "core/base/EventBus.h"
#include "core/sdk/Sdk.h"
#include "platform/base/Log.h"
#include "platform/base/Numbers.h"
#include "platform/base/Preferences.h"
#include "platform/engine/loop/Director.h"
#include "schema/avatar.h"
#include "schema/push.h"
#include "schema/skill.h"
#include "zelgame/global/GameData.h"
#include "zelgame/global/MainPlayData.h"
#include "zelgame/setting/SettingEvents.h"
#include "zelgame/setting/model/AllSettingRecord.h"
#include "zelgame/setting/model/constData/SettingDefine.h"
#include "zelgame/skill/SkillController.h"
#include "zelgame/skill/model/SkillModel.h"

namespace {

// These keys also decide the layer: a key added here is shared by all accounts on the device, and
// is no longer looked up in the account's entry.
const SettingValues& GlobalSetting() {
    static const SettingValues defaults{{SettingDefine::Music, true},
                                        {SettingDefine::MusicVal, 45},
                                        {SettingDefine::Audio, true},
                                        {SettingDefine::AudioVal, 50}};
    return defaults;
}

SettingValues DefaultSetting() {
    using namespace SettingDefine;
    SettingValues defaults{{ImageQuality, Sdk::get().isIos ? 3 : 2}};
    for (const char* key : {Skill1, Skill2, Skill3, Skill4, DeliverEquip}) defaults[key] = true;
    for (const char* key : {MaskTitle, MaskEffect, Skill5, AutoTP, DecomposeBlue, DecomposeGreen})
        defaults[key] = false;
    // emplace keeps what is already there, so a tag equal to a key above would not change that
    // key's default.
    for (const PushRow& row : conf(table::push)) defaults.emplace(row.tag, false);
    return defaults;
}

/// A number that the settings window could not have set is the mark of a damaged record.
bool isInRange(std::string_view key, const SettingValue& value) {
    using namespace SettingDefine;
    if (key == MusicVal || key == AudioVal) return value.number() >= 0 && value.number() <= MaxVolume;
    // The quality is a position in FPS, so it is valid only if an entry stands there.
    if (key == ImageQuality) return static_cast<bool>(findNth(FPS, value.number()));
    return true;
}

/// For the keys that are missing, or hold a value of the wrong kind or out of range.
void fillDefaults(SettingValues& values, const SettingValues& defaults) {
    for (const auto& [key, fallback] : defaults) {
        // emplace returns the stored value if there is one, else the default just added, which
        // then passes the check without a warning.
        SettingValue& value = values.emplace(key, fallback).first->second;
        // The kind is compared first, so a volume stored as true is refused before its number is
        // asked for, and becomes 45 or 50 again.
        if (value.isNumber() == fallback.isNumber() && isInRange(key, value)) continue;
        log_warn("The stored setting {} is of the wrong kind or out of range, so its default holds", key);
        value = fallback;
    }
}

double volumeOf(int percent) {
    // The cast keeps the division fractional; the clamp holds the result within 0 and 1 for a
    // percent from any caller.
    return std::clamp(static_cast<double>(percent) / SettingDefine::MaxVolume, 0.0, 1.0);
}

}  // namespace

void SettingModel::loadAllSettings() {
    _allSettings = AllSettingRecord::parse(game().preferences().getString(SettingDefine::ALL_SETTING));
    fillDefaults(_allSettings.deviceValues, GlobalSetting());
}

void SettingModel::updateSetting() {
    // The account and server ids must be set in GameData before this. The entry is a copy, which
    // goes back into the record in save.
    _setting = _allSettings.entryOf(GameData::get().accountId, GameData::get().serverId);
    fillDefaults(_setting->values, DefaultSetting());
}

SettingValue SettingModel::getValue(std::string_view key) const {
    // The pointer needs no test, since loadAllSettings has given every device key a value.
    if (GlobalSetting().contains(key)) return *findIn(_allSettings.deviceValues, key);
    const auto value = _setting ? findIn(_setting->values, key) : nullptr;
    return value ? *value : SettingValue();
}

void SettingModel::setValue(const std::string& key, SettingValue value) {
    const bool isOfDevice = GlobalSetting().contains(key);
    const SettingValue before = getValue(key);
    // An unchanged value causes no event and no write. An account's key is ignored until there is
    // an entry to hold it.
    if (before == value || (!isOfDevice && !_setting)) return;

    (isOfDevice ? _allSettings.deviceValues : _setting->values)[key] = value;
    // Listeners already read the new value through getValue, but the sound or frame rate has not
    // followed yet, nor has anything been saved.
    fireGlobalEvent(Event::SettingUpdate{{.id = key, .preVal = before, .curVal = value}});
    apply(key);
    save();
}

void SettingModel::save() {
    // Once an account is loaded, even a change of volume stores its entry, defaults included.
    // Before that, the stored accounts are written back as they were.
    if (_setting) _allSettings.store(*_setting);
    game().preferences().setString(SettingDefine::ALL_SETTING, _allSettings.toJson());
    game().preferences().flush();
}

// Other keys have no immediate effect here. A push tag in particular needs its own call to
// reportPush.
void SettingModel::apply(std::string_view key) {
    const SettingValue value = getValue(key);
    if (key == SettingDefine::Music) setMusic(static_cast<bool>(value));
    if (key == SettingDefine::MusicVal) setMusicVal(value.number());
    if (key == SettingDefine::Audio) setAudio(static_cast<bool>(value));
    if (key == SettingDefine::AudioVal) setAudioVal(value.number());
    if (key == SettingDefine::ImageQuality) setImageQuality(value.number());
}

// Brings the engine in line with values already held, so it neither fires an event nor saves.
void SettingModel::doSetting() {
    for (const char* key : {SettingDefine::Music, SettingDefine::MusicVal, SettingDefine::Audio,
                            SettingDefine::AudioVal, SettingDefine::ImageQuality}) {
        apply(key);
    }
}

void SettingModel::setMusic(bool isOn) {
    isOn ? game().audio().resumeMusic() : game().audio().pauseMusic();
}

void SettingModel::setMusicVal(int percent) {
    game().audio().setMusicVolume(volumeOf(percent));
}

void SettingModel::setAudio(bool isOn) {
    isOn ? game().audio().resumeAllEffects() : game().audio().pauseAllEffects();
}

void SettingModel::setAudioVal(int percent) {
    game().audio().setEffectsVolume(volumeOf(percent));
}

void SettingModel::setImageQuality(int quality) {
    const auto rate = findNth(SettingDefine::FPS, quality);
    // A position outside FPS leaves the current frame rate as it is.
    if (!rate) return;
    game().config().FPS = *rate;
    game().director().setFrameRate(*rate);
}

std::vector<SkillSlotInfo> SettingModel::getSkillInfos() const {
    const SkillModel& skills = SkillController::getModel();
    std::vector<SkillSlotInfo> slots;
    for (int slot = 1; slot <= SettingDefine::SKILL_SLOT_COUNT; ++slot) {
        // Added before the skill is looked up, so an empty slot keeps its place and the list has
        // one item for each slot, in order.
        SkillSlotInfo& info = slots.emplace_back();
        info.key = SettingDefine::skillKey(slot);
        const auto skill = ConfigManager::getSkill(skills.getSkillIdByPos(slot));
        if (!skill) continue;
        info.id = skill->id;
        info.name = skill->name;
        info.isHas = skills.getHasSkill(skill->id);
        info.icon = fmt::format("icons/skills/{}.png", skill->icon);
        info.isSelected = static_cast<bool>(getValue(info.key));
    }
    return slots;
}

std::vector<AvatarChoice> SettingModel::getAllAvatarIcons() const {
    std::vector<AvatarChoice> choices;
    for (const AvatarRow& row : ConfigManager::getAvatar()) {
        // A row with sex 0 suits every player.
        const bool suitsPlayer = row.sex == 0 || row.sex == MainPlayData::get().sex;
        if (row.type == 0 && suitsPlayer) choices.push_back({row.id, row.vip_level});
    }
    // Sorted by id, so the order of the table's rows does not matter.
    std::ranges::sort(choices, {}, &AvatarChoice::avatarId);
    return choices;
}

const std::vector<PushRow>& SettingModel::getPushInfos() const {
    return conf(table::push).rows();
}

// Tags that are off are reported too, which deletes them at the push service if they were set
// earlier. The account's entry must be loaded first, as the tags are kept there.
void SettingModel::initPush() const {
    for (const PushRow& row : getPushInfos()) reportPush(row.tag);
}

void SettingModel::reportPush(const std::string& tag) const {
    // Reads the value now held, so after a switch is changed, setValue has to come before this.
    getValue(tag) ? Sdk::get().Push.setTag(tag) : Sdk::get().Push.delTag(tag);
}
