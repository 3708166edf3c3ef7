// The tickets of one field dungeon group, or of the field boss: each with the count held, the discount of the next
// purchase and a buy button.
#pragma once

#include <vector>

#include "layout/ExtraterritorialWarTicket.h"
#include "zelgame/common/frames/FramedView.h"

class ExtraterritorialDupTicketView : public UnFullScreenViewMaster<layout::ExtraterritorialWarTicket> {
public:
    /// One ticket item, and the dungeon whose price and purchase stand for it.
    struct TicketRow {
        int itemTid = 0;
        int dupId = 0;
    };

    using UnFullScreenViewMaster::UnFullScreenViewMaster;

    /// A dungeon of the group for the normal kind; the boss kind lists every boss ticket.
    void active(int dupId, int kind);
    const std::vector<TicketRow>& getRows() const { return _rows; }
    /// The tickets of a dungeon's group, one row an item, by rising dungeon id.
    static std::vector<TicketRow> groupTickets(int dupId);
    static std::vector<TicketRow> bossTickets();

private:
    using Row = layout::ExtraterritorialWarTicket::TicketRow;

    void addAllGlobalEventHandler() override;
    void fill();
    void drawAll();
    void buy(const TicketRow& row);

    int _kind = 0;
    std::vector<TicketRow> _rows;
    std::vector<Row> _cells;
};
