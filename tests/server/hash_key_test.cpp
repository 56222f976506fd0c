/*
 * Runs KeptHashKey on real files in a temporary folder. The first test begins with no key file, so
 * the call has to make one, and a symbolic link waits where its draft goes. The second writes a
 * valid key and changes only the file's mode, which shows that the mode alone decides between a
 * thrown error and a key. It ends by starting a whole server on a refused file, to see the same
 * advice reach the server's output.
 */
#include "server/security/hash_key.h"

#include <unistd.h>

#include <csignal>
#include <fstream>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "base/content.h"
#include "support/server/server_process.h"
#include "support/temporary_folder.h"

namespace server {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

constexpr std::string_view kKey =
    "00112233445566778899aabbccddeeff00112233445566778899aabbccddeeff";

TEST(HashKey, IsMadeForItsOwnerOnlyAndNeverThroughALinkInItsPlace)
{
    const support::TemporaryFolder folder;
    const fs::path file = folder.Path() / "key";
    const fs::path elsewhere = folder.Path() / "elsewhere";
    std::ofstream(elsewhere) << "not for the key";
    // Where this process writes its draft, another user of the folder has put a link.
    fs::create_symlink(elsewhere, fmt::format("{}.{}.new", file.string(), getpid()));

    const std::string key = KeptHashKey(file);
    // A write that followed the link would have replaced this text with the key.
    EXPECT_EQ(base::ReadFile(elsewhere), "not for the key");
    EXPECT_FALSE(fs::is_symlink(file));
    EXPECT_EQ(fs::status(file).permissions(), fs::perms::owner_read | fs::perms::owner_write);
    // The file now exists, so this call must read the stored key back and not make a second one.
    EXPECT_EQ(KeptHashKey(file), key);
}

TEST(HashKey, AFileThatOthersMayReadOrWriteIsRefusedWithTheWayToMendIt)
{
    const support::TemporaryFolder folder;
    const fs::path file = folder.Path() / "key";
    std::ofstream(file) << kKey << "\n";
    // Each round sets the whole mode afresh, so just one shared bit is on at a time: 0640, 0620,
    // 0604, then 0602.
    for (const fs::perms shared : {fs::perms::group_read, fs::perms::group_write,
                                   fs::perms::others_read, fs::perms::others_write}) {
        fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write | shared);
        EXPECT_THAT([&] { KeptHashKey(file); },
                    testing::ThrowsMessage<std::runtime_error>(
                        HasSubstr(fmt::format("chmod 600 {}", file.string()))))
            << static_cast<int>(shared);
    }

    fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_exec);
    // Execute permission for the group reveals nothing and is let pass. The 64 hexadecimal digits
    // come back as 32 bytes, without the newline.
    EXPECT_EQ(KeptHashKey(file).size(), kKey.size() / 2);

    // As a key made with `openssl rand -hex 32 > FILE` is.
    fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                              fs::perms::others_read);
    support::ServerProcess server({"--database", folder.Path() / "db", "--hash-key", file});
    EXPECT_EQ(server.End(SIGTERM), 1);
    EXPECT_THAT(server.Output(), HasSubstr(fmt::format("chmod 600 {}", file.string())));
}

}  // namespace
}  // namespace server
