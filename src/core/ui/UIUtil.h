// The small operations that windows share, gathered from their topics: `UIUtil::setRedDocVisible(button, true)`.
// Scene models in windows are in zelgame/common/UIModels.h.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "core/ui/CoinFlight.h"
#include "core/ui/IconPaths.h"
#include "core/ui/MovingNumbers.h"
#include "core/ui/NumberTexts.h"
#include "core/ui/QualityLooks.h"
#include "core/ui/WidgetEffects.h"
#include "core/ui/WidgetFades.h"
#include "core/ui/WidgetFigure.h"
#include "core/ui/WidgetMarks.h"
#include "platform/ui/filter/WordFilterUtil.h"

/// A player's level as it is shown, which starts anew with each fly-up.
struct FlyupLevel {
    /// The prefix and the level.
    std::string text;
    std::string prefix;
    int level = 0;
    int step = 0;
};

class UIUtil : public CoinFlight,
               public IconPaths,
               public MovingNumbers,
               public NumberTexts,
               public QualityLooks,
               public WidgetEffects,
               public WidgetFades,
               public WidgetMarks {
public:
    /// Runs the filter for names; one whose count is above 0 is to be refused.
    static zel::FilterResult checkWords(std::string_view text);

    /// The fight power of values by attribute type. The pet's aptitude counts nothing.
    static std::int64_t transformAttrToFight(const std::map<int, double>& attributes);
    /// The same for any other map or list of (type, value).
    template <class Attributes>
    static std::int64_t transformAttrToFight(const Attributes& attributes) {
        std::map<int, double> sums;
        for (const auto& [type, value] : attributes) sums[static_cast<int>(type)] += static_cast<double>(value);
        return transformAttrToFight(sums);
    }
    static FlyupLevel transformPlayerLevelWithFlyup(int level, int flyupStep = 0, std::optional<int> flyupLevel = {});

    /// Offers the recharge window.
    static void openGoldNotEnoughTipsView();

    static WidgetFigure createPlayerFigure(Ptr<zel::Widget> widget) { return WidgetFigure(widget); }
    /// Where it is on the screen now, however far the lists around it are scrolled.
    static engine::Vec2 getNodegetDerivedPosition(Ptr<zel::Widget> widget) { return widget->getDerivedPosition(); }
};
