// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 the Quarrion developers

#include "net/connection.h"

#include <algorithm>
#include <chrono>
#include <numeric>

namespace quarrion::net {

namespace {
// The default clock: milliseconds of the steady clock, which never goes back.
int64_t SteadyMs() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}
}  // namespace

// An open connection gives empty text, and an empty peer name reads as "the other side".
std::string LogText(const Ending& ending, const std::string& peerName) {
    const std::string name = peerName.empty() ? "the other side" : peerName;
    switch (ending.kind) {
    case EndKind::Open: return {};
    case EndKind::Closed: return "the connection is closed";
    case EndKind::Done: return name + " is done";
    case EndKind::Left: return name + " has left";
    case EndKind::Declined: return name + " declined the game";
    case EndKind::Silent: return name + " has left (no answer for " + std::to_string(SilenceLimitMs / 1000) + " seconds)";
    case EndKind::Refused: return name + " sent what this game cannot take (" + ending.problem.detail + ")";
    case EndKind::Faulted: return name + " could not take what this side sent (" + ending.peerText + ")";
    }
    return {};
}

Connection::Connection(std::unique_ptr<Link> link, bool host, MonotonicMs nowMs)
    : link_(std::move(link)), now_(nowMs ? std::move(nowMs) : MonotonicMs(SteadyMs)), order_(!host) {
    // Every timer starts at construction, so the silence limit, the heartbeat and the first
    // one-second window all count from then.
    lastHeardMs_ = lastSentMs_ = lastServiceMs_ = windowStartMs_ = now_();
}

Connection::~Connection() {
    // A connection dropped while still open says goodbye as Quit first.
    if (!Over()) Close(GoodbyeReason::Quit);
}

void Connection::End(EndKind kind) {
    // Only the first ending is kept; later calls leave it as it was.
    if (ended_.kind == EndKind::Open) ended_.kind = kind;
}

// A link that cannot send ends the connection as Left. lastSentMs_ moves only on success, so any
// message sent holds the next heartbeat back, and sending a Hello is what lets heartbeats start.
bool Connection::Send(const Message& message) {
    if (Over()) return false;
    const std::string bytes = Encode(message);
    if (!link_->Send(bytes)) {
        End(EndKind::Left);
        return false;
    }
    lastSentMs_ = now_();
    bytesSent_ += bytes.size();
    if (std::holds_alternative<Hello>(message)) greeted_ = true;
    return true;
}

void Connection::Fault(const Problem& problem) {
    // The queue is dropped even on an ended connection, so nothing after the refused message is
    // ever read; the goodbye carries the detail cut to MaxReasonBytes.
    link_->received.clear();
    queuedBytes_ = 0;
    if (Over()) return;
    ended_.kind = EndKind::Refused;
    ended_.problem = problem;
    link_->Send(Encode(Goodbye{GoodbyeReason::Fault, problem.detail.substr(0, MaxReasonBytes)}));
    link_->Close(200);
}

// Services the link, then counts only the messages that arrived in this call into queuedBytes_ and
// lastHeardMs_. The checks then run in order: flood, ended, link gone, silence, heartbeat.
void Connection::Pump(int waitMs) {
    const std::size_t before = link_->received.size();
    link_->Service(waitMs);
    const int64_t now = now_();
    lastServiceMs_ = now;
    if (link_->received.size() > before) {
        lastHeardMs_ = now;
        for (auto it = link_->received.begin() + static_cast<std::ptrdiff_t>(before); it != link_->received.end(); ++it) {
            queuedBytes_ += it->size();
        }
        // A side that sends faster than this one reads, by more than the
        // flood limits allow in a second, is flooding.
        if (link_->received.size() > MaxQueuedMessages || queuedBytes_ > MaxQueuedBytes) {
            Fault({Refusal::TooMuch, "more messages than a game sends", 0, {}});
            return;
        }
    }
    if (Over()) return;
    // The link counts as left only once its queue is empty, so messages sent before leaving are
    // still read.
    if (link_->received.empty() && !link_->Connected()) {
        End(EndKind::Left);
        return;
    }
    // Until the other side has greeted, its player may take longer to
    // decide (ENet still notices a machine that has gone). Messages that
    // wait to be read were heard: reading them late ends nothing.
    const int64_t limit = order_.Greeted() ? SilenceLimitMs : std::max<int64_t>(SilenceLimitMs, greetingWaitMs_);
    if (link_->received.empty() && now - lastHeardMs_ >= limit) {
        End(EndKind::Silent);
        link_->Close(0);
        return;
    }
    // The other side takes heartbeats once this side has greeted it.
    if (greeted_ && now - lastSentMs_ >= HeartbeatMs) Send(Heartbeat{now});
}

// Services the link when nothing waits or ServiceEveryMs has passed since the last service,
// waiting only when the queue is empty. It then takes the oldest message, counts it against the
// one-second window, decodes it and checks its order; any failure faults the connection and
// returns nothing.
std::optional<Message> Connection::Next(int waitMs) {
    if (Over()) return std::nullopt;
    const int64_t before = now_();
    if (link_->received.empty() || before - lastServiceMs_ >= ServiceEveryMs) {
        Pump(link_->received.empty() ? waitMs : 0);
    }
    if (Over() || link_->received.empty()) return std::nullopt;
    const std::string bytes = std::move(link_->received.front());
    link_->received.pop_front();
    queuedBytes_ -= std::min(queuedBytes_, bytes.size());

    // Every message counts as heard, also one read late from a backlog.
    const int64_t now = now_();
    lastHeardMs_ = now;
    // The window restarts once a second has passed since it began; it does not slide. For example,
    // 4000 messages at 999 ms and 4000 more at 1000 ms all pass.
    if (now - windowStartMs_ >= 1000) {
        windowStartMs_ = now;
        windowMessages_ = 0;
        windowBytes_ = 0;
    }
    windowBytes_ += bytes.size();
    bytesReceived_ += bytes.size();
    if (++windowMessages_ > MaxMessagesPerSecond || windowBytes_ > MaxBytesPerSecond) {
        Fault({Refusal::TooMuch, "more messages than a game sends", 0, {}});
        return std::nullopt;
    }
    Decoded decoded = Decode(bytes);
    if (!decoded.message) {
        Fault(decoded.problem);
        return std::nullopt;
    }
    if (Problem refused = order_.Accept(*decoded.message)) {
        Fault(refused);
        return std::nullopt;
    }
    // A Hello's name becomes the peer name. A Goodbye ends the connection by its reason but is
    // still returned to the caller.
    if (const auto* hello = std::get_if<Hello>(&*decoded.message)) peerName_ = hello->name;
    if (const auto* goodbye = std::get_if<Goodbye>(&*decoded.message)) {
        switch (goodbye->reason) {
        case GoodbyeReason::Done: End(EndKind::Done); break;
        case GoodbyeReason::Quit: End(EndKind::Left); break;
        case GoodbyeReason::Declined: End(EndKind::Declined); break;
        case GoodbyeReason::Fault:
            End(EndKind::Faulted);
            ended_.peerText = goodbye->text;
            break;
        }
        link_->Close(200);
    }
    return decoded.message;
}

void Connection::Close(GoodbyeReason reason, const Problem& problem) {
    // The goodbye and the ending are set only on an open connection; the link is closed in every
    // case, waiting up to 1000 ms.
    if (!Over()) {
        link_->Send(Encode(Goodbye{reason, problem.detail.substr(0, MaxReasonBytes)}));
        if (reason == GoodbyeReason::Fault) {
            ended_.kind = EndKind::Refused;
            ended_.problem = problem;
        } else {
            ended_.kind = EndKind::Closed;
        }
    }
    link_->Close(1000);
}

}  // namespace quarrion::net
