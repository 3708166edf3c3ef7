// The stories: which of them a character has reached, the mark of those that run, their awards once a character, and
// the companion that a story puts on the map.
#pragma once

#include <map>
#include <set>
#include <string>

#include "devserver/server/Server.h"

struct CS_DUP_TYRO_STORY_START;
struct CS_DUP_TYRO_STORY_END;
struct CS_DUP_TYRO_STORY_AWARD;
struct CS_CREATE_PET_EXTRA;
struct CS_DROP_PET_EXTRA;
struct DramaRow;
struct DramaTrigger;

namespace dev {

class Story : public Topic {
public:
    explicit Story(Server& server);

    void onCreate(Character& character) override;
    void onLeave(Session& session) override;
    void update(double dt) override;

    /// Whether a story of the character runs.
    static bool isInStory(const Character& character);

private:
    void onStart(Session& session, const CS_DUP_TYRO_STORY_START&);
    void onEnd(Session& session, const CS_DUP_TYRO_STORY_END&);
    void onAward(Session& session, const CS_DUP_TYRO_STORY_AWARD& request);
    void onCreatePet(Session& session, const CS_CREATE_PET_EXTRA& request);
    void onDropPet(Session& session, const CS_DROP_PET_EXTRA&);
    void dropPetOf(const std::string& characterId);

    /// Whether one of the group's triggers has fired for the player: he is in its dungeon, holds its task, was made in
    /// this connection, or has reached the group that it follows.
    bool hasFired(Session& session, int groupId, int depth = 0);
    bool hasFired(Session& session, const DramaTrigger& trigger, int depth);
    /// Whether the group has fired now or when a story of the player last began.
    bool isReached(Session& session, int groupId);
    /// Whether a reached group's command of that act names that number as its first parameter.
    bool isAskedByReached(Session& session, std::string_view act, int number);

    /// By the character's id: the story's companion on the map.
    std::map<std::string, std::string> _pets;
    /// The characters made in the connection that is still theirs: their creation story may begin.
    std::set<std::string> _newcomers;
};

}  // namespace dev
