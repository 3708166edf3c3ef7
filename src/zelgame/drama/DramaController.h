// The stories: it watches for the moments that start a group, owns the in-story flag that other features ask, the
// skip button, the creation story and the story's requests to the server.
#pragma once

#include <memory>
#include <optional>

#include "core/mvc/BaseController.h"

class DramaModel;
class DramaWatch;

namespace Event {
struct EnterGameEnd;
struct TriggerDramaForce;
struct EnterDup;
struct TaskAccept;
struct ExitDrama;
}  // namespace Event

class DramaController : public Controller<DramaController, DramaModel> {
public:
    DramaController();
    ~DramaController() override;

    void init() override;
    /// A story that played while the link was down ended with it on the server: it ends here too, as a skip.
    void reconnect() override;
    void backLogin() override;

    bool isInDrama() const { return _isInDrama; }
    void setIsInDrama(bool isIn) { _isInDrama = isIn; }
    /// A story plays, or has begun and waits for its dungeon's map before it shows: it has hidden the HUD already.
    bool isStoryUnderWay() const;
    bool hasBeginDramaForDup(int dupId) const;
    bool hasDramaForDup(int dupId) const;
    bool hasCreatePlayerDrama() const;
    bool isCreatePlayerDramaTriggered() const { return _isCreationPending; }
    /// Only true switches the stories off.
    void disableDrama(std::optional<bool> flag = {});
    bool isDramaDisabled() const;

    void setSkipVisible(bool isVisible);
    bool getSkipVisible() const { return _isSkipVisible; }
    void openSkip();
    void closeSkip();

    void reqDramaStart();
    void reqDramaEnd();
    void createTempPet(int pet, int x, int y);
    void deleteTempPet();
    void storyAward(int award);

private:
    void addAllGlobalEventHandler() override;
    void onEnterGameEnd(const Event::EnterGameEnd& event);
    void skipAfterGap();
    void onTriggerDramaForce(const Event::TriggerDramaForce& event);
    void onEnterDup(const Event::EnterDup& event);
    void onTaskAccept(const Event::TaskAccept& event);
    void onExitDrama(const Event::ExitDrama& event);
    void onCreatePlayerSuccess();
    void onEnterGameSceneInstantFrame();
    void replayCreationStory();

    std::unique_ptr<DramaWatch> _watch;
    bool _isInDrama = false;
    bool _isSkipVisible = true;
    bool _isCreationPending = false;
    /// The one listener that ends the replayed creation story with the game-start loading.
    std::unique_ptr<Owner> _creationEnd;
};
