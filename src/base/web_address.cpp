/*
 * Decides from the text of a URL alone whether its host is on the open internet.
 * IsPublicWebAddress cuts out the part between scheme and path and sends a bracketed host to
 * ParseIp6, any other to IsPublicName. That one hands a host whose last label starts with a digit
 * to ParseIp4 and compares the others with kLocalDomains. Both kinds of address end in IsPublic,
 * where an IPv6 address that carries an IPv4 one is mostly judged by the latter. Text that cannot
 * be read counts as not public.
 */
#include "base/web_address.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

#include "base/text.h"

namespace base {
namespace {

using Ip4 = std::uint32_t;
using Ip6 = std::array<std::uint8_t, 16>;

constexpr int kIp4Bits = 32;
constexpr std::size_t kMostDigits = 12;  ///< Of one part of an address; keeps the sums in range.

/// Names that stay on this machine or its network whatever the resolver says.
constexpr std::array<std::string_view, 5> kLocalDomains{"localhost", "localdomain", "local",
                                                        "internal", "home.arpa"};

// IsPublic shifts by 32 - bits, so bits must lie between 1 and 32.
struct Network {
    Ip4 address;
    int bits;
};

/// This network, private, shared behind carrier-grade NAT, loopback, link-local, protocol
/// assignments, private, benchmarking, and multicast with what lies above it.
constexpr std::array<Network, 10> kNonPublicIp4{{{0x00000000, 8},
                                                 {0x0A000000, 8},
                                                 {0x64400000, 10},
                                                 {0x7F000000, 8},
                                                 {0xA9FE0000, 16},
                                                 {0xAC100000, 12},
                                                 {0xC0000000, 24},
                                                 {0xC0A80000, 16},
                                                 {0xC6120000, 15},
                                                 {0xE0000000, 3}}};

/// A number as resolvers read one part of an IPv4 address: hexadecimal after "0x", octal after
/// "0", decimal otherwise.
std::optional<std::uint64_t> ParsePart(std::string_view text)
{
    int radix = 10;
    // Only a lower-case x is looked for, because IsPublicWebAddress has lowered the text. A lone
    // "0" is too short for either prefix and stays decimal.
    if (text.size() > 1 && text[0] == '0' && text[1] == 'x') {
        radix = 16;
        text.remove_prefix(2);
    } else if (text.size() > 1 && text[0] == '0') {
        radix = 8;
        text.remove_prefix(1);
    }
    // Twelve hexadecimal digits are 48 bits, so the sum below cannot overflow. A bare "0x" is
    // empty by now and fails here.
    if (text.empty() || text.size() > kMostDigits) return std::nullopt;
    std::uint64_t value = 0;
    for (const char c : text) {
        // 99 is above every radix, so a character that is no digit fails the same test as the 8 in
        // "08".
        const int digit = c >= '0' && c <= '9' ? c - '0' : c >= 'a' && c <= 'f' ? c - 'a' + 10 : 99;
        if (digit >= radix) return std::nullopt;
        value = value * radix + digit;
    }
    return value;
}

/// One to four parts, the last of which fills the bytes that the others leave.
std::optional<Ip4> ParseIp4(std::string_view text)
{
    const std::vector<std::string> parts = Split(text, '.');
    if (parts.empty() || parts.size() > 4) return std::nullopt;
    Ip4 address = 0;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        const auto value = ParsePart(parts[i]);
        const bool isLast = i + 1 == parts.size();
        // In 127.1 the 127 may have 8 bits and moves up by 24, while the 1 may have 24 bits and
        // stays, which gives 0x7F000001.
        const int bits = isLast ? kIp4Bits - 8 * static_cast<int>(i) : 8;
        // The value is 64 bits wide, so a shift by 32 is defined. A part too large for its bits,
        // such as 256 before a dot, is refused rather than cut.
        if (!value || *value >> bits != 0) return std::nullopt;
        address |= static_cast<Ip4>(*value) << (isLast ? 0 : kIp4Bits - 8 * (i + 1));
    }
    return address;
}

/// Four decimal parts, as in the end of an IPv6 address.
std::optional<Ip4> ParseDottedQuad(std::string_view text)
{
    const std::vector<std::string> parts = Split(text, '.');
    const auto isDecimal = [](const std::string& part) {
        return !part.empty() && part.size() <= 3 &&
               std::ranges::all_of(part, [](char c) { return c >= '0' && c <= '9'; });
    };
    if (parts.size() != 4 || !std::ranges::all_of(parts, isDecimal)) return std::nullopt;
    return ParseIp4(text);
}

/// Groups of up to four hexadecimal digits; the last may be an IPv4 address.
bool ReadGroups(std::string_view text, bool mayEndInIp4, std::vector<std::uint16_t>& groups)
{
    // Either side of "::" may be empty. An address that is empty altogether still fails, on the
    // group count in ParseIp6.
    if (text.empty()) return true;
    const std::vector<std::string> pieces = Split(text, ':');
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        const std::string& piece = pieces[i];
        if (mayEndInIp4 && i + 1 == pieces.size() && piece.find('.') != std::string::npos) {
            const auto ip4 = ParseDottedQuad(piece);
            if (!ip4) return false;
            groups.push_back(static_cast<std::uint16_t>(*ip4 >> 16));
            groups.push_back(static_cast<std::uint16_t>(*ip4));
            continue;
        }
        // Without the length test ParsePart would take up to twelve digits and the cast would drop
        // the upper ones.
        const auto value = piece.size() <= 4 ? ParsePart("0x" + piece) : std::nullopt;
        if (!value) return false;
        groups.push_back(static_cast<std::uint16_t>(*value));
    }
    return true;
}

std::optional<Ip6> ParseIp6(std::string_view text)
{
    constexpr std::size_t kGroups = 8;
    const std::size_t gap = text.find("::");
    const bool isShortened = gap != std::string_view::npos;
    std::vector<std::uint16_t> head, tail;
    if (!isShortened) {
        if (!ReadGroups(text, true, head) || head.size() != kGroups) return std::nullopt;
    } else {
        const std::string_view after = text.substr(gap + 2);
        // Two gaps would leave the length of each open. One gap stands for at least one group,
        // hence at most seven written ones, and an IPv4 ending is allowed only after it, since it
        // must close the address.
        if (after.find("::") != std::string_view::npos ||
            !ReadGroups(text.substr(0, gap), false, head) || !ReadGroups(after, true, tail) ||
            head.size() + tail.size() >= kGroups)
            return std::nullopt;
    }
    // Fills the gap with zero groups: for "::1" the empty head grows to seven and the tail adds
    // the 1. Without a gap the head already has eight and the tail is empty.
    head.resize(kGroups - tail.size());
    head.insert(head.end(), tail.begin(), tail.end());
    Ip6 address{};
    for (std::size_t i = 0; i < kGroups; ++i) {
        address[2 * i] = static_cast<std::uint8_t>(head[i] >> 8);
        address[2 * i + 1] = static_cast<std::uint8_t>(head[i]);
    }
    return address;
}

bool IsPublic(Ip4 address)
{
    return std::ranges::none_of(kNonPublicIp4, [address](const Network& network) {
        const int shift = kIp4Bits - network.bits;
        return address >> shift == network.address >> shift;
    });
}

bool IsPublic(const Ip6& address)
{
    const auto zeroes = [&address](std::size_t count) {
        return std::all_of(address.begin(), address.begin() + count, [](auto b) { return b == 0; });
    };
    const auto ip4At = [&address](std::size_t i) {
        return Ip4{address[i]} << 24 | Ip4{address[i + 1]} << 16 | Ip4{address[i + 2]} << 8 |
               Ip4{address[i + 3]};
    };
    const auto startsWith = [&address](std::initializer_list<std::uint8_t> bytes) {
        return std::equal(bytes.begin(), bytes.end(), address.begin());
    };
    if (zeroes(10) && address[10] == 0xff && address[11] == 0xff) return IsPublic(ip4At(12));
    // IPv4-translated, ::ffff:0:a.b.c.d.
    if (zeroes(8) && address[8] == 0xff && address[9] == 0xff && address[10] == 0 &&
        address[11] == 0)
        return IsPublic(ip4At(12));
    if (zeroes(12)) return false;  // Unspecified, loopback and the old IPv4-compatible form.
    if (startsWith({0, 0x64, 0xff, 0x9b, 0, 0, 0, 0, 0, 0, 0, 0})) return IsPublic(ip4At(12));
    // NAT64 for local use, 64:ff9b:1::/48, which places its IPv4 address as its network likes.
    if (startsWith({0, 0x64, 0xff, 0x9b, 0, 1})) return false;
    // The IPv4 address follows the prefix directly, so 2002:7f00:1:: stands for 127.0.0.1.
    if (address[0] == 0x20 && address[1] == 0x02) return IsPublic(ip4At(2));  // 6to4
    if ((address[0] & 0xfe) == 0xfc) return false;                            // Unique local.
    if (address[0] == 0xfe && (address[1] & 0x80) == 0x80) return false;  // Link and site local.
    return address[0] != 0xff;                                            // Multicast.
}

bool IsPublicName(std::string_view host)
{
    const auto isNameCharacter = [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '_' || c == '.';
    };
    if (!std::ranges::all_of(host, isNameCharacter)) return false;
    const std::vector<std::string> labels = Split(host, '.');
    // A host of one label is refused, be it a name or a lone number such as 2130706433. Ruling out
    // empty labels also makes front() below valid.
    if (labels.size() < 2 || std::ranges::any_of(labels, &std::string::empty)) return false;
    // No top-level domain starts with a digit, so resolvers read such a host as an address.
    if (labels.back().front() >= '0' && labels.back().front() <= '9') {
        const auto address = ParseIp4(host);
        return address && IsPublic(*address);
    }
    // The added dot keeps the match to whole labels: printer.local is refused, example.notlocal is
    // not.
    return std::ranges::none_of(kLocalDomains, [host](std::string_view domain) {
        return host == domain || host.ends_with("." + std::string(domain));
    });
}

bool IsPort(std::string_view text)
{
    // A colon and at most five digits; the colon alone passes.
    return text.starts_with(':') && text.size() <= 6 &&
           std::all_of(text.begin() + 1, text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

}  // namespace

bool IsPublicWebAddress(std::string_view url)
{
    // The views below point into this copy, so it must outlive them. Lower case is what the scheme
    // test, ParsePart and kLocalDomains rely on.
    const std::string lower = ToLower(url);
    std::string_view rest = lower;
    if (rest.starts_with("http://")) {
        rest.remove_prefix(7);
    } else if (rest.starts_with("https://")) {
        rest.remove_prefix(8);
    } else {
        return false;
    }
    const std::string_view authority = rest.substr(0, rest.find_first_of("/?#"));
    const auto isPlain = [](char c) { return c > ' ' && c < 0x7f; };
    // An @ would put the host behind a user name, browsers read a backslash as a slash, and a
    // percent sign starts an escape or a zone. Each could make the host judged here differ from
    // the one reached.
    if (!std::ranges::all_of(authority, isPlain) ||
        authority.find_first_of("@\\%") != std::string_view::npos)
        return false;

    if (authority.starts_with('[')) {
        const std::size_t end = authority.find(']');
        if (end == std::string_view::npos) return false;
        const std::string_view after = authority.substr(end + 1);
        if (!after.empty() && !IsPort(after)) return false;
        const auto address = ParseIp6(authority.substr(1, end - 1));
        return address && IsPublic(*address);
    }
    const std::size_t colon = authority.find(':');
    std::string_view host = authority.substr(0, colon);
    if (colon != std::string_view::npos && !IsPort(authority.substr(colon))) return false;
    // A closing dot only marks a name as complete, so "db.internal." must compare like
    // "db.internal". A second dot leaves an empty label, which IsPublicName refuses.
    if (host.ends_with('.')) host.remove_suffix(1);
    return IsPublicName(host);
}

}  // namespace base
