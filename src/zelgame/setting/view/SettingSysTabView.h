// The settings' system page: sound, picture, what to hide of other players, and the player's portrait.
#pragma once

#include <array>
#include <vector>

#include "core/mvc/BaseView.h"
#include "layout/SettingSys.h"
#include "zelgame/setting/model/SettingModel.h"

namespace Event {
struct PlayerDataUpdateCached;
}

class SettingSysTabView : public View<layout::SettingSys> {
public:
    using View::View;

    void active();
    void deactive() override { hidePropPanel(_ui.wtChooseAvatar); }

private:
    /// The controls of the music, or of the effects.
    struct SoundControls {
        Ptr<zel::Checkbox> toggle;
        Ptr<zel::Slider> slider;
        Ptr<zel::Label> percent;
        const char* switchKey;
        const char* volumeKey;
    };

    void bindAllEvents() override;
    void addAllGlobalEventHandler() override;

    std::array<SoundControls, 2> getSoundControls() const;
    void bindSound(const SoundControls& controls);
    static void showSound(const SoundControls& controls);
    void bindSwitch(Ptr<zel::Checkbox> box, const char* key);

    void showAvatar();
    void showVipBadge();
    void onPlayerUpdate(const Event::PlayerDataUpdateCached& update);
    void openAvatarPicker();
    void onAvatarAdd(const zel::ItemEvent& event);
    void chooseAvatar(AvatarChoice choice);
    void onChangeAccount();
    void onReturnCity();

    std::vector<AvatarChoice> _avatars;
    /// Moves at once, ahead of the server's answer.
    int _markedAvatar = 0;
};
