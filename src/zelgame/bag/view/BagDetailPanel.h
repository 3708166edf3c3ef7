// The selected item of the bag window: its header, and the panel that fits its kind.
#pragma once

#include "layout/BagDetail.h"
#include "zelgame/props/model/vo/PropsVo.h"

class BagDetailRows;

class BagDetailPanel : public Owner {
public:
    /// What the plain item page says of an item.
    using Describe = std::string (*)(const PropsVo& item);

    explicit BagDetailPanel(const layout::BagDetail& ui, Describe describe = describeInBag)
        : _ui(ui), _describe(describe) {}

    /// Without an item it hides.
    void refreshItemDes(const Item& item);
    /// As the bag says it: a box's draws before its description, a medal material's count in the bag.
    static std::string describeInBag(const PropsVo& item);

private:
    enum Page { ITEM_PAGE, EQUIPMENT_PAGE, CARD_PAGE, ARTIFACT_PAGE };

    const layout::BagDetail::Scroll::ScListState& pages() const { return _ui.scroll.scListState; }
    Page fillPage();
    void showPropInfo();
    void showEquipInfo();
    void showAwakenEquipView();
    /// False, and nothing shown, for an artifact whose medal the table lacks.
    bool showArtifactInfo();
    void showPower(const std::string& power, std::int64_t change = 0);
    void addRandomAttributes(const BagDetailRows& rows) const;
    void refreshOutTime();
    void onGetWayClick(const GetWay& way);

    layout::BagDetail _ui;
    Describe _describe;
    Item _item;
};
