// The state of the seven-day celebration of a new server: the celebration rules over its own tables, its day by the
// server's opening day, and the fixed look of its seven days.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "core/mvc/BaseModel.h"
#include "zelgame/sevenDaysCelebrate/model/CelebrationRules.h"

/// The item shown for a day and, on the item days, the picture of its award's name.
struct CelebrationDayLook {
    int itemId = 0;
    std::string awardNameUrl;
};

namespace SevenDaysCelebrateDefine {
constexpr int DAY_COUNT = 7;
/// The shown item that stands for the equipment strengthening showcase.
constexpr int STRENGTH_SHOWCASE_ITEM = 77777777;
}  // namespace SevenDaysCelebrateDefine

class SevenDaysCelebrateModel : public BaseModel, public CelebrationRules {
public:
    int getCelebrateOpenDay() const override;
    /// On opening days 1 to 7 while the function is open.
    bool isSevenDaysCelebrateOpen() const;
    /// The midnight that ends the seventh opening day.
    std::int64_t getEndTime() const;

    static const std::array<CelebrationDayLook, SevenDaysCelebrateDefine::DAY_COUNT>& getDaysInfo();
    /// Empty for a pet day and for a day outside 1 to 7.
    static std::string getAwardNameUrl(int day);
    /// 0 for a day outside 1 to 7.
    static int getShowDayItemId(int day);

protected:
    const RowsByDay& rows() const override;
    const std::vector<CelebrationBox>& boxes() const override;

private:
    void loadTables() const;

    mutable bool _loaded = false;
    mutable RowsByDay _rows;
    mutable std::vector<CelebrationBox> _boxes;
};
