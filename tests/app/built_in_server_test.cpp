/*
 * Runs the game against its built-in server in a temporary data folder, then starts it again on
 * the same folder to see that the account is still there.
 */
#include <thread>

#include <gtest/gtest.h>

#include "services/backend/backend_client.h"
#include "support/driver.h"
#include "support/temporary_folder.h"

namespace {

services::SignInReply SignIn(support::Driver& game)
{
    services::SignInReply reply;
    services::Backend().Call(
        services::endpoints::kSignIn, {.Kind = services::SignInKind::CUSTOM_ID, .Secret = "secret"},
        [&](const services::SignInReply& answer) { reply = answer; },
        [](const services::BackendError& error) { ADD_FAILURE() << error.Message; });
    // The callbacks write to this function's locals, so it must not return while the call is
    // pending; stepping the game meanwhile lets the call finish.
    while (services::Backend().IsBusy()) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        game.Runtime().Step(0);
    }
    return reply;
}

TEST(BuiltInServer, StartsAtTheFirstCallAndKeepsItsAccountsInTheDataFolder)
{
    const support::TemporaryFolder folder;
    support::DriverOptions options;
    options.game.dataFolder = folder.Path();
    {
        support::Driver game(options);
        game.RunSeconds(1);
        // A second of play without a backend call must not create the database.
        EXPECT_FALSE(std::filesystem::exists(folder.Path() / "server.db"));
        EXPECT_TRUE(SignIn(game).NewlyCreated);
        EXPECT_TRUE(std::filesystem::exists(folder.Path() / "server.db"));
    }
    // The first game ended with the scope above, so this one can know the account only from the
    // folder.
    support::Driver restarted(options);
    EXPECT_FALSE(SignIn(restarted).NewlyCreated);
}

}  // namespace
