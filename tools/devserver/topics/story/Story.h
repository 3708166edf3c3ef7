// The stories: the mark of a story that runs, its award once a character, and the companion that a story puts on the
// map.
#pragma once

#include <map>
#include <string>

#include "devserver/server/Server.h"

struct CS_DUP_TYRO_STORY_START;
struct CS_DUP_TYRO_STORY_END;
struct CS_DUP_TYRO_STORY_AWARD;
struct CS_CREATE_PET_EXTRA;
struct CS_DROP_PET_EXTRA;

namespace dev {

class Story : public Topic {
public:
    explicit Story(Server& server);

    void onLeave(Session& session) override;
    void update(double dt) override;

    /// The character's story mark: 1 while a story runs.
    static bool isInStory(const Character& character);

private:
    void onStart(Session& session, const CS_DUP_TYRO_STORY_START&);
    void onEnd(Session& session, const CS_DUP_TYRO_STORY_END&);
    void onAward(Session& session, const CS_DUP_TYRO_STORY_AWARD& request);
    void onCreatePet(Session& session, const CS_CREATE_PET_EXTRA& request);
    void onDropPet(Session& session, const CS_DROP_PET_EXTRA&);
    void dropPetOf(const std::string& characterId);

    /// By the character's id: the story's companion on the map.
    std::map<std::string, std::string> _pets;
};

}  // namespace dev
