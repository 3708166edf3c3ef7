// The expedition's small windows: the log of trips, the party overview of a scene, the award of a finished trip and
// the confirmation of the first scene's quick finish.
#pragma once

#include <vector>

#include "core/mvc/BaseView.h"
#include "layout/AdventureLog.h"
#include "layout/AdventurePetRecord.h"
#include "layout/AdventureResult.h"
#include "layout/AdventureTips.h"
#include "platform/base/Owner.h"
#include "platform/ui/scroll/ListView.h"
#include "protocol/ProtocolType.h"

class WindowModel;

class ExploreLogView : public View<layout::AdventureLog> {
public:
    using View::View;

    void active();
    /// The day of a log entry in the device's time, as "2026.01.05".
    static std::string dateText(std::int64_t seconds);

private:
    /// The item cells of a row are drawn smaller than their box.
    static constexpr float CellScale = 0.8648648648648649F;

    void bindAllEvents() override;
    void onRowAdd(const zel::ItemEvent& event);
};

class ExplorePetSelectView : public View<layout::AdventurePetRecord> {
public:
    using View::View;

    void active(int scene = 1);
    int getSelected() const { return _selected; }

private:
    enum Owned { Lacking = 0, Counting = 1 };

    void bindAllEvents() override;
    void onPetAdd(const zel::ItemEvent& event);
    void select(int tid);
    bool counts(int tid) const;

    int _scene = 1;
    int _selected = 0;
    std::vector<int> _pets;
    Weak<WindowModel> _model;
};

class ExploreResultView : public View<layout::AdventureResult> {
public:
    using View::View;

    void active(std::vector<RewardRecord> tripAwards, std::vector<RewardRecord> eventAwards);
    void deactive() override;

private:
    enum Look { Both = 0, EventsOnly = 1, TripOnly = 2 };

    void bindAllEvents() override;
    static void showTripAward(Ptr<zel::Widget> cell, Ptr<zel::RichLabel> name, const RewardRecord& reward);
    void showEvents(Ptr<zel::ListView> list) const;

    std::vector<RewardRecord> _events;
};

class ExploreTipsView : public View<layout::AdventureTips> {
public:
    using View::View;

    void active();

private:
    void bindAllEvents() override;
};
