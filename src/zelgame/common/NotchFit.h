// Lists and strips that a window narrows on a phone whose screen has a notch, so that their ends stay clear of it,
// and pictures that it stretches to that screen's shape.
#pragma once

namespace zel {
class Widget;
}

namespace NotchFit {

/// On a notched screen: the widget's width scaled by the screen's shape against the design's, less both safe insets.
/// Elsewhere nothing changes.
void narrowWidth(zel::Widget& widget);

/// On a notched screen: the widget scaled on both axes by the screen's shape against the design's, so that a
/// picture drawn for the design covers the wider screen. Elsewhere nothing changes.
void scaleToScreenShape(zel::Widget& widget);

}  // namespace NotchFit
