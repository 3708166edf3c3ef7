#pragma once

#include <string>
#include <vector>

#include "platform/net/Frame.h"
#include "platform/net/Transport.h"

/// A transport in memory whose other end is the test.
class FakeTransport final : public ZV::Transport {
public:
    enum class Answer { ACCEPT, REFUSE, SILENCE };

    /// What becomes of the next attempts to connect.
    Answer answer = Answer::ACCEPT;
    /// "host:port" of every attempt.
    std::vector<std::string> attempts;
    /// The frames that the client sent, heartbeats included.
    std::vector<ZV::Frame> sent;

    void push(int id, std::string_view body) { pushBytes(ZV::encodeFrame(id, body)); }
    void pushBytes(std::string_view bytes) { _incoming.append(bytes); }
    /// Closes from the server's side, after what was pushed.
    void cut() { _isCut = true; }
    bool isOpen() const { return _state == State::OPEN; }

    void open(const std::string& host, int port) override {
        close();
        attempts.push_back(host + ":" + std::to_string(port));
        _state = State::CONNECTING;
    }

    void close() override {
        _state = State::CLOSED;
        _incoming.clear();
        _isCut = false;
    }

    void write(std::string_view bytes) override {
        if (!isOpen()) return;
        _reader.append(bytes);
        while (auto frame = _reader.next()) sent.push_back(std::move(*frame));
    }

    State poll(std::string& received, std::size_t limit) override {
        if (isOpen()) {
            received.append(_incoming, 0, limit);
            _incoming.erase(0, limit);
            if (_isCut && _incoming.empty()) close();
        } else if (_state == State::CONNECTING && answer != Answer::SILENCE) {
            _state = answer == Answer::ACCEPT ? State::OPEN : State::CLOSED;
        }
        return _state;
    }

    std::string lastError() const override { return "closed by the test"; }

private:
    State _state = State::CLOSED;
    ZV::FrameReader _reader;
    std::string _incoming;
    bool _isCut = false;
};
