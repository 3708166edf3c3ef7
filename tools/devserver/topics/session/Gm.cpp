#include "devserver/topics/session/Gm.h"

#include <algorithm>
#include <cctype>
#include <optional>
#include <stdexcept>

#include <fmt/format.h>

#include "core/utils/Utility.h"
#include "devserver/topics/session/Players.h"
#include "platform/base/Numbers.h"
#include "platform/ui/rich/Markup.h"
#include "protocol/SysProtocol.h"

namespace dev {
namespace {

/// The console capitalises the words typed into it, so "Level 7" is the command "level".
bool isSameWord(std::string_view known, std::string_view typed) {
    const auto lower = [](char letter) { return std::tolower(static_cast<unsigned char>(letter)); };
    return std::ranges::equal(known, typed, {}, lower, lower);
}

/// The command's name in an example or a typed line.
std::string firstWord(std::string_view line) {
    const auto words = utility::split(line, " ");
    return words.empty() ? std::string() : words.front();
}

/// Every argument is a number: a word that is none ("100gold", typed onto the end of the line before) would be read as
/// 0, and "level 100gold" would take the character down to level 1.
std::optional<std::string> firstNonNumber(const std::vector<std::string>& words) {
    for (std::size_t index = 1; index < words.size(); ++index) {
        if (!parseNumber(words[index])) return words[index];
    }
    return std::nullopt;
}

/// Every new character is one here; the console's commands are only for those whose record says so.
bool isGameMaster(Session& session) {
    return baseData(session).gm > 0;
}

}  // namespace

Gm::Gm(Server& server) : Topic(server) {
    server.on(this, &Gm::onList);
    server.on(this, &Gm::onCommand);
    add("角色", "开启全部", "all", [this](Session& session, const Arguments&) {
        for (const Action& step : _showcase) step(session, {});
        // A line with nothing left to do (a title owned already, on a second `all`) is no refusal of the whole.
        _refusal.clear();
    });
}

void Gm::add(std::string tab, std::string description, std::string example, Action action) {
    // Only the first command of a word can ever run, so a second one is a mistake of the server's own code.
    const std::string word = firstWord(example);
    const bool taken = std::ranges::any_of(
        _commands, [&](const Command& command) { return isSameWord(firstWord(command.example), word); });
    if (taken) throw std::logic_error(fmt::format("two GM commands are called \"{}\"", word));
    _commands.push_back({std::move(tab), std::move(description), std::move(example), std::move(action)});
}

void Gm::addToAll(std::string line) {
    _showcase.push_back([this, line = std::move(line)](Session& session, const Arguments&) { run(session, line); });
}

void Gm::addToAll(Action step) {
    _showcase.push_back(std::move(step));
}

bool Gm::run(Session& session, std::string_view line) {
    return execute(session, line) == Outcome::Done;
}

Gm::Outcome Gm::execute(Session& session, std::string_view line) {
    const auto words = utility::split(line, " ");
    if (words.empty()) return Outcome::Unknown;
    for (const Command& command : _commands) {
        if (!isSameWord(firstWord(command.example), words.front())) continue;
        if (firstNonNumber(words)) return Outcome::NotANumber;
        Arguments arguments{utility::splitNumbers(line, " ")};
        arguments.values.erase(arguments.values.begin());
        _refusal.clear();
        command.action(session, arguments);
        return _refusal.empty() ? Outcome::Done : Outcome::Refused;
    }
    return Outcome::Unknown;
}

void Gm::onList(Session& session, const CS_GM_LIST&) {
    SC_GM_LIST list;
    if (!isGameMaster(session)) return session.send(list);
    for (const Command& command : _commands)
        list.commands.push_back({command.tab, command.description, command.example});
    session.send(list);
}

void Gm::onCommand(Session& session, const CS_GM_COMMAND& request) {
    if (!isGameMaster(session))
        return log_info("{} is no game master, and may not run {}", session.character->id(), request.command);
    switch (execute(session, request.command)) {
        case Outcome::Done: return session.send(SC_GM_COMMAND{"指令已执行"});
        case Outcome::Refused: return session.send(SC_GM_COMMAND{_refusal});
        case Outcome::Unknown: return session.send(SC_GM_COMMAND{"未知指令"});
        case Outcome::NotANumber: {
            // The reply is markup, and the word is the player's.
            const auto word = *firstNonNumber(utility::split(request.command, " "));
            return session.send(SC_GM_COMMAND{fmt::format("参数须为数字：{}", zel::escapeMarkup(word))});
        }
    }
}

}  // namespace dev
