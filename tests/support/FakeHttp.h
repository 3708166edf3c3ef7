/*
 * Keeps each started request until an update answers it through its route, so a test decides both
 * the answer and the moment it arrives. Starting a request records it for good and queues it under
 * its id; cancelling takes it out of the queue only. An update works through the queue in
 * ascending order of id.
 */
#pragma once

#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/base/Files.h"
#include "platform/base/Guard.h"
#include "platform/net/Http.h"

/// A web that the test scripts. A request is answered at the next update; one that no route matches gets 404.
class FakeHttp final : public ZV::Http {
public:
    using Route = std::function<ZV::HttpResponse(const ZV::HttpRequest&)>;

    std::vector<ZV::HttpRequest> requests;
    /// While true, answers wait.
    bool isHeld = false;

    /// Answers the addresses that contain `urlPart`. The newest matching route wins.
    void route(std::string urlPart, Route answer) { _routes.emplace(_routes.begin(), urlPart, std::move(answer)); }

    // The route outlives this call, so it holds its own copies of the body and status.
    void serve(std::string urlPart, std::string body, int status = ZV::HTTP_OK) {
        route(std::move(urlPart), [=](const ZV::HttpRequest&) { return ZV::HttpResponse{status, body}; });
    }

    // Cancelled and unanswered requests count too.
    int count(std::string_view urlPart) const {
        return static_cast<int>(std::count_if(requests.begin(), requests.end(), [&](const ZV::HttpRequest& request) {
            return request.url.find(urlPart) != std::string::npos;
        }));
    }

    void cancel(RequestId id) override { _waiting.erase(id); }

    void update() override {
        // Requests that an answer starts under higher ids wait for the next update. With 3 and 5
        // waiting the bound is 5, so a 6 started by the answer to 3 stays.
        const RequestId last = _waiting.empty() || isHeld ? 0 : _waiting.rbegin()->first;
        while (!_waiting.empty() && _waiting.begin()->first <= last) {
            // Taken out before its callback runs, which may start or cancel requests and so change
            // the map.
            const Waiting waiting = std::move(_waiting.extract(_waiting.begin()).mapped());
            guarded([&] { waiting.done(respond(waiting.request)); });
        }
    }

private:
    struct Waiting {
        ZV::HttpRequest request;
        Done done;
    };

    void start(RequestId id, ZV::HttpRequest request, Done done, Progress) override {
        requests.push_back(request);
        _waiting[id] = {std::move(request), std::move(done)};
    }

    ZV::HttpResponse respond(const ZV::HttpRequest& request) const {
        for (const auto& [urlPart, answer] : _routes) {
            if (request.url.find(urlPart) == std::string::npos) continue;
            ZV::HttpResponse response = answer(request);
            // Measured before a save empties the body, so a saved file still reports its length.
            response.size = std::ssize(response.body);
            const bool isToSave = response.ok() && !request.saveTo.empty();
            if (isToSave && !writeFileAtomically(request.saveTo, std::exchange(response.body, {}))) return {};
            return response;
        }
        return {.status = 404};
    }

    std::vector<std::pair<std::string, Route>> _routes;
    std::map<RequestId, Waiting> _waiting;
};
