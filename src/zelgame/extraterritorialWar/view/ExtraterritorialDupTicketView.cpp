/*
 * Lists tickets for sale, one row for each ticket item, either for a dungeon group or for the
 * bosses. active() keeps the kind and picks the rows, fill() builds a cell for each, and drawAll()
 * writes names, counts and discounts into the cells that exist. _rows and _cells are matched by
 * index, so they must be filled in the same order. The kind also decides whether a discount is
 * looked up and which way a purchase goes.
 */
#include "zelgame/extraterritorialWar/view/ExtraterritorialDupTicketView.h"

#include <algorithm>
#include <set>

#include "core/managers/ConfigManager.h"
#include "core/ui/UIUtil.h"
#include "core/utils/Lang.h"
#include "platform/base/Numbers.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/rich/RichLabel.h"
#include "platform/ui/scroll/ListView.h"
#include "schema/item_data.h"
#include "schema/region_boss.h"
#include "schema/region_dup.h"
#include "texts/common.h"
#include "texts/extraterritorialWar.h"
#include "zelgame/bag/BagController.h"
#include "zelgame/bag/BagEvents.h"
#include "zelgame/bag/model/BagModel.h"
#include "zelgame/dup/DupEvents.h"
#include "zelgame/dup/topics/DupFieldDungeons.h"
#include "zelgame/extraterritorialWar/model/constData/ExtraterritorialWarDefine.h"
#include "zelgame/extraterritorialWar/view/FieldBossPurchase.h"
#include "zelgame/props/view/PropItem.h"
#include "zelgame/scene/model/SceneModelEvents.h"

std::vector<ExtraterritorialDupTicketView::TicketRow> ExtraterritorialDupTicketView::groupTickets(int dupId) {
    const auto own = ConfigManager::getExtraterritorialDupPiontConfig(dupId);
    // An unknown dungeon gives an empty list.
    if (!own) return {};
    std::vector<const RegionPointRow*> points;
    for (const RegionPointRow& point : conf(table::region_point).rows()) {
        if (point.dup_group == own->dup_group) points.push_back(&point);
    }
    // Sorting comes before the duplicates are dropped, so the lowest id stands for an item: points
    // 12 and 11 with the same ticket give one row with dungeon 11.
    std::ranges::sort(points, {}, &RegionPointRow::id);
    std::vector<TicketRow> rows;
    std::set<int> listed;
    for (const RegionPointRow* point : points) {
        if (listed.insert(point->item_tid).second) rows.push_back({.itemTid = point->item_tid, .dupId = point->id});
    }
    return rows;
}

std::vector<ExtraterritorialDupTicketView::TicketRow> ExtraterritorialDupTicketView::bossTickets() {
    std::vector<TicketRow> rows;
    std::set<int> listed;
    for (const RegionBossRow& boss : conf(table::region_boss).rows()) {
        // Here duplicates are dropped in table order, before the sort. If dungeon 9 precedes 7 in
        // the table and both use one ticket, the row keeps 9.
        if (listed.insert(boss.boss_key).second) rows.push_back({.itemTid = boss.boss_key, .dupId = boss.dup_id});
    }
    std::ranges::sort(rows, {}, &TicketRow::dupId);
    return rows;
}

void ExtraterritorialDupTicketView::addAllGlobalEventHandler() {
    addGlobalEventHandler<Event::ExtraterritorialDupRefresh>(&ExtraterritorialDupTicketView::drawAll);
    // Rebuilds the cells from the stored _rows; the choice of tickets isn't made again.
    addGlobalEventHandler<Event::BAG_INIT>(&ExtraterritorialDupTicketView::fill);
    addGlobalEventHandler<Event::MapChange>(&ExtraterritorialDupTicketView::close);
}

void ExtraterritorialDupTicketView::active(int dupId, int kind) {
    // Must be set before fill(), since drawAll() reads it for the discounts.
    _kind = kind;
    _rows = kind == ExtraterritorialWarDefine::boss ? bossTickets() : groupTickets(dupId);
    fill();
}

void ExtraterritorialDupTicketView::fill() {
    auto& list = *_ui.lvTickets;
    list.clearItems();
    // Cleared together with the list, as the old entries refer to cells that were just removed.
    _cells.clear();
    for (const TicketRow& row : _rows) {
        const auto cell = list.addItem<Row>();
        _cells.push_back(cell);
        // The row is captured by value, so the handler doesn't depend on _rows, which active()
        // replaces.
        bindEvent(cell.btnBuy, [this, row] { buy(row); });
    }
    drawAll();
    list.adjustLayout();
}

void ExtraterritorialDupTicketView::drawAll() {
    // Stops at the shorter of the two, so neither vector is read past its end.
    for (std::size_t i = 0; i < _cells.size() && i < _rows.size(); ++i) {
        const Row& cell = _cells[i];
        const TicketRow& row = _rows[i];
        PropItem::createRewardItem(cell.conItem, {.tid = row.itemTid, .num = 1});
        const auto item = ConfigManager::getItemData(row.itemTid);
        // An item missing from the table gets an empty name and keeps the label's colour.
        cell.lblName->setText(item ? item->name : std::string());
        if (item) UIUtil::setNameColorByStep(cell.lblName, item->defaultcolor);
        const std::int64_t held = BagController::getModel().getCntByItemTId(row.itemTid);
        cell.rlblCount->setText(held > 0 ? lang(text::TicketsHeld, held) : lang(text::TicketsNone, held));
        // Only the normal kind asks for a price. For other kinds, and when no price comes back,
        // the discount is hidden.
        const auto price = _kind == ExtraterritorialWarDefine::normal
                               ? DupFieldDungeons::get().getRegionTicketPrice(row.dupId)
                               : std::nullopt;
        cell.conDiscount->setVisible(price.has_value());
        if (price) cell.conDiscount.lblDiscount->setText(lang(text::DiscountN, price->discount));
    }
}

void ExtraterritorialDupTicketView::buy(const TicketRow& row) {
    // Boss tickets go through the purchase that the boss list also uses, bound to this view being
    // open; other kinds are bought by dungeon id.
    if (_kind == ExtraterritorialWarDefine::boss)
        return FieldBossPurchase::buy(whileOpen(), row.dupId, text::NoPurchasesLeft);
    DupFieldDungeons::get().buyRegionTicket(row.dupId);
}
