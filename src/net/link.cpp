// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 the Quarrion developers

#include "net/link.h"

#include <algorithm>
#include <charconv>

#include "net/protocol.h"

#ifdef QUARRION_HAVE_ENET
#include <enet/enet.h>

#include <chrono>
#include <cstdlib>
#include <mutex>
#endif

namespace quarrion::net {

// Splits "host", "host:port", "[host]" or "[host]:port". For example "example:7000" gives host
// "example" and port 7000, "[::1]" gives host "::1" and DefaultPort, and "[::1]:0" fails because 0
// is not a port. An empty text or "[]" fails as no address.
bool Link::SplitAddress(const std::string& text, std::string& host, uint16_t& port, std::string& error) {
    std::string portText;
    if (!text.empty() && text.front() == '[') {
        const std::size_t close = text.find(']');
        if (close == std::string::npos) {
            error = "the address \"" + text + "\" has no closing bracket";
            return false;
        }
        host = text.substr(1, close - 1);
        if (close + 1 < text.size()) {
            if (text[close + 1] != ':') {
                error = "the address \"" + text + "\" has something after its bracket";
                return false;
            }
            portText = text.substr(close + 2);
        }
    } else {
        const std::size_t colon = text.rfind(':');
        // Exactly one colon separates host and port; with two or more, as in an unbracketed IPv6
        // address, the whole text is the host and the default port applies.
        if (colon != std::string::npos && text.find(':') == colon) {
            host = text.substr(0, colon);
            portText = text.substr(colon + 1);
        } else {
            host = text;
        }
    }
    if (host.empty()) {
        error = "no address given";
        return false;
    }
    port = DefaultPort;
    // A text ending in ':' must name a port, so "host:" fails rather than taking the default.
    if (!portText.empty() || text.back() == ':') {
        unsigned value = 0;
        auto [end, ec] = std::from_chars(portText.data(), portText.data() + portText.size(), value);
        // Every character must belong to the number, so signs, spaces and trailing text fail, as
        // do numbers too large for unsigned, 0 and anything above 65535.
        if (ec != std::errc() || end != portText.data() + portText.size() || value == 0 || value > 65535) {
            error = "\"" + portText + "\" is not a port (1 to 65535)";
            return false;
        }
        port = static_cast<uint16_t>(value);
    }
    return true;
}

#ifndef QUARRION_HAVE_ENET

// Without ENet, every way to open a link fails with the same reason and no link.
bool Link::Available() { return false; }
std::unique_ptr<Link> Link::Host(uint16_t, std::string& error) {
    error = "this program was built without the network game";
    return nullptr;
}
std::unique_ptr<Link> Link::Join(const std::string&, uint16_t, int, std::string& error) {
    error = "this program was built without the network game";
    return nullptr;
}
std::unique_ptr<Link> Link::StartJoin(const std::string&, uint16_t, int, std::string& error) {
    error = "this program was built without the network game";
    return nullptr;
}

#else

namespace {

// ENet starts once per process however many threads call this, and its deinitialisation is
// registered at exit only if it started; a failed start is remembered and never retried.
bool StartEnet() {
    static std::once_flag once;
    static bool started = false;
    std::call_once(once, [] {
        started = enet_initialize() == 0;
        if (started) std::atexit(enet_deinitialize);
    });
    return started;
}

// Larger packets than this are dropped by ENet itself; up to it, the
// message reader refuses the ones larger than any message, with a reason.
constexpr std::size_t MaxPacketBytes = 4 * MaxMessageBytes;

using SteadyClock = std::chrono::steady_clock;

// One ENet host with a single peer slot. As a host, it takes the first peer that connects and
// turns the rest away; as a joiner, it starts with a peer still connecting, which Service turns
// into connected or ended. Packets from the peer go on received, other packets are dropped, and
// ended_ keeps the first reason the link ended.
class EnetLink final : public Link {
public:
    // A host's link: nobody has joined yet.
    explicit EnetLink(ENetHost* host) : host_(host), peer_(nullptr) { Configure(); }
    // A joining link whose peer is still connecting to `where`; it gives up
    // at the deadline.
    EnetLink(ENetHost* host, ENetPeer* connecting, std::string where, SteadyClock::time_point deadline)
        : host_(host), peer_(connecting), connecting_(true), where_(std::move(where)), deadline_(deadline) {
        Configure();
    }
    ~EnetLink() override {
        // A join given up tells the host, so that its place is free again.
        if (peer_ && connecting_) enet_peer_disconnect_now(peer_, 0);
        // The peer is reset before the host is destroyed, because ENet peers live inside their
        // host.
        if (peer_) enet_peer_reset(peer_);
        enet_host_destroy(host_);
    }

    // Waits at most waitMs (a negative one as 0) for the first event, then drains the rest. While
    // connecting, the wait is cut to the time left before the deadline, rounded up: 30 ms asked
    // with 12.3 ms left waits 13.
    void Service(int waitMs) override {
        ENetEvent event;
        int wait = waitMs < 0 ? 0 : waitMs;
        if (connecting_) {
            // Never wait past the deadline of the answer.
            const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline_ - SteadyClock::now());
            wait = static_cast<int>(std::clamp<int64_t>(left.count(), 0, wait));
        }
        while (enet_host_service(host_, &event, static_cast<enet_uint32>(wait)) > 0) {
            // After one event, the rest are taken without waiting, so the call returns as soon as
            // ENet has nothing more.
            wait = 0;
            switch (event.type) {
            case ENET_EVENT_TYPE_CONNECT:
                // The expected connect completes the join, and only then does the peer get its
                // limits.
                if (connecting_ && event.peer == peer_) {
                    connecting_ = false;
                    Limit(peer_);
                } else if (peer_ || !ended_.empty()) {
                    // One other side only; a second one is turned away.
                    if (event.peer != peer_) enet_peer_disconnect_now(event.peer, 0);
                } else {
                    // The first peer to reach a host becomes its peer, unless the link has already
                    // ended: a host whose peer has gone takes no new one.
                    peer_ = event.peer;
                    Limit(peer_);
                }
                break;
            case ENET_EVENT_TYPE_RECEIVE:
                // Packets from any other peer are freed unread.
                if (event.peer == peer_) {
                    received.emplace_back(reinterpret_cast<const char*>(event.packet->data), event.packet->dataLength);
                }
                enet_packet_destroy(event.packet);
                break;
            case ENET_EVENT_TYPE_DISCONNECT:
                if (event.peer == peer_) {
                    peer_ = nullptr;
                    // A host that turns the joining side away (it has its
                    // other player already) disconnects it at once.
                    if (ended_.empty()) ended_ = connecting_ ? NoAnswer() : "the connection ended";
                    connecting_ = false;
                }
                break;
            case ENET_EVENT_TYPE_NONE: break;
            }
        }
        // A join still pending at the deadline is dropped and ends with the no-answer reason.
        if (connecting_ && SteadyClock::now() >= deadline_) {
            enet_peer_disconnect_now(peer_, 0);
            peer_ = nullptr;
            connecting_ = false;
            ended_ = NoAnswer();
        }
    }
    // Connected only when ENet reports the peer fully connected, not while it is connecting or
    // disconnecting.
    bool Connected() const override { return peer_ != nullptr && peer_->state == ENET_PEER_STATE_CONNECTED; }
    bool Connecting() const override { return connecting_; }
    const std::string& Ended() const override { return ended_; }
    // Every packet goes reliable on channel 0, so messages arrive whole and in order; a packet
    // ENet will not queue is freed here.
    bool Send(const std::string& bytes) override {
        if (!Connected()) return false;
        ENetPacket* packet = enet_packet_create(bytes.data(), bytes.size(), ENET_PACKET_FLAG_RELIABLE);
        if (!packet) return false;
        if (enet_peer_send(peer_, 0, packet) != 0) {
            enet_packet_destroy(packet);
            return false;
        }
        return true;
    }
    // Asks the peer to disconnect once its queued packets are sent, then services in 10 ms steps
    // until the disconnect comes, discarding packets received meanwhile. Each pass counts as 10 ms
    // even when an event returns sooner. A peer still there afterwards is reset.
    void Close(int waitMs) override {
        if (!peer_) return;
        if (connecting_) {
            // Nothing was said yet: the attempt just stops.
            enet_peer_disconnect_now(peer_, 0);
            peer_ = nullptr;
            connecting_ = false;
            if (ended_.empty()) ended_ = "the connection was closed";
            return;
        }
        enet_peer_disconnect_later(peer_, 0);
        ENetEvent event;
        for (int waited = 0; peer_ && waited < waitMs; waited += 10) {
            if (enet_host_service(host_, &event, 10) <= 0) continue;
            if (event.type == ENET_EVENT_TYPE_RECEIVE) enet_packet_destroy(event.packet);
            if (event.type == ENET_EVENT_TYPE_DISCONNECT && event.peer == peer_) peer_ = nullptr;
        }
        if (peer_) enet_peer_reset(peer_);
        peer_ = nullptr;
        if (ended_.empty()) ended_ = "the connection was closed";
    }
    // For a host opened on port 0, this is the port the socket was given, which Host writes back.
    uint16_t Port() const override { return host_->address.port; }
    uint64_t DatagramsSent() const override { return host_->totalSentPackets; }
    uint64_t DatagramBytesSent() const override { return host_->totalSentData; }

private:
    void Configure() {
        // Packets above MaxPacketBytes are dropped by ENet, and duplicatePeers 1 allows a single
        // peer per address.
        host_->maximumPacketSize = MaxPacketBytes;
        host_->duplicatePeers = 1;
    }
    std::string NoAnswer() const { return "no game answered at " + where_; }
    static void Limit(ENetPeer* peer) {
        // The peer times out after SilenceLimitMs without acknowledgement, used as both minimum
        // and maximum; a timeout limit of 0 takes ENet's default.
        enet_peer_timeout(peer, 0, SilenceLimitMs, SilenceLimitMs);
        // A game sends a few hundred bytes a second: ENet's throttle, made
        // to spare a congested link, would only hold its messages back after
        // a loss. It goes up at once and never comes down.
        enet_peer_throttle_configure(peer, ENET_PEER_PACKET_THROTTLE_INTERVAL, ENET_PEER_PACKET_THROTTLE_SCALE, 0);
    }

    ENetHost* host_;
    ENetPeer* peer_;
    bool connecting_ = false;
    std::string where_;  // "address:port" joined, as the player named it
    SteadyClock::time_point deadline_{};
    std::string ended_;
};

// Starts connecting to the address; where names it in the reasons.
std::unique_ptr<Link> Connect(const ENetAddress& address, const std::string& where, int waitMs, std::string& error) {
    // A client host with one peer and one channel and no bandwidth limits; if the peer cannot be
    // made, the host is freed before returning.
    ENetHost* host = enet_host_create(nullptr, 1, 1, 0, 0);
    if (!host) {
        error = "cannot open a network connection";
        return nullptr;
    }
    ENetPeer* peer = enet_host_connect(host, &address, 1, 0);
    if (!peer) {
        enet_host_destroy(host);
        error = "cannot open a network connection";
        return nullptr;
    }
    // A negative wait counts as 0: the deadline is now, and the first Service gives up unless the
    // answer is already in.
    const auto deadline = SteadyClock::now() + std::chrono::milliseconds(std::max(waitMs, 0));
    return std::make_unique<EnetLink>(host, peer, where, deadline);
}

}  // namespace

bool Link::Available() { return true; }

// Listens on every local address at port, where 0 asks the system for a free port.
std::unique_ptr<Link> Link::Host(uint16_t port, std::string& error) {
    if (!StartEnet()) {
        error = "the network library did not start";
        return nullptr;
    }
    ENetAddress address;
    address.host = ENET_HOST_ANY;
    address.port = port;
    ENetHost* host = enet_host_create(&address, 1, 1, 0, 0);
    if (!host) {
        error = "cannot listen on port " + std::to_string(port) + " (is another program using it?)";
        return nullptr;
    }
    if (port == 0) {
        // ENet keeps the port asked for; the one given is the socket's.
        ENetAddress bound;
        if (enet_socket_get_address(host->socket, &bound) == 0) host->address.port = bound.port;
    }
    return std::make_unique<EnetLink>(host);
}

// Resolves the name, then blocks in 50 ms services until the join connects, ends or reaches its
// deadline. On failure, error takes the link's reason, for example "no game answered at
// name:port".
std::unique_ptr<Link> Link::Join(const std::string& name, uint16_t port, int waitMs, std::string& error) {
    if (!StartEnet()) {
        error = "the network library did not start";
        return nullptr;
    }
    ENetAddress address;
    if (enet_address_set_host(&address, name.c_str()) != 0) {
        error = "cannot find the address \"" + name + "\"";
        return nullptr;
    }
    address.port = port;
    std::unique_ptr<Link> link = Connect(address, name + ":" + std::to_string(port), waitMs, error);
    if (!link) return nullptr;
    while (link->Connecting()) link->Service(50);
    if (!link->Connected()) {
        error = link->Ended();
        return nullptr;
    }
    return link;
}

// Takes only a dotted IPv4 number, with no name lookup, and returns the link while it is still
// connecting; it counts as joined once Connecting turns false with Connected true.
std::unique_ptr<Link> Link::StartJoin(const std::string& number, uint16_t port, int waitMs, std::string& error) {
    if (!StartEnet()) {
        error = "the network library did not start";
        return nullptr;
    }
    ENetAddress address;
    if (enet_address_set_host_ip(&address, number.c_str()) != 0) {
        error = "\"" + number + "\" is not an IPv4 address";
        return nullptr;
    }
    address.port = port;
    return Connect(address, number + ":" + std::to_string(port), waitMs, error);
}

#endif

}  // namespace quarrion::net
