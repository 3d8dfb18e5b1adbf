// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 the Quarrion developers

// The byte forms that game records and the network game's messages share.
// Whole numbers are written in 7-bit groups, the low first (signed ones
// zigzagged), so that small numbers take one byte; flags as one byte 0 or
// 1; texts as their length and their bytes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace quarrion {

class ByteWriter {
public:
    void Byte(uint8_t b) { out_.push_back(static_cast<char>(b)); }
    void Unsigned(uint64_t v) {
        while (v >= 0x80) {
            Byte(static_cast<uint8_t>((v & 0x7F) | 0x80));
            v >>= 7;
        }
        Byte(static_cast<uint8_t>(v));
    }
    void Signed(int64_t v) { Unsigned((static_cast<uint64_t>(v) << 1) ^ static_cast<uint64_t>(v >> 63)); }
    void Flag(bool b) { Byte(b ? 1 : 0); }
    void Text(const std::string& s) {
        Unsigned(s.size());
        out_ += s;
    }
    void Bytes(const std::string& s) { out_ += s; }
    std::string Take() { return std::move(out_); }

protected:
    std::string out_;
};

// Reads what ByteWriter wrote. The first thing that does not read stops it
// and every later read gives zero, so a caller checks ok() at the end.
class ByteReader {
public:
    // `what` names the whole in "the record ends too soon"; with
    // tellPosition, every error ends with the byte it was found at.
    ByteReader(const std::string& in, const char* what, bool tellPosition)
        : in_(in), what_(what), tellPosition_(tellPosition) {}

    bool ok() const { return error_.empty(); }
    const std::string& error() const { return error_; }
    std::size_t position() const { return at_; }
    bool AtEnd() const { return at_ == in_.size(); }
    std::size_t Left() const { return in_.size() - at_; }

    void Fail(const std::string& why) {
        if (error_.empty()) error_ = tellPosition_ ? why + " at byte " + std::to_string(at_) : why;
    }
    void EndsTooSoon() { Fail(std::string("the ") + what_ + " ends too soon"); }

    uint8_t Byte() {
        if (!ok()) return 0;
        if (at_ >= in_.size()) {
            EndsTooSoon();
            return 0;
        }
        return static_cast<uint8_t>(in_[at_++]);
    }
    uint64_t Unsigned() {
        uint64_t v = 0;
        for (int shift = 0; ok(); shift += 7) {
            const uint8_t byte = Byte();
            if (!ok()) return 0;
            if (shift == 63 && byte > 1) {
                Fail("a number is too large");
                return 0;
            }
            v |= static_cast<uint64_t>(byte & 0x7F) << shift;
            if ((byte & 0x80) == 0) return v;
        }
        return 0;
    }
    int64_t Signed() {
        const uint64_t z = Unsigned();
        return static_cast<int64_t>(z >> 1) ^ -static_cast<int64_t>(z & 1);
    }
    // A signed whole number that must lie in [lo, hi].
    int64_t Whole(int64_t lo, int64_t hi, const char* what) {
        const int64_t v = Signed();
        if (ok() && (v < lo || v > hi)) Fail(std::string(what) + " is out of range");
        return ok() ? v : 0;
    }
    uint64_t Count(uint64_t max, const char* what) {
        const uint64_t v = Unsigned();
        if (ok() && v > max) Fail(std::string("too many ") + what);
        return ok() ? v : 0;
    }
    bool Flag() {
        const uint8_t b = Byte();
        if (ok() && b > 1) Fail("a yes-or-no value is neither");
        return b == 1;
    }
    // The next n bytes as they are.
    std::string Bytes(uint64_t n) {
        if (!ok()) return {};
        if (n > Left()) {
            EndsTooSoon();
            return {};
        }
        std::string s = in_.substr(at_, n);
        at_ += n;
        return s;
    }
    // Steps over the bytes when they come next; false when they do not.
    bool Skip(const char* bytes, std::size_t n) {
        if (!ok() || Left() < n || in_.compare(at_, n, bytes, n) != 0) return false;
        at_ += n;
        return true;
    }

private:
    const std::string& in_;
    std::size_t at_ = 0;
    std::string error_;
    const char* what_;
    bool tellPosition_;
};

}  // namespace quarrion
