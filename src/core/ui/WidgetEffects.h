// Effect animations in windows, by the ids of the table `effect`. Each is a child of its widget and ends with it.
#pragma once

#include <optional>
#include <string>

#include "platform/base/Callback.h"
#include "platform/engine/math/Geometry.h"
#include "platform/ui/SpriteWidget.h"

/// As in `UIUtil::addEffect(cell, 70096, {.offset = {{5, -5}}, .once = true, .remove = true})`.
struct EffectOptions {
    /// From the widget's centre; by default the effect's own.
    std::optional<engine::Vec2> offset{};
    bool once = false;
    /// After its one play it is destroyed, instead of staying on its last frame.
    bool remove = false;
    /// 0 counts as 1.
    float scale = 1;
    /// After its one play.
    Callback<> onDone{};
    /// By default above the widget's other children.
    std::optional<int> order{};
    /// Lets one widget hold the same effect more than once.
    std::string suffix{};
};

class WidgetEffects {
public:
    /// Plays the effect's file as it is, in the child "effect" + id + suffix. A child of that name is used again, and
    /// stays where it is.
    static Ptr<zel::SpriteWidget> addEffect(Ptr<zel::Widget> widget, int effectId, EffectOptions options = {});
    /// The same with the look that it has in the scene: its row's scale and blending, its first direction, and its
    /// stand-in while its resource pack is missing.
    static Ptr<zel::SpriteWidget> addEffectRo(Ptr<zel::Widget> widget, int effectId, EffectOptions options = {});
    /// Another looping one on every call, without a name: the caller destroys it.
    static Ptr<zel::SpriteWidget> addEffect2(Ptr<zel::Widget> widget, int effectId);
    /// Nothing happens when the widget does not hold it.
    static void removeEffect(Ptr<zel::Widget> widget, int effectId, const std::string& suffix = {});
    static Ptr<zel::SpriteWidget> findEffect(Ptr<const zel::Widget> widget, int effectId,
                                             const std::string& suffix = {});

    /// The child "wing": the effect and its mirror image, moved apart by the mirror offset to either side of an added
    /// middle part; without one they meet at the middle. An id of 0 leaves that out.
    static Ptr<zel::Widget> addWingEffect(Ptr<zel::Widget> widget, int effectId, int addedEffectId,
                                          std::optional<engine::Vec2> offset = {}, engine::Vec2 mirrorOffset = {});

    static std::string getEffectFile(int effectId);
};
