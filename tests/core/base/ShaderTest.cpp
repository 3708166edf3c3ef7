/*
 * Draws one small sprite through the shader programs and checks both the uniform values they are
 * given and the resulting picture. The fixture puts the sprite into a 16 by 16 scene, and each
 * case sets a shader on it or on its parent.
 */
#include "common/EngineTest.h"
#include "common/LogCapture.h"
#include "core/base/Shader.h"
#include "platform/engine/scene/Sprite.h"

namespace {

struct ShaderTest : EngineTest {
    ShaderTest() : EngineTest({16, 16}) {
        // Unequal sides make swapped width and height values show up.
        engine::Image image(16, 12);
        image.paste({8, 8, {200, 120, 40, 255}}, 4, 2);
        sprite->setTexture(makeShared<engine::Texture>("square", image));
        sprite->setPosition(8, 8);
    }

    LogCapture log;
    Ptr<engine::Sprite> sprite = scene.add<engine::Sprite>();
};

TEST_F(ShaderTest, ValuesThatAreLeftOutHaveDefaults) {
    using Uniforms = decltype(engine::ShaderState::uniforms);
    Shader::setShader(sprite, "Blur", {256, 128});
    EXPECT_EQ(sprite->getShader()->uniforms,
              (Uniforms{{"resolution", {256, 128}}, {"blurRadius", {2}}, {"sampleStep", {1}}}));
    Shader::setCascadeShader(&scene, "Relief", {100});
    // The shader set on the scene reaches the sprite below it. Relief takes its size from the 16
    // by 12 texture and ignores the 100 passed in.
    EXPECT_EQ(sprite->getShader()->uniforms, (Uniforms{{"width", {16}}, {"height", {12}}}));

    Shader::setShader(sprite, "../Gray");
    EXPECT_EQ(log.takeErrors().size(), 1);
    // A refused name logs an error and leaves the former shader in place.
    EXPECT_EQ(sprite->getShader()->name, "Relief");
    Shader::setShader(sprite);
    EXPECT_FALSE(sprite->getShader());
}

TEST_F(ShaderTest, EveryProgramBuildsAndChangesThePicture) {
    const auto plain = director.captureFrame().pixels;
    const std::pair<const char*, Shader::Values> programs[] = {
        {"Gray", {}},           {"Frozen", {}}, {"Ice", {}},        {"Poison", {}},   {"Stone", {}},
        {"Banish", {}},         {"Relief", {}}, {"Blur", {16, 12}}, {"Negative", {}}, {"Outline", {0.5f, 1, 1, 0, 0}},
        {"BlackWhite", {0.3f}}, {"Blink", {}},  {"Highlight", {}},  {"Red", {}},      {"JumpRide", {0.5f}},
        {"Test", {}},           {"Dark", {}},   {"ZEL_HL", {}},     {"GrayMVP", {}},
    };
    for (const auto& [name, values] : programs) {
        Shader::setShader(sprite, name, values);
        const engine::Image frame = director.captureFrame();
        EXPECT_FALSE(frame.pixels == plain) << name;
        // A program that paints only black would also differ from the plain picture, so the middle
        // is checked as well.
        EXPECT_NE(frame.colorAt(8, 8), engine::Color::black()) << name;
    }
    Shader::setMVPShader(sprite);
    EXPECT_TRUE(director.captureFrame().pixels == plain);
}

}  // namespace
