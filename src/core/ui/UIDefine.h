// How a window behaves: its entry in the view list, which its module's row gives.
#pragma once

#include "platform/engine/math/Color.h"

namespace UIDefine {

enum ViewStyle {
    /// Touches on its background go through: the HUD's parts, pages inside a frame, floating messages.
    NONE,
    /// Closes the other full-screen window when it opens.
    FULLSCREEN,
    /// Dims and blocks what lies under it.
    MODAL,
    /// A tip: a touch on its background closes it.
    PROP,
};

/// How a window keeps clear of a screen notch. By default its left- and right-aligned children move inwards.
enum ScreenBorderFix {
    SCREEN_BORDER_FIX_FRAME,
    SCREEN_BORDER_FIX_LEFT,
    SCREEN_BORDER_FIX_RIGHT,
    SCREEN_BORDER_FIX_NONE
};

// Base drawing orders. Among the windows of one base, the one opened last is on top.
constexpr int UI_ORDER_HUD = 1'000'000;
constexpr int UI_ORDER_WINDOW = 2'000'000;
/// Tips and confirmations.
constexpr int UI_ORDER_TIP = 3'000'000;
/// The tutorial and the stories.
constexpr int UI_ORDER_GUIDE = 4'000'000;
constexpr int UI_ORDER_LOADING = 5'000'000;
/// What must be seen whatever else goes on: the lost connection, floating messages.
constexpr int UI_ORDER_SYSTEM = 6'000'000;
constexpr int UI_ORDER_MAX = 9'000'000;

/// The passes in which the whole tree is drawn, each over the one before: the world; then the labels over its figures
/// (names, titles, damage numbers), in the order that the world gives their owners, so that no figure covers one and
/// the nearest stay on top; then the HUD and the windows, which no label covers.
constexpr int WORLD_LABEL_PASS = 1;
constexpr int UI_PASS = 2;

constexpr engine::Color UI_MASK_COLOR{0, 0, 0, 0.6F};
constexpr bool UI_CACHE_ENABLED = true;

}  // namespace UIDefine

struct ViewListEntry {
    UIDefine::ViewStyle style = UIDefine::NONE;
    int order = UIDefine::UI_ORDER_WINDOW;

    // The flags are in alphabetical order, which a designated initialiser must follow.

    /// Stays out of the cache list and the open counts, and `closeAllTopUIWithoutAllwayAlivie` spares it.
    bool allwayAlive = false;
    /// Plays the open and close sounds whatever its style.
    bool audio = false;
    /// A result that waits for the player at the windows' order, as the cards and results of the tips' order do:
    /// an announcement does not cover it.
    bool awaitsAnswer = false;
    /// Is destroyed after it closes.
    bool disableCache = false;
    bool disableFullScreenMasterCurrencyUI = false;
    bool disableMasterUI = false;
    UIDefine::ScreenBorderFix fixScreenBorder = UIDefine::SCREEN_BORDER_FIX_FRAME;
    /// The HUD fades out while it shows.
    bool hideHud = false;
    /// A full-screen window that leaves the other one open.
    bool noCloseOther = false;
    /// Stays out of the cache list and the open counts.
    bool preservedForCachelimit = false;
    /// A click on its background closes it.
    bool touchClose = false;
};
