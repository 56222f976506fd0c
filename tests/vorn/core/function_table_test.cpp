#include <set>

#include <gmock/gmock.h>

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

TEST(FunctionTable, ListsEachFunctionOnce)
{
    const auto names = AzureFunctions::AllMethods();
    EXPECT_EQ(names.size(), 205u);
    EXPECT_EQ(std::set(names.begin(), names.end()).size(), names.size());
}

TEST(WireFormat, RequestsKeepTheirKeysAndWriteEnumerationsByName)
{
    EXPECT_EQ(JsonPlugin::ToJson(FunctionGetLeaderboardRequest{{"P1"}, "WinW", std::nullopt, 25}),
              R"({"ProfileID":"P1","StatisticName":"WinW","Constraints":null,"MaxCount":25,)"
              R"("Version":null,"StartPostion":0})");
    EXPECT_EQ(JsonPlugin::ToJson(FunctionModifyProfileMultiplyTasksPointsRequest{
                  .ModifyPair = {{"z", 1}, {"a", 2}}, .Method = ModifyMethod::UPDATE}),
              R"({"ProfileID":"","TasksPoolID":"","ModifyPair":{"z":1,"a":2},"Method":"UPDATE"})");
}

TEST(WireFormat, RepliesAreReadFromTheirKeys)
{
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

    EXPECT_TRUE(JsonPlugin::FromJson<VornAvatarState>("{\"HasPri\u0441e\":true}")->HasPrice);
    EXPECT_FALSE(JsonPlugin::FromJson<VornAvatarState>(R"({"HasPrice":true})")->HasPrice);
}

TEST(ChatRequest, IsValidOnlyWithItsContentAndASender)
{
    FunctionSendChatMessageRequest request{.ChatID = "c", .MessageBody = "hi"};
    EXPECT_FALSE(request.IsValidInput());
    request.Target = ChatTarget::SYSTEM;
    EXPECT_TRUE(request.IsValidInput());
    request.ContentType = MessageContent::STICKER;
    EXPECT_FALSE(request.IsValidInput());
}

}  // namespace
}  // namespace vorn
