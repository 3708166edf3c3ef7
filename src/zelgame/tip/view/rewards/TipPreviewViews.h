// The two windows that show rewards which are still to be won.
#pragma once

#include "core/mvc/BaseView.h"
#include "layout/BossTips.h"
#include "layout/GiftPreviewPanel.h"
#include "zelgame/props/model/vo/PropsVo.h"
#include "zelgame/tip/topics/TipRewards.h"

/// What a box, a dungeon or a monster gives, beside the point that was touched.
class TipGiftPreview : public View<layout::GiftPreviewPanel> {
public:
    using View::View;

    void active(ItemList items, const GiftPreviewOptions& options);
    void deactive() override { _ui.panel.gridRewards->reset(0); }

private:
    void bindAllEvents() override;
    void onItemAdd(const zel::ItemEvent& event);
    void place();

    const std::string _usualTitle = _ui.panel.labTitle->getText();
    const std::string _usualEmptyText = _ui.panel.emptyArea.labEmpty->getText();
    ItemList _items;
    GiftPreviewOptions _options;
};

/// A guild boss and its awards.
class TipBossDetail : public View<layout::BossTips> {
public:
    using View::View;

    void active(int bossId);
};
