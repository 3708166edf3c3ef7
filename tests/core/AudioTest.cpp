/*
 * Tests which sounds and music play, with what priority, and what holds them back: a missing pack,
 * the loading screen, the player's switches or a change of map. The tests act through the game's
 * Audio and then read the engine's AudioManager, whose list of effects the fixture turns into
 * short strings. Calls that play nothing are expected to return 0.
 */
#include <algorithm>
#include <set>

#include "core/Audio.h"
#include "core/GameHooks.h"
#include "core/GameMode.h"
#include "core/mvc/ModuleRow.h"
#include "core/update/VersionData.h"
#include "platform/engine/audio/AudioManager.h"
#include "schema/audio.h"
#include "support/GameTest.h"

namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::IsEmpty;

// An empty controller, enough to define the Loading module anew in the loading screen test.
class BlankLoadingController : public Controller<BlankLoadingController> {};

class GameSound : public GameTest, public Owner {
protected:
    void SetUp() override {
        launch();
        // The hooks read the fixture's flags at each call, so a test turns sound or music off by
        // setting a flag.
        game().hooks().isAudioOn = {this, [this] { return isAudioOn; }};
        game().hooks().isMusicOn = {this, [this] { return isMusicOn; }};
    }

    /// File and priority of each effect, the oldest first.
    static std::vector<std::string> playing() {
        std::vector<std::string> sounds;
        for (const auto& sound : engine::AudioManager::get().effects().getSounds()) {
            // A path without a slash is kept whole, since npos + 1 wraps round to 0. A paused
            // click of priority 1 then reads "click.ogg 1 paused".
            const auto name = sound.path.substr(sound.path.rfind('/') + 1);
            sounds.push_back(fmt::format("{} {}{}", name, sound.options.priority, sound.isPaused ? " paused" : ""));
        }
        return sounds;
    }
    static std::string track() { return engine::AudioManager::get().music().getPath(); }
    static Audio& audio() { return game().audio(); }

    bool isAudioOn = true;
    bool isMusicOn = true;
};

TEST_F(GameSound, EveryRowNamesFilesThatCanBePlayed) {
    for (const auto& row : ConfigManager::getAudio()) {
        EXPECT_FALSE(row.res.empty()) << row.id;
        for (const auto& name : row.res) EXPECT_TRUE(engine::AudioManager::get().findSound("sound/" + name + ".ogg"));
    }
}

TEST_F(GameSound, TheRowDecidesUnlessTheCallerDoes) {
    EXPECT_EQ(audio().playEffect("no such key"), 0);
    audio().playEffect(Audio::HORE_MOVE);
    audio().playEffect(Audio::BUTTON_CLICK);
    // The same key twice: the first call takes priority 1 from the row, this one the caller's 100.
    audio().playEffect(Audio::BUTTON_CLICK, false, Audio::EffectChannel, 100);
    audio().playVoiceEffect(Audio::CRAETE_ROLE_MALE);
    audio().playVoiceEffect(Audio::CRAETE_ROLE_FEMALE);
    // Two voice effects were started but one is expected, so a new voice takes the place of the
    // last.
    EXPECT_THAT(playing(), ElementsAre("hooves.ogg 0", "click.ogg 1", "click.ogg 100", "greeting2.ogg 2"));

    std::set<std::string> variants;
    // The row has two files and one is picked per call. If both are equally likely, 30 calls miss
    // one of them with a chance of 2 in 2^30.
    for (int i = 0; i < 30; ++i) variants.insert(audio().toAudioPath(Audio::MOVE).path);
    EXPECT_THAT(variants, ElementsAre("sound/step1.ogg", "sound/step2.ogg"));
}

TEST_F(GameSound, ASoundWaitsForItsPack) {
    // With extensions on and an empty list of them in the version file, the sound's pack counts as
    // absent.
    game().config().IsExt = true;
    writeFileAtomically(
        files.getPackagePath() + VersionData::getVersionPath(),
        VersionInfo{.packageVersion = 1, .fileMapMd5 = "0", .extList = {}, .originVersion = {}}.toJson());
    EXPECT_EQ(audio().playEffect("ride_11_jiao"), 0);
    // Indexing alone enters the pack's key, and that is enough for the sound to play.
    VersionData::get().getVersionInfo()->extList["ext20"];
    EXPECT_NE(audio().playEffect("ride_11_jiao"), 0);
}

TEST_F(GameSound, OnlyForcedSoundsPlayBehindTheLoadingScreen) {
    struct BlankView : BaseView {
        explicit BlankView(const ViewContext& context) : BaseView(context, "ui/blank.ui") {}
    };
    writeFileAtomically(files.getPackagePath() + "ui/blank.ui", "<UI/>");
    std::vector<ModuleListing> listings(modules.begin(), modules.end());
    // Only the Loading entry of the copied list is changed; its view is registered under the name
    // that is opened below.
    std::ranges::find(listings, "Loading", &ModuleListing::name)->define = [](ModuleRow& row) {
        row.controller<BlankLoadingController>();
        row.view<BlankView>({}, "LoadingView");
    };
    modules = listings;
    launch();
    game().initController("Loading");
    game().ui().open("LoadingView");

    EXPECT_EQ(audio().playEffect(Audio::LEVEL_UP), 0);
    // The second argument forces the effect; the voice effect below gets through without one.
    EXPECT_NE(audio().playEffect(Audio::LEVEL_UP, true), 0);
    EXPECT_NE(audio().playVoiceEffect(Audio::CRAETE_ROLE_MALE), 0);
    // Shut down here, while the local list of modules still exists.
    shutDown();
}

TEST_F(GameSound, TheSwitchesPauseWhatWouldPlay) {
    audio().playEffect(Audio::BUTTON_CLICK);
    isAudioOn = isMusicOn = false;
    EXPECT_EQ(audio().playEffect(Audio::LEVEL_UP), 0);
    audio().playChatEffect(files.resolve("sound/chime.ogg").value());
    // The switch pauses the click that was already playing and refuses the new effect, but a chat
    // sound plays all the same.
    EXPECT_THAT(playing(), ElementsAre("click.ogg 1 paused", "chime.ogg 0"));

    audio().playLoginMusic();
    EXPECT_FALSE(audio().isMusicPlaying());
    // Resuming plays the login track although the music flag is still false: the switch holds back
    // the start, not an explicit resume.
    audio().resumeMusic();
    EXPECT_TRUE(audio().isMusicPlaying());
    EXPECT_THAT(track(), EndsWith("music_login.ogg"));

    isMusicOn = true;
    // This switch is apart from the hook: music stays off here even with the flag on.
    audio().setEnableMusic(false);
    audio().playMusic(Audio::DEFAULT_BG_MUSIC_ID);
    EXPECT_FALSE(audio().isMusicPlaying());
}

TEST_F(GameSound, OnlyTheLastMapsSurroundLoopPlays) {
    audio().playMapMusic(101);
    // The loop starts with a delay, so nothing plays after 0.4 s. Asking for the same map again
    // must still lead to one loop, not two.
    advance(0.4s);
    EXPECT_THAT(playing(), IsEmpty());
    audio().playMapMusic(101);
    advance(1s);
    EXPECT_THAT(playing(), ElementsAre("wind.ogg 100"));
    audio().playMapMusic(102);
    advance(1s);
    // The second map has no loop of its own, and the first map's must have ended.
    EXPECT_THAT(playing(), IsEmpty());
    EXPECT_THAT(track(), EndsWith("music_field.ogg"));
}

TEST_F(GameSound, DuckingLeavesThePlayersVolumeAlone) {
    audio().setMusicVolume(0.8);
    audio().setBGScale(0.5);
    // 0.8 scaled by 0.5 gives 0.4 as the real volume, while the player's setting still reads 0.8.
    EXPECT_DOUBLE_EQ(audio().getRealMusicVolume(), 0.4);
    EXPECT_DOUBLE_EQ(audio().getMusicVolume(), 0.8);
}

TEST_F(GameSound, OrdinaryChangesOfMusicWarnOfNothing) {
    // Empties what the launch may have logged, so that only the calls below count.
    takeWarnings();
    audio().playMapMusic(102);
    audio().setMusicVolume(0.5);
    audio().pauseMusic();
    audio().resumeMusic();
    audio().stopMusic();
    EXPECT_THAT(takeWarnings(), IsEmpty());
}

}  // namespace
