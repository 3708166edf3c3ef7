// Measures a label's text as it is drawn: where it lies and how well it stands out from what lies behind it.
#pragma once

#include "platform/engine/math/Geometry.h"
#include "platform/ui/Label.h"

namespace engine {
struct Image;
}

namespace TextLook {

/// Where the label's text is drawn, in design units from the screen's bottom left; empty for a label without text.
engine::Rect drawnTextFrame(const zel::Label& label);
/// The contrast ratio of the colour that the label's text is drawn in against the colour that lies most round it in
/// the picture of the screen (beside the text, on a label with a face of its own): 1 where they are the same, 21 for
/// black on white. Read text wants about 3 or more. An outlined text counts its colour against its outline's too.
double contrastOf(const zel::Label& label, const engine::Image& screen);

}  // namespace TextLook
