// View effects that several features share.
#pragma once

#include <optional>
#include <string>

#include "platform/base/Callback.h"
#include "platform/engine/math/Color.h"
#include "platform/engine/math/Geometry.h"

namespace engine {
class Node;
}
namespace zel {
class Widget;
}
namespace FuncOpenDefine {
struct FuncBtnRow;
}

namespace CommonUIDefine {

constexpr int TIPS_DEFAULT_FONT_SIZE = 24;
constexpr auto ItemAwardAlreadyGotColor = engine::Color::rgb(128, 128, 128);
constexpr auto WidgetTurnBlack = engine::Color::rgb(180, 180, 180);

/// Where a link of the older tips window leads.
enum class TIPS_LINK_CLICKTYPE {
    TYPE_EXP_DUP = 1,
    TYPE_STRESS_DUP,
    TYPE_HOOK_MONSTER,
    TYPE_1V1,
    TYPE_GUILD_DONATE,
    TYPE_GUILD_TASK,
    TYPE_MULTI_DUP,
    TYPE_EXAM,
    TYPE_ARENA,
    TYPE_SKILL_WAR,
    TYPE_CROSS_COM,
    TYPE_HUASHAN,
    TYPE_CONVOY,
    TYPE_WORLDBOSS,
};

}  // namespace CommonUIDefine

namespace CommonUI {

/// Flies a copy of a HUD button from a derived position onto it, then shows and pulses the button. No touch gets
/// through meanwhile.
void flyFuncIconToHud(engine::Vec2 start, Ptr<zel::Widget> target, Callback<> onDone,
                      const FuncOpenDefine::FuncBtnRow& button, std::optional<int> funcId = {});

/// Swells the widget, by default to 1.2 times its scale, and lets it shrink back.
void runScaleAction(Ptr<zel::Widget> widget, double seconds = 0.3, std::optional<float> peakScale = {},
                    Callback<> onDone = {});
void setItemAwardColor(Ptr<zel::Widget> widget, bool isClaimed,
                       engine::Color color = CommonUIDefine::ItemAwardAlreadyGotColor);
/// The glow of a pet skill's icon, by the number of the skill's colour; below purple there is none.
void addEffectOnXF(Ptr<zel::Widget> widget, int skillColor);

// For developers.
void showMemUsage(engine::Node& root);
void showMsgOnNode(const std::string& text, engine::Node& node);

}  // namespace CommonUI
