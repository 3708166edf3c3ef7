// The awakening dungeon's page of the pet dungeon frame: its normal stages four to a page, each with its enemy and
// its condition or sweep, the chosen stage's rewards and the button that challenges, sweeps or says why not.
#pragma once

#include <optional>

#include "core/mvc/BaseView.h"
#include "layout/PetAwakenDup.h"
#include "zelgame/tip/topics/ToldMessage.h"

class PetAwakenDupView : public View<layout::PetAwakenDup> {
public:
    using View::View;

    /// The frame's tab, and a stage to choose in place of the next one.
    void active(int tab = 3, std::optional<int> stageId = {});
    void deactive() override;
    int getChosenStage() const { return _chosen; }

private:
    void bindAllEvents() override;
    void addAllGlobalEventHandler() override;
    void buildPages();
    void onPageAdd(const zel::ItemEvent& event);
    void drawSlot(const layout::PetAwakenDup::StagePage::Slot& slot, int stage);
    void onPageSettled();
    void choose(int stage);
    void refreshHeader();
    void refreshTimes();
    void refreshKeys();
    void refreshEliteDot();
    void refreshStart();
    void refreshAwards();
    void refreshSweeps();
    void refreshPageButtons();
    void onStart();
    void onBuy();
    bool isAvailable() const;
    void takeBackShortageOnceAvailable();
    static int pageOf(int stage);
    int pageCount() const;

    int _chosen = 1;
    std::optional<int> _handledPage;
    std::optional<int> _forced;
    /// The shortage told on a press, which a purchase or a key that comes after it makes untrue.
    ToldMessage _toldShort;
};
