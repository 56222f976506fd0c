/*
 * Checks what the program stores on the device and the tables it reads as assets. The DeviceFiles
 * tests work in a temporary folder and follow credentials and cached images as they are written,
 * moved and cleared. The Assets tests look up icons, linked items, the device id and chat colours.
 * The code under test is reached largely through static calls, so what one call leaves behind is
 * seen by the calls after it.
 */
#include <unistd.h>
#include <set>

#include "engine/scene/pictures.h"
#include "services/backend/backend_access.h"
#include "services/secrets/secret_store.h"
#include "support/game_test.h"
#include "vorn/core/config/avatar_utils.h"
#include "vorn/core/config/icon_tables.h"
#include "vorn/core/config/linked_data.h"
#include "vorn/core/config/settings.h"
#include "vorn/core/records/tasks/task.h"
#include "vorn/core/storage/cache_utils.h"
#include "vorn/core/storage/credential.h"
#include "vorn/core/storage/device_storage.h"
#include "vorn/core/text/chat_color_factory.h"

namespace vorn {
namespace {

class DeviceFiles : public support::GameTest {
protected:
    // The body runs before the members are destroyed, so folder is still valid here.
    ~DeviceFiles() override { std::filesystem::remove_all(folder); }

    // The process id keeps test programs that run at the same time apart. folder has to stay above
    // files, since members are initialised in the order declared and files opens it.
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / fmt::format("holeshot-device-{}", getpid());
    const std::unique_ptr<engine::Storage> files = *engine::Storage::Open(folder);
};

TEST_F(DeviceFiles, ACredentialMovesFromThePlainFileToProtectedStorage)
{
    DeviceStorage::WriteText("Credential.json", R"({"Type":3,"Mail":"a@b.c","Password":"secret"})");
    // Reading as the base kind is enough to learn the Type, here 3 for PASSWORD, before asking for
    // the full credential.
    EXPECT_EQ(Credential::Get<BaseCredential>().value().Type, CredentialType::PASSWORD);

    // Saving moves the credential: the plain file goes, and the same Get must still find the
    // password afterwards.
    Credential::Save(Credential::Get<PasswordCredential>().value());
    EXPECT_FALSE(std::filesystem::exists(folder / "Credential.json"));
    EXPECT_EQ(Credential::Get<PasswordCredential>().value().Password, "secret");

    // The base part is left at its defaults, yet the stored text has Type 9, so the caller does
    // not have to supply the number.
    Credential::Save(PlaystationCredential{{}, "code"});
    EXPECT_EQ(services::Secrets().Read("Credential.json"),
              R"({"Type":9,"AuthCode":"code","RedirectUri":""})");

    Credential::Clear();
    EXPECT_FALSE(Credential::Exist());
    services::Secrets().Write("Credential.json", "{damaged");
    // Text that cannot be parsed counts as no credential, so Exist has to do more than look for an
    // entry.
    EXPECT_FALSE(Credential::Exist());
}

TEST_F(DeviceFiles, ImagesAreCachedUnderTheDigestOfTheirKey)
{
    // The length is given because the bytes contain a zero; without it the string would end after
    // four.
    const std::string bytes("\x89PNG\0\r\n", 7);
    CacheUtils::Save("abc", bytes);
    // Pins the file name for a key, since a different digest would no longer find images cached
    // earlier.
    EXPECT_TRUE(std::filesystem::exists(folder / "900150983cd24fb0d6963f7d28e17f72"));
    EXPECT_EQ(CacheUtils::Get("abc"), bytes);
    // Keys that differ in case are different keys, and a miss gives an empty texture name and not
    // an error.
    EXPECT_FALSE(CacheUtils::IsInCache("ABC"));
    EXPECT_EQ(CacheUtils::GetTexture("ABC"), "");
}

using Assets = support::GameTest;

TEST_F(Assets, EveryIconRowHasItsOwnIdAndAPicture)
{
    const auto& clan = VornScriptable::Get<ClanIcons>();
    const auto& events = VornScriptable::Get<EventsIcons>();
    for (const auto& rows :
         {VornScriptable::Get<AvatarIcons>().AllSprites,
          VornScriptable::Get<CalendarIcons>().AllSprites,
          VornScriptable::Get<CurrencyIcons>().AllSprites,
          VornScriptable::Get<ItemsIcons>().AllSprites,
          VornScriptable::Get<StickersIcons>().AllSprites,
          VornScriptable::Get<StoreIcons>().AllSprites,
          VornScriptable::Get<TasksIcons>().AllSprites, events.AllSprites, events.BackgroundSprites,
          clan.AllSprites, clan.Backgrounds, clan.Foregrounds, clan.Emblems}) {
        EXPECT_FALSE(rows.empty());
        // Made anew for each table, so an id may occur in two tables but not twice in one. insert
        // gives false for a repeat.
        std::set<std::string> ids;
        for (const IconData& row : rows) {
            EXPECT_TRUE(ids.insert(row.ID).second) << row.ID;
            // Sprites under Glyphs/ pass without a picture lookup; the others must name a picture
            // that exists.
            EXPECT_TRUE(row.Sprite.starts_with("Glyphs/") || engine::FindPicture(row.Sprite))
                << row.Sprite;
        }
    }
    EXPECT_TRUE(engine::FindPicture(clan.DefaultAvatar));
    EXPECT_TRUE(engine::FindPicture(VornScriptable::Get<ProfileConfigData>().DefaultAvatar));
}

TEST_F(Assets, LookupsGiveNothingForUnknownIds)
{
    // The pool matters here: the same task id gives the trophy in the daily pool and nothing
    // without a pool.
    EXPECT_EQ(AvatarUtils::GetSprite(VornTask{.ID = "_wins", .PoolID = "daily"}), "Items/Trophy");
    EXPECT_EQ(AvatarUtils::GetSprite(VornTask{.ID = "_wins"}), "");
    const auto& clan = VornScriptable::Get<ClanIcons>();
    // size() is one past the last index: with 5 colours, 0 to 4 are valid and 5 gives white.
    EXPECT_EQ(clan.GetColorByIndex(static_cast<int>(clan.ColorsToSet.size())), base::kWhite);
    EXPECT_FALSE(GetLinkedTemplate(VornItem()));
    EXPECT_EQ(GetLinkedScriptable<IconData>(VornItem()), nullptr);
}

// Names a path that has no asset, so that Get has something to fail on.
struct Absent : VornScriptable {
    static constexpr char ResourcePath[] = "Scriptable/Absent";
};

TEST_F(Assets, AMissingAssetIsAnErrorThatNamesItsPath)
{
    EXPECT_THAT(
        [] { VornScriptable::Get<Absent>(); },
        testing::ThrowsMessage<base::ContentError>(testing::HasSubstr("Scriptable/Absent")));
}

TEST_F(Assets, TheDeviceIdIsLongAndStable)
{
    const std::string id = Device::DEVICE_ID();
    EXPECT_EQ(id.size(), 64u);
    // A second call must give the same id and not make a new one.
    EXPECT_EQ(Device::DEVICE_ID(), id);
}

TEST_F(Assets, ChatColoursStayWithAProfileAndRepeatOnlyWhenAllAreTaken)
{
    const std::size_t count = VornScriptable::Get<ChatLocalConfig>().ColorTable.size();
    std::set<std::string> used;
    // Asks for as many profiles as there are colours and expects a different one each time, so the
    // table itself must not hold a colour twice.
    for (std::size_t i = 0; i < count; ++i) {
        used.insert(ChatColorFactory::GetProfileColor(std::to_string(i)).RgbHex());
    }
    EXPECT_EQ(used.size(), count);
    // Once the colours run out they are handed out again from the first: with 3 of them, a fourth
    // profile would share the colour of "0", which keeps its own.
    EXPECT_EQ(ChatColorFactory::GetProfileColor("0"),
              ChatColorFactory::GetProfileColor("one more"));
}

}  // namespace
}  // namespace vorn
