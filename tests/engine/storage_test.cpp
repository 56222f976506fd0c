/*
 * Checks that saves and preferences survive kills, full disks and damaged files. The fixture
 * writes a save twice, so a current and a previous file exist with different contents: "[2]" in a
 * result came from the current file and "[1]" from the previous one. The tests then damage, move
 * or block files, open a new SaveFile on the same path and look at which state comes back.
 */
#include "engine/storage/storage.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>

#include "base/log.h"
#include "support/temporary_folder.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

std::string Contents(const fs::path& file)
{
    std::string text;
    ReadWholeFile(file, text);
    return text;
}

/// The section as a reader that accepts only lists sees it.
std::string ListIn(SaveFile& save, std::string_view key)
{
    // Returning false rejects the section, upon which Read can offer the previous file's version.
    // The text therefore holds the last version offered, and counts only if one was accepted.
    std::string text;
    const bool found = save.Read(key, [&](std::string_view json) {
        text = json;
        return json.starts_with('[');
    });
    return found ? text : "absent";
}

/// Runs `work` in a process that cannot write more than `bytes` to any file.
int RunWithRoomFor(rlim_t bytes, sighandler_t whenFull, const std::function<bool()>& work)
{
    // The limits are set in a child process because a process without privileges could not raise
    // the hard limit again.
    const pid_t child = fork();
    if (child == 0) {
        const rlimit noCore{0, 0};
        // Writing past the limit raises SIGXFSZ. Its default action kills the process, like a kill
        // in the middle of a write; when it is ignored, the write fails with an error, like a full
        // disk.
        const rlimit room{bytes, bytes};
        setrlimit(RLIMIT_CORE, &noCore);
        setrlimit(RLIMIT_FSIZE, &room);
        std::signal(SIGXFSZ, whenFull);
        // _exit skips the exit handlers and stream buffers inherited from the test process.
        _exit(work() ? 0 : 1);
    }
    int status = 0;
    waitpid(child, &status, 0);
    // This is the raw wait status: callers must decode it with WIFSIGNALED or WEXITSTATUS.
    return status;
}

/// A save that was written twice: [1] in both sections, then [2].
class SaveFileTest : public testing::Test {
protected:
    SaveFileTest()
    {
        SaveFile save(path);
        save.Write({{"Cars", "[1]"}, {"Profile", "[1]"}});
        save.Write({{"Cars", "[2]"}, {"Profile", "[2]"}});
    }

    // Reads through a new SaveFile, so the result comes from disk and not from an earlier object's
    // memory. Both sections are joined, as in "[2][2]".
    std::string StateAfterRestart() const
    {
        SaveFile save(path);
        return ListIn(save, "Cars") + ListIn(save, "Profile");
    }

    void Overwrite(std::string_view text) const { std::ofstream(path) << text; }

    // Must stay first: members are initialised in order of declaration, and both paths below are
    // built from it.
    support::TemporaryFolder folder;
    fs::path path = folder.Path() / "save.json";
    fs::path damaged = folder.Path() / "damaged";
};

TEST_F(SaveFileTest, AWriteKeepsTheSectionsItDoesNotName)
{
    // Brackets, quotes and backslashes inside strings, which must not be taken for the end of the
    // section.
    const std::string awkward = R"(["}],\"",{"a":"\\"}])";
    SaveFile(path).Write("Cars", awkward);
    EXPECT_EQ(StateAfterRestart(), awkward + "[2]");
}

TEST_F(SaveFileTest, AKillOrAFullDiskAtAnyByteLeavesTheLastState)
{
    const auto write = [&] { return SaveFile(path).Write({{"Cars", "[3]"}, {"Profile", "[3]"}}); };
    // The new save is as long as the old one, "[3]" for "[2]", so every limit below the file's
    // size is too small for it.
    for (rlim_t room = 0; room < fs::file_size(path); ++room) {
        EXPECT_TRUE(WIFSIGNALED(RunWithRoomFor(room, SIG_DFL, write))) << room;
        EXPECT_EQ(StateAfterRestart(), "[2][2]") << "killed at byte " << room;
        EXPECT_EQ(WEXITSTATUS(RunWithRoomFor(room, SIG_IGN, write)), 1) << room;
        EXPECT_EQ(StateAfterRestart(), "[2][2]") << "full at byte " << room;
    }
    EXPECT_TRUE(write());
    EXPECT_EQ(StateAfterRestart(), "[3][3]");
}

TEST_F(SaveFileTest, AKillBetweenTheRenamesLeavesTheLastState)
{
    // The state between the two renames: the last save has already become the previous one and
    // nothing has taken its place.
    fs::rename(path, folder.Path() / "save.previous.json");
    EXPECT_EQ(StateAfterRestart(), "[2][2]");
}

TEST_F(SaveFileTest, WhatAFailedWriteHeldGoesOutWithTheNext)
{
    SaveFile save(path);
    // A directory under the name of the temporary file makes the write fail.
    const fs::path obstacle = folder.Path() / "save.json.new";
    fs::create_directory(obstacle);
    base::log::Capture warnings(base::log::Level::Warning);
    EXPECT_FALSE(save.Write("Cars", "[3]"));
    EXPECT_EQ(warnings.Take().size(), 1);
    fs::remove(obstacle);
    // Names only Profile, yet Cars must come out as [3] too, from the write that failed.
    EXPECT_TRUE(save.Write("Profile", "[3]"));
    EXPECT_EQ(StateAfterRestart(), "[3][3]");
}

TEST_F(SaveFileTest, AnUnreadableFileIsSetAsideAndThePreviousOneUsed)
{
    const std::string good = Contents(path);
    std::vector<std::string> faults = {"\xff\xfe garbage", std::string(64, '\0'), "[1, 2]",
                                       R"({"Cars": [2, "Profile": [2]})",
                                       R"({"Cars": [2], "Cars": [5]})"};
    // Cuts the good file at each length up to its last brace, which is left out even at the
    // greatest length, so no cut is complete JSON.
    for (std::size_t length = 0; length <= good.rfind('}'); ++length) {
        faults.push_back(good.substr(0, length));
    }
    int number = 0;
    for (const std::string& fault : faults) {
        Overwrite(fault);
        EXPECT_EQ(StateAfterRestart(), "[1][1]") << fault;
        // Copies are numbered from 1 in the order of the faults, so an earlier one is not
        // overwritten.
        const fs::path kept = damaged / ("save." + std::to_string(++number) + ".json");
        EXPECT_TRUE(fs::exists(kept));
        EXPECT_EQ(Contents(kept), fault);
    }
}

TEST_F(SaveFileTest, AnUnreadableSectionIsSetAsideOnceAndSparesTheOthers)
{
    Overwrite("{\r\n  \"Cars\" : nonsense,\r\n  \"Profile\" : [2]\r\n}");
    EXPECT_EQ(StateAfterRestart(), "[1][2]");
    // The damage is still in the file at the second restart, but must not be copied again.
    EXPECT_EQ(StateAfterRestart(), "[1][2]");
    EXPECT_EQ(Contents(damaged / "save.Cars.1.json"), "nonsense");
    EXPECT_FALSE(fs::exists(damaged / "save.Cars.2.json"));

    SaveFile save(path);
    ListIn(save, "Cars");
    // Cars is written back with the [1] found in the previous file, so the save is whole again.
    save.Write("Profile", "[3]");
    EXPECT_EQ(StateAfterRestart(), "[1][3]");
    Overwrite("");
    EXPECT_EQ(StateAfterRestart(), "[1][1]") << "a damaged file must not become the previous one";
}

TEST_F(SaveFileTest, DamageThatCannotBeSetAsideIsNotOverwritten)
{
    // A plain file under this name keeps the folder for damaged copies from being made.
    std::ofstream(damaged) << "a file in the folder's way";
    for (const char* fault : {R"({"Cars": nonsense})", "garbage"}) {
        Overwrite(fault);
        SaveFile save(path);
        ListIn(save, "Cars");
        // With no copy kept, writing would destroy the sole trace of the old data, so the write is
        // refused and the file stays as it was.
        EXPECT_FALSE(save.Write("Cars", "[3]"));
        EXPECT_EQ(Contents(path), fault);
    }
}

TEST_F(SaveFileTest, OnlyWhatNeitherCopyCanReadIsLost)
{
    const fs::path previous = folder.Path() / "save.previous.json";
    struct Case {
        const char* save;
        const char* previous;
        bool lost;
    };
    // A null pointer means that the file does not exist. Damage counts as loss unless the previous
    // file has the section: one that is readable but holds just Profile does not save Cars.
    const Case cases[] = {
        {"garbage", nullptr, true},
        {nullptr, "garbage", true},
        {R"({"Cars": nonsense})", nullptr, true},
        {R"({"Cars": nonsense})", R"({"Profile": [1]})", true},
        {"garbage", R"({"Cars": [1]})", false},
        {R"({"Cars": nonsense})", R"({"Cars": [1]})", false},
        {R"({"Cars": [1]})", nullptr, false},
    };
    for (const auto& [text, older, lost] : cases) {
        fs::remove(path);
        fs::remove(previous);
        if (text) Overwrite(text);
        if (older) std::ofstream(previous) << older;
        SaveFile save(path);
        ListIn(save, "Cars");
        EXPECT_EQ(save.LostData(), lost) << (text ? text : "") << " after " << (older ? older : "");
    }
}

TEST(Storage, EveryFailedWriteIsReported)
{
    const support::TemporaryFolder folder;
    const auto storage = Storage::Open(folder.Path());
    ASSERT_TRUE(storage);
    std::vector<std::error_code> reported;
    (*storage)->writeFailed.Add([&](std::error_code reason) { reported.push_back(reason); });
    // Directories in the place of both temporary files make the save and the preferences fail
    // alike.
    for (const char* file : {"save.json.new", "preferences.json.new"}) {
        fs::create_directory(folder.Path() / file);
    }
    EXPECT_FALSE(LocalSave().Write("Cars", "[1]"));
    // Setting a preference writes at once, which gives the second report.
    Prefs().SetInt("LootBox", 1);
    EXPECT_EQ(reported.size(), 2);
    fs::remove(folder.Path() / "save.json.new");
    EXPECT_TRUE(LocalSave().Write("Cars", "[2]"));
    EXPECT_EQ(reported.size(), 2);
}

TEST(Storage, AFolderServesOneGameAtATimeAndKeepsItsPreferences)
{
    const support::TemporaryFolder parent;
    // Neither level exists yet, so Open has to create both.
    const fs::path folder = parent.Path() / "new/data";
    {
        const auto first = Storage::Open(folder);
        ASSERT_TRUE(first);
        Prefs().SetInt("LootBox", -3);
        Prefs().SetString("Name", "\"Zé\",\n}");
        Prefs().SetInt("Gone", 1);
        Prefs().DeleteKey("Gone");

        // The first storage is still open and holds the folder; the end of this block lets go of
        // it.
        const auto second = Storage::Open(folder);
        ASSERT_FALSE(second);
        EXPECT_NE(second.Error().find("another Holeshot"), std::string::npos);
    }
    const auto restarted = Storage::Open(folder);
    ASSERT_TRUE(restarted);
    EXPECT_EQ(Prefs().GetInt("LootBox"), -3);
    EXPECT_EQ(Prefs().GetString("Name"), "\"Zé\",\n}");
    // A value stored as a string does not count as a number, so the fallback is returned.
    EXPECT_EQ(Prefs().GetInt("Name", 7), 7);
    EXPECT_FALSE(Prefs().HasKey("Gone"));
}

}  // namespace
}  // namespace engine
