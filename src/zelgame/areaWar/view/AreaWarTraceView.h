// The war panel in the HUD's trace slot: a battle page with both camps' flags, towers, players and the totem, an award
// page with the player's resource, score and next score reward, and the buttons that walk the player.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "core/mvc/BaseView.h"
#include "layout/AreaWarfarePanel.h"
#include "zelgame/common/TraceSlide.h"

namespace Event {
struct UpdateAreaWarResource;
struct UpdateAreaWarScore;
}  // namespace Event
namespace zel {
class ProgressBar;
}

class AreaWarTraceView : public View<layout::AreaWarfarePanel> {
public:
    enum Page : int { Battle = 1, Award = 2 };

    using View::View;

    void active();
    void deactive() override;
    /// The enemy flag's bar, where a fallen tower's banner flies.
    Ptr<zel::ProgressBar> getLeftHpBar() const { return _ui.panel.content.pages.btnLeftFlag.leftHpBar; }

private:
    void onCreate() override;
    void bindAllEvents() override;
    void addAllGlobalEventHandler() override;

    void showPage(Page page);
    // The battle page.
    void drawBattle();
    void drawSide(int camp);
    void drawTotem();
    // The award page.
    void drawAward();
    void drawStage();
    void onResource(const Event::UpdateAreaWarResource& event);
    void onScore(const Event::UpdateAreaWarScore& event);
    void showGain(Ptr<zel::Widget> line, std::int64_t gain);
    // The walking part.
    static bool hasLeftTheWar();
    void walkTo(engine::Vec2 point, double radius);
    void onEnemyFlag();
    void onOwnFlag();
    void onTotem();
    void highlight(Ptr<zel::Widget> light);
    void onExchange();
    void askQuit();
    void onSecond();
    void refreshTankRedDot();

    static int enemyCamp();

    Page _page = Battle;
    std::optional<int> _stage;
    std::optional<TimerId> _switchBack;
    std::optional<TimerId> _second;
    int _ticks = 0;
    bool _clickLock = false;
    std::vector<Ptr<zel::TextWidget>> _gainPool;
    std::vector<Ptr<zel::TextWidget>> _gainsShown;
    std::optional<TraceSlide> _slide;
};
