// Lists and strips that a window narrows on a phone whose screen has a notch, so that their ends stay clear of it.
#pragma once

namespace zel {
class Widget;
}

namespace NotchFit {

/// On a notched screen: the widget's width scaled by the screen's shape against the design's, less both safe insets.
/// Elsewhere nothing changes.
void narrowWidth(zel::Widget& widget);

}  // namespace NotchFit
