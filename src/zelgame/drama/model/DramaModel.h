// Every story group of the `drama` table, indexed by what starts it, and the state that the groups share.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/Audio.h"
#include "core/mvc/BaseModel.h"
#include "platform/base/Owner.h"
#include "platform/base/Ptr.h"

struct DramaRow;
struct DramaTrigger;
class DramaGroupVo;
class EffectAnimationRo;

/// A group and the trigger of it that an index holds.
struct DramaPair {
    Ptr<DramaGroupVo> group;
    Ptr<const DramaTrigger> trigger;
};
using DramaPairs = std::vector<DramaPair>;

class DramaModel : public BaseModel {
public:
    DramaModel();
    ~DramaModel() override;

    Ptr<DramaGroupVo> getGroup(int id) const;
    /// Starts the group; an id or group of none clears the current group and runs nothing.
    void execDramaGroup(Ptr<DramaGroupVo> group, Ptr<const DramaTrigger> trigger = {},
                        std::function<void()> onComplete = {});
    void execDramaGroupById(int id, Ptr<const DramaTrigger> trigger = {}, std::function<void()> onComplete = {});
    /// Skips the group started last of those that still run: one that has ended would run its leaving step again.
    void skipCurrentDrama();
    /// Skips every group that runs, the last started first.
    void skipAllRunning();
    Ptr<DramaGroupVo> getCurrentGroup() const { return _current; }
    /// Ends every running group without its leaving step or callback.
    void stopAllSilently();

    void disableDrama(std::optional<bool> flag) { _isDisabled = flag.value_or(false); }
    bool isDramaDisabled() const { return _isDisabled; }

    bool hasDramaByDupId(int dupId) const;
    bool isAnyGroupRunning() const;
    std::optional<DramaPair> getBeginDramaByDupId(int dupId) const;
    /// Nothing rather than an empty list.
    std::optional<DramaPairs> getKillMonsterDramaListByDupId(int dupId) const;
    std::optional<DramaPairs> getCollectDramaListByDupId(int dupId) const;
    std::optional<DramaPairs> getNewPetDramaListByDupId(int dupId) const;
    bool hasDramaByTaskId(int taskId) const;
    std::optional<DramaPair> getDramaByTaskId(int taskId) const;
    bool hasDramaByDramaEndId(int dramaId) const;
    std::optional<DramaPair> getDramaByDramaEndId(int dramaId) const;
    std::optional<DramaPair> getCreatePlayerDrama() const { return _createPlayer; }

    // The effects and sounds that the groups started, by the names the table gives them.
    void keepEffect(const std::string& name, Ptr<EffectAnimationRo> effect);
    void stopEffect(const std::string& name);
    void destroyEffects();
    void keepSound(const std::string& name, Audio::Handle handle) { _sounds[name] = handle; }
    std::optional<Audio::Handle> takeSound(const std::string& name);
    void forgetSounds() { _sounds.clear(); }
    /// A group has switched the music off and not yet on again.
    void setMusicHeld(bool held) { _isMusicHeld = held; }
    bool isMusicHeld() const { return _isMusicHeld; }

private:
    std::optional<DramaPairs> dupPairsOf(int dupId, int condition) const;
    static std::optional<DramaPair> firstOf(const std::map<int, DramaPairs>& index, int key);
    Ptr<DramaGroupVo> latestRunning() const;

    std::vector<std::unique_ptr<DramaGroupVo>> _groups;
    std::map<int, DramaPairs> _byDup;
    std::map<int, DramaPairs> _byTask;
    std::map<int, DramaPairs> _byDramaEnd;
    std::optional<DramaPair> _createPlayer;
    Ptr<DramaGroupVo> _current;
    /// The groups in the order of their latest start, each once.
    std::vector<Ptr<DramaGroupVo>> _started;
    bool _isDisabled = false;
    std::map<std::string, Weak<EffectAnimationRo>> _effects;
    std::map<std::string, Audio::Handle> _sounds;
    bool _isMusicHeld = false;
};
