// The commands that play sounds and music.
#include "core/Audio.h"
#include "core/GameMode.h"
#include "schema/drama.h"
#include "zelgame/drama/DramaAPI.h"
#include "zelgame/drama/DramaController.h"
#include "zelgame/drama/model/DramaModel.h"
#include "zelgame/setting/SettingController.h"
#include "zelgame/setting/model/SettingModel.h"
#include "zelgame/setting/model/constData/SettingDefine.h"

namespace {

// Asked anew on each call, so a change of the setting during a story is taken into account.
bool isMusicOn() {
    return static_cast<bool>(SettingController::getModel().getValue(SettingDefine::Music));
}

// name_1 is the sound and name_2 the name for its handle. stopEffect expects that second name in
// its own name_1.
void playEffect(DramaCall& call) {
    const Audio::Handle handle = game().audio().playVoiceEffect(call.cmd.name_1);
    DramaController::getModel().keepSound(call.cmd.name_2, handle);
}

void stopEffect(DramaCall& call) {
    // Taking the handle also forgets it, so a second stop under the same name does nothing.
    if (const auto handle = DramaController::getModel().takeSound(call.cmd.name_1)) game().audio().stopEffect(*handle);
}

void playMusic(DramaCall& call) {
    game().audio().playMusic(call.cmd.name_1);
}

void stopMusic(DramaCall&) {
    game().audio().stopMusic();
}

void pauseMusic(DramaCall&) {
    // Notes the hold so that releaseMusic can undo it if no resumeMusic is run.
    DramaController::getModel().setMusicHeld(true);
    game().audio().setEnableMusic(false);
    // The enable switch is turned in either case, but the track is paused only if the player has
    // music on.
    if (isMusicOn()) game().audio().pauseMusic();
}

void resumeMusic(DramaCall&) {
    DramaController::getModel().setMusicHeld(false);
    game().audio().setEnableMusic(true);
    if (isMusicOn()) game().audio().resumeMusic();
}

}  // namespace

// Undoes a pauseMusic that no resumeMusic has answered. The guard leaves the music alone when no
// group holds it, and makes a second call harmless.
void DramaAPI::releaseMusic() {
    DramaModel& model = DramaController::getModel();
    if (!model.isMusicHeld()) return;
    model.setMusicHeld(false);
    game().audio().setEnableMusic(true);
    if (isMusicOn()) game().audio().resumeMusic();
}

void DramaAPI::addSoundCommands(Table& table) {
    table.insert({{"playEffect", playEffect},
                  {"stopEffect", stopEffect},
                  {"playMusic", playMusic},
                  {"stopMusic", stopMusic},
                  {"pauseMusic", pauseMusic},
                  {"resumeMusic", resumeMusic}});
}
