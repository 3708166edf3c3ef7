// Measures a label's text as it is drawn: where it lies and how well it stands out from what lies behind it.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/engine/math/Geometry.h"
#include "platform/ui/Label.h"

namespace engine {
struct Image;
}

namespace TextLook {

/// Where the label's text is drawn, in design units from the screen's bottom left; empty for a label without text.
engine::Rect drawnTextFrame(const zel::Label& label);
/// Whether an outline counts: it makes a text stand out, but a pale text outlined on a pale panel is still a fault of
/// the panel's choice.
enum class Rim { Counts, Ignored };
/// The contrast ratio of the colour that the label's text is drawn in against the colour that lies most round it in
/// the picture of the screen (beside the text, on a label with a face of its own): 1 where they are the same, 21 for
/// black on white. Read text wants about 3 or more. An outlined text counts its colour against its outline's too,
/// unless the rim is ignored.
double contrastOf(const zel::Label& label, const engine::Image& screen, Rim rim = Rim::Counts);
/// The least contrast of the label's text against each colour that covers a good share of the ground behind it:
/// a text laid across a picture, such as a caption over hills and mist, must read over each part of it. `drawScreen`
/// draws the screen as it is now; it is called once with the label's text hidden. An outline counts as above.
double leastContrastOf(zel::Label& label, const std::function<engine::Image()>& drawScreen);
/// How well the strokes drawn in one colour inside a frame (in design units from the screen's bottom left) stand out
/// from what lies most round them, an outline if they have one: for a run of a rich label, such as a link, whose colour
/// is its own. 1 where nothing of that colour is drawn.
double contrastOfStrokes(const engine::Image& screen, engine::Rect frame, engine::Color color);
/// Each label under the widget whose text stands out from what lies behind it by less than `least`, as a line that
/// names it. It leaves out what this measure cannot judge: captions of buttons and boxes (measured on their faces by
/// the tests of those styles), rich labels (no one colour), labels that move or fade, and those that a list or any
/// other clipping widget cuts.
std::vector<std::string> poorlyReadLabels(zel::Widget& root, const engine::Image& screen, double least);
/// The paths of what is drawn under a panel (a text, or a widget with a face of its own) that reaches into one of the
/// panel's corners, the squares of side `reach` where its art draws the corner ornaments.
std::vector<std::string> reachingIntoCorners(zel::Widget& panel, float reach);

}  // namespace TextLook
