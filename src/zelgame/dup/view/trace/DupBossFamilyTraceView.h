// The boss family's guide dungeon's trace panel: its bosses with the guide boss's health and the others' return, the
// player's award rights, each boss's drops, the way to the award window and out; it also leads the tutorial through.
#pragma once

#include <optional>
#include <vector>

#include "core/mvc/BaseView.h"
#include "layout/BossFamilyPanel.h"
#include "zelgame/common/TraceSlide.h"
#include "zelgame/dup/view/traceView/TraceArrow.h"

class DupBossFamilyVo;

class DupBossFamilyTraceView : public View<layout::BossFamilyPanel> {
public:
    using View::View;

    void active();
    void deactive() override;

private:
    using Card = layout::BossFamilyPanel::Panel::Content::ListHolder::BossItem;
    /// The boss that the tutorial leads the player to.
    static constexpr int GUIDE_BOSS = 600003;

    void onCreate() override;
    void bindAllEvents() override;
    void addAllGlobalEventHandler() override;

    void rebuild();
    void showTimes();
    void showCard(const Card& card, std::size_t index);
    void tick();
    void tickFirstBoss(const Card& card);
    void markOwner(const Card& card);
    void showRevive(const Card& card, std::int64_t reviveTime);
    void goToGuideBoss();
    void showDrops(std::size_t index);
    void shrink(bool hide);
    void exit();
    void checkGuide();
    void onGuideNextStep();
    static DupBossFamilyVo& guide();

    std::vector<Card> _cards;
    TimerId _timer = 0;
    std::optional<TraceSlide> _slide;
    bool _setGiftOwer = false;
    TraceArrow _arrow{{.textId = 0}};
    Ptr<zel::Widget> _guideNode;
};
