// The leaderboards: a tab for each board, its list with the player's own row beneath, and a preview of the chosen
// row that leads on to the lookup, the pet window and the mount and wing pages.
#pragma once

#include <memory>
#include <optional>

#include "layout/RankingList.h"
#include "zelgame/common/frames/FramedView.h"
#include "zelgame/rank/model/RankModel.h"
#include "zelgame/rank/view/RankPreviewSwap.h"

namespace zel {
struct ItemEvent;
}
namespace Event {
struct GetPlayerAwakenLv;
}

class RankView : public UnFullScreenViewMaster<layout::RankingList> {
public:
    explicit RankView(const ViewContext& context);

    void active(std::optional<int> board = {});
    void deactive() override;

    int getSelectedBoard() const { return _board; }
    int getSelectedPosition() const { return _selected; }

private:
    using Row = layout::RankingList::RankItem;

    void bindAllEvents() override;
    void addAllGlobalEventHandler() override;

    void onTabAdd(const zel::ItemEvent& event);
    void selectBoard(int board);
    void setColumnTitles();
    void showList();
    void onRowAdd(const zel::ItemEvent& event);
    void fillRow(const Row& row, int position, const RankEntry& entry);
    void onRowClicked(int position);
    void showMyRow();
    void showPreview();
    void showWholeOrDress(const RankEntry& entry);
    void openPlayerMenu(const RankEntry& entry) const;
    void onPreviewClicked();
    void onAdvanceClicked();
    void onListRefresh(const Event::RankListRefresh& event);
    void onFigure(const Event::RankPlayerModelData& event);
    void onAwaken(const Event::GetPlayerAwakenLv& event);
    const RankEntry* selectedEntry() const;

    int _board = 1;
    std::shared_ptr<const RankList> _list;
    int _selected = 1;
    std::vector<int> _tabs;
    RankPreviewSwap _preview;
};
