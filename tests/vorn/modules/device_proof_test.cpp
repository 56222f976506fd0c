/*
 * Runs a whole game twice over the same folder to check that the proof given to a device at
 * registration survives a restart and is sent with the next sign-in by password. A small wrapper
 * steps the game until a call answers and lets the test read the requests sent.
 */
#include "vorn/core/storage/device_proof.h"

#include <thread>

#include <gmock/gmock.h>

#include "server/server.h"
#include "support/backend_link.h"
#include "support/driver.h"
#include "support/temporary_folder.h"
#include "vorn/modules/auth/auth_module.h"

namespace vorn {
namespace {

using testing::HasSubstr;

constexpr char kMail[] = "ada@example.org";
constexpr char kPassword[] = "correct horse";
constexpr int kPatientFrames = 10'000;

/// A game whose calls to its own server a test can read.
struct WatchedGame {
    explicit WatchedGame(const support::DriverOptions& options) : game(options) {}

    /// Runs the game until the call has answered, and tells whether it succeeded.
    bool Succeeds(const std::function<void(Completion<VornBaseResult>)>& call)
    {
        std::optional<bool> isSuccess;
        call([&](const VornBaseResult& result) { isSuccess = result.IsSuccess; });
        // A call that never answers ends the loop after 10,000 frames and counts as a failure.
        // Sleeping a millisecond while the server is awaited keeps those frames from running out
        // before it can reply.
        for (int frames = 0; !isSuccess && frames < kPatientFrames; ++frames) {
            if (link.AwaitsServer()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
            game.Runtime().Step(0);
        }
        return isSuccess.value_or(false);
    }

    // The link is installed with the address of this game's server, so the game has to be
    // declared, and thus built, first.
    support::Driver game;
    support::BackendLink& link = support::BackendLink::Install(game.BuiltInServer().URL());
    IAuth& auth = VornModule::Get<VornAuthModule>();
};

TEST(DeviceProofs, AreKeptAcrossARestartAndShownAtTheNextSignInByPassword)
{
    // Declared before both games, the folder outlives them and carries the account and the proof
    // from one to the other.
    const support::TemporaryFolder folder;
    support::DriverOptions options;
    options.game.dataFolder = folder.Path();
    options.secretsFile = folder.Path() / "secrets.json";
    std::string proof;
    {
        // The inner scope shuts the first game down before the second opens the same files.
        WatchedGame first(options);
        EXPECT_TRUE(first.Succeeds([&](auto done) {
            first.auth.RegisterWithMailAndPassword({kMail, kPassword, "Ada"}, done);
        }));
        proof = DeviceProof::Get(kMail);
        EXPECT_THAT(proof, testing::SizeIs(64));
    }

    WatchedGame restarted(options);
    EXPECT_TRUE(restarted.Succeeds([&](auto done) {
        // The space and capitals are deliberate: the proof kept under the plain spelling must
        // still be found.
        restarted.auth.LoginWithMailAndPassword({" Ada@Example.org", kPassword}, done);
    }));
    ASSERT_EQ(restarted.link.Sent("sign-in").size(), 1u);
    EXPECT_THAT(restarted.link.Sent("sign-in").back(),
                HasSubstr(fmt::format(R"("DeviceProof":"{}")", proof)));
    // The server knew it, so it renewed the proof rather than give another.
    EXPECT_EQ(DeviceProof::Get(kMail), proof);
}

}  // namespace
}  // namespace vorn
