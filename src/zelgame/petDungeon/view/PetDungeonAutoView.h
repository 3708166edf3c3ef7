// The runs of the pet dungeon: the stages a run covers and the time it still needs, each stage's award or progress,
// the pets' experience and what is banked. It starts a run, finishes one at once and collects what was banked; the
// server decides the rest.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "core/mvc/BaseView.h"
#include "layout/Breakthrough.h"
#include "layout/BreakthroughAccount.h"
#include "protocol/ProtocolType.h"

class PetDungeonAutoView : public View<layout::Breakthrough> {
public:
    using View::View;

    void active();
    void deactive() override;
    /// Shrinks into the widget while flying to it, then closes.
    void flyInto(Ptr<zel::Widget> target, double seconds);

private:
    enum ButtonPage { Running = 0, Start = 1, Collect = 3 };
    enum AwardPage { Banked = 0, NothingYet = 1 };
    enum RowPage { Finished = 0, RowRunning = 1, Lost = 2 };

    void onCreate() override;
    void bindAllEvents() override;
    void addAllGlobalEventHandler() override;
    void onUpdate(double seconds) override;

    void refreshStatePages();
    void refreshStageList();
    void restartRunningBar();
    void refreshPetExp();
    void refreshTimeNeeded();
    void refreshStageLabels();
    void refreshPrice();
    void refreshTimes();
    void refreshExpectedGain();
    void refreshCollect();
    void onBankedAdd(const zel::ItemEvent& event);

    void onStart();
    void onFinish();
    void onCollect();

    /// Seconds one stage of a run takes.
    static int secondsPerStage();
    /// Of the current stage; negative once it has passed.
    static std::int64_t remainingSeconds();

    std::vector<RewardRecord> _banked;
    Weak<zel::ProgressBar> _runningBar;
    Weak<zel::Label> _runningLeft;
    std::optional<std::int64_t> _lastRemaining;
    float _builtScale = 1;
    engine::Vec2 _builtPosition{};
    float _rangeScale = 1;
};

/// The older form's run summary: its stages, its awards and what the pets gained.
class PetDungeonAutoOverView : public View<layout::BreakthroughAccount> {
public:
    using View::View;

    void active();

private:
    static constexpr int LeastCells = 25;

    void bindAllEvents() override;
    void showAwards();
    void showPets();
};
