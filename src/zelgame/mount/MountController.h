// The controller of mounts and wings: their advancement packets, the red dots, and the reminders of a blessing about
// to expire.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/mvc/BaseController.h"
#include "platform/base/Callback.h"

class MountModel;
class mountVo;
struct MountNextAttr;
struct MountStepRow;
struct MountShowOffsets;
struct FigureLook;
struct ConsumeEntry;
struct SC_CONSUME_INFO;
struct SC_CONSUME_STEP;
struct SC_CONSUME_FIGURE;
struct SC_CONSUME_ATTR;
struct SC_CONSUME_INNER;
struct SC_CONSUME_APTI;
struct SC_CONSUME_ERROR;

namespace Event {
struct ShowMountNotice;
struct ShowMountNoticeByChange;
struct BagRefresh;
}  // namespace Event

class MountController : public Controller<MountController, MountModel> {
public:
    /// The mount page of the mount window.
    void openEnter() override;
    void backLogin() override;
    /// Presses one-key grow in the open mount tab.
    void guideMountGrow();

    /// Empty for a kind other than the mount and the wings.
    Ptr<const mountVo> getInfoByType(int type) const;
    int getConsumeStep(int type) const;
    std::int64_t getMountPower(int type) const;
    static Ptr<const MountStepRow> getMountConfig(int type, int step);
    /// The figure of a step; empty for a step without a row or a figure without a model row.
    static std::optional<FigureLook> getModelData(int type, int step);
    MountShowOffsets getModelShowOffeset(int showId) const;
    /// The record's entry for a later step; empty when the server listed none.
    Ptr<const MountNextAttr> getNextAttr(int type, int step) const;
    /// True when the step is the kind's last or beyond; the weapon's last is its highest show level.
    static bool checkIsMaxStepByStep(int type, int step);
    bool checkIsMaxStep(int type) const;
    static bool checkIsVaildStep(int type, int step);
    /// The first step whose figure is the one in use; 1 when none is.
    int getShowIndexByType(int type) const;
    /// The red-dot test.
    bool isMaterialEnough(int type) const;
    /// The template and the number of the current step's main material; (0, 0) without a row.
    std::pair<int, int> getFitCurStepMateriaTid(int type) const;
    bool isClearBless(int type) const;
    /// The kind counts as looked at: a blessing that may be cleared no longer lights its red dot this run.
    void isIgnoreRedDoc(int type);

    void requestConsumeInfo(std::optional<int> type);
    void requireAdvanceConsume(int type, bool autoBuy);
    void requestConsumeFigure(int type, int figure);

    void onSCConsumeInfo(const SC_CONSUME_INFO& packet);
    void onSCConsumeStep(const SC_CONSUME_STEP& packet);
    void onSCConsumeFigure(const SC_CONSUME_FIGURE& packet);
    void onSCConsumeAttr(const SC_CONSUME_ATTR& packet);
    void onSCConsumeInner(const SC_CONSUME_INNER& packet);
    void onSCConsumeApti(const SC_CONSUME_APTI& packet);
    void onSCConsumeError(const SC_CONSUME_ERROR& packet);
    void onSCError(int packetId, const std::vector<std::string>& args) override;

private:
    void addAllGlobalEventHandler() override;
    void onEnterGameEnd();
    void onBagRefresh(const Event::BagRefresh& change);
    void onRefreshMountRedDoc();
    void onShowMountNotice(const Event::ShowMountNotice& notice);
    void onShowMountNoticeByChange(const Event::ShowMountNoticeByChange& change);
    void checkExpiry();
    void showNotice(Callback<> cancel, const ConsumeEntry& entry);
    Callback<void(bool, int)> ignoreAction();
    Ptr<mountVo> findInfo(int type);

    /// Per kind, whether a blessing that may be cleared still lights the red dot; for the whole program run.
    std::array<bool, 2> _ignoreRedDoc{true, true};
    std::optional<std::uint64_t> _expiryCheck;
};
