#include <future>
#include <thread>

#include "server/fixture.h"
#include "support/server/server_process.h"
#include "vorn/core/records/profile/functions.h"

namespace server {
namespace {

using services::SignInKind;
using support::ServerProcess;

constexpr int kMegabyte = 1 << 20;

/// The real program with its default limits, unless a test names others, on each database.
class AddressLimits : public ServerTest {
protected:
    ServerProcess& Start(std::vector<std::string> options = {})
    {
        options.insert(options.end(),
                       {"--database", settings.database, "--hash-key", folder.Path() / "key"});
        return program.emplace(std::move(options));
    }

    /// A caller on another machine, told apart by its network address (127.0.0.N).
    ApiPlayer From(int machine, const std::string& customID)
    {
        ApiPlayer player(program->URL());
        player.http.ComeFrom(fmt::format("127.0.0.{}", machine));
        player.Adopt(
            player.Do(endpoints::kSignIn, {.Kind = SignInKind::CUSTOM_ID, .Secret = customID}));
        return player;
    }

    static std::string Fill(ApiPlayer& player, int megabytes)
    {
        return player
            .Ask(ApiPlayer::PathOf(functions::SetProfilesDataMethod),
                 base::ToJson(
                     vorn::FunctionKeyPairRequest{
                         .Key = "Cars", .Value = std::string(megabytes * kMegabyte - 4, 'x')},
                     services::kWireStyle))
            .value_or(vorn::VornError{})
            .Message;
    }

    static std::string Read(ApiPlayer& player)
    {
        return player.Ask(ApiPlayer::PathOf(functions::GetProfilesDataMethod), "{}")
            .value_or(vorn::VornError{})
            .Message;
    }

    std::optional<ServerProcess> program;
};
RUN_ON_EACH_DATABASE(AddressLimits);

TEST_P(AddressLimits, AnAddressMakesAccountsByIDAsSlowlyAsByMail)
{
    Start();
    ApiPlayer caller(program->URL());
    const auto signIn = [&](int number) {
        const SignInKind kind = number % 2 ? SignInKind::DEVICE_ID : SignInKind::CUSTOM_ID;
        return caller.Ask(endpoints::kSignIn.path,
                          base::ToJson(services::SignInRequest{
                              .Kind = kind, .Secret = fmt::format("id {}", number)}));
    };
    for (int number = 0; number < AccountLimits{}.newAccountsPerHour; ++number) {
        ASSERT_FALSE(signIn(number)) << number;
    }
    EXPECT_THAT(signIn(-1).value_or(vorn::VornError{}).Message, HasSubstr("Too many new accounts"));
    EXPECT_FALSE(signIn(0)) << "a known id still signs in";
    EXPECT_NO_THROW(From(2, "elsewhere"));
}

TEST_P(AddressLimits, TheAccountsOfOneAddressShareItsStorage)
{
    Start();
    const int accounts = AccountLimits{}.newAccountBytesPerAddress / (12 * kMegabyte);
    for (int number = 0; number < accounts; ++number) {
        ApiPlayer player = From(1, fmt::format("hoarder {}", number));
        ASSERT_EQ(Fill(player, 12), "") << number;
    }
    ApiPlayer last = From(1, "hoarder");
    EXPECT_THAT(Fill(last, 12), HasSubstr("no room for more data from your network"));
    EXPECT_EQ(Fill(last, 1), "") << "what is left is still there";

    ApiPlayer elsewhere = From(2, "elsewhere");
    EXPECT_EQ(Fill(elsewhere, 12), "");
}

TEST_P(AddressLimits, LargeReadsAreChargedToTheAccountAndTheAddress)
{
    // A read is let in while its caller owes no more than a minute's worth: here less than one
    // read, which is paid off far more slowly than the next comes, however slow the build.
    Start({"--account-reads-mb-per-minute", "1"});
    ApiPlayer hoarder = From(1, "hoarder");
    ASSERT_EQ(Fill(hoarder, 12), "");
    ASSERT_EQ(Read(hoarder), "");
    EXPECT_THAT(Read(hoarder), HasSubstr("downloading too much"));
    ApiPlayer neighbour = From(1, "neighbour");
    EXPECT_EQ(Read(neighbour), "") << "another account at the same address";
}

TEST_P(AddressLimits, ReadsAtOnceAreChargedBeforeTheyAllPass)
{
    Start();
    ApiPlayer hoarder = From(1, "hoarder");
    ASSERT_EQ(Fill(hoarder, 12), "");
    constexpr int kAtOnce = 12;
    std::vector<std::future<std::string>> reads;
    for (int i = 0; i < kAtOnce; ++i) {
        reads.push_back(std::async(std::launch::async, [&] {
            ApiPlayer copy(program->URL());
            copy.token = hoarder.token;
            return Read(copy);
        }));
    }
    int answered = 0;
    for (auto& read : reads) {
        answered += read.get().empty();
    }
    EXPECT_LE(answered, ReadLimits{}.bytesPerMinuteByAccount / (12 * kMegabyte) + 1);
}

TEST_P(AddressLimits, AnAddressReadsNoMoreThanItsLimitWhateverTheAccounts)
{
    Start({"--address-reads-mb-per-minute", "1"});
    ApiPlayer first = From(1, "first");
    ApiPlayer second = From(1, "second");
    ASSERT_EQ(Fill(first, 10), "");
    ASSERT_EQ(Fill(second, 10), "");
    EXPECT_EQ(Read(first), "");
    EXPECT_THAT(Read(second), HasSubstr("downloading too much"));
    const auto preload = services::SignInRequest{
        .Kind = SignInKind::CUSTOM_ID, .Secret = "first", .Preload = {.Data = true}};
    EXPECT_THAT(first.Ask(endpoints::kSignIn.path, base::ToJson(preload))
                    .value_or(vorn::VornError{})
                    .Message,
                HasSubstr("downloading too much"));

    ApiPlayer away = From(2, "first");
    EXPECT_EQ(Read(away), "") << "the same account from another address";
}

TEST_P(AddressLimits, ABacklogOfSavesAtOneAddressHoldsUpNoOther)
{
    Start();
    // Enough connections to keep the writers' queue full, each saving as soon as it is answered.
    constexpr int kConnections = 256;
    constexpr int kRounds = 20;
    const std::string strangerToken = From(2, "stranger").token;
    std::atomic<int> answered = 0;
    std::atomic<int> failed = 0;
    std::vector<std::jthread> stranger;
    for (int i = 0; i < kConnections; ++i) {
        stranger.emplace_back([&, i](std::stop_token stop) {
            ApiPlayer copy(program->URL());
            copy.http.ComeFrom("127.0.0.2");
            copy.token = strangerToken;
            while (!stop.stop_requested()) {
                failed += copy.Try(functions::SetProfilesDataMethod,
                                   {.Key = fmt::format("Slot{}", i), .Value = "small"})
                              .error.has_value();
                ++answered;
            }
        });
    }
    while (answered < 4 * kConnections) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }

    // How many of the stranger's saves are answered while one of the neighbour's waits measures
    // the neighbour's place in the queue, whatever the speed of the machine.
    ApiPlayer neighbour = From(3, "neighbour");
    std::vector<int> passedBy;
    for (int round = 0; round < kRounds; ++round) {
        const int before = answered;
        neighbour.Do(functions::SetProfilesDataMethod, {.Key = "Cars", .Value = "fast"});
        EXPECT_EQ(Read(neighbour), "");
        passedBy.push_back(answered - before);
    }
    stranger.clear();
    std::ranges::sort(passedBy);
    EXPECT_LT(passedBy[kRounds / 2], kConnections / 8) << "in the median round";
    EXPECT_GT(answered, failed) << "the stranger is answered too";
}

}  // namespace
}  // namespace server
