// The result of a strengthened dress: the player wearing it, its name and new level, its fight value and the
// attributes that rose.
#pragma once

#include <optional>

#include "core/mvc/BaseView.h"
#include "core/ui/WidgetFigure.h"
#include "layout/DressLevelup.h"
#include "zelgame/common/StepUpResult.h"

namespace CharacterDefine {
struct DressStep;
}

/// An attribute that rose: its new value and by how much.
struct DressRise {
    int attrType = 0;
    std::int64_t value1 = 0;
    std::int64_t upValue = 0;
};

class DressStrenView : public View<layout::DressLevelup> {
public:
    using View::View;

    /// Without a dress, the one worn.
    void active(std::optional<int> dressID = {});
    void deactive() override;

    /// The attributes of the level that rose above those of the level before, which counts as none when missing.
    static std::vector<DressRise> risesOf(const CharacterDefine::DressStep& level,
                                          Ptr<const CharacterDefine::DressStep> previous);

private:
    void bindAllEvents() override;

    StepUpResult _result{_ui.result};
    std::optional<WidgetFigure> _figure;
};
