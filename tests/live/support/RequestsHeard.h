// Counts the requests of one kind that reach the development server, for a test that a window asks nothing of it.
#pragma once

#include "devserver/server/Server.h"

template <ZV::ClientPacket Request>
class RequestsHeard : public dev::Topic {
public:
    explicit RequestsHeard(dev::Server& server) : Topic(server) { server.on(this, &RequestsHeard::hear); }

    /// Heard from now on, beside the topics that answer the request.
    static RequestsHeard& listen(dev::Server& server) {
        server.addTopic<RequestsHeard>();
        return server.topic<RequestsHeard>();
    }
    int count() const { return _count; }

private:
    void hear(dev::Session&, const Request&) { ++_count; }

    int _count = 0;
};
