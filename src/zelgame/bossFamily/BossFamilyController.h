// The controller of the boss family maps, and the way into the boss window whose tabs hold the boss challenges,
// the boss family, the multi-player dungeons and the world boss. Its topics watch the maps, open the follow window
// and grab a boss or show its drops.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "core/mvc/BaseController.h"
#include "platform/base/Ptr.h"

class BossFamilyModel;
class PropsVo;
struct SC_BOSS_FAMILY_BOSS_LIST;
struct SC_BOSS_FAMILY_PLAYER_INFO;
struct SC_BOSS_FAMILY_BOSS_UPDATE;
struct SC_BUY_AWARD_PHYSICAL;
struct SC_BOSS_FAMILY_PHYSICAL_UPDATE;
struct SC_BOSS_FAMILY_BOSS_HP_UPDATE;
struct SC_BOSS_FAMILY_AWARD_OWNER_UPDATE;
struct SC_BOSS_FAMILY_AWARD_OWNER_REMOVE;
struct SC_BOSS_AWARD_OWNER;
struct SC_FOLLOW_BOSS;
struct SC_KILL_BOSS_AWARD;
struct SC_CLEAR_KILL_RECORD;

class BossFamilyController : public Controller<BossFamilyController, BossFamilyModel> {
public:
    void backLogin() override;

    /// The boss window at that tab (a `BossFamilyConst::ViewIndex`), unless the player is inside a dungeon or the
    /// tab's function is still locked, which the player is told.
    void openEnter(int page);
    /// At the boss challenges' tab.
    void openEnter() override;
    void closeEnter();
    /// The boss family's rampage: its activity of the hall is running.
    bool isInActivityTime() const;
    bool isSuperBoss(int tid) const;
    bool isBossFollow(int tid) const;

    /// Enters a floor by its number; `onArrival` runs once on the next boss family map.
    void sendEnterBossFamily(int floor, std::function<void()> onArrival = {});
    /// Enters the floor of that map, when the player's level reaches it.
    void enterBossFamilyScene(int mapId, std::function<void()> onArrival = {});
    void sendLeaveBossFamily();
    /// Walks to the boss and fights it, entering its floor first when it is elsewhere.
    void goToBoss(int tid);
    /// The stamina purchase dialog.
    void addTimerLogic();
    void sendBuyAwardPhysical();
    void sendFollowBossTid(int tid, int operation);

    void openFollowView(int reliveBossId = 0);
    void closeFollowView();
    void openBossFamilyTotalGift();
    void openBossFamilyKillRecord(int tid);
    void openBossFamilyRareGetView(const std::vector<std::int64_t>& itemIds);
    void showGetAward(std::int64_t itemId);

    /// Whether the HUD shows its grab button: the target's award belongs to someone else in view.
    bool isGrabBossBtn() const;
    /// The owner of the target's award when it is another player's.
    std::pair<bool, std::string> getMainPlayerTargetOwnerId() const;
    void grabBossLogic();
    /// Shows a boss's drops a moment later.
    void onDrop(std::vector<Shared<PropsVo>> items);

    /// What the next arrival on a floor runs; empty when nothing waits.
    std::function<void()> takeEnterCallBack() { return std::exchange(_enterCallBack, nullptr); }

    void onSCBossFamilyBossList(const SC_BOSS_FAMILY_BOSS_LIST& packet);
    void onSCBossFamilyPlayerInfo(const SC_BOSS_FAMILY_PLAYER_INFO& packet);
    void onSCBossFamilyBossUpdate(const SC_BOSS_FAMILY_BOSS_UPDATE& packet);
    void onSCBuyAwardPhysical(const SC_BUY_AWARD_PHYSICAL& packet);
    void onSCBossFamilyPhysicalUpdate(const SC_BOSS_FAMILY_PHYSICAL_UPDATE& packet);
    void onSCBossFamilyBossHpUpdate(const SC_BOSS_FAMILY_BOSS_HP_UPDATE& packet);
    void onSCBossFamilyAwardOwnerUpdate(const SC_BOSS_FAMILY_AWARD_OWNER_UPDATE& packet);
    void onSCBossFamilyAwardOwnerRemove(const SC_BOSS_FAMILY_AWARD_OWNER_REMOVE& packet);
    void onSCBossAwardOwner(const SC_BOSS_AWARD_OWNER& packet);
    void onSCFollowBoss(const SC_FOLLOW_BOSS& packet);
    void onSCKillBossAward(const SC_KILL_BOSS_AWARD& packet);
    void onSCClearKillRecord(const SC_CLEAR_KILL_RECORD& packet);

private:
    void addAllGlobalEventHandler() override;
    void walkToBoss(int index);

    std::function<void()> _enterCallBack;
};
