// The field trace panel's dungeon page: the row of the field's boss, with its refresh time, its glow while the bosses
// are out and its fire shortly before they come, and a row for each region dungeon, those the player holds tickets for
// first; a row walks to its keeper, its buttons buy tickets and show the awards.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "layout/ExtraterritorialWarTask.h"
#include "platform/base/Owner.h"

struct RegionDupRow;

class FieldDupPage : public Owner {
public:
    using Pages = layout::ExtraterritorialWarTask::Panel::Body::Pages;

    static constexpr int GLOW_EFFECT = 70119;
    static constexpr int FIRE_EFFECT = 70246;
    static constexpr int ROW_AVATAR = 3000;
    /// The boss row burns this many seconds before the bosses refresh.
    static constexpr std::int64_t FIRE_SECONDS = 300;
    /// The box that the glow's lights run round at the effect's own size.
    static constexpr float GLOW_BOX_WIDTH = 296;
    static constexpr float GLOW_BOX_HEIGHT = 84;

    /// The glow round a row of either page, its lights stretched to run round the row's own box, however tall the row:
    /// so they cross nothing of the rows above and below it.
    static void setRowGlow(Ptr<zel::Widget> row, bool on);

    explicit FieldDupPage(const Pages& pages) : _pages(pages) {}

    void build();
    /// The boss row's refresh time and looks, once a second while the page shows.
    void tick();
    void clearHighlights();
    /// The boss row's effects go, as the panel closes.
    void stop();

private:
    using BossRow = Pages::BossRow;
    using DupRow = Pages::DupRow;

    std::vector<const RegionDupRow*> order() const;
    void drawBossRow();
    void drawDupRow(const DupRow& row, const RegionDupRow& dup, int position);
    void goToBoss();
    void goToDup(const RegionDupRow& dup, int position);
    void setBossGlow(bool on);
    void setBossFire(bool on);
    /// Clicks that last while the page lives.
    template <class Function>
    void onClick(Ptr<zel::Widget> widget, Function function) {
        widget->subscribeEvent(zel::Clicked, {this, std::move(function)});
    }

    const Pages& _pages;
    bool _bossGlow = false;
    bool _bossFire = false;
    std::optional<BossRow> _bossRow;
    std::vector<DupRow> _dupRows;
};
