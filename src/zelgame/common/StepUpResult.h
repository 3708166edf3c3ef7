// What the step-up results of the mount and wings, the act figures and the dresses share: a light that turns behind
// the figure, the name picture and the upright level, the power with its rise, and the attribute lines.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "core/ui/UIDefine.h"
#include "layout/StepUpResult.h"

class StepUpResult {
public:
    /// A result tells of something just gained, so it stays over every window, even one that opens after it; a tap
    /// beside it closes it.
    static constexpr ViewListEntry Entry{.style = UIDefine::MODAL, .order = UIDefine::UI_ORDER_TIP, .touchClose = true};

    explicit StepUpResult(const layout::StepUpResult& ui) : _ui(ui) {}

    /// Turns for ever, once in so many seconds; an earlier turning is stopped first.
    void startLight(double secondsPerTurn) const;
    void stopLight() const;
    /// Without a level the plate is hidden.
    void showName(const std::string& picture, std::optional<int> level) const;
    /// Without a rise the arrow and the rise are hidden.
    void showPower(std::int64_t power, std::optional<std::int64_t> rise) const;
    void clearLines() const;
    /// A percentage line is written in hundredths of a percent, as 2.5%. Without a rise its arrow is hidden; with
    /// one, it shows when the rise is above 0.
    void addLine(const std::string& name, std::int64_t value, std::optional<std::int64_t> rise, bool isPercent) const;
    /// A line of a text only, such as a raised pill cap.
    void addNote(const std::string& name, const std::string& value) const;

    const layout::StepUpResult& ui() const { return _ui; }

private:
    layout::StepUpResult _ui;
};

/// The value of a percentage attribute, in hundredths of a percent, as 2.5%.
std::string percentText(std::int64_t hundredths);
