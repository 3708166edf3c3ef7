// The merge pet exchange: four heads of the offered pets, one of them shown in full with its figure, stars,
// information and time left, and its price with the exchange button, or once exchanged the obtained mark with the
// next level of its talent.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "core/mvc/BaseView.h"
#include "layout/BeautifulFourQueen.h"
#include "protocol/MergeActivityProtocol.h"
#include "zelgame/common/ServerCountdown.h"

namespace Event {
struct AfterMergeGirlExchangeSuccess;
}  // namespace Event

struct ItemDataRow;
struct PetCfgRow;

class MergeGirlExchangeView : public View<layout::BeautifulFourQueen> {
public:
    using View::View;

    void active();
    void deactive() override;

    /// The position from 1 of the row on show; 0 for none.
    int getShownPosition() const { return _shown; }

private:
    void bindAllEvents() override;
    void addAllGlobalEventHandler() override;
    void onExchanged(const Event::AfterMergeGirlExchangeSuccess& event);

    void fillHeads();
    /// A red dot a head by the opening's rule; returns the position of the first, 0 for none.
    int markHeads();
    void showRow(int position, bool isForced = false);
    void moveHeads(int before);
    void fillInfo(const MergeExchangePetInfo& row, Ptr<const ItemDataRow> item, Ptr<const PetCfgRow> pet);
    void fillNatures(const PetCfgRow& pet, std::optional<int> aptitude);
    void fillFates(const PetCfgRow& pet);
    /// `isKnown`: the pet item and its kind have their rows, without which nothing can be exchanged.
    void fillPrice(const MergeExchangePetInfo& row, bool isKnown);
    void fillWays(const MergeExchangePetInfo& row);
    void fillTalentUp(const PetCfgRow& pet);
    void fillStars(int quality);
    void onStarsFilling();
    void showTimeLeft(const MergeExchangePetInfo& row);
    void exchange();
    const MergeExchangePetInfo* shownRow() const;

    std::vector<MergeExchangePetInfo> _rows;
    int _shown = 0;
    ServerCountdown _countdown{*this};
    int _litStars = 0;
    std::vector<int> _ways;
    Weak<zel::Widget> _figure;
};
