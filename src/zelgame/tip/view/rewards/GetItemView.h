// Shows what the player has just gained, one cell after another.
#pragma once

#include "core/mvc/BaseView.h"
#include "layout/Middleresult.h"
#include "zelgame/common/CountedCountdown.h"
#include "zelgame/props/model/vo/PropsVo.h"

class GetItemView : public View<layout::Middleresult> {
public:
    using View::View;

    void active();
    void deactive() override;

    void setMsg(const std::string& message);
    /// An empty name leaves the picture.
    void setTitleImg(const std::string& picture);
    void showItems(ItemList items);
    /// Runs once, at the next closing.
    void registerCloseCallback(Callback<> onClose) { _onClose = std::move(onClose); }

private:
    void bindAllEvents() override;
    void addAllGlobalEventHandler() override;
    void onItemAdd(const zel::ItemEvent& event);
    void reveal(int index);
    void refreshHint();
    void stopCountdown();

    ItemList _items;
    /// Cells from this index on are still hidden.
    int _revealed = 0;
    Owner _reveals;
    CountedCountdown _countdown{*this};
    bool _resumesBountyTask = false;
    Callback<> _onClose;
};
