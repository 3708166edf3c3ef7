// The colours and stars by which windows show the quality of an item, a pet or a skill.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/base/Ptr.h"
#include "platform/engine/math/Color.h"

namespace zel {
class Label;
class StarBar;
}  // namespace zel

/// The items' and pets' constants refer to these.
namespace Quality {

/// Qualities run from 0 to this, and index the three lists of colours.
constexpr int MaxTypeNumber = 6;
using Colors = std::array<std::string_view, MaxTypeNumber + 1>;

inline constexpr Colors PropNameColor{"#f0f0f0", "#00de2b", "#37c4ff", "#d36aff", "#ff7e00", "#fc1b1b", "#fff600"};
inline constexpr Colors PropNameColorExceptBag{"#918690", "#00b011", "#006cff", "#d36aff",
                                               "#ff7e00", "#fc1b1b", "#fff600"};
inline constexpr Colors PropShadeColor{"#000000", "#267432", "#01538E", "#67287F", "#8A4035", "#725801", "#91380d"};

constexpr engine::Color PropEnough = engine::Color::rgb(0, 222, 43);
constexpr engine::Color PropLack = engine::Color::rgb(255, 30, 30);

/// By star step, counted from 1.
using Stars = std::array<std::string_view, MaxTypeNumber>;
inline constexpr Stars StarImg{"img_bigstar_green.png",  "img_bigstar_blue.png", "img_bigstar_purple.png",
                               "img_bigstar_yellow.png", "img_bigstar_red.png",  "img_bigstar_white.png"};
inline constexpr Stars BigStarImg{"img_bigbigstar_green.png",  "img_bigbigstar_blue.png", "img_bigbigstar_purple.png",
                                  "img_bigbigstar_yellow.png", "img_bigbigstar_red.png",  "img_bigBigstar_white.png"};
constexpr int SKILL_MAX_STAR = 5;

}  // namespace Quality

/// `Bag` is the bright set, for dark panels.
enum class NameColors { Bag = 1, ExceptBag = 2 };

class QualityLooks {
public:
    /// These throw for a step outside 0 to MaxTypeNumber.
    static engine::Color getNameColorByStep(int step, NameColors colors = NameColors::Bag);
    static void setNameColorByStep(Ptr<zel::Label> label, int step, NameColors colors = NameColors::Bag,
                                   bool outline = false);
    /// Rich text in the name colour of a quality, one outside 0 to MaxTypeNumber taking the nearest. The text is
    /// markup already: a name from outside is escaped first.
    static std::string inNameColor(std::string_view markup, int quality, NameColors colors = NameColors::Bag);
    /// "owned/needed", green when that is enough and red when not.
    static void setPropNumberColor(Ptr<zel::Label> label, std::int64_t owned, std::int64_t needed);

    /// As many stars as the step, in its colour; step 6 is five white ones.
    static void setStarImgByStep(Ptr<zel::StarBar> bar, int step);
    static void setBigStarImgByStep(Ptr<zel::StarBar> bar, int step);
    static int getSkillStarFix(int stars);
};
