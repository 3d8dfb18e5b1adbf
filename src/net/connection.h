// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 the Quarrion developers

// The game's messages over a link: each one sent as its bytes, each one
// received read and checked for its order; a heartbeat while nothing else
// goes out; the other side counted as gone after five seconds of silence.
// Whatever the other side sends that is not a message in its place ends the
// connection with the reason: nothing it sends reaches further than the
// messages returned here.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "net/link.h"
#include "net/protocol.h"

namespace quarrion::net {

class Connection {
public:
    using MonotonicMs = std::function<int64_t()>;
    // host: this side hosts the game. nowMs: the monotonic clock (by default
    // the steady clock).
    Connection(std::unique_ptr<Link> link, bool host, MonotonicMs nowMs = {});
    ~Connection();

    // Sends a message; false when the connection has ended.
    bool Send(const Message& message);
    // The next message of the other side, waiting at most waitMs for it;
    // nothing when none came or the connection has ended.
    std::optional<Message> Next(int waitMs);
    // Set once the connection has ended: what to tell the player.
    const std::string& Ended() const { return ended_; }
    // The other side said goodbye when it was done.
    bool PartedWell() const { return partedWell_; }
    // The other side's name, once it has greeted ("The other player" before).
    const std::string& PeerName() const { return peerName_; }
    const PeerOrder& Order() const { return order_; }
    // Says goodbye and closes.
    void Close(GoodbyeReason reason, const std::string& text = {});
    int64_t NowMs() const { return now_(); }
    // How long the other side may stay silent before its greeting (its
    // player choosing whether to play); never less than the usual limit.
    void SetGreetingWait(int ms) { greetingWaitMs_ = ms; }
    // The bytes of the messages sent and received (ENet's own headers and
    // acknowledgements not counted).
    uint64_t BytesSent() const { return bytesSent_; }
    uint64_t BytesReceived() const { return bytesReceived_; }
    const Link& link() const { return *link_; }

    // Flood limits over one second.
    static constexpr int MaxMessagesPerSecond = 4000;
    static constexpr std::size_t MaxBytesPerSecond = 8u << 20;
    static constexpr int HeartbeatMs = 1000;

private:
    void Fault(const std::string& why);
    void Pump(int waitMs);

    std::unique_ptr<Link> link_;
    MonotonicMs now_;
    PeerOrder order_;
    std::string peerName_ = "The other player";
    std::string ended_;
    bool partedWell_ = false;
    bool greeted_ = false;  // this side has sent its greeting
    int greetingWaitMs_ = 0;
    int64_t lastHeardMs_ = 0;
    int64_t lastSentMs_ = 0;
    int64_t windowStartMs_ = 0;
    int windowMessages_ = 0;
    std::size_t windowBytes_ = 0;
    uint64_t bytesSent_ = 0;
    uint64_t bytesReceived_ = 0;
};

}  // namespace quarrion::net
