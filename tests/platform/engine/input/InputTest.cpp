/*
 * Feeds touches and keys into a director's input and compares what the listeners heard with a
 * short transcript. Pads and key listeners append to one shared string, and take() hands that
 * string over and leaves it empty, so an expectation covers just what happened since the one
 * before.
 */
#include "common/EngineTest.h"

namespace engine {
namespace {

struct InputTest : EngineTest {
    /// Notes its name and b, m, e or c for each phase of a touch.
    Ptr<Node> pad(Node& parent, const std::string& name, Rect box) {
        const auto node = parent.add<Node>();
        node->setPosition(box.origin());
        node->setContentSize(box.size());
        const auto note = [this, name](char phase) { heard += name + phase + ' '; };
        node->setTouchListener({.began = {scene, [note] { return note('b'), true; }},
                                .moved = {scene, [note] { note('m'); }},
                                .ended = {scene, [note] { note('e'); }},
                                .cancelled = {scene, [note] { note('c'); }}});
        return node;
    }
    std::string take() { return std::exchange(heard, {}); }

    Input& input = director.input();
    std::string heard;
};

TEST_F(InputTest, EachFingerStaysWithTheNodeItBeganOn) {
    pad(scene, "J", {0, 0, 100, 100});
    const auto skill = pad(scene, "S", {200, 0, 100, 100});
    input.touchBegan(1, {50, 50});
    input.touchBegan(2, {250, 50});
    // The fingers cross over: 1 moves onto S and 2 is lifted over J, yet the move is heard as Jm
    // and the lift as Se.
    input.touchMoved(1, {250, 50});
    input.touchEnded(2, {50, 50});
    input.touchEnded(1, {250, 50});
    EXPECT_EQ(take(), "Jb Sb Jm Se Je ");

    input.touchBegan(1, {250, 50});
    // The node dies while finger 1 is on it. The move and the end then happen over J, which must
    // not inherit the finger.
    skill->destroy();
    step();
    input.touchMoved(1, {50, 50});
    input.touchEnded(1, {50, 50});
    EXPECT_EQ(take(), "Sb ");
}

TEST_F(InputTest, TouchesGoFrontToBackUntilSwallowedAndStopAtClips) {
    const auto back = pad(scene, "A", {0, 0, 100, 100});
    const auto list = pad(scene, "L", {0, 0, 50, 50});
    list->setClippingEnabled(true);
    pad(*list, "I", {0, 0, 100, 100})->setSwallowTouches(false);
    pad(scene, "H", {0, 0, 100, 100})->setVisible(false);

    // The point lies inside I's own box but outside the 50 x 50 clip of its parent L, and H is
    // invisible, so only A is left.
    tap({70, 70});
    EXPECT_EQ(take(), "Ab Ae ");
    input.touchBegan(1, {10, 10});
    input.captureTouch(1, *list);
    input.touchEnded(1, {10, 10});
    EXPECT_EQ(take(), "Ib Lb Ic Le ");
    back->setGlobalZOrder(1);
    input.touchBegan(1, {10, 10});
    director.setInBackground(true);
    EXPECT_EQ(take(), "Ab Ac ");
}

TEST_F(InputTest, TextInputTakesTheKeysAndTheInputMethodTakesThemFromIt) {
    input.onKey.connect({scene, [&](const KeyEvent& event) { heard += event.pressed ? "down " : "up "; }});
    input.keyChanged({.key = Key{'w'}});
    Owner box;
    input.startTextInput(
        {.text = {box, [&](std::string_view text) { heard += text; }},
         .composition = {box, [&](std::string_view text, int) { heard += "[" + std::string(text) + "]"; }},
         .key = {box, [&] { heard += "edit "; }}},
        {});
    // The release of w still arrives as "up", although text input started while the key was down.
    input.keyChanged({.key = Key{'w'}, .pressed = false});
    input.keyChanged({.key = Key::Backspace});
    input.textComposed("ni", 2);
    // With "ni" still being composed, this Backspace adds no second "edit ".
    input.keyChanged({.key = Key::Backspace});
    input.textTyped("你");
    EXPECT_EQ(take(), "down up edit [ni][]你");

    box.dropCallbacks();
    input.keyChanged({.key = Key::Space});
    EXPECT_EQ(take(), "down ");
}

}  // namespace
}  // namespace engine
