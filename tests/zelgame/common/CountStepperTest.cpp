/*
 * Opens a bare stepper in a modal trial window and drives its count through the plus button, the
 * maximum button and the label. The fixture registers that window as a module before a test opens
 * it, and each test passes a maximum and an optional remainder, which active hands to the stepper.
 * A press is held by raising the touch events by hand and advancing the game's time between them.
 */
#include "core/mvc/ModuleRow.h"
#include "layout/CountStepper.h"
#include "support/InGame.h"
#include "zelgame/common/CountStepper.h"

class StepperTrialController : public Controller<StepperTrialController> {};

// A bare stepper with the options of a shop's count.
class StepperTrialView : public View<layout::CountStepper> {
public:
    using View::View;

    // A second open hands new bounds to the same stepper, and the tests that go on using their
    // first view reference rely on that; changes and affordable are not reset here.
    void active(std::int64_t maximum, std::optional<std::int64_t> remainder) { stepper.reset(maximum, remainder); }
    void deactive() override { stepper.stop(); }

    int changes = 0;
    std::int64_t affordable = 5;
    CountStepper stepper{_ui,
                         {.topMessage = "已达上限",
                          .numberPad = false,
                          .onChange = {this, [this] { ++changes; }},
                          .maxCount = {this, [this] { return affordable; }}}};
};

class CountSteppers : public InGame {
protected:
    CountSteppers() {
        _modules.push_back({"StepperTrial", [](ModuleRow& row) {
                                row.controller<StepperTrialController>();
                                row.view<StepperTrialView>({.style = UIDefine::MODAL});
                            }});
        modules = _modules;
    }

    void hold(std::string_view button, std::chrono::duration<double> time) {
        widget(button).raise(zel::TouchBegan);
        advance(time);
        widget(button).raise(zel::TouchEnded);
    }

private:
    // Copied from modules before the constructor's body runs, so the trial is added to the
    // existing modules instead of replacing them.
    std::vector<ModuleListing> _modules{modules.begin(), modules.end()};
};

TEST_F(CountSteppers, HoldingSpeedsUpAndStopsAtARemainderWithItsMessage) {
    auto& view = open<StepperTrialView>(999, std::optional<std::int64_t>{});
    hold("btnPlus", std::chrono::seconds(3));
    // One at once, then every 0.2 s, 0.1 s after a second and 0.05 s after two: far more than 3 / 0.2.
    EXPECT_GE(view.stepper.getCount(), 30);
    EXPECT_EQ(view.changes, view.stepper.getCount());

    open<StepperTrialView>(999, std::optional<std::int64_t>{3});
    hold("btnPlus", std::chrono::seconds(1));
    EXPECT_EQ(view.stepper.getCount(), 3);
    EXPECT_TRUE(showsText("已达上限"));
}

TEST_F(CountSteppers, TheMaximumIsToldOnlyToAPress) {
    auto& view = open<StepperTrialView>(3, std::optional<std::int64_t>{});
    // The third unit is reached by the repeats of one held press, which stop without the message;
    // a fresh press at 3 shows it.
    hold("btnPlus", std::chrono::seconds(2));
    EXPECT_EQ(view.stepper.getCount(), 3);
    EXPECT_FALSE(showsText("已达上限"));
    hold("btnPlus", std::chrono::milliseconds(100));
    EXPECT_TRUE(showsText("已达上限"));
}

TEST_F(CountSteppers, MaxAsksItsOwnerWithinTheBoundsAndGivesOneWhenNothingRemains) {
    // The owner affords 5 but 4 remain, so the count is 4; with 0 affordable it is still 1.
    auto& view = open<StepperTrialView>(999, std::optional<std::int64_t>{4});
    click("btnMax");
    EXPECT_EQ(view.stepper.getCount(), 4);
    view.affordable = 0;
    click("btnMax");
    EXPECT_EQ(view.stepper.getCount(), 1);

    open<StepperTrialView>(999, std::optional<std::int64_t>{0});
    click("btnMax");
    EXPECT_EQ(view.stepper.getCount(), 1);
    EXPECT_TRUE(showsText("已达上限"));
}

TEST_F(CountSteppers, WithoutTheNumberPadTheLabelOpensNothing) {
    open<StepperTrialView>(999, std::optional<std::int64_t>{});
    widget("labCount").raise(zel::Clicked);
    EXPECT_FALSE(game().ui().isOpened("TipNumPadView"));
}
