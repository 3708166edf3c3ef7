// The dungeons' rows, one value object per kind of dungeon, and which dungeon the player is in or has asked for.
#pragma once

#include <map>
#include <memory>
#include <optional>

#include "core/mvc/BaseModel.h"
#include "core/mvc/RequestLatch.h"
#include "platform/base/Ptr.h"
#include "protocol/DupProtocol.h"
#include "zelgame/dup/model/vo/DupTraceVo.h"

struct DupConfigRow;
class DupBaseVo;
class DupBaseController;

class DupModel : public BaseModel {
public:
    /// One sweep of a dungeon in flight; the server drops a sweep it refuses, so the time-out frees it then.
    RequestLatches& sweepLatches() { return _sweepLatches; }
    /// The limit dungeon's sweep in flight: the day's first is free and the next costs gold.
    RequestLatch& limitSweepLatch() { return _limitSweepLatch; }
    /// One ticket purchase of a field dungeon or boss in flight, until the prices that count it arrive: the next
    /// purchase is asked at the next price. A purchase refused without a word is freed by the time-out.
    RequestLatches& ticketLatches() { return _ticketLatches; }

    DupModel();
    ~DupModel() override;

    /// The value object of a kind; empty for a kind without rows.
    Ptr<DupBaseVo> getDupVo(int type) const;
    /// The value object of a kind as its own class; empty for a kind without rows or of another class.
    template <class Vo>
    Ptr<Vo> getDupVoAs(int type) const {
        return getDupVo(type).as<Vo>();
    }
    /// Empty, and logged, for an id without a row.
    Ptr<const DupConfigRow> getDupCfg(int dupId) const;
    /// -1 for an id without a row.
    int getDupTypeById(int dupId) const;
    /// The sub-controller of a kind; empty for a kind without one.
    Ptr<DupBaseController> getDupController(int type) const;
    /// A dungeon whose first mission is on the map.
    std::optional<int> getDupIDByMapId(int mapId) const;

    int getEnterDupType() const { return _enterType; }
    void setEnterDupType(int type) { _enterType = type; }
    /// 0 while no dungeon is entered; the entered type alone cannot tell, as the story's type is 0 too.
    int getEnterDupId() const { return _enterId; }
    void setEnterDupID(int dupId);
    int getRequireDupID() const { return _requireId; }
    void setRequireDupID(int dupId) { _requireId = dupId; }
    int getAutoExitCountDownTime() const { return _autoExitCountDown; }
    void setAutoExitCountDownTime(int seconds) { _autoExitCountDown = seconds; }
    /// Forgets the entered and the asked-for dungeon.
    void clearEntered();

    // The tests by which map changes are read; their arguments are the `type`s of scene rows.
    static bool checkMapInDup(int mapType);
    static bool checkEnterDup(int oldType, int newType);
    static bool checkExitDup(int oldType, int newType);
    /// Onwards to the next map of an entered boss challenge.
    bool checkContinueStressDup(int oldType, int newType) const;
    /// A tower is entered, whatever the maps.
    bool checkEnterPressureDup(int oldType, int newType) const;

    /// The dungeon button's red dot: the VIP, exp or tower dungeon can be challenged.
    bool isDupCanChallenge() const;

    /// The run in progress.
    DupTraceVo& getDupTraceVo() { return _trace; }
    const DupTraceVo& getDupTraceVo() const { return _trace; }
    void initTrace() { _trace.initData(); }
    /// Multi-player runs are left; otherwise, when asked to, tells the player.
    bool checkMultiDupTime(bool tell) const;

    // From the trace packets into the trace record, then the kind's panel is told.
    void updateMultiDupTraceServerData(const SC_DUP_MULTI_TRACE& trace);
    void updateStressTraceData(const SC_DUP_STRESS_TRACE& trace);
    void updateDupPressureTraceData(const SC_DUP_STRESS2_TRACE& trace);
    void updateDupLimitTraceData(const SC_DUP_LIMIT_TRACE& trace);
    void updateRegionTraceData(const SC_DUP_REGION_TRACE& trace);
    void updateDupBossFamilyTraceData(const SC_BSFAMILY_HP& hp);

    // From the lobby packets into the kinds' value objects.
    void updateStressInfo(const SC_DUP_STRESS_PANEL& panel);
    void updateDupPressureData(const SC_DUP_STRESS2_PANEL& panel);
    void updateDupLimitData(const SC_DUP_LIMIT_PANEL& panel);
    void updateLimitSweepAwardData(const std::vector<RewardRecord>& awards);
    void updateMultiDupInfo(const SC_DUP_MULTI_PANEL& panel);
    void updateTeamInfo(const SC_MULTI_ROOM_INFO& room);
    void updateTeamList(const SC_MULTI_ROOMS& rooms);
    void setMultiDupMatchState(int dupId, bool matched);
    /// False when an invitation into that room is held already.
    bool updatePlayerInviteInfo(const SC_MULTI_INVITE& invite);

    // The story, exp, VIP and advance dungeons' traces and panels.
    void updateTyroTraceData(const SC_DUP_TYRO_TRACE& trace);
    void updateExpTraceData(const SC_DUP_EXP_TRACE& trace);
    void updateCharacterExp(std::int64_t gain);
    void updatePetExp(std::int64_t gain);
    void updateDupExpData(const SC_DUP_EXP_PANEL& panel);
    void updateDupVipData(const std::vector<DupVipState>& list);
    void updateDupVipTraceData(const SC_DUP_VIP_TRACE& trace);
    void updateDupPushData(const SC_DUP_PUSH_PANEL& panel);
    void updateDupPushTraceData(const SC_DUP_PUSH_TRACE& trace);
    // The result and sweep awards, into the kind's value object.
    void updateResultAwardData(int type, const std::vector<DupAwardGroup>& groups);
    void updateSweepAwardData(int type, const std::vector<DupSweepRecord>& records);

private:
    int enteredRowType() const;

    std::map<int, std::unique_ptr<DupBaseVo>> _vos;
    DupTraceVo _trace;
    int _enterType = 0;
    int _enterId = 0;
    int _requireId = 0;
    int _autoExitCountDown = 0;
    RequestLatches _sweepLatches;
    RequestLatch _limitSweepLatch;
    RequestLatches _ticketLatches;
};
