// The tip service's help texts, its number pad and its test of the player's gold.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/base/Callback.h"
#include "platform/base/Ptr.h"
#include "platform/engine/math/Geometry.h"
#include "zelgame/tip/model/constData/TipDefine.h"

namespace zel {
class TextWidget;
}

struct NumPadOptions {
    /// After each change of the label.
    Callback<> onChange{};
    /// Bounds of the value, or for a password of its length.
    std::int64_t min = 1;
    std::int64_t max = 999;
    std::optional<std::string> minMessage{};
    std::optional<std::string> maxMessage{};
    bool isPassword = false;
};

/// A point is a derived position, usually that of the touched widget: `event.sender->getDerivedPosition()`.
class TipHelpers {
public:
    void showHelp(const std::string& text, engine::Vec2 point, const std::string& title = "玩法说明");
    void closeHelp();
    void showAttributeHelp(const std::string& text, const std::optional<std::string>& title = {});

    /// The pad types straight into the label. Without a point it opens at the label.
    void showNumPad(Ptr<zel::TextWidget> label, engine::Vec2 point, NumPadOptions options = {});
    void showNumPad(Ptr<zel::TextWidget> label, NumPadOptions options = {});
    void closeNumPad();
    /// For a caller that has rewritten the label itself.
    void numPadRefreshData();

    bool isGoldEnough(std::int64_t amount, TipDefine::GoldCostType holding = TipDefine::GoldCostType::Gold,
                      bool opensLackWindow = false);
};
