// The controller of the pets' expeditions: the requests and the server's records, the queries that the pet dungeon
// frame, the HUD, the tasks and the tutorial ask, the party rules, the gain preview and the quick-finish price.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "core/mvc/BaseController.h"
#include "core/mvc/RequestLatch.h"
#include "platform/base/Ptr.h"
#include "zelgame/explore/model/ExploreRules.h"

class ExploreModel;
struct ExploreSceneRecord;
struct ExploreLogEntry;
struct SC_EXPLORE_INFO;
struct SC_UPDATE_EXPLORE_INFO;
struct SC_GET_EXPLORE_AWARD;
struct SC_GET_EXPLORE_LOG;
struct SC_ALL_SUBTYPE_LIST;
struct SC_UPDATE_SUBTYPE_LIST;
struct SC_EXPLORE_TARGET_LIST;
struct SC_UPDATE_EXPLORE_TARGET_ID;
struct SC_GET_EXPLORE_TARGET_AWARD;

class ExploreController : public Controller<ExploreController, ExploreModel> {
public:
    ExploreController();

    void gameStartCallback() override;
    void backLogin() override;
    void openEnter() override { openEnter(std::nullopt); }
    /// At the expedition tab of the pet dungeon; a rank type of the first days' rankings points at its award.
    void openEnter(std::optional<int> rankType);

    void sendExploreInfo();
    /// One start of a scene at a time, until the server reports the scene or refuses.
    void sendStartExplore(int scene);
    void sendGetExploreAward(int scene);
    void sendGetExploreLog();
    void sendChangeSubtypeId(int scene, int subtype);
    void sendQuickDoneExplore(int scene);
    /// Target 0 claims every unclaimed event of the scene.
    void sendGetExploreTargetAward(int scene, int targetId);

    void onSCExploreInfo(const SC_EXPLORE_INFO& packet);
    void onSCUpdateExploreInfo(const SC_UPDATE_EXPLORE_INFO& packet);
    void onSCGetExploreAward(const SC_GET_EXPLORE_AWARD& packet);
    void onSCGetExploreLog(const SC_GET_EXPLORE_LOG& packet);
    void onSCAllSubtypeList(const SC_ALL_SUBTYPE_LIST& packet);
    void onSCUpdateSubtypeList(const SC_UPDATE_SUBTYPE_LIST& packet);
    void onSCExploreTargetList(const SC_EXPLORE_TARGET_LIST& packet);
    void onSCUpdateExploreTargetId(const SC_UPDATE_EXPLORE_TARGET_ID& packet);
    void onSCGetExploreTargetAward(const SC_GET_EXPLORE_TARGET_AWARD& packet);

    /// Some scene record has arrived.
    bool isOpen() const;
    const std::vector<ExploreSceneRecord>& getExploreInfo() const;
    const std::vector<ExploreLogEntry>& getExploreLog() const;
    Ptr<const ExploreSceneRecord> getExploreSceneInfo(int scene) const;
    /// The scene's state, or nothing without a record.
    std::optional<int> getExploreState(int scene) const;
    bool isExploreCanGet() const;
    bool isExploreFree() const;
    bool isExploreOnExplore() const;
    bool isCanExplore() const;
    /// Some scene, or the given one, has unclaimed events.
    bool isExploreEventAward(std::optional<int> scene = {}) const;
    /// The records of the scenes of explore_cfg, in id order.
    std::vector<ExploreSceneRecord> getExploreList() const;
    /// The trip's end time while the scene is on a trip, else 0.
    std::int64_t getExloreStarTime(int scene) const;
    /// The server's choice; without one it asks for choice 1, every time, and answers 1.
    int getExploreSubtype(int scene);
    /// The scene's leader pet; 0 without a row.
    int getExploreGuild(int scene) const;
    bool isPetIdNotFree(int scene, int petTid) const;
    std::vector<int> getPetIdList(int scene) const;
    int getPetCountCanExplore(int scene) const;
    /// The counting pets first, then the others, of the scene's list.
    std::vector<int> getPartyOrder(int scene) const;
    ExploreGainPreview calPetRate(int scene, int subtype = 1) const;
    std::int64_t getExploreEventAward(int scene) const;
    int getQuickCost(int scene) const;

    /// The open expedition page goes on with its guide step: it opens the first scene's window.
    void guideGotoExplore();
    /// The open scene window starts its trip.
    void guideStartExplore();

private:
    void addAllGlobalEventHandler() override;
    bool anyInState(int state) const;
    ExploreRules::Counts countsFor(int scene) const;

    RequestLatches _starts;
};
