/*
 * Checks the packed text format, which is Base64 around a four-byte length and a gzip stream, and
 * the function replies that carry it. The first test compares it with the system's own gzip and
 * base64 in both directions, so a mistake made alike in packing and unpacking cannot hide. Further
 * tests cut, relabel and damage a packed block, and the last one shows how a reply is sorted into
 * error or record. Running them needs a POSIX shell with these tools.
 */
#include <sys/resource.h>
#include <cstdio>
#include <random>

#include <gmock/gmock.h>

#include "vorn/core/records/common/function_utils.h"
#include "vorn/core/records/json/base64.h"

namespace vorn {
namespace {

using Compressor::Compress;
using Compressor::Decompress;
using FunctionUtils::GetResult;
using FunctionUtils::GetVornError;

std::string OutputOf(const std::string& command)
{
    // The deleter is pclose, which also waits for the command to end.
    const std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
    std::string output;
    // The result of fgetc stays an int until it is compared, so a data byte 0xFF is not taken for
    // EOF. Zero bytes are kept as well, which the length prefix needs.
    for (int c = std::fgetc(pipe.get()); c != EOF; c = std::fgetc(pipe.get())) {
        output += static_cast<char>(c);
    }
    return output;
}

// Replaces the stored length and leaves the gzip stream as it is. The length is little-endian: a
// count of 6 becomes the bytes 6, 0, 0, 0.
std::string WithCount(const std::string& packed, std::uint32_t count)
{
    std::string block = DecodeBase64(packed).value();
    for (int i = 0; i < 4; ++i) {
        block[i] = static_cast<char>(count >> (8 * i));
    }
    return EncodeBase64(block);
}

// The peak never falls, so the difference between two readings shows how much it grew in between.
// Linux gives the value in kilobytes.
long PeakKilobytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

TEST(PackedJson, AgreesBothWaysWithTheSystemsGzipAndBase64)
{
    // Counts are in bytes, not characters: 2 for the opening, 2 for the accented letter, 4 for the
    // emoji, 65,790 for the filling and 2 for the end make 65,800. In octal bytes that is 10, 1,
    // 1, 0, or 8 + 256 + 65,536.
    const std::string longText = "[\"\u00e9\U0001F697" + std::string(65'790, 'x') + "\"]";
    for (const auto& [text, count] : {std::pair<std::string, std::string>("", R"(\0\0\0\0)"),
                                      {"\u00e9", R"(\2\0\0\0)"},
                                      {longText, R"(\10\1\1\0)"}}) {
        const std::string ours = "echo " + Compress(text) + " | base64 -d";
        // Output from the fifth byte on, past the length, must be a gzip stream that the system
        // tool accepts.
        EXPECT_EQ(OutputOf(ours + " | tail -c +5 | gzip -d"), text);
        EXPECT_EQ(OutputOf(ours).substr(0, 4), OutputOf("printf '" + count + "'"));

        // The -w0 option keeps base64 from breaking its output into lines.
        const auto theirs =
            OutputOf("(printf '" + count + "'; printf %s '" + text + "' | gzip) | base64 -w0");
        EXPECT_EQ(Decompress(theirs).ValueOr("failed"), text);
    }
}

TEST(PackedJson, RefusesEveryTruncationAndEveryWrongCount)
{
    const std::string packed = Compress(R"({"Key":"a value"})");
    const std::string block = DecodeBase64(packed).value();
    for (std::size_t size = 0; size < block.size(); ++size) {
        EXPECT_FALSE(Decompress(EncodeBase64(block.substr(0, size)))) << size;
    }
    EXPECT_FALSE(Decompress("{}"));
    // The text has 17 bytes, one more than the limit. Storing a count of 6 does not get it past
    // the limit either.
    EXPECT_FALSE(Decompress(packed, 16));
    EXPECT_FALSE(Decompress(WithCount(packed, 6), 16));

    const long before = PeakKilobytes();
    // From one byte too many up to the largest 32-bit value. The claim of 60 MiB would show in the
    // peak if the stored count were allocated and filled before the data is checked.
    for (const std::uint32_t count : {18u, 60u << 20, 0x7FFFFFFFu, 0xFFFFFFFFu}) {
        EXPECT_FALSE(Decompress(WithCount(packed, count))) << count;
    }
    EXPECT_LT(PeakKilobytes() - before, 10'000);

    // A count that is too small is not refused while the limit allows it; it gives the first 6
    // bytes of the text.
    EXPECT_EQ(Decompress(WithCount(packed, 6)).ValueOr("failed"), R"({"Key")");
}

TEST(PackedJson, DamageNeverGivesAnotherTextOfFullLength)
{
    const std::string text = R"({"Messages":["one","two","three","one","two","three"]})";
    const std::string block = DecodeBase64(Compress(text)).value();
    // The fixed seed makes each run damage the same bytes.
    std::mt19937 random(1);
    for (int round = 0; round < 5000; ++round) {
        std::string damaged = block;
        // The offset of 4 spares the stored length. A random byte may equal the old one or fall
        // where it does not matter, so the check accepts a refusal or the exact text, but nothing
        // else.
        damaged[4 + random() % (block.size() - 4)] = static_cast<char>(random());
        EXPECT_EQ(Decompress(EncodeBase64(damaged)).ValueOr(text), text);
    }
}

TEST(FunctionReply, GivesItsErrorOrElseItsRecord)
{
    const auto reply = [](const char* json) {
        return services::FunctionReply{.Payload = Compress(json)};
    };
    const VornError refusal{7, ErrorCode::CLAN_NOT_FOUND, "No such clan"};

    EXPECT_EQ(GetResult<FunctionBadgeResult>(reply(R"({"Count":3})")).value.Count, 3);
    EXPECT_EQ(GetVornError(FunctionUtils::MakeErrorReply(refusal)), refusal);
    // An error wins over a record that stands beside it in the same payload.
    EXPECT_EQ(GetVornError(reply(
                  R"({"Count":3,"Error":{"FabCode":7,"VornCode":58,"Message":"No such clan"}})")),
              refusal);
    // A code without a message does not make an error here. A reply with no payload at all gives
    // none either, unlike one that cannot be read.
    EXPECT_FALSE(GetVornError(reply(R"({"Error":{"VornCode":58,"Message":""}})")));
    EXPECT_FALSE(GetResult<FunctionBadgeResult>({}).error);

    auto crashed = FunctionUtils::MakeErrorReply(refusal);
    // The payload still holds the packed refusal, but the execution error set on the reply itself
    // takes precedence.
    crashed.Error = {"Timed out"};
    EXPECT_EQ(GetVornError(crashed), (VornError{1210, ErrorCode::UNKNOWN, "Timed out"}));

    // Cut-off JSON, an array instead of an object, a field of the wrong type, and a payload that
    // was never packed all give the same message.
    for (const auto& unreadable :
         {reply("{"), reply("[]"), reply(R"({"Count":"many"})"), {.Payload = "{}"}}) {
        EXPECT_EQ(GetResult<FunctionBadgeResult>(unreadable).error.value().Message,
                  "The server's reply is unreadable");
    }
}

}  // namespace
}  // namespace vorn
