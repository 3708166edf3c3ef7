// The exp dungeon's help: the list of players whom the player may ask, the question before refusing requests, the
// answer to another player's request, and the award of a wave, to receive or to preview.
#pragma once

#include <optional>
#include <vector>

#include "core/mvc/BaseView.h"
#include "layout/ExpdupApplyhelptab.h"
#include "layout/ExpdupAskhelp.h"
#include "layout/ExpdupAward.h"
#include "layout/ExpdupHelp.h"
#include "protocol/DupProtocol.h"

namespace Event {
struct MapChange;
struct UpdateDupExpHelpView;
}  // namespace Event
namespace zel {
struct ItemEvent;
}

class DupExpHelpView : public View<layout::ExpdupHelp> {
public:
    using View::View;
    void active();
    void onShow() override;

private:
    void bindAllEvents() override;
    void addAllGlobalEventHandler() override;
    void onList(const Event::UpdateDupExpHelpView& update);
    void onPlayerAdd(const zel::ItemEvent& event);
    void onTick();
    void onCloseAsked();
    void onMapChange(const Event::MapChange& change);
    void showTick();

    std::vector<DupSuccorRecord> _succorList;
    bool _hasAsked = false;
};

class ShieldDupHelpApplyTip : public View<layout::ExpdupAskhelp> {
public:
    using View::View;
    void active();

private:
    void bindAllEvents() override;
};

class DupAgreeExpHelpView : public View<layout::ExpdupApplyhelptab> {
public:
    using View::View;
    void active();

private:
    void bindAllEvents() override;
    void answer(int reply);

    std::optional<SC_DUP_HELP_APPLY> _applicant;
};

/// What a wave's award window shows: to receive (1) or to preview (2).
struct DupAwardViewData {
    int viewType = 1;
    int waveId = 0;
    int awardId = 0;
    std::optional<engine::Vec2> viewPos{};
};

class DupAwardView : public View<layout::ExpdupAward> {
public:
    using View::View;
    void active(const DupAwardViewData& data);
    void onShow() override;

private:
    void bindAllEvents() override;
    void onAwardAdd(const zel::ItemEvent& event);

    DupAwardViewData _data;
    std::vector<RewardRecord> _rewards;
};
