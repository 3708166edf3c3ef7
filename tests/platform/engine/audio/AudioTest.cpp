/*
 * Checks the rules for effects and music against a device that only records, then opens the real
 * one. The players decide what sounds and when it ends, counting time through update(), and pass
 * the device slots and paths. The tests can therefore play a minute of music without waiting.
 */
#include <cstdlib>

#include <gmock/gmock.h>

#include "common/EngineTest.h"
#include "common/LogCapture.h"
#include "platform/engine/audio/AudioDevice.h"
#include "platform/engine/audio/AudioManager.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Effects are kept by slot and vanish when stopped, while music tracks only pile up, so tracks
// shows each start in order.
struct RecordingDevice : AudioDevice {
    void play(int slot, const std::string& path, bool, double, bool) override { slots[slot] = path; }
    void stop(int slot) override { slots.erase(slot); }
    void playMusic(const std::string& path, bool) override { tracks += path; }
    void setMusicVolume(double volume) override { musicVolume = volume; }

    std::string heard() const {
        std::string paths;
        // The map runs in slot order, so the text also tells which slot a sound took.
        for (const auto& [slot, path] : slots) paths += path;
        return paths;
    }

    std::map<int, std::string> slots;
    std::string tracks;
    double musicVolume = 0;
};

TEST(EffectPlayer, AFullChannelGivesUpItsLeastImportantSound) {
    RecordingDevice device;
    EffectPlayer player(device);
    player.setLimit(1, 2);
    player.play({"a", 1}, {.priority = 5});
    player.play({"b", 1}, {.priority = 1});
    player.play({"x", 1}, {.channel = 2, .priority = 0});
    // The channel is full with priorities 5 and 1, so a sound of 0 is refused with handle 0. The
    // next one, of 1, ties with "b" and takes its place, which is why "d" stands between "a" and
    // "x".
    EXPECT_EQ(player.play({"c", 1}, {.priority = 0}), 0);
    player.play({"d", 1}, {.priority = 1});
    EXPECT_EQ(device.heard(), "adx");
    player.stopAll(1);
    EXPECT_EQ(device.heard(), "x");
}

TEST(EffectPlayer, SoundsOverlapOnlyWhenAllowedAndEndInTheirTime) {
    RecordingDevice device;
    EffectPlayer player(device);
    const SoundHandle replaced = player.play({"a", 1}, {});
    const SoundHandle held = player.play({"a", 1}, {});
    // The second "a" has already replaced this one, so the old handle must not stop its successor.
    player.stop(replaced);
    player.play({"a", 1}, {.overlaps = true});
    player.play({"b", 1}, {.loops = true});
    EXPECT_EQ(device.heard(), "aab");
    player.setPaused(held, true);
    // Two seconds end the unpaused "a", which lasts 1. The held one stands still and the looping
    // "b" goes on.
    player.update(2);
    EXPECT_EQ(device.heard(), "ab");
    player.setAllPaused(1, false);
    player.update(2);
    EXPECT_EQ(device.heard(), "b");
}

TEST(MusicPlayer, FadesOutBeforeTheNextTrackUnlessPaused) {
    RecordingDevice device;
    MusicPlayer player(device);
    player.play({"a", 60}, true);
    player.update(5);
    // Asking for the track that is already playing neither restarts nor fades it.
    player.play({"a", 60}, true);
    player.play({"b", 60}, true);
    player.update(1);
    EXPECT_EQ(device.tracks, "a");
    // The fade takes 2 seconds: half the volume is left after one, and "b" starts after the other.
    EXPECT_DOUBLE_EQ(device.musicVolume, 0.5);
    player.update(1);
    EXPECT_EQ(device.tracks, "ab");

    player.play({"c", 60}, true);
    // A pause cuts the fade short, so "c" is started at once.
    player.setPaused(true);
    EXPECT_EQ(device.tracks, "abc");
    player.setPaused(false);
    player.setFadeEnabled(false);
    player.setVolume(0.3);
    EXPECT_DOUBLE_EQ(device.musicVolume, 0.3);
}

TEST(MusicPlayer, RestsBetweenLoopsAndEndsASinglePass) {
    RecordingDevice device;
    MusicPlayer player(device);
    player.play({"a", 10}, true, 2);
    // A pass of 10 seconds and a rest of 2 put the second start at 12.
    player.update(11);
    EXPECT_EQ(device.tracks, "a");
    player.update(1);
    EXPECT_EQ(device.tracks, "aa");
    player.stop();
    player.play({"b", 10}, false);
    player.update(10);
    EXPECT_FALSE(player.isPlaying());
}

class Sounds : public EngineTest {
protected:
    LogCapture log;
};

TEST_F(Sounds, ABrokenFileIsLoggedOnceAndFoundWhenItIsMended) {
    const std::string sound = files.read("sound/click.ogg").value();
    writeAsset("sound/cut.ogg", sound.substr(0, 100));
    auto& audio = AudioManager::get();
    EXPECT_FALSE(audio.findSound("sound/cut.ogg"));
    // The second search must fail without a second log entry, yet the failure must not stick once
    // the file is mended.
    EXPECT_FALSE(audio.findSound("sound/cut.ogg"));
    EXPECT_THAT(log.takeErrors(), ElementsAre(HasSubstr("sound/cut.ogg")));

    writeAsset("sound/cut.ogg", sound);
    audio.effects().play(*audio.findSound("sound/cut.ogg"), {});
    advance(1);
    EXPECT_TRUE(audio.effects().getSounds().empty());
}

TEST_F(Sounds, TheMixerTakesBakedFilesAndMayBeAbsent) {
    // Set before open(), as SDL picks its driver from this variable; "dummy" then needs no sound
    // hardware. The setting stays for the rest of the process.
    setenv("SDL_AUDIODRIVER", "no such driver", true);
    EXPECT_FALSE(AudioDevice::open());
    setenv("SDL_AUDIODRIVER", "dummy", true);
    const auto device = AudioDevice::open();
    ASSERT_TRUE(device);
    device->play(20, files.resolve("sound/click.ogg").value(), false, 1, true);
    device->playMusic(files.resolve("sound/music_village.ogg").value(), true);
}

}  // namespace
}  // namespace engine
