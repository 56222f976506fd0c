#include <future>
#include <thread>

#include "server/fixture.h"
#include "server/sql/sql_connection.h"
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

    /// Why a save of that many bytes under the key "Cars" is refused; empty when it is not.
    static std::string Save(ApiPlayer& player, std::size_t bytes)
    {
        return player
            .Ask(ApiPlayer::PathOf(functions::SetProfilesDataMethod),
                 base::ToJson(
                     vorn::FunctionKeyPairRequest{.Key = "Cars", .Value = std::string(bytes, 'x')},
                     services::kWireStyle))
            .value_or(vorn::VornError{})
            .Message;
    }

    static std::string Fill(ApiPlayer& player, int megabytes)
    {
        return Save(player, megabytes * kMegabyte - 4);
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

TEST_P(AddressLimits, AccountsOfOneAddressSaveAtOnceWithoutWaitingOnEachOther)
{
    Start({"--new-accounts-per-hour", "100"});
    constexpr int kAccounts = 12;
    constexpr int kCars = 150;  // Rows enough that a scan of them all takes a while.
    constexpr int kSaves = 100;
    std::vector<std::future<std::string>> savers;
    for (int number = 0; number < kAccounts; ++number) {
        savers.push_back(std::async(std::launch::async, [this, number] {
            ApiPlayer player = From(1, fmt::format("sibling {}", number));
            vorn::FunctionDictionaryRequest garage;
            for (int car = 0; car < kCars; ++car) {
                garage.Dictionary[fmt::format("Car {}", car)] = std::string(100, 'x');
            }
            if (auto refusal = player.Try(functions::SetProfilesMultiplyDataMethod, garage).error)
                return refusal->Message;
            for (int save = 0; save < kSaves; ++save) {
                // A value of another size each time, so that every save changes the share.
                std::string refusal = Save(player, 1000 + 10 * save + number);
                if (!refusal.empty()) return refusal;
            }
            return std::string();
        }));
    }
    for (auto& saver : savers) {
        EXPECT_EQ(saver.get(), "");
    }
}

// Each save reads what the others hold before its own transaction, so the saves in flight at once
// (as many as the server's writers) may each miss what the others add, and no more.
TEST_P(AddressLimits, TheShareHoldsWithinWhatTheSavesInFlightAddWhenAllSaveAtOnce)
{
    constexpr int kWriters = 4;
    Start({"--new-accounts-per-hour", "100", "--new-accounts-mb-per-address", "1", "--workers",
           fmt::to_string(kWriters)});
    constexpr int kAccounts = 12;
    constexpr std::size_t kStep = 16 << 10;
    std::vector<std::future<std::string>> savers;
    for (int number = 0; number < kAccounts; ++number) {
        savers.push_back(std::async(std::launch::async, [this, number] {
            ApiPlayer player = From(1, fmt::format("sibling {}", number));
            std::string refusal;
            for (std::size_t bytes = kStep; refusal.empty(); bytes += kStep) {
                refusal = Save(player, bytes);
            }
            return refusal;
        }));
    }
    for (auto& saver : savers) {
        EXPECT_THAT(saver.get(), HasSubstr("no room for more data from your network"));
    }

    const std::int64_t stored = SqlConnection::Open(settings.database)
                                    ->First<std::int64_t>("SELECT SUM(bytes) FROM owner_data")
                                    .value_or(0);
    EXPECT_GT(stored, kMegabyte - kStep) << "each was refused only when the share was spent";
    EXPECT_LE(stored, kMegabyte + (kWriters - 1) * kStep);
    ApiPlayer late = From(1, "late");
    EXPECT_THAT(Save(late, 2 * kStep), HasSubstr("no room for more data from your network"));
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
