// The main window of a celebration: the day cells with their red dots, the chosen day's showcase (an item, or a pet
// with its fragment exchange) and its achievements with their go and claim buttons. The seven-day celebration and
// the merge celebration derive from it, each with its rules, its requests and its options.
#pragma once

#include <string>
#include <vector>

#include "layout/CelebrationBody.h"
#include "zelgame/common/frames/NoTabFrames.h"
#include "zelgame/sevenDaysCelebrate/model/CelebrationRules.h"

namespace zel {
struct ItemEvent;
}

struct CelebrationWindowOptions {
    /// Large counts as whole ten-thousands instead of the short form with a decimal.
    bool wholeTenThousands = false;
    /// The item day's effect sits a quarter of the icon's height low instead of 30 units.
    bool quarterEffectShift = false;
    /// The item day's award name is a text, not a picture.
    bool awardNameAsText = false;
    /// The shown item 77777777 opens the strengthening showcase.
    bool strengthShowcase = true;
    /// The pet's stars take the look of its quality rather than only their number.
    bool starsByQuality = false;
};

class CelebrationMainView : public NoTabFrame {
public:
    int getSelectedDay() const { return _selectedDay; }

protected:
    CelebrationMainView(const ViewContext& context, std::string_view layoutFile, CelebrationWindowOptions options);

    virtual CelebrationRules& rules() const = 0;
    virtual void requestClaim(const CelebrationRow& row) = 0;
    virtual void requestExchange(int boxId) = 0;
    /// A day that has not come yet.
    virtual void openPreview(int day) = 0;
    virtual int dayItemId(int day) const = 0;
    virtual std::string awardName(int day) const = 0;

    void bindAllEvents() override;
    void deactive() override;

    /// Tags and hides what an opening starts without; the cells of days past the count are hidden.
    void prepareDays(int dayCount);
    void refreshDayRedDots();
    /// Marks the day, builds its showcase on the next frame and fills its list from the top.
    void selectDay(int day);
    void rebuildShowcase();
    void fillList();
    /// What the list was filled with, in display order.
    const std::vector<CelebrationRow>& shownRows() const { return _rows; }
    Ptr<zel::Widget> dayCell(int day) const;

    /// After a new achievement list: the day again, and the red dots.
    void onAchieveDataChanged();
    /// After a new box list: the showcase and the red dots.
    void onBoxDataChanged();

    const layout::CelebrationBody _board;
    /// Called after a list fill; the seven-day window jumps to a row there.
    virtual void onListFilled() {}

private:
    void onDayClicked(int day);
    void showItemDay(int day, const CelebrationRow& head);
    void showPetDay(int day, const CelebrationRow& head);
    void showBox(int day);
    void clearShowcase();
    void onCellAdd(const zel::ItemEvent& event);
    void fillCell(const layout::CelebrationBody::ConItem& cell, const CelebrationRow& row);
    void onExchange();
    void onItemIconClicked();

    CelebrationWindowOptions _options;
    int _dayCount = 0;
    int _selectedDay = 0;
    int _shownItemId = 0;
    int _shownPetCard = 0;
    int _showcaseEffect = 0;
    /// Which icon holds the showcase effect.
    bool _effectOnPet = false;
    std::vector<CelebrationRow> _rows;
};
