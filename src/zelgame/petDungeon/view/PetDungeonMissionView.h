// The pet dungeon's missions, the frame's first page: one chapter at a time as a map with its nine mission nodes and
// its showcase, paged with a fade; the next mission to fight, the way to the runs, and the chapters' list.
#pragma once

#include <optional>

#include "core/mvc/BaseView.h"
#include "layout/PetTurnbattleMission.h"
#include "zelgame/petDungeon/view/MissionFade.h"
#include "zelgame/petDungeon/view/MissionMap.h"

class PetDungeonMissionView : public View<layout::PetTurnbattleMission> {
public:
    explicit PetDungeonMissionView(const ViewContext& context) : View(context), _map(_ui) {}

    /// The tab's id, and an argument that this page does not use.
    void active(int viewIndex = 1, std::optional<int> arg = {});
    void deactive() override;
    /// The begin button, a click on the current node, and the tutorial: to the runs while one goes, else to the
    /// pre-battle window.
    void fightStep();
    int getChapter() const { return _chapter; }

private:
    void onCreate() override;
    void bindAllEvents() override;
    void addAllGlobalEventHandler() override;
    void onUpdate(double seconds) override;

    void refreshMissions(int chapter);
    void refreshButtons();
    void refreshAutoButton();
    void onChapterPageAdd(const zel::ItemEvent& event);
    void onNodeClicked(int node);
    void onShowcaseClicked();
    void pageBy(int step);
    void onScrolling();
    void onScrollEnded();
    void startFade(bool in);
    void showChapterList(bool shown);
    void fillChapterList();
    void onGuideNextStep();

    MissionMap _map;
    MissionFade _fade;
    int _chapter = 1;
    bool _scrolling = false;
    bool _shownOnce = false;
    engine::Vec2 _lightHome{};
};
