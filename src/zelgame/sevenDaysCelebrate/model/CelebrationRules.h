// The rules that the seven-day celebration of a new server and the celebration after a merge share: the server's
// progress per achievement kind, the claimed pet exchanges, the states and order of a day's achievements, the
// fragment test, the red dots and the claim awaiting its reply. Each celebration gives its own rows and its day.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/mvc/RequestLatch.h"
#include "platform/base/Ptr.h"
#include "protocol/CelebrationRecords.h"
#include "protocol/ProtocolType.h"

struct PetCfgRow;

/// One achievement of a celebration day, whichever table it comes from. The day's look (`displayType`, `show`,
/// `preAward` and the core item) repeats on every row of the day.
struct CelebrationRow {
    int id = 0;
    int openDays = 0;
    int type = 0;
    std::int64_t needValue = 0;
    std::string content;
    std::string btnDesc;
    std::string connect;
    std::string getdes;
    std::vector<RewardRecord> award;
    int displayType = 0;
    int show = 0;
    std::vector<RewardRecord> preAward;
    int coreItemId = 0;
    std::string coreItemDesc;
    std::string coreItemImage;
};

/// A celebration row from either achievement table: both share their columns, and the merge table adds the core item.
template <typename TableRow>
CelebrationRow celebrationRowOf(const TableRow& row) {
    CelebrationRow out{.id = row.id,
                       .openDays = row.open_days,
                       .type = row.type,
                       .needValue = row.need_value,
                       .content = row.content,
                       .btnDesc = row.btnDesc,
                       .connect = row.connect,
                       .getdes = row.getdes,
                       .award = row.award,
                       .displayType = row.display_type,
                       .show = row.show,
                       .preAward = row.pre_award};
    if constexpr (requires { row.core_item_id; }) {
        out.coreItemId = row.core_item_id;
        out.coreItemDesc = row.core_item_desc;
        out.coreItemImage = row.core_item_image;
    }
    return out;
}

/// A pet exchange; its id is its position in its table.
struct CelebrationBox {
    int id = 0;
    int openDays = 0;
    int costItemId = 0;
    std::int64_t num = 0;
    std::vector<RewardRecord> boxAward;
};

struct FragmentCount {
    bool enough = false;
    std::int64_t count = 0;
};

namespace CelebrationDefine {
/// What a claim awaiting its reply asked for.
enum class ClaimKind { None = 0, Achievement = 1, Box = 2 };
constexpr int DISPLAY_ITEM_DAY = 0;
constexpr int DISPLAY_PET_DAY = 1;
}  // namespace CelebrationDefine

struct PendingClaim {
    CelebrationDefine::ClaimKind kind = CelebrationDefine::ClaimKind::None;
    int id = 0;
};

class CelebrationRules {
public:
    using RowsByDay = std::map<int, std::vector<CelebrationRow>>;

    virtual ~CelebrationRules() = default;

    /// 1 to the number of days.
    virtual int getCelebrateOpenDay() const = 0;

    void setAchieveList(const std::vector<AchievementRecord>& list);
    void updateAchieveList(const std::vector<AchievementRecord>& list);
    void setFinishIdList(std::vector<int> boxIds) { _claimedBoxes = std::move(boxIds); }
    /// What the last account left: progress, claimed boxes, the reset flag and the claim awaiting its reply.
    void clearProgress();

    /// The rows of a day in table order; empty for a day without rows.
    const std::vector<CelebrationRow>& getConfigAwardAchieveListByDay(int day) const;
    std::vector<CelebrationRow> getSortConfigAchieveListByDay(int day) const;
    Ptr<const CelebrationRow> getAchieveItemDataByTypeId(int id) const;
    std::vector<RewardRecord> getAchieveListAwardData(int id) const;
    /// The first row of a day, which carries the day's look.
    Ptr<const CelebrationRow> getDayHeadRow(int day) const;
    int getDayCount() const { return static_cast<int>(rows().size()); }

    Ptr<const AchievementRecord> getAchievelDataByType(int type) const;
    const std::map<int, AchievementRecord>& getServerAchieveListData() const { return _records; }
    std::int64_t getAchievementProgress(int type) const;
    bool isAchievementFinish(int type, int id) const;
    /// An `AwardClaimState`.
    int getAchievementState(int id) const;
    int getAchievementState(const CelebrationRow& row) const;

    Ptr<const CelebrationBox> getAwardDataByDay(int day) const;
    int getAwardDataIdByDay(int day) const;
    int getPetIndexByDay(int day) const { return getAwardDataIdByDay(day); }
    std::vector<RewardRecord> getAwardDataById(int boxId) const;
    const std::vector<int>& getFinishIdList() const { return _claimedBoxes; }
    bool isPetHasGet(int boxId) const;
    FragmentCount hasEnoughFragmentNum(int day) const;

    /// The pet that a pet card stands for.
    static Ptr<const PetCfgRow> getPetConfigByItemId(int itemId);
    /// The position, from 1 in display order, of the first row of the day that awards the item; 0 without one.
    int getAchieveListIndexByItemId(int day, std::optional<int> itemId) const;
    /// The achievement's award or the box's; nothing for another kind.
    std::vector<RewardRecord> getAwardData(CelebrationDefine::ClaimKind kind, int id) const;

    /// Held from a claim's sending to its answer: the answer shows the pending claim's awards, so there is one.
    RequestLatch& claimLatch() { return _claimLatch; }
    void setAwardTypeAndId(CelebrationDefine::ClaimKind kind, int id) { _pending = {kind, id}; }
    PendingClaim getAwardTypeAndId() const { return _pending; }
    void setSystemResetRedDot(bool flag) { _systemReset = flag; }
    bool getSystemResetRedDot() const { return _systemReset; }

    bool getAchieveRedDotByDay(int day) const;
    bool getRedDotByDay(int day) const;
    bool getAchieveListRedDot() const;
    bool getAwardBoxRedDot() const;
    bool getMainIconRedDot() const;
    /// The current day when it is marked, else the earliest marked day before it, else the current day.
    int getMinRedDotDayIndex() const;

protected:
    /// The celebration's rows by day and its boxes in table order.
    virtual const RowsByDay& rows() const = 0;
    virtual const std::vector<CelebrationBox>& boxes() const = 0;
    /// What the bag holds of an item.
    virtual std::int64_t countHeld(int itemId) const;

private:
    bool boxIsReady(const CelebrationBox& box) const;

    std::map<int, AchievementRecord> _records;
    std::vector<int> _claimedBoxes;
    bool _systemReset = false;
    PendingClaim _pending;
    RequestLatch _claimLatch;
};
