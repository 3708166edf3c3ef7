/*
 * Reads the chat switches from the device's preferences once, at construction, and answers from
 * memory afterwards. A change goes to both and is flushed at once. The three channel queries map a
 * channel to its switch.
 */
#include "zelgame/setting/model/ChatOptions.h"

#include "core/GameMode.h"
#include "core/base/EventBus.h"
#include "platform/base/Preferences.h"
#include "zelgame/setting/SettingEvents.h"

// The getters and setters use at(), which throws for an unknown key, so a new option must be added
// to one of these lists. The first list is off until the player changes it, the second on.
ChatOptions::ChatOptions() {
    for (const char* key :
         {"worldAutoPlay", "guildAutoPlay", "sceneAutoPlay", "ranksAutoPlay", "privateAutoPlay", "ignoreWorld"}) {
        _chatSetting[key] = game().preferences().getBool(key, false);
    }
    for (const char* key :
         {"addWorld", "addScene", "addGuild", "addRank", "addSystem", "addMultipleWorld", "addMultipleScene",
          "addMultipleGuild", "addMultipleRank", "addMultipleSystem", "autoTranslate"}) {
        _chatSetting[key] = game().preferences().getBool(key, true);
    }
}

void ChatOptions::setOption(const std::string& key, bool isOn) {
    // A key that was not loaded throws here, before anything is written to the preferences.
    _chatSetting.at(key) = isOn;
    game().preferences().setBool(key, isOn);
    game().preferences().flush();
}

void ChatOptions::setAutoPlay(const std::string& key, ChannelType channel, bool isOn) {
    setOption(key, isOn);
    // Fired after the switch is stored, so a listener that asks isChannelSoundAutoPlay gets the
    // new value. It is also fired when the value is the same as before.
    fireGlobalEvent(Event::ChattingVoiceSetttingChange{{.channel = channel, .value = isOn}});
}

// Test the result for presence and for its value separately: an optional that holds false still
// counts as true in a condition.
std::optional<bool> ChatOptions::isChannelSoundAutoPlay(ChannelType channel) const {
    if (channel == ChannelType::WORLD) return getWorldAutoPlay();
    if (channel == ChannelType::GUILD) return getGuildAutoPlay();
    if (channel == ChannelType::SCENE) return getSceneAutoPlay();
    if (channel == ChannelType::RANKS) return getRanksAutoPlay();
    if (channel == ChannelType::PRIVATE) return getPrivateAutoPlay();
    return std::nullopt;
}

std::optional<bool> ChatOptions::isShowChannelInMainBoard(ChannelType channel) const {
    if (channel == ChannelType::WORLD) return getAddWorld();
    if (channel == ChannelType::SCENE) return getAddScene();
    if (channel == ChannelType::GUILD) return getAddGuild();
    if (channel == ChannelType::RANKS) return getAddRank();
    if (channel == ChannelType::SYSTEM) return getAddSystem();
    return std::nullopt;
}

std::optional<bool> ChatOptions::isShowChannelInMultipleChannel(ChannelType channel) const {
    if (channel == ChannelType::WORLD) return getMultipleWorld();
    if (channel == ChannelType::SCENE) return getMultipleScene();
    if (channel == ChannelType::GUILD) return getMultipleGuild();
    if (channel == ChannelType::RANKS) return getMultipleRank();
    if (channel == ChannelType::SYSTEM) return getMultipleSystem();
    return std::nullopt;
}
