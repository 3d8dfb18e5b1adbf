// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 the Quarrion developers

// Fuzz target: the messages of a network game, as whoever is at the other
// end of the connection may send them.
//
// Input: the bytes of messages, each as its length in two bytes (the low
// first) and then its bytes, as packets arrive one after another.
//
// Checked after every message:
// - reading either gives a message or says why not, never both, never
//   neither;
// - a message that reads is written back to bytes that read to the same
//   message;
// - the check of the order takes every message read, refusing with a
//   reason or not, and nothing after a goodbye;
// - no crash, no hang, no sanitizer report.
//
// Run: make fuzz (all targets), or build-fuzz/fuzz/net_message_fuzz DIR.

#include "fuzz_checks.h"
#include "net/protocol.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace quarrion;
    using namespace quarrion::fuzz;
    using namespace quarrion::net;
    // Both ways round: the other side as host and as the side that joined.
    for (bool fromHost : {true, false}) {
        PeerOrder order(fromHost);
        bool gone = false;
        for (std::size_t at = 0; at + 2 <= size;) {
            const std::size_t n = std::min<std::size_t>(data[at] | (data[at + 1] << 8), size - at - 2);
            const std::string bytes(reinterpret_cast<const char*>(data + at + 2), n);
            at += 2 + n;
            const Decoded read = Decode(bytes);
            Require(read.message.has_value() != !read.error.empty(), "a message and a reason, or neither");
            Require(read.message.has_value() != static_cast<bool>(read.problem), "a message and a problem, or neither");
            if (!read.message) continue;
            const Decoded again = Decode(Encode(*read.message));
            Require(again.message && *again.message == *read.message, "a message written back reads differently");
            const Problem refused = order.Accept(*read.message);
            if (gone) Require(static_cast<bool>(refused), "a message was taken after the goodbye");
            if (!refused && std::holds_alternative<Goodbye>(*read.message)) gone = true;
        }
    }
    return 0;
}
