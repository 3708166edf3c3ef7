// The game master's commands, which make features reachable by hand. Each topic adds its own.
#pragma once

#include "devserver/server/Server.h"

struct CS_GM_COMMAND;
struct CS_GM_LIST;

namespace dev {

class Gm : public Topic {
public:
    /// The numbers after the command's word.
    struct Arguments {
        /// Counted from 0, and kept within the range of an int.
        int get(std::size_t index, int fallback) const { return index < values.size() ? values[index] : fallback; }

        std::vector<int> values;
    };
    using Action = std::function<void(Session&, const Arguments&)>;

    explicit Gm(Server& server);

    /// The example's first word is the command: `add("角色", "设置等级", "level 30", ...)`.
    void add(std::string tab, std::string description, std::string example, Action action);
    /// Has the command "all", which makes every feature reachable, run this line too.
    void addToAll(std::string line);
    /// Has "all" do this too, where no command of the console does it alone.
    void addToAll(Action step);
    /// False when there is no such command, when one of its arguments is not a number, or when it refused.
    bool run(Session& session, std::string_view line);
    /// From a command's action that cannot do what it was asked: the console says why instead of that it was done.
    void refuse(std::string why) { _refusal = std::move(why); }

private:
    enum class Outcome { Done, Refused, Unknown, NotANumber };

    struct Command {
        std::string tab;
        std::string description;
        std::string example;
        Action action;
    };

    void onList(Session& session, const CS_GM_LIST&);
    void onCommand(Session& session, const CS_GM_COMMAND& request);
    Outcome execute(Session& session, std::string_view line);

    std::vector<Command> _commands;
    std::vector<Action> _showcase;
    /// What the action running now refused, if it did.
    std::string _refusal;
};

}  // namespace dev
