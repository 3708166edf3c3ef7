// The award markers along a bar of the festival pages: each made from a template the first time it is needed and
// reused by name, showing its award, its need and a frame of its rank; a claimable one shows its mark and shakes.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "layout/FestivalAwardMarker.h"
#include "platform/base/Owner.h"
#include "platform/base/Ptr.h"
#include "platform/ui/Widget.h"
#include "protocol/ProtocolType.h"

/// How a claimable marker shakes: a pause, a rotation to each angle in turn, another pause, repeated without end.
struct MarkerShake {
    double pauseBefore = 0;
    std::vector<float> angles{};
    double stepSeconds = 0.1;
    double pauseAfter = 0.5;
};

struct AwardMarkerLook {
    RewardRecord award{};
    std::int64_t need = 0;
    /// The frame's texture, from 0 to 4.
    int colour = 0;
    /// An `AwardClaimState`.
    int state = 0;
    /// Along the bar, from its left edge.
    float x = 0;
    /// What a press does; nothing when empty.
    std::function<void()> onClick{};
};

class FestivalAwardMarkers {
public:
    static constexpr float HEIGHT = 5;
    static constexpr float SCALE = 0.8F;
    static constexpr int MAX_COLOUR = 4;

    /// The markers go into `bar` as "wtAward1" ...; `pattern` is the hidden template.
    FestivalAwardMarkers(Ptr<zel::Widget> bar, Ptr<zel::Widget> pattern, MarkerShake shake);

    /// The marker at that position, from 1, drawn with the look; its earlier shaking and press are dropped first.
    layout::FestivalAwardMarker show(int position, const AwardMarkerLook& look);
    /// Markers past this many are hidden.
    void hideFrom(int position);
    /// Every marker stands still at 0 degrees.
    void stopShaking();

private:
    Ptr<zel::Widget> markerAt(int position);
    void shake(Ptr<zel::Widget> marker) const;

    Weak<zel::Widget> _bar;
    Weak<zel::Widget> _pattern;
    MarkerShake _shake;
    std::vector<Weak<zel::Widget>> _markers;
    /// Owns the markers' presses.
    Owner _presses;
};
