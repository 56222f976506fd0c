/*
 * Checks the table of cloud functions from both ends: the records that each function sends and
 * returns, and the server routes that answer them. The first two tests walk the table with generic
 * lambdas, so an entry added to it is checked without a change here. The rest pin exact JSON keys,
 * which a round trip cannot do, since a renamed key would still be read back by the code that
 * wrote it.
 */
#include <set>

#include <gmock/gmock.h>

#include "server/rules/operations.h"
#include "vorn/core/records/all_functions.h"
#include "vorn/core/round_trip.h"

namespace vorn {
namespace {

TEST(FunctionTable, EveryRequestAndReplyGoesToJsonAndBack)
{
    AzureFunctions::ForEachFunction([]<class Request, class Reply>(CloudFunction<Request, Reply>) {
        testing_records::ExpectRoundTrips<Request, Reply>();
    });
}

bool HasHandler(std::string_view function)
{
    const std::string path = std::string(services::endpoints::kFunctionPrefix).append(function);
    return server::Operations::All().Find(path) != nullptr;
}

TEST(FunctionTable, NamesEachFunctionOnceWithItsTypesAndTheServerHandlesEveryOneButTooling)
{
    std::set<std::string_view> names;
    // Both walks below share this lambda and with it the set of names, so a name used by a client
    // function and again by a tooling function is caught too.
    const auto check = [&]<class Request, class Reply>(CloudFunction<Request, Reply> function,
                                                       bool isTooling) {
        static_assert(base::Record<Request> && base::Record<Reply>);
        EXPECT_FALSE(function.name.empty());
        EXPECT_TRUE(names.insert(function.name).second) << function.name << " is named twice";
        // Comparing for equality tests both directions: a client function without a handler fails,
        // and so does a tooling function that has one.
        EXPECT_EQ(HasHandler(function.name), !isTooling) << function.name;
    };
    AzureFunctions::ForEachClientFunction([&](auto function) { check(function, false); });
    std::apply([&](auto... function) { (check(function, true), ...); },
               AzureFunctions::kToolingFunctions);
}

TEST(WireFormat, RequestsKeepTheirKeysAndWriteEnumerationsByName)
{
    // An unset optional is written as null rather than left out, and fields that were not set are
    // written with their defaults.
    EXPECT_EQ(JsonPlugin::ToJson(FunctionGetLeaderboardRequest{{"P1"}, "WinW", std::nullopt, 25}),
              R"({"ProfileID":"P1","StatisticName":"WinW","Constraints":null,"MaxCount":25,)"
              R"("Version":null,"StartPostion":0})");
    // Here z comes before a, so the pairs keep their order of insertion and are not sorted.
    EXPECT_EQ(JsonPlugin::ToJson(FunctionModifyProfileMultiplyTasksPointsRequest{
                  .ModifyPair = {{"z", 1}, {"a", 2}}, .Method = ModifyMethod::UPDATE}),
              R"({"ProfileID":"","TasksPoolID":"","ModifyPair":{"z":1,"a":2},"Method":"UPDATE"})");
}

TEST(WireFormat, RepliesAreReadFromTheirKeys)
{
    // An unknown key is skipped, an enumerator may come as a name or as a number, and the missing
    // TaggedProfile stays empty.
    const auto chat = JsonPlugin::FromJson<FunctionChatMessagesResult>(R"({"Messages":[{
        "MessageID":"m1","ContentType":"STICKER","Target":1,"Sender":{"DisplayName":"Vez"},
        "CreationDateUTC":"2025-06-02T12:30:00Z","Unknown":true}]})");
    ASSERT_TRUE(chat);
    const ChatMessage& message = chat->Messages.at(0);
    EXPECT_EQ(message.ContentType, MessageContent::STICKER);
    EXPECT_EQ(message.Target, ChatTarget::SYSTEM);
    EXPECT_EQ(message.Sender.value().DisplayName, "Vez");
    EXPECT_FALSE(message.TaggedProfile);
    EXPECT_EQ(message.CreationDateUTC, base::DateTime::FromCalendar({2025, 6, 2, 12, 30}));

    // The expected key holds U+0441, a Cyrillic letter that looks like a Latin c. Retyped in Latin
    // letters the key is no longer found, as the second check shows.
    EXPECT_TRUE(JsonPlugin::FromJson<VornAvatarState>("{\"HasPri\u0441e\":true}")->HasPrice);
    EXPECT_FALSE(JsonPlugin::FromJson<VornAvatarState>(R"({"HasPrice":true})")->HasPrice);
}

TEST(ChatRequest, IsValidOnlyWithItsContentAndASender)
{
    // No sender is set at any point. The request becomes valid once its target is SYSTEM, and
    // invalid again as a STICKER, for which a message body does not count as content.
    FunctionSendChatMessageRequest request{.ChatID = "c", .MessageBody = "hi"};
    EXPECT_FALSE(request.IsValidInput());
    request.Target = ChatTarget::SYSTEM;
    EXPECT_TRUE(request.IsValidInput());
    request.ContentType = MessageContent::STICKER;
    EXPECT_FALSE(request.IsValidInput());
}

}  // namespace
}  // namespace vorn
