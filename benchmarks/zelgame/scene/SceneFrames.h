// What the benchmarks of a busy map's frame share: the drawing, and a frame's work and its logic's time as the
// median over several seconds of frames, in which every fighter acts once every few frames.
#pragma once

#include <algorithm>
#include <concepts>
#include <functional>
#include <vector>

#include "Bench.h"
#include "platform/engine/loop/Director.h"
#include "platform/engine/loop/Window.h"
#include "support/InWorld.h"

class SceneFrames : public InWorld {
public:
    static void draw() {
        game().director().rasterize();
        game().director().window()->finish();
    }

    /// The processor time of a frame in all threads, the rasteriser's included. The time that passes would count
    /// what the machine's other work takes from it: a frame waits for the last of the rasteriser's threads, and on a
    /// busy machine one of them is often kept waiting for a core, which costs a short frame as much as a long one.
    double frameMs() {
        return bench::medianOf(sample([this] {
            return bench::processMillisecondsOf([this] {
                playFrame();
                draw();
            });
        }));
    }

    /// How many times the work of a frame with so many players is that of the same map's with the player alone, the
    /// two worlds built in turns.
    template <std::derived_from<SceneFrames> Frame>
    static double busyOverAlone(int players) {
        return bench::ratioInTurns([players] { return Frame(players).frameMs(); }, [] { return Frame(0).frameMs(); },
                                   RATIO_ROUNDS);
    }

    /// The processor time of this thread: neither the rasteriser's threads nor other programs count.
    double logicMs() {
        draw();
        return bench::medianOf(sample([this] { return bench::threadMillisecondsOf([this] { playFrame(); }); }));
    }

protected:
    /// A fighter acts once in this many frames.
    static constexpr std::size_t FRAMES_PER_ACT = 32;
    static constexpr int RATIO_ROUNDS = 5;

    /// The packets of one frame, the updates and the building of the batches.
    virtual void playFrame() = 0;

    /// Plays the frames in which newcomers are drawn, drawing now and then so that their pictures load.
    void warmUp(int frames, int framesPerDraw) {
        for (int frame = 0; frame < frames; ++frame) {
            playFrame();
            if (frame % framesPerDraw == 0) draw();
        }
    }

private:
    void TestBody() override {}

    std::vector<double> sample(const std::function<double()>& measureFrame) {
        std::vector<double> values(2 * FRAMES_PER_ACT);
        std::ranges::generate(values, measureFrame);
        return values;
    }
};
