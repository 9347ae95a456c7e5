/*
 * Drives loading, saving and resetting of the player's record against real files in a temporary
 * folder, and compares the bytes on disk, the record in memory and the log lines. A GameRun on a
 * folder plays one run of the game, and a second GameRun on the same folder plays a restart. A
 * load has to come first, because a save or reset before it writes nothing. Beside data.json the
 * tests watch .bak (the previous record), .tmp (a save under way) and .corrupt (a damaged file set
 * aside). Cases that depend on file permissions run in a forked child, which answers with an exit
 * status.
 */
#include "engine/content/Json.h"
#include "engine/services/PersistentFile.h"
#include "tests/game/data/DataFolder.h"
#include <functional>
#include <grp.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using Corvane::Data::Local::GameData;
using Corvane::Data::Local::SettingsData;
using Engine::Content::ToJsonString;

namespace DataTest {

namespace {
// Compared with files byte for byte, so the order of the members and the absence of white space
// count. The high score of a fresh record is -1, not 0.
constexpr const char* kFresh =
    R"({"m_CurrentLevelIndex":0,"m_FinishHighScore":-1,"m_LevelLoopCount":0,)"
    R"("m_Settings":{"m_IsSoundOn":true,"m_IsHapticOn":true},)"
    R"("m_Currencies":{"m_Coin":{"m_Value":0,"m_MaxValue":0}},)"
    R"("m_InGameCurrencies":{"m_Coin":{"m_Value":0,"m_MaxValue":0}},)"
    R"("m_IncrementalData":{"m_Data":[]}})";

// The fresh record's text with members replaced: (JSON pointer, JSON value) pairs.
std::string FreshWith(std::initializer_list<std::pair<const char*, const char*>> members) {
    // The ordered variant keeps members in the order of kFresh; plain nlohmann::json would sort
    // them by name and the text comparisons would fail. Replacing a member leaves it in its place,
    // while a mistyped pointer would add a new member instead of failing.
    nlohmann::ordered_json record = nlohmann::ordered_json::parse(kFresh);
    for (const auto& [pointer, value] : members)
        record[nlohmann::ordered_json::json_pointer(pointer)] = nlohmann::ordered_json::parse(value);
    // Without an indent argument dump() writes no white space, as in kFresh.
    return record.dump();
}

// Counts over the whole log the harness holds, so an expected number covers the load and every
// save made up to the call.
int Count(const Test::Harness& h, Engine::LogType type) {
    return static_cast<int>(std::count_if(h.log().begin(), h.log().end(),
                                          [type](const Test::LogLine& l) { return l.type == type; }));
}

// Looks for a fragment, so a test need not fix the part of a line that varies, such as the reason
// that follows "Can't Save (".
bool LoggedContaining(const Test::Harness& h, Engine::LogType type, const std::string& part) {
    return std::any_of(h.log().begin(), h.log().end(), [&](const Test::LogLine& l) {
        return l.type == type && l.condition.find(part) != std::string::npos;
    });
}

// Runs `body` in a child process, as the unprivileged user "nobody" when this one is root (a read-only
// folder does not stop root). Returns the child's exit status.
int RunUnprivileged(const std::function<int()>& body) {
    // An EXPECT that fails in the child would be recorded only in the child's copy of GoogleTest,
    // so `body` has to report through its return value.
    const pid_t child = ::fork();
    if (child == 0) {
        constexpr uid_t kNobody = 65534;
        // The order matters: once setuid has given up root, the process may no longer change its
        // groups. Status 90 stays apart from the codes 0 to 3 that the bodies return. Leaving
        // through _exit skips the exit handlers and buffered output inherited from the parent.
        if (::geteuid() == 0 && (::setgroups(0, nullptr) != 0 || ::setgid(kNobody) != 0 || ::setuid(kNobody) != 0))
            ::_exit(90);
        ::_exit(body());
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    // A child ended by a signal has no exit status and gives -1, which no test expects, so a crash
    // or an expired alarm fails the test.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}
}  // namespace

// GoogleTest builds a new fixture object for each test, so the tests do not share a folder. Within
// one test, each GameRun on folder.path sees the files the earlier ones left.
class SaveFile : public testing::Test {
protected:
    fs::path File() const { return folder.path / "data.json"; }
    // The suffix follows the full file name: Path(".bak") ends in "data.json.bak".
    std::string Path(const char* suffix = "") const { return File().string() + suffix; }

    TempFolder folder;
};

TEST_F(SaveFile, FirstStartWritesNothingUntilTheFirstSaveWritesTheFreshRecordExactly) {
    // Two levels are missing, so the first save has to create the parent folder as well.
    const fs::path nested = folder.path / "new" / "volleyrun";
    GameRun run(nested);
    run.player().LoadData();
    EXPECT_TRUE(run.harness.Logged("[PlayerData]  Player Data Can't Load. New Data Created"));
    EXPECT_EQ(ToJsonString(run.data()), kFresh);
    EXPECT_FALSE(fs::exists(nested));

    run.player().SaveData();
    EXPECT_EQ(ReadFile(nested / "data.json"), kFresh);
    EXPECT_TRUE(run.harness.Logged("[PlayerData]  Player Data Saved " + (nested / "data.json").string()));
    // One entry means that the temporary file is gone and that a first save, with no earlier
    // record to keep, makes no backup.
    EXPECT_EQ(std::distance(fs::directory_iterator(nested), fs::directory_iterator()), 1) << "only data.json";
}

TEST_F(SaveFile, FileContentsLoadMemberByMember) {
    // Each member is judged by itself, so one bad value does not cost the rest of the file. With
    // the wrong types, "five" and the 0 given for a flag bring one warning each, while the loop
    // count of 4 is taken. Of the unusable values, -3, -1 and -2 each become 0 with a warning,
    // three in all, and the high score of 12 stays. 20.0 and 1e3 are whole numbers and load
    // silently as 20 and 1000.
    struct Case {
        const char* name;
        std::string text;
        std::string loaded;
        int warnings;
    } cases[] = {
        {"only the level index", R"({"m_CurrentLevelIndex":5})", FreshWith({{"/m_CurrentLevelIndex", "5"}}), 0},
        {"unknown members",
         R"({"m_Gems":9,"m_Settings":{"m_IsSoundOn":false,"m_Volume":0.5},)"
         R"("m_IncrementalData":{"m_Data":[{"m_Id":"Damage","m_LevelIndex":2,"m_Bonus":1}]}})",
         FreshWith({{"/m_Settings/m_IsSoundOn", "false"},
                    {"/m_IncrementalData/m_Data", R"([{"m_Id":"Damage","m_LevelIndex":2}])"}}),
         0},
        {"members of the wrong type",
         R"({"m_CurrentLevelIndex":"five","m_LevelLoopCount":4,"m_Settings":{"m_IsHapticOn":0}})",
         FreshWith({{"/m_LevelLoopCount", "4"}}), 2},
        {"values the game cannot use",
         R"({"m_CurrentLevelIndex":-3,"m_LevelLoopCount":-1,"m_FinishHighScore":12,)"
         R"("m_IncrementalData":{"m_Data":[{"m_Id":"Range","m_LevelIndex":-2}]}})",
         FreshWith({{"/m_FinishHighScore", "12"},
                    {"/m_IncrementalData/m_Data", R"([{"m_Id":"Range","m_LevelIndex":0}])"}}),
         3},
        {"whole numbers written with a fraction",
         R"({"m_CurrentLevelIndex":20.0,"m_Currencies":{"m_Coin":{"m_Value":1e3}}})",
         FreshWith({{"/m_CurrentLevelIndex", "20"}, {"/m_Currencies/m_Coin/m_Value", "1000"}}), 0},
        {"an empty file", "", kFresh, 0},
        {"white space only", " \n\t", kFresh, 0},
    };
    for (const Case& c : cases) {
        WriteFile(File(), c.text);
        GameRun run(folder.path);
        run.player().LoadData();
        EXPECT_EQ(ToJsonString(run.data()), c.loaded) << c.name;
        EXPECT_EQ(Count(run.harness, Engine::LogType::Warning), c.warnings) << c.name;
        // Even an empty file counts as loaded, with the defaults filled in; it is neither reported
        // as new data nor set aside as damaged.
        EXPECT_TRUE(run.harness.Logged("[PlayerData]  Player Data Loaded " + Path())) << c.name;
        EXPECT_EQ(ReadFile(File()), c.text) << c.name << ": loading never writes";
        EXPECT_FALSE(fs::exists(Path(".corrupt"))) << c.name;
    }
}

TEST_F(SaveFile, WrongTypeWarningNamesTheFileAndTheMember) {
    WriteFile(File(), R"({"m_Settings":{"m_IsHapticOn":0}})");
    GameRun run(folder.path);
    run.player().LoadData();
    // The member is named by its dotted path from the root of the record, after the path of the
    // file.
    EXPECT_TRUE(LoggedContaining(run.harness, Engine::LogType::Warning, Path() + ": field m_Settings.m_IsHapticOn"));
}

TEST_F(SaveFile, ProgressSurvivesARestart) {
    {
        // The inner scope ends the first run before the second begins, so what the second one
        // knows about progress has to come from the file.
        GameRun run(folder.path);
        run.player().LoadData();
        GameData& data = run.data();
        data.m_CurrentLevelIndex = 12;
        data.m_FinishHighScore = 4;
        data.m_LevelLoopCount = 1;
        data.m_Settings.m_IsHapticOn = false;
        // Above 4294967295, so the amount would not survive a 32-bit field on its way to the file
        // and back.
        data.m_Currencies.m_Coin.m_Value = 5000000000;
        data.m_InGameCurrencies.m_Coin.m_Value = 37;
        // An upgrade at level 0 has to be written too, not dropped as if it were a default.
        data.m_IncrementalData.m_Data = {{"Damage", 2}, {"FireRate", 0}};
        run.player().SaveData();
    }
    GameRun run(folder.path);
    run.player().LoadData();
    EXPECT_EQ(ToJsonString(run.data()),
              R"({"m_CurrentLevelIndex":12,"m_FinishHighScore":4,"m_LevelLoopCount":1,)"
              R"("m_Settings":{"m_IsSoundOn":true,"m_IsHapticOn":false},)"
              R"("m_Currencies":{"m_Coin":{"m_Value":5000000000,"m_MaxValue":0}},)"
              R"("m_InGameCurrencies":{"m_Coin":{"m_Value":37,"m_MaxValue":0}},)"
              R"("m_IncrementalData":{"m_Data":[{"m_Id":"Damage","m_LevelIndex":2},{"m_Id":"FireRate","m_LevelIndex":0}]}})");
    // The titles do not appear in the saved text, so loading has to leave them filled in without
    // help from the file.
    EXPECT_EQ(run.data().m_Currencies.GroupTitle, "Currency");
    EXPECT_EQ(run.data().m_InGameCurrencies.GroupTitle, "In Game Currency");
    EXPECT_EQ(run.data().m_Currencies.m_Coin.GroupTitle, "Coin");
}

TEST_F(SaveFile, SavingDetachesEveryReferenceTakenBefore) {
    GameRun run(folder.path);
    run.player().LoadData();
    run.data().m_IncrementalData.m_Data = {{"Damage", 1}};
    // Holding the pointer keeps the old record alive after the save has put another one in m_Data.
    const std::shared_ptr<GameData> before = run.player().m_Data;
    // Shares ownership of the whole record but points at its settings, like a part of the game
    // that holds on to just that member.
    const std::shared_ptr<SettingsData> settings(before, &before->m_Settings);
    run.player().SaveData();

    // Stops here if the object is still the same, since the changes below would then be made to
    // the live record.
    ASSERT_NE(run.player().m_Data, before);
    EXPECT_EQ(ToJsonString(run.data()), ToJsonString(*before));
    settings->m_IsSoundOn = false;
    before->m_IncrementalData.m_Data[0].m_LevelIndex = 7;
    EXPECT_TRUE(run.data().m_Settings.m_IsSoundOn);
    EXPECT_EQ(run.data().m_IncrementalData.m_Data[0].m_LevelIndex, 1);
    // The second save shows that the change made through the old settings pointer does not reach
    // the file either.
    run.player().SaveData();
    EXPECT_NE(ReadFile(File()).find(R"("m_IsSoundOn":true)"), std::string::npos);
}

TEST_F(SaveFile, ResetWritesAFreshRecordAndKeepsTheOldOneAsBackup) {
    GameRun run(folder.path);
    run.player().LoadData();
    run.data().m_CurrentLevelIndex = 8;
    run.player().SaveData();
    const std::string progress = ReadFile(File());
    run.player().ResetData();
    EXPECT_EQ(ReadFile(File()), kFresh);
    // The reset writes like an ordinary save: the record with level index 8 moves to the backup
    // byte for byte before the fresh one takes its place.
    EXPECT_EQ(ReadFile(Path(".bak")), progress);
    EXPECT_EQ(run.data().m_CurrentLevelIndex, 0);
}

TEST_F(SaveFile, DamagedFileIsKeptAsideAndTheGameStartsFresh) {
    // Text cut off in the middle, valid JSON that is not an object, bytes that are not JSON, and a
    // number too large for a double. All four count as damage to the whole file, unlike a single
    // member of the wrong type.
    const char* damaged[] = {R"({"m_CurrentLevelIndex":7,"m_Settings":{)", "[1,2]", "\x01\xff\x7f",
                             R"({"m_CurrentLevelIndex":1e999})"};
    // Takes the plain name, so the files set aside below have to move on to .corrupt.2 up to
    // .corrupt.5 rather than replace it.
    WriteFile(Path(".corrupt"), "an older damaged file");
    int number = 1;
    for (const char* text : damaged) {
        const std::string aside = Path(".corrupt.") + std::to_string(++number);
        WriteFile(File(), text);
        GameRun run(folder.path);
        run.player().LoadData();
        EXPECT_EQ(ReadFile(aside), text) << "every damaged file is kept";
        EXPECT_TRUE(LoggedContaining(run.harness, Engine::LogType::Warning, "kept as " + aside)) << text;
        // The damaged file is moved, not copied, so the save below finds no earlier file to turn
        // into a backup. A backup would change the next round, which would recover from it instead
        // of starting fresh.
        EXPECT_FALSE(fs::exists(File())) << text;
        EXPECT_EQ(Count(run.harness, Engine::LogType::Warning), 1) << text;
        EXPECT_TRUE(LoggedContaining(run.harness, Engine::LogType::Warning, Path())) << text;
        EXPECT_TRUE(run.harness.Logged("[PlayerData]  Player Data Can't Load. New Data Created")) << text;
        EXPECT_EQ(ToJsonString(run.data()), kFresh) << text;

        run.player().SaveData();
        EXPECT_EQ(ReadFile(File()), kFresh) << text;
        EXPECT_EQ(ReadFile(aside), text) << "the damaged file stays aside";
        fs::remove(File());
    }
    EXPECT_EQ(ReadFile(Path(".corrupt")), "an older damaged file");
    EXPECT_TRUE([&] {
        WriteFile(File(), "{");
        GameRun run(folder.path);
        run.player().LoadData();
        return LoggedContaining(run.harness, Engine::LogType::Warning, "parse error");
    }()) << "the warning names the fault";
}

TEST_F(SaveFile, DamagedFileIsRecoveredFromTheBackup) {
    std::string third;
    {
        GameRun run(folder.path);
        run.player().LoadData();
        run.data().m_CurrentLevelIndex = 3;
        run.player().SaveData();
        third = ReadFile(File());
        run.data().m_CurrentLevelIndex = 4;
        run.player().SaveData();
    }
    // The second save has moved the first record, with index 3, to the backup. The recovery below
    // rests on this, hence the ASSERT.
    ASSERT_EQ(ReadFile(Path(".bak")), third);
    WriteFile(File(), R"({"m_CurrentLevelIndex":4,"m_Fi)");

    GameRun run(folder.path);
    run.player().LoadData();
    // Only the progress since the previous save is lost: index 3 comes back instead of 4.
    EXPECT_EQ(run.data().m_CurrentLevelIndex, 3);
    EXPECT_TRUE(run.harness.Logged("[PlayerData]  Player Data Loaded From Backup " + Path(".bak")));
    EXPECT_EQ(ReadFile(Path(".corrupt")), R"({"m_CurrentLevelIndex":4,"m_Fi)");
    run.player().SaveData();
    EXPECT_EQ(ReadFile(File()), third);
    // The damaged text went to .corrupt during the load, so this save cannot push it into the
    // backup over the good record.
    EXPECT_EQ(ReadFile(Path(".bak")), third);
}

TEST_F(SaveFile, DamagedFileAndDamagedBackupStartFresh) {
    WriteFile(File(), "{");
    WriteFile(Path(".bak"), "}");
    GameRun run(folder.path);
    run.player().LoadData();
    // One warning for each of the two damaged files.
    EXPECT_EQ(Count(run.harness, Engine::LogType::Warning), 2);
    EXPECT_TRUE(LoggedContaining(run.harness, Engine::LogType::Warning, Path(".bak")));
    EXPECT_TRUE(run.harness.Logged("[PlayerData]  Player Data Can't Load. New Data Created"));
    EXPECT_EQ(ToJsonString(run.data()), kFresh);
}

TEST_F(SaveFile, TemporaryFileOfAnInterruptedSaveIsIgnoredAndReplaced) {
    std::string saved;
    {
        GameRun run(folder.path);
        run.player().LoadData();
        run.data().m_CurrentLevelIndex = 6;
        run.player().SaveData();
        saved = ReadFile(File());
    }
    // Cut off like a write that was broken off, and with a higher index than the saved file, so a
    // load that used it would show.
    WriteFile(Path(".tmp"), R"({"m_CurrentLevelIndex":9,"m_Fin)");
    GameRun run(folder.path);
    run.player().LoadData();
    EXPECT_FALSE(fs::exists(Path(".tmp"))) << "the load removes it";
    EXPECT_EQ(run.data().m_CurrentLevelIndex, 6);
    EXPECT_EQ(Count(run.harness, Engine::LogType::Warning), 0);
    run.player().SaveData();
    EXPECT_FALSE(fs::exists(Path(".tmp")));
    EXPECT_EQ(ReadFile(File()), saved);
}

TEST_F(SaveFile, SaveIntoAFolderThatCannotBeCreatedFailsOnceAndTheNextSaveTriesAgain) {
    const fs::path blocker = folder.path / "blocker";
    // A folder cannot be created below a regular file, not even by root, so this failure needs no
    // unprivileged child.
    WriteFile(blocker, "a regular file where the data folder's parent should be");
    GameRun run(blocker / "volleyrun");
    run.harness.ExpectErrors();
    run.player().LoadData();
    run.data().m_CurrentLevelIndex = 2;
    run.player().SaveData();
    EXPECT_EQ(Count(run.harness, Engine::LogType::Error), 1);
    EXPECT_TRUE(LoggedContaining(run.harness, Engine::LogType::Error, "[PlayerData]  Player Data Can't Save ("));
    EXPECT_FALSE(LoggedContaining(run.harness, Engine::LogType::Info, "Player Data Saved"));
    // A failed save leaves the record in memory, which is what lets the later save write it
    // without another load.
    EXPECT_EQ(run.data().m_CurrentLevelIndex, 2);

    // With the obstacle gone the same path can be created, so the earlier failure must not have
    // switched saving off.
    fs::remove(blocker);
    run.player().SaveData();
    EXPECT_EQ(ReadFile(blocker / "volleyrun" / "data.json"), FreshWith({{"/m_CurrentLevelIndex", "2"}}));
}

TEST_F(SaveFile, SaveIntoAReadOnlyFolderLeavesTheOldFileUntouched) {
    {
        GameRun run(folder.path);
        run.player().LoadData();
        run.data().m_CurrentLevelIndex = 2;
        run.player().SaveData();
    }
    const std::string before = ReadFile(File());
    const fs::perms readable = fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                               fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec;
    // Without write permission on the folder no entry can be created, renamed or removed in it.
    // Read and execute stay, so that the child can still list the folder and open data.json.
    fs::permissions(folder.path, readable);
    // The unprivileged child may not reach the checkout: it reads a copy of the fixture it can open.
    TempFolder content;
    fs::copy(::Test::FixtureDir("data"), content.path, fs::copy_options::recursive);
    fs::permissions(content.path, readable | fs::perms::owner_write);
    // The iterator starts below content.path, which is why that folder gets its permissions
    // separately above. Folders also need the execute bit to be entered; files only need to be
    // readable.
    for (const auto& entry : fs::recursive_directory_iterator(content.path))
        fs::permissions(entry.path(), entry.is_directory() ? readable : fs::perms::others_read | fs::perms::group_read,
                        fs::perm_options::add);
    // 1: the save did not fail; 2: not exactly one error line; 3: the record was lost.
    const int status = RunUnprivileged([&] {
        GameRun run(folder.path, content.path);
        run.player().LoadData();
        run.data().m_CurrentLevelIndex = 9;
        run.player().SaveData();
        if (run.harness.Logged("[PlayerData]  Player Data Saved " + Path())) return 1;
        if (Count(run.harness, Engine::LogType::Error) != 1) return 2;
        return run.data().m_CurrentLevelIndex == 9 ? 0 : 3;
    });
    EXPECT_EQ(status, 0);
    EXPECT_EQ(ReadFile(File()), before);
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.path), fs::directory_iterator()), 1) << "only data.json";
}

TEST_F(SaveFile, ASaveFileThatCannotBeReadIsLeftAloneAndNothingIsSavedOverIt) {
    // Opening a FIFO for reading waits for a writer. The child therefore sets an alarm of ten
    // seconds, whose signal ends it if the load hangs, and RunUnprivileged then returns -1.
    struct Case {
        const char* name;
        std::function<void()> make;
    } cases[] = {
        {"a folder", [&] { fs::create_directory(File()); }},
        {"a FIFO", [&] { ::mkfifo(File().c_str(), 0644); }},
        {"a file without read permission",
         [&] {
             WriteFile(File(), R"({"m_CurrentLevelIndex":7})");
             // Root could still read this file, which is one reason for loading in the
             // unprivileged child.
             fs::permissions(File(), fs::perms::none);
         }},
    };
    // The child must be able to write here; otherwise the folder's permissions would stop the
    // save, and the test would not show that the game itself holds back.
    fs::permissions(folder.path, fs::perms::all);
    for (const Case& c : cases) {
        WriteFile(Path(".bak"), R"({"m_CurrentLevelIndex":6})");
        c.make();
        // Asks for the type without opening the file, so the FIFO does not block the parent.
        const fs::file_type type = fs::symlink_status(File()).type();
        // 1: no error at load; 2: a save went through; 3: the failed save is not reported.
        const int status = RunUnprivileged([&] {
            ::alarm(10);
            GameRun run(folder.path);
            run.player().LoadData();
            if (!LoggedContaining(run.harness, Engine::LogType::Error, "Player Data Can't Load (")) return 1;
            run.data().m_CurrentLevelIndex = 9;
            run.player().SaveData();
            // Saves twice, because the refusal has to last and not end with the first attempt.
            run.player().SaveData();
            if (LoggedContaining(run.harness, Engine::LogType::Info, "Player Data Saved")) return 2;
            return Engine::PersistentFile::NewestWriteFailed() ? 0 : 3;
        });
        EXPECT_EQ(status, 0) << c.name;
        EXPECT_EQ(fs::symlink_status(File()).type(), type) << c.name;
        EXPECT_EQ(ReadFile(Path(".bak")), R"({"m_CurrentLevelIndex":6})") << c.name;
        // A file that cannot be read is not treated as damaged, so it is not moved aside.
        EXPECT_FALSE(fs::exists(Path(".corrupt"))) << c.name;
        fs::permissions(File(), fs::perms::owner_all, fs::perm_options::add);
        // Frees the name for the next case, since neither create_directory nor mkfifo replaces
        // what is already there.
        fs::remove_all(File());
    }
}

TEST_F(SaveFile, ASaveBeforeTheLoadWritesNothing) {
    WriteFile(File(), R"({"m_CurrentLevelIndex":7})");
    WriteFile(Path(".bak"), R"({"m_CurrentLevelIndex":6})");
    // Two runs, because a first one that moved data.json to the backup would let the second push
    // the good backup out. Before a load, the record in memory has not come from the file and must
    // not replace it.
    for (int quit = 0; quit < 2; ++quit) {
        GameRun run(folder.path);
        run.player().SaveData();
        run.player().ResetData();
    }
    EXPECT_EQ(ReadFile(File()), R"({"m_CurrentLevelIndex":7})");
    EXPECT_EQ(ReadFile(Path(".bak")), R"({"m_CurrentLevelIndex":6})");
}

}  // namespace DataTest
