// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 the Quarrion developers

// Both ends of a network link in memory: what one end sends, the other
// receives at its next service. Cutting the wire ends both.
#pragma once

#include <deque>
#include <string>

#include "net/link.h"
#include "net/protocol.h"

namespace quarrion::test {

struct Wire {
    std::deque<std::string> toHost, toGuest;
    bool cut = false;
};

class MemoryLink final : public net::Link {
public:
    MemoryLink(Wire& wire, bool host) : wire_(wire), host_(host) {}
    void Service(int) override {
        auto& in = host_ ? wire_.toHost : wire_.toGuest;
        while (!in.empty()) {
            received.push_back(std::move(in.front()));
            in.pop_front();
        }
        if (wire_.cut && ended_.empty()) ended_ = "cut";
    }
    bool Connected() const override { return !wire_.cut; }
    const std::string& Ended() const override { return ended_; }
    bool Send(const std::string& bytes) override {
        if (wire_.cut) return false;
        (host_ ? wire_.toGuest : wire_.toHost).push_back(bytes);
        return true;
    }
    void Close(int) override { wire_.cut = true; }
    uint16_t Port() const override { return net::DefaultPort; }

private:
    Wire& wire_;
    bool host_;
    std::string ended_;
};

}  // namespace quarrion::test
