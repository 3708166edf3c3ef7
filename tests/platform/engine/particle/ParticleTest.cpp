/*
 * Runs emitters from settings files and checks the drawn trail, the particle count and the logged
 * error.
 */
#include <gmock/gmock.h>

#include "common/EngineTest.h"
#include "common/LogCapture.h"
#include "platform/engine/particle/ParticleSystem.h"

namespace engine {
namespace {

class Particles : public EngineTest {
protected:
    Particles() : EngineTest({300, 100}) {}

    LogCapture log;
};

TEST_F(Particles, AMovingEmitterLeavesATrailThatDiesOut) {
    const auto emitter = scene.add<ParticleSystem>("particle/ExpBookParticle.plist");
    emitter->setPosition(50, 50);
    advance(0.1);
    emitter->setPosition(250, 50);
    step();
    // The emitter is now 200 to the right, so the red seen here comes from particles that stayed
    // where they were emitted.
    EXPECT_GT(director.captureFrame().colorAt(50, 50).r, 0.5);
    emitter->stopSystem();
    advance(1);
    EXPECT_EQ(emitter->getParticleCount(), 0);
}

TEST_F(Particles, BrokenSettingsEmitNothing) {
    writeAsset("particle/bad.plist", "rate many");
    const auto emitter = scene.add<ParticleSystem>("particle/bad.plist");
    advance(0.2);
    EXPECT_EQ(emitter->getParticleCount(), 0);
    // Exactly one error is logged over all the frames advanced, and it names the file.
    EXPECT_THAT(log.takeErrors(), testing::ElementsAre(testing::HasSubstr("particle/bad.plist")));
}

}  // namespace
}  // namespace engine
