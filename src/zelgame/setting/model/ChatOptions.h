// The chat's options. Each is a preference of the device, under a key of its own.
#pragma once

#include <map>
#include <optional>
#include <string>

#include "zelgame/sociality/model/constData/SocialityDefine.h"

class ChatOptions {
public:
    ChatOptions();

    // Whether a channel's voice messages play by themselves.
    bool getWorldAutoPlay() const { return _chatSetting.at("worldAutoPlay"); }
    void setWorldAutoPlay(bool isOn) { setAutoPlay("worldAutoPlay", ChannelType::WORLD, isOn); }
    bool getGuildAutoPlay() const { return _chatSetting.at("guildAutoPlay"); }
    void setGuildAutoPlay(bool isOn) { setAutoPlay("guildAutoPlay", ChannelType::GUILD, isOn); }
    bool getSceneAutoPlay() const { return _chatSetting.at("sceneAutoPlay"); }
    void setSceneAutoPlay(bool isOn) { setAutoPlay("sceneAutoPlay", ChannelType::SCENE, isOn); }
    bool getRanksAutoPlay() const { return _chatSetting.at("ranksAutoPlay"); }
    void setRanksAutoPlay(bool isOn) { setAutoPlay("ranksAutoPlay", ChannelType::RANKS, isOn); }
    bool getPrivateAutoPlay() const { return _chatSetting.at("privateAutoPlay"); }
    void setPrivateAutoPlay(bool isOn) { setAutoPlay("privateAutoPlay", ChannelType::PRIVATE, isOn); }

    // Whether its lines show in the HUD's chat strip.
    bool getAddWorld() const { return _chatSetting.at("addWorld"); }
    void setAddWorld(bool isOn) { setOption("addWorld", isOn); }
    bool getAddScene() const { return _chatSetting.at("addScene"); }
    void setAddScene(bool isOn) { setOption("addScene", isOn); }
    bool getAddGuild() const { return _chatSetting.at("addGuild"); }
    void setAddGuild(bool isOn) { setOption("addGuild", isOn); }
    bool getAddRank() const { return _chatSetting.at("addRank"); }
    void setAddRank(bool isOn) { setOption("addRank", isOn); }
    bool getAddSystem() const { return _chatSetting.at("addSystem"); }
    void setAddSystem(bool isOn) { setOption("addSystem", isOn); }

    // Whether its lines show in the mixed channel.
    bool getMultipleWorld() const { return _chatSetting.at("addMultipleWorld"); }
    void setMultipleWorld(bool isOn) { setOption("addMultipleWorld", isOn); }
    bool getMultipleScene() const { return _chatSetting.at("addMultipleScene"); }
    void setMultipleScene(bool isOn) { setOption("addMultipleScene", isOn); }
    bool getMultipleGuild() const { return _chatSetting.at("addMultipleGuild"); }
    void setMultipleGuild(bool isOn) { setOption("addMultipleGuild", isOn); }
    bool getMultipleRank() const { return _chatSetting.at("addMultipleRank"); }
    void setMultipleRank(bool isOn) { setOption("addMultipleRank", isOn); }
    bool getMultipleSystem() const { return _chatSetting.at("addMultipleSystem"); }
    void setMultipleSystem(bool isOn) { setOption("addMultipleSystem", isOn); }

    // Whether voice messages show their recognised text, and whether other players' world lines are dropped.
    bool getAutoTranslate() const { return _chatSetting.at("autoTranslate"); }
    void setAutoTranslate(bool isOn) { setOption("autoTranslate", isOn); }
    bool getIgnoreWorld() const { return _chatSetting.at("ignoreWorld"); }
    void setIgnoreWorld(bool isOn) { setOption("ignoreWorld", isOn); }

    // These give no answer for a channel that has no such option.
    std::optional<bool> isChannelSoundAutoPlay(ChannelType channel) const;
    std::optional<bool> isShowChannelInMainBoard(ChannelType channel) const;
    std::optional<bool> isShowChannelInMultipleChannel(ChannelType channel) const;

private:
    void setOption(const std::string& key, bool isOn);
    void setAutoPlay(const std::string& key, ChannelType channel, bool isOn);

    std::map<std::string, bool> _chatSetting;
};
