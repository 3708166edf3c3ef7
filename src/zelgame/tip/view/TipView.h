// The overlay on which the floating messages rise.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "core/mvc/BaseView.h"
#include "layout/HudTextNotice.h"
#include "zelgame/tip/view/RisingLines.h"

class TipView : public View<layout::HudTextNotice> {
public:
    using View::View;

    static std::string colouredItemName(const std::string& name, int quality);

    void addAllGlobalEventHandler() override;
    void active() {}
    void deactive() override { _lines.clear(); }

    void addWordTip(const std::string& text);
    void addWordAndPropTip(const std::string& text, std::optional<int> itemTid);
    void addWordAndCount(const std::string& text, std::optional<int> itemTid, std::optional<std::int64_t> count);
    /// Outside the queue.
    void addWord(const std::string& text);
    /// The queued messages of this text go, waiting or shown.
    void withdrawWord(const std::string& text) { _lines.withdraw(text); }
    /// No message waits or shows.
    bool isQuiet() const { return _lines.isIdle(); }

private:
    static constexpr float RISE_DISTANCE = 129;
    static constexpr float PUSH_DISTANCE = 43;

    RisingLines _lines{_ui.textNotice, RISE_DISTANCE, PUSH_DISTANCE};
};
