// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 the Quarrion developers

#include "net/connection.h"

#include <algorithm>
#include <chrono>

namespace quarrion::net {

namespace {
int64_t SteadyMs() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}
}  // namespace

Connection::Connection(std::unique_ptr<Link> link, bool host, MonotonicMs nowMs)
    : link_(std::move(link)), now_(nowMs ? std::move(nowMs) : MonotonicMs(SteadyMs)), order_(!host) {
    lastHeardMs_ = lastSentMs_ = windowStartMs_ = now_();
}

Connection::~Connection() {
    if (ended_.empty()) Close(GoodbyeReason::Quit);
}

bool Connection::Send(const Message& message) {
    if (!ended_.empty()) return false;
    const std::string bytes = Encode(message);
    if (!link_->Send(bytes)) {
        Pump(0);
        if (ended_.empty()) ended_ = peerName_ + " has left";
        return false;
    }
    lastSentMs_ = now_();
    bytesSent_ += bytes.size();
    if (std::holds_alternative<Hello>(message)) greeted_ = true;
    return true;
}

void Connection::Fault(const std::string& why) {
    ended_ = peerName_ + " sent what this game cannot take (" + why + "): the connection is closed";
    link_->Send(Encode(Goodbye{GoodbyeReason::Fault, why.substr(0, MaxReasonBytes)}));
    link_->Close(200);
}

void Connection::Pump(int waitMs) {
    link_->Service(waitMs);
    const int64_t now = now_();
    if (!link_->received.empty()) lastHeardMs_ = now;
    if (ended_.empty() && link_->received.empty() && !link_->Connected()) {
        ended_ = peerName_ + " has left";
        return;
    }
    // Until the other side has greeted, its player may take longer to
    // decide (ENet still notices a machine that has gone).
    const int64_t limit = order_.Greeted() ? SilenceLimitMs : std::max<int64_t>(SilenceLimitMs, greetingWaitMs_);
    if (ended_.empty() && now - lastHeardMs_ >= limit) {
        ended_ = peerName_ + " has left (no answer for " + std::to_string(SilenceLimitMs / 1000) + " seconds)";
        link_->Close(0);
        return;
    }
    // The other side takes heartbeats once this side has greeted it.
    if (ended_.empty() && greeted_ && now - lastSentMs_ >= HeartbeatMs) Send(Heartbeat{now});
}

std::optional<Message> Connection::Next(int waitMs) {
    if (!ended_.empty()) return std::nullopt;
    if (link_->received.empty()) Pump(waitMs);
    if (!ended_.empty() || link_->received.empty()) {
        // The messages that came before the end are still read.
        if (link_->received.empty()) return std::nullopt;
    }
    const std::string bytes = std::move(link_->received.front());
    link_->received.pop_front();

    const int64_t now = now_();
    if (now - windowStartMs_ >= 1000) {
        windowStartMs_ = now;
        windowMessages_ = 0;
        windowBytes_ = 0;
    }
    windowBytes_ += bytes.size();
    bytesReceived_ += bytes.size();
    if (++windowMessages_ > MaxMessagesPerSecond || windowBytes_ > MaxBytesPerSecond) {
        link_->received.clear();
        Fault("more messages than a game sends");
        return std::nullopt;
    }
    Decoded decoded = Decode(bytes);
    if (!decoded.message) {
        link_->received.clear();
        Fault(decoded.error);
        return std::nullopt;
    }
    if (const std::string refused = order_.Accept(*decoded.message); !refused.empty()) {
        link_->received.clear();
        Fault(refused);
        return std::nullopt;
    }
    if (const auto* hello = std::get_if<Hello>(&*decoded.message)) {
        if (!hello->name.empty()) peerName_ = hello->name;
    }
    if (const auto* goodbye = std::get_if<Goodbye>(&*decoded.message)) {
        partedWell_ = goodbye->reason == GoodbyeReason::Done;
        if (goodbye->reason == GoodbyeReason::Fault) {
            ended_ = peerName_ + " ended the game: " + goodbye->text;
        } else {
            ended_ = peerName_ + " has left";
        }
        link_->Close(200);
    }
    return decoded.message;
}

void Connection::Close(GoodbyeReason reason, const std::string& text) {
    if (ended_.empty()) {
        link_->Send(Encode(Goodbye{reason, text}));
        ended_ = reason == GoodbyeReason::Fault ? text : "the game is over";
    }
    link_->Close(1000);
}

}  // namespace quarrion::net
