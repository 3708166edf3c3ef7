// The right-hand parts that the skill manual and its simulator share: a skill's description or attributes at a level,
// and the panel of the ways to get its companion.
#pragma once

#include "layout/SkillDetail.h"
#include "layout/SkillGetWay.h"
#include "platform/base/Owner.h"

class PetSkillVo;

namespace SkillPanels {

inline constexpr int DESCRIBED = 51;
inline constexpr int ADDS_ATTRIBUTES = 53;

/// Hides the templates, then shows the skill's description or its attribute rows; other kinds show nothing more.
void showSkill(const layout::SkillDetail& ui, const PetSkillVo& skill);

}  // namespace SkillPanels

/// The panel hides on a touch beside its buttons and when a way is followed.
class SkillGetWay : public Owner {
public:
    /// The skill manual places the panel by its ways; the simulator keeps its background where the layout has it.
    enum class Placement { ByWays, Fixed };

    SkillGetWay(const layout::SkillGetWay& ui, Placement placement);

    void show(int petTid);
    void hide() { _ui->setVisible(false); }

private:
    void follow(int linkId, int petTid);

    layout::SkillGetWay _ui;
    Placement _placement;
    float _backgroundY = 0;
};
