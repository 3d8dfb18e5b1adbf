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

// How a connection ended, as values: the layer that shows it words it.
enum class EndKind : uint8_t {
    Open,      // it lasts
    Closed,    // this side closed it
    Done,      // the other side said goodbye with its games played
    Left,      // the other side left: its goodbye, or its machine ended the link
    Declined,  // the other side declined the game offered
    Silent,    // nothing heard from the other side for SilenceLimitMs
    Refused,   // this side refused what the other sent (problem says what)
    Faulted,   // the other side refused what this one sent (its words in peerText)
};
struct Ending {
    EndKind kind = EndKind::Open;
    Problem problem;       // with Refused
    std::string peerText;  // with Faulted: the other side's reason, checked to be shown
};
// The ending in plain English, for the log and the headless tools.
std::string LogText(const Ending& ending, const std::string& peerName);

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
    // How the connection ended; Open while it lasts.
    const Ending& Ended() const { return ended_; }
    bool Over() const { return ended_.kind != EndKind::Open; }
    // The other side said goodbye when it was done.
    bool PartedWell() const { return ended_.kind == EndKind::Done; }
    // The other side's name, once it has greeted (empty before).
    const std::string& PeerName() const { return peerName_; }
    const PeerOrder& Order() const { return order_; }
    // Says goodbye and closes. With a fault, the problem is what this side
    // could not take, and its detail goes to the other side as the reason.
    void Close(GoodbyeReason reason, const Problem& problem = {});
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
    // While messages wait to be read, the link is still serviced this often
    // (so that what keeps coming counts as heard) but never holds more than
    // a second's worth of the flood limits.
    static constexpr int ServiceEveryMs = 100;
    static constexpr std::size_t MaxQueuedMessages = MaxMessagesPerSecond;
    static constexpr std::size_t MaxQueuedBytes = MaxBytesPerSecond;

private:
    void Fault(const Problem& problem);
    void Pump(int waitMs);
    void End(EndKind kind);

    std::unique_ptr<Link> link_;
    MonotonicMs now_;
    PeerOrder order_;
    std::string peerName_;
    Ending ended_;
    bool greeted_ = false;  // this side has sent its greeting
    int greetingWaitMs_ = 0;
    int64_t lastHeardMs_ = 0;
    int64_t lastSentMs_ = 0;
    int64_t lastServiceMs_ = 0;
    std::size_t queuedBytes_ = 0;  // of link_->received
    int64_t windowStartMs_ = 0;
    int windowMessages_ = 0;
    std::size_t windowBytes_ = 0;
    uint64_t bytesSent_ = 0;
    uint64_t bytesReceived_ = 0;
};

}  // namespace quarrion::net
