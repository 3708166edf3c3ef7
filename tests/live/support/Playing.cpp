#include "live/support/Playing.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <ctime>
#include <stdexcept>

#include <fmt/format.h>

#include "core/CoreEvents.h"
#include "core/GameConsts.h"
#include "core/base/EventBus.h"
#include "core/mvc/BaseView.h"
#include "core/sdk/Sdk.h"
#include "core/utils/Lang.h"
#include "devserver/topics/convoy/Escorts.h"
#include "devserver/topics/session/Players.h"
#include "devserver/topics/world/Bots.h"
#include "devserver/topics/world/World.h"
#include "live/support/RawPlayer.h"
#include "platform/base/Numbers.h"
#include "platform/engine/math/Color.h"
#include "protocol/BattleProtocol.h"
#include "protocol/ConvoyProtocol.h"
#include "protocol/DupProtocol.h"
#include "protocol/MapProtocol.h"
#include "protocol/SysProtocol.h"
#include "support/Standoff.h"
#include "texts/common.h"
#include "texts/pet.h"
#include "zelgame/charge/ChargeController.h"
#include "zelgame/charge/model/ChargeModel.h"
#include "zelgame/common/frames/TabFrame.h"
#include "zelgame/global/GameData.h"
#include "zelgame/global/MainPlayData.h"
#include "zelgame/login/LoginController.h"
#include "zelgame/login/view/LoginView.h"
#include "zelgame/pet/PetController.h"
#include "zelgame/pet/model/PetModel.h"
#include "zelgame/pet/view/obtain/PetObtainedSmallView.h"
#include "zelgame/pet/view/reborn/PetBreakView.h"
#include "zelgame/pet/view/reborn/RebornPopups.h"
#include "zelgame/petFight/view/PetFightReportEndView.h"
#include "zelgame/petFight/view/PetFightView.h"
#include "zelgame/scene/SceneController.h"
#include "zelgame/scene/components/RenderObjectsComponent.h"
#include "zelgame/scene/model/consts/BattleConsts.h"
#include "zelgame/scene/scene_objects/MainPlayerSo.h"
#include "zelgame/scene/utils/MainPlayerStateUtil.h"
#include "zelgame/sociality/SocialityController.h"
#include "zelgame/sociality/SocialityEvents.h"
#include "zelgame/sociality/model/SocialityModel.h"
#include "zelgame/task/TaskController.h"
#include "zelgame/task/model/TaskDefine.h"
#include "zelgame/task/model/TaskModel.h"

namespace {

double threadMilliseconds() {
    timespec time{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
}

}  // namespace

void Playing::logIn(const std::string& account) {
    pressStart(account);
    finishLogin();
}

void Playing::pressStart(const std::string& account) {
    const auto shows = [](std::string_view window) { return game().ui().isOpened(window); };
    advanceUntil([&] { return shows("LoginView"); });
    // The bulletins come from the web, and lie over everything.
    advance(1s);
    // A login that the player started before goes on by itself, and ends in the game, the creation or a failure.
    advanceUntil([] {
        const auto screen = game().ui().getOpenedUI<LoginView>();
        return !screen || !screen->isLoggingIn();
    });
    if (const auto screen = game().ui().getOpenedUI<LoginView>()) {
        // What lies over the screen goes as a player would send it away: a question left open, the bulletins.
        for (const auto window : game().ui().getOpenedUIs()) {
            if (window.get() != screen.get() && !window->isWithin(*screen)) window->close();
        }
        game().ui().close("LoginNoticeView");
        game().ui().close("ChooseServerView");
        if (!shows("UserInfoView")) click("btn_user");
        type("account", account);
        click("btn_sure");
        advanceUntil([&] { return GameData::get().serverId != 0 && !shows("ReqServerListView"); });
        if (Sdk::get().Info.getUserSdkInfo().isSdkLogin) {
            // After a platform's login the bulletins come only now.
            advance(1s);
            game().ui().close("LoginNoticeView");
        }
        click("login");
    }
}

void Playing::finishLogin() {
    const auto shows = [](std::string_view window) { return game().ui().isOpened(window); };
    advanceUntil([&] { return shows("RegisterView") || isInGame(); });
    if (shows("RegisterView")) {
        advance(1s);
        click(isVisible("btnStart") ? "btnStart" : "wtBegin");
    }
    advanceUntil([&] { return isInGame(); });
    advance(2s);
}

void Playing::returnToLogin() {
    LoginController::get().doBackLogin();
    step();
}

bool Playing::isInGame() const {
    return GameData::get().isOnLine() && !game().ui().isOpened("LoadingView");
}

void Playing::untilThePlayerStandsOnTheMap() {
    advanceUntil([] {
        const auto hero = SceneController::getMainPlayerSo();
        return !game().ui().isOpened("LoadingView") && hero && hero->isVisible() &&
               hero->getRo()->getNode()->getOpacity() == engine::OPAQUE;
    });
}

void Playing::expectToFightFromBeforeHisTarget() {
    constexpr int LOOKS = 30;
    int drawn = 0;
    for (int look = 0; look < LOOKS; ++look) {
        advance(std::chrono::milliseconds(100));
        const auto hero = SceneController::getMainPlayerSo();
        const auto target = hero ? hero->getTargetObject() : nullptr;
        ASSERT_TRUE(target) << "he fights on";
        // Between two poses a figure may draw nothing for a frame.
        if (drawnFigureOf(*target).isEmpty()) continue;
        ++drawn;
        EXPECT_TRUE(standsBefore(*hero, *target)) << "over " << target->getId() << " after " << look * 100 << " ms";
    }
    EXPECT_GE(drawn, LOOKS / 2);
}

namespace {

/// Whether a line of the system channel is the GM console's answer to a command, sent after all the command did.
bool isGmAnswer(const ChatVo& line) {
    if (line.channel != ChannelType::SYSTEM) return false;
    return line.content == "指令已执行" || line.content == "未知指令" || line.content.starts_with("参数须为数字");
}

}  // namespace

void Playing::doTaskTakenByGm(int taskId) {
    gm(fmt::format("task {}", taskId));
    advanceUntil([taskId] { return TaskController::getModel().getAcceptTask(taskId) != nullptr; });
    TaskController::gotoTaskTarget(taskId);
    advanceUntil([taskId] {
        const auto record = TaskController::getModel().getAcceptTask(taskId);
        return record && record->is_finish == TaskDefine::TaskState::TaskDid;
    });
}

void Playing::gm(const std::string& command) {
    // Over a busy machine's sockets what the command did can come later than usual: until its answer has been read,
    // its effects may still be on their way. A refusal's answer is a text of the command's own, so its wait is bounded.
    constexpr double MOST_ANSWER_WAIT = 2;
    bool answered = false;
    Owner listening;
    EventBus::get().addEventListener<Event::NewChannelMessage>(
        &listening,
        [&answered](const Event::NewChannelMessage& line) { answered = answered || isGmAnswer(line.data); });
    sendNetMsg(CS_GM_COMMAND{command});
    advance(100ms);
    if (!answered) {
        for (double waited = 0; !answered && waited < MOST_ANSWER_WAIT; waited += FRAME) step();
        advance(100ms);
    }
    // The skills that a command teaches are shown, one after the other, before play goes on: each for about four
    // seconds, and `all` teaches four at once.
    constexpr int MOST_WAITS = 250;
    for (int wait = 0; wait < MOST_WAITS && game().ui().isOpened("NewSkillView"); ++wait) advance(100ms);
    keepNewPet();
}

bool Playing::saidInSystemChannel(std::string_view part) {
    const auto& lines = SocialityController::getModel().getChannelData(ChannelType::SYSTEM);
    return std::ranges::any_of(lines, [&](const ChatVo& line) { return line.content.find(part) != std::string::npos; });
}

void Playing::replayReportToItsEnd(const std::string& replayButton) {
    click(replayButton);
    advanceUntil([&] { return isOpen<PetFightView>() && isVisible("btnSkip"); });
    click("btnSkip");
    advanceUntil([&] { return isOpen<PetFightReportEndView>(); });
    step();
    click("wt1");
    advanceUntil([&] { return !isOpen<PetFightView>(); });
}

// A companion that a command gives is kept from its popup, as a player would keep it.
void Playing::keepNewPet() {
    const auto popup = game().ui().findView<PetObtainedSmallView>();
    if (!popup) return;
    // A command that takes the player to another map shows its loading screen over the popup until the map is in.
    advanceUntil([&] { return popup->isSettled() && !game().ui().isOpened("LoadingView"); });
    if (isVisible("btnGet")) return click("btnGet");
    click(textOf("btnAdvise/lab2") == lang(text::KeepPet) ? "btnAdvise" : "btnNoAdvise");
}

void Playing::letKeptWordRiseAway() {
    advanceUntil([this] { return !showsText(lang(text::PetKept)); });
}

void Playing::reincarnateFightingPetOnce() {
    const auto fighter = [] { return PetModel::get().getPetInfoByIndex(1); };
    PetController::get().openSubView(PetConst::ViewTab::Reincarnation, 1);
    advanceUntil([] { return static_cast<bool>(game().ui().findView<PetBreakView>()); });
    click("btnAutoAction");
    advanceUntil([&] { return fighter()->getReincarnationCount() == 1; });
    advanceUntil([] { return static_cast<bool>(game().ui().findView<PetReincarnationSuccessView>()); });
    click("btnConfirm");
}

std::string Playing::chargeCellOf(const std::string& itemId) {
    constexpr int GOODS_A_ROW = 3;
    const auto& goods = ChargeController::getModel().getGoodsShowList();
    const auto found = std::ranges::find(goods, itemId, &PayGoodsRecord::item_id);
    const int place = countOf(goods) - static_cast<int>(found - goods.begin());
    return fmt::format("gdGoods/{}/cell{}", (place - 1) / GOODS_A_ROW, (place - 1) % GOODS_A_ROW + 1);
}

class AgainstServer::MemoryTransport final : public ZV::Transport {
public:
    explicit MemoryTransport(AgainstServer& test) : _test(test) {}

    void open(const std::string&, int) override {
        close();
        const auto write = [this, link = ++_link](const std::string& bytes) {
            if (link != _link) return;
            _incoming += bytes;
            _test.serverWrote.emit(bytes);
        };
        _session = _test.server.open({write, [] {}});
    }

    void close() override {
        if (_session) _test.server.close(*_session);
        _incoming.clear();
    }

    void write(std::string_view bytes) override {
        _test.clientWrote.emit(bytes);
        const double start = threadMilliseconds();
        if (_session) _test.server.receive(*_session, bytes);
        _test._serverMilliseconds += threadMilliseconds() - start;
    }

    State poll(std::string& received, std::size_t limit) override {
        received.append(_incoming, 0, limit);
        _incoming.erase(0, limit);
        return _session || !_incoming.empty() ? State::OPEN : State::CLOSED;
    }

    std::string lastError() const override { return "closed by the server"; }

    /// The server's side of this link; none before it opens and after a cut.
    Ptr<dev::Session> session() const { return _session; }

    /// As a network failure would: the client reads what was sent before, then finds the link closed.
    void cut() {
        if (_session) _test.server.close(*_session);
    }

    /// As a link that dies without a word: the client finds it closed, while the server's side stays open and what
    /// the server writes there is lost.
    void fallSilent() {
        _session = nullptr;
        _incoming.clear();
        ++_link;
    }

private:
    AgainstServer& _test;
    Weak<dev::Session> _session;
    std::string _incoming;
    /// Counts the links opened, so that a silent one's writes go nowhere.
    int _link = 0;
};

AgainstServer::AgainstServer(Link link, dev::ServerOptions options)
    : _serverTables(files), server(clock, files, std::move(options)) {
    if (link == Link::Sockets) {
        _port = std::make_unique<dev::GamePort>(server, 0);
        config.SvrList.at(0).port = _port->port();
        _transport = ZV::makeTcpTransport();
    } else {
        _transport = std::make_unique<MemoryTransport>(*this);
    }
    realTransport = _transport;
}

AgainstServer::~AgainstServer() {
    shutDown();
    _transport->close();
}

void AgainstServer::SetUp() {
    boot();
    logIn("first");
}

void AgainstServer::step(double seconds) {
    // Until a player is in, real time passes too: the client resolves the address on a thread of its own.
    constexpr double CONNECTING_WAIT = 0.001;
    Playing::step(seconds);
    const double start = threadMilliseconds();
    if (_port) _port->serve(server.players().empty() ? CONNECTING_WAIT : 0);
    server.update(seconds);
    _serverMilliseconds += threadMilliseconds() - start;
}

void AgainstServer::silenceConnection() {
    ensure(!_port, "over sockets the server notices a closed connection");
    static_cast<MemoryTransport&>(*_transport).fallSilent();
}

void AgainstServer::stopListening() {
    ensure(static_cast<bool>(_port), "a link in memory has no port");
    _port->cutAll();
    // The server hears of the cut connections before the port goes.
    _port->serve(0);
    _port.reset();
}

void AgainstServer::listenAgain() {
    _port = std::make_unique<dev::GamePort>(server, config.SvrList.at(0).port);
}

void AgainstServer::awayAndBack(const std::function<void()>& meanwhile) {
    stopListening();
    if (meanwhile) meanwhile();
    // Past the client's retries, which then offer the login screen.
    constexpr auto PAST_THE_RETRIES = std::chrono::seconds(35);
    advance(PAST_THE_RETRIES);
    listenAgain();
    click("btn_sure");
    logIn("first");
}

void AgainstServer::cutConnection() {
    if (_port) return _port->cutAll();
    // Other players on line keep their sessions.
    static_cast<MemoryTransport&>(*_transport).cut();
}

Ptr<dev::Session> AgainstServer::findSession() const {
    if (!_port) {
        const auto own = static_cast<MemoryTransport&>(*_transport).session();
        return own && own->character && !own->isRetired() ? own : nullptr;
    }
    const auto players = server.players();
    return players.empty() ? nullptr : players.front();
}

dev::Session& AgainstServer::session() {
    const auto own = findSession();
    if (!own) throw std::out_of_range("the client has no session on the server");
    return *own;
}

void AgainstServer::arrive(RawPlayer& player) {
    player.send(CS_MAP_ENTER{});
    advance(0.1s);
}

void AgainstServer::arriveOnceOpen(RawPlayer& player, const std::vector<std::string>& opening) {
    player.gm("level 80");
    for (const std::string& line : opening) player.gm(line);
    advance(6s);
    arrive(player);
}

bool AgainstServer::setOutOnEscort(RawPlayer& player) {
    player.send(CS_FLY_TO_START_NPC{});
    arrive(player);
    player.send(CS_CONVOY_START{});
    advance(0.5s);
    return server.topic<dev::Escorts>().isEscorting(player.character());
}

int AgainstServer::applyFor(RawPlayer& player, int dupId, int payFlag) {
    player.send(CS_DUP_APPLY{.dup_id = dupId, .pay_flag = payFlag});
    advance(0.1s);
    return player.received<SC_DUP_APPLY>().back().result;
}

void AgainstServer::takeStoryDungeonTask(RawPlayer& player) {
    constexpr int STORY_DUNGEON_TASK = 20012;
    player.gm(fmt::format("task {}", STORY_DUNGEON_TASK));
    advance(0.1s);
}

std::vector<Ptr<dev::Actor>> AgainstServer::monstersOf(RawPlayer& player, bool gatherables) {
    dev::World& world = server.topic<dev::World>();
    auto actors = world.actorsOn(world.actorOf(player.session())->place());
    std::erase_if(actors, [gatherables](const auto actor) {
        const auto monster = actor->template as<MapMonsterRecord>();
        return !monster || (monster->type == BattleConsts::MONSTER_TYPE_COLLECT) != gatherables;
    });
    return actors;
}

int AgainstServer::basicAttackOf(dev::Session& session) {
    constexpr int MANS = 1;
    constexpr int WOMANS = 8;
    return dev::baseData(session).job == GameConsts::SEX_WOMAN ? WOMANS : MANS;
}

void AgainstServer::kill(RawPlayer& player, dev::Actor& monster) {
    const int skillId = basicAttackOf(player.session());
    const dev::World& world = server.topic<dev::World>();
    const std::string id = monster.id;
    monster.hp = 1;
    for (int tries = 0; tries < 20 && world.find(id); ++tries) {
        stepBeside(player, *world.find(id));
        player.send(CS_BATTLE_SKILL{.skill_id = skillId, .target_ids = {id}});
        advance(0.1s);
    }
}

void AgainstServer::stepBeside(RawPlayer& player, const dev::Actor& target) {
    stepTo(player, target.position);
}

void AgainstServer::stepTo(RawPlayer& player, engine::Vec2 point) {
    const auto self = server.topic<dev::World>().actorOf(player.session());
    if (!self) return;
    const auto strides = stridesTo(self->position, point);
    for (const engine::Vec2 stride : strides) {
        CS_MAP_PLAYERMOVESTEP step{.x = toInt(stride.x), .y = toInt(stride.y)};
        if (stride != strides.back()) step.move_type = MoveType::Jump;
        player.send(step);
    }
}

std::vector<engine::Vec2> AgainstServer::stridesTo(engine::Vec2 from, engine::Vec2 to) {
    constexpr float STRIDE = 400;
    const int count = std::max(1, static_cast<int>(std::ceil(from.distance(to) / STRIDE)));
    std::vector<engine::Vec2> points;
    for (int stride = 1; stride <= count; ++stride)
        points.push_back(from + (to - from) * (static_cast<float>(stride) / static_cast<float>(count)));
    return points;
}

namespace {

constexpr int VILLAGE = 101;

/// Where a player stands to talk to the NPC: its talk point, or its own feet when it has none.
std::string besideNpc(dev::World& world, int npcId) {
    const auto point = world.talkPointOf(VILLAGE, npcId);
    ensure(point.has_value(), fmt::format("no NPC {} in the village", npcId));
    return fmt::format("map {} {} {}", VILLAGE, point->x, point->y);
}

}  // namespace

void AgainstServer::standByNpc(RawPlayer& player, int npcId) {
    player.gm(besideNpc(server.topic<dev::World>(), npcId));
    arrive(player);
}

void AgainstServer::standByNpc(int npcId) {
    gm(besideNpc(server.topic<dev::World>(), npcId));
    advance(0.5s);
    advanceUntil([] { return MainPlayData::get().mapId == VILLAGE && !MainPlayerStateUtil::getPlayerIsChangingMap(); });
}

void AgainstServer::raiseBots(int level) {
    for (const auto& bot : server.topic<dev::Bots>().all()) {
        if (const Ptr<dev::Actor> actor = bot) {
            auto& looks = *actor->as<MapPlayerRecord>();
            looks.level = std::max(looks.level, level);
        }
    }
}

std::optional<FrontTab> frontTabOf(std::string_view page) {
    const auto opened = game().ui().getOpenedUIs();
    for (auto window = opened.rbegin(); window != opened.rend(); ++window) {
        const auto frame = dynamic_cast<TabFrame*>(window->get());
        if (!frame) continue;
        const TabList& tabs = frame->getTabData();
        const auto tab = std::ranges::find(tabs, page, &TabListEntry::pageName);
        if (tab == tabs.end()) return FrontTab{.window = frame->getName()};
        const int position = static_cast<int>(tab - tabs.begin()) + 1;
        return FrontTab{.window = frame->getName(), .position = position, .item = frame->getTabItem(position)};
    }
    return std::nullopt;
}

int numberFromEnvironment(const char* name, int fallback) {
    const char* text = std::getenv(name);
    return static_cast<int>(parseInteger(text ? text : "").value_or(fallback));
}
