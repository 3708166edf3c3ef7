// What an escort's end shows, for each kind of end: its awards as named cells, and either the way out or, while
// escorts are left, another escort. Each kind names its layout and its awards.
#pragma once

#include <vector>

#include "core/mvc/BaseView.h"
#include "platform/ui/Label.h"
#include "platform/ui/scroll/ListView.h"
#include "zelgame/convoy/view/ConvoyResultAwards.h"

template <class Layout>
class ConvoyResultView : public View<Layout> {
public:
    using View<Layout>::View;

    /// Shows the awards that the kind gives for the escort level, the player level of the award row and the rate.
    void active(int convoyLevel, int awardLevel, int rate) {
        initAward(getAwards(convoyLevel, awardLevel, rate));
        initTimesLeft();
    }

    /// The awards to show, each an item and its count.
    virtual std::vector<ConvoyResultAward> getAwards(int convoyLevel, int awardLevel, int rate) const = 0;

protected:
    using View<Layout>::_ui;

    void bindAllEvents() override {
        const auto& main = _ui.wtMain;
        this->bindEvent(main.wtQuit.btnQuit, [this] { this->close(); });
        this->bindEvent(main.wtAgain.btnQuit, [this] { this->close(); });
        this->bindEvent(main.wtAgain.btnAgain, [this] {
            ConvoyResultAwards::again();
            this->close();
        });
    }

private:
    using Item = typename Layout::WtMain::WtItem;

    void initAward(const std::vector<ConvoyResultAward>& awards) {
        auto& list = *_ui.wtMain.lvAward;
        list.setItemCount(static_cast<int>(awards.size()));
        // An escort that brings nothing leaves no empty row between its words and its buttons.
        list.setVisible(!awards.empty());
        for (std::size_t index = 0; index < awards.size(); ++index) {
            const Item cell{list.getItem(static_cast<int>(index))};
            ConvoyResultAwards::show(awards.at(index), cell.cell, cell.labName);
        }
    }

    void initTimesLeft() {
        const bool isLeft = ConvoyResultAwards::isTimesLeft();
        _ui.wtMain.wtQuit->setVisible(!isLeft);
        _ui.wtMain.wtAgain->setVisible(isLeft);
        _ui.wtMain.wtAgain.labAgainTimes->setText(ConvoyResultAwards::againText());
    }
};
