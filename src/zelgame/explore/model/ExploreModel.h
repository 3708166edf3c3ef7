// What the server reported of the expeditions: the scenes and their trips, the log, the unclaimed events of each
// scene, the duration chosen for each, and which of the scene window's three event boxes hold an event.
#pragma once

#include <array>
#include <optional>
#include <vector>

#include "core/mvc/BaseModel.h"
#include "platform/base/Ptr.h"
#include "protocol/ExploreProtocol.h"
#include "zelgame/explore/ExploreDefine.h"

class ExploreModel : public BaseModel {
public:
    using BoxRow = std::array<int, ExploreDefine::EventBoxCount>;

    ExploreModel() { initData(); }
    void initData();

    void setExploreInfo(std::vector<ExploreSceneRecord> list) { _exploreInfo = std::move(list); }
    const std::vector<ExploreSceneRecord>& getExploreInfo() const { return _exploreInfo; }
    /// Replaces the stored records of the same scenes; a record of a scene not stored is dropped.
    void updateExploreInfo(const std::vector<ExploreSceneRecord>& list);
    Ptr<const ExploreSceneRecord> getSceneInfo(int scene) const;

    void setExploreLog(std::vector<ExploreLogEntry> list) { _logList = std::move(list); }
    const std::vector<ExploreLogEntry>& getExploreLog() const { return _logList; }

    void setExploreEventList(std::vector<ExploreEventEntry> list) { _eventList = std::move(list); }
    /// Adds each {scene, target} pair to its scene's events.
    void updateExploreEventList(const std::vector<ExploreKeyValue>& pairs);
    void addExploreEvent(int scene, int target);
    /// Removes the first occurrence of the target.
    void delExploreEvent(int scene, int target);
    /// Empties the scene's events and its box row; a scene without an entry keeps its row.
    void clearExploreEventList(int scene);
    std::vector<int> getExploreEventList(int scene) const;
    const std::vector<ExploreEventEntry>& getEventEntries() const { return _eventList; }

    void setSubtypeList(std::vector<ExploreKeyValue> list) { _subtypeList = std::move(list); }
    const std::vector<ExploreKeyValue>& getSubtypeList() const { return _subtypeList; }
    /// A known scene takes the new choice, a new one is appended.
    void updateSubtypeList(const std::vector<ExploreKeyValue>& list);
    std::optional<int> findSubtype(int scene) const;

    /// `box` counts from 1; a scene or box outside the rows changes nothing.
    void setBoxState(int scene, int box, int value);
    BoxRow getBoxState(int scene) const;
    int getBoxState(int scene, int box) const;
    void resetBoxState(int scene);
    void resetBoxState();

private:
    ExploreEventEntry* eventEntry(int scene);

    std::vector<ExploreSceneRecord> _exploreInfo;
    std::vector<ExploreLogEntry> _logList;
    std::vector<ExploreEventEntry> _eventList;
    std::vector<ExploreKeyValue> _subtypeList;
    std::array<BoxRow, ExploreDefine::SceneCount> _eventBoxState{};
};
