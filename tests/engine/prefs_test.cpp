// The preference store: values by key and type, the file behind them, and what becomes of that
// file when the disk is damaged, full or read-only, or the process is killed while writing.

#include "engine/prefs.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cfloat>
#include <chrono>
#include <climits>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <random>
#include <sstream>
#include <thread>

#include "engine/engine.h"
#include "engine/log.h"
#include "engine_fixture.h"

namespace sw {
namespace {

namespace fs = std::filesystem;

std::atomic<int> warnings{0};
void CountWarnings(log::Level level, std::string_view) {
  if (level == log::Level::kWarning) ++warnings;
}

std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

void WriteFile(const fs::path& path, const std::string& text) {
  std::ofstream(path, std::ios::binary) << text;
}

class PrefsTest : public ::testing::Test {
 protected:
  PrefsTest()
      : dir_(fs::temp_directory_path() /
             ("sw-prefs-" + std::to_string(::getpid()) + "-" +
              ::testing::UnitTest::GetInstance()->current_test_info()->name())) {
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    warnings = 0;
    log::SetSink(CountWarnings);
  }
  ~PrefsTest() override {
    log::SetSink(nullptr);
    fs::remove_all(dir_);
  }

  std::string file() const { return (dir_ / "prefs.json").string(); }

  /// Saves a few values the way the game would, leaving the file and its good copy.
  void SaveGoodFile() {
    Prefs prefs(file());
    prefs.SetInt("level", 4);
    prefs.SetString("name", "Mia");
    prefs.Flush();
  }

  fs::path dir_;
};

TEST_F(PrefsTest, ValuesOfEachTypeComeBackExactlyFromTheFile) {
  {
    Prefs prefs(file());
    prefs.SetInt("level", 7);
    prefs.SetInt("lowest", INT_MIN);
    prefs.SetFloat("volume", 0.1f);
    prefs.SetFloat("tiny", 1e-30f);
    prefs.SetFloat("largest", FLT_MAX);
    prefs.SetFloat("whole", 2.f);
    prefs.SetString("name", "Zo\xc3\xab \"the brave\"\n");
    prefs.SetString("empty", "");
    prefs.Flush();
  }
  Prefs prefs(file());
  EXPECT_EQ(prefs.GetInt("level"), 7);
  EXPECT_EQ(prefs.GetInt("lowest"), INT_MIN);
  EXPECT_EQ(prefs.GetFloat("volume"), 0.1f);
  EXPECT_EQ(prefs.GetFloat("tiny"), 1e-30f);
  EXPECT_EQ(prefs.GetFloat("largest"), FLT_MAX);
  EXPECT_EQ(prefs.GetFloat("whole", -1), 2.f);  // still a float, though it reads like an int
  EXPECT_EQ(prefs.GetString("name"), "Zo\xc3\xab \"the brave\"\n");
  EXPECT_TRUE(prefs.HasKey("empty"));
  EXPECT_EQ(prefs.GetString("empty", "fallback"), "");
  EXPECT_FALSE(prefs.HasKey("missing"));
  EXPECT_EQ(prefs.GetInt("missing", 5), 5);
  // Floats are written in their shortest form, so that the file stays readable.
  EXPECT_NE(ReadFile(file()).find("\"volume\": 0.1,"), std::string::npos) << ReadFile(file());
  EXPECT_EQ(warnings, 0);
}

TEST_F(PrefsTest, DeletionsReachTheFile) {
  {
    Prefs prefs(file());
    prefs.SetInt("a", 1);
    prefs.SetInt("b", 2);
    prefs.Flush();
    prefs.DeleteKey("a");
    prefs.Flush();
  }
  {
    Prefs prefs(file());
    EXPECT_FALSE(prefs.HasKey("a"));
    EXPECT_EQ(prefs.GetInt("b"), 2);
    prefs.DeleteAll();
    EXPECT_FALSE(prefs.HasKey("b"));
  }
  EXPECT_FALSE(Prefs(file()).HasKey("b"));  // written when the store closed
}

TEST_F(PrefsTest, AValueOfAnotherTypeReadsAsAbsent) {
  WriteFile(file(), R"({"int": 3, "float": 2.5, "text": "3", "flag": true, "none": null,
    "list": [1], "map": {"a": 1}, "too_big": 99999999999, "too_far": 1e40})");
  Prefs prefs(file());
  struct Case {
    const char* key;
    bool as_int, as_float, as_text;
  };
  for (const Case& c : {Case{"int", true, false, false}, Case{"float", false, true, false},
                        Case{"text", false, false, true}, Case{"flag", false, false, false},
                        Case{"none", false, false, false}, Case{"list", false, false, false},
                        Case{"map", false, false, false}, Case{"too_big", false, false, false},
                        Case{"too_far", false, false, false}}) {
    SCOPED_TRACE(c.key);
    EXPECT_EQ(prefs.GetInt(c.key, -1) != -1, c.as_int);
    EXPECT_EQ(prefs.GetFloat(c.key, -1) != -1, c.as_float);
    EXPECT_EQ(prefs.GetString(c.key, "-") != "-", c.as_text);
  }
  // The same holds for values set in this run.
  prefs.SetString("int", "now a text");
  EXPECT_EQ(prefs.GetInt("int", -1), -1);
  EXPECT_EQ(prefs.GetString("int"), "now a text");
  EXPECT_EQ(warnings, 0);
}

TEST_F(PrefsTest, TheEngineWritesAtTheEndOfTheFrameAndAtPauseAndQuit) {
  testing::NoTextures textures;
  testing::NoAudio audio;
  EngineOptions options;
  options.assets_root = dir_.string();
  options.prefs_file = file();
  Engine engine(options, textures, audio);

  engine.prefs().SetInt("frame", 1);
  EXPECT_EQ(ReadFile(file()), "");
  engine.Step(1.f / 60);
  // The frame only starts the write: it finishes in the background.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  while (Prefs(file()).GetInt("frame") != 1 && std::chrono::steady_clock::now() < deadline)
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  EXPECT_EQ(Prefs(file()).GetInt("frame"), 1);

  engine.prefs().SetInt("pause", 2);
  engine.SetPaused(true);
  EXPECT_EQ(Prefs(file()).GetInt("pause"), 2);
  engine.prefs().SetInt("quit", 3);
  engine.Quit();
  EXPECT_EQ(Prefs(file()).GetInt("quit"), 3);
}

TEST_F(PrefsTest, ADamagedFileIsSetAsideAndTheLastGoodCopyUsed) {
  SaveGoodFile();
  const std::string good = ReadFile(file());
  const struct {
    const char* what;
    std::string text;
  } damages[] = {{"cut short", good.substr(0, good.size() / 2)},
                 {"emptied", ""},
                 {"not a map", "[1, 2]"},
                 {"noise", std::string("\0\xff\x13garbage", 10)}};
  int n = 0;
  for (const auto& damage : damages) {
    SCOPED_TRACE(damage.what);
    warnings = 0;
    WriteFile(file(), damage.text);
    {
      Prefs prefs(file());
      EXPECT_EQ(prefs.GetInt("level"), 4);
      EXPECT_EQ(prefs.GetString("name"), "Mia");
      EXPECT_EQ(warnings, 1);
      prefs.FlushIfDirty();  // the end of the first frame puts the good copy back
      prefs.Flush();
    }
    EXPECT_EQ(ReadFile(file()), good);
    // Each damaged file keeps a name of its own: none is written over.
    const std::string aside = file() + ".damaged" + (++n > 1 ? "-" + std::to_string(n) : "");
    EXPECT_EQ(ReadFile(aside), damage.text);
  }
}

TEST_F(PrefsTest, WithoutAGoodCopyADamagedFileGivesDefaults) {
  WriteFile(file(), "{\"level\": 4");
  WriteFile(file() + ".bak", "{\"level\": ");
  Prefs prefs(file());
  EXPECT_FALSE(prefs.HasKey("level"));
  EXPECT_EQ(warnings, 1);
  EXPECT_EQ(ReadFile(file() + ".damaged"), "{\"level\": 4");
  EXPECT_EQ(ReadFile(file() + ".bak.damaged"), "{\"level\": ");
  prefs.SetInt("level", 1);
  prefs.Flush();
  EXPECT_EQ(Prefs(file()).GetInt("level"), 1);
}

TEST_F(PrefsTest, TemporaryFilesLeftByAKilledWriteDoNotMatter) {
  SaveGoodFile();
  WriteFile(file() + ".tmp", "{\"level\": 9");
  WriteFile(file() + ".bak.tmp", "half");
  Prefs prefs(file());
  EXPECT_EQ(prefs.GetInt("level"), 4);
  prefs.SetInt("level", 5);
  prefs.Flush();
  EXPECT_EQ(Prefs(file()).GetInt("level"), 5);
  EXPECT_FALSE(fs::exists(file() + ".tmp"));
  EXPECT_EQ(warnings, 0);
}

TEST_F(PrefsTest, AFolderThatCannotBeWrittenLogsOnceAndThePlayGoesOn) {
  // A regular file where the folder should be stops every write, even for root.
  WriteFile(dir_ / "blocked", "");
  Prefs prefs((dir_ / "blocked" / "prefs.json").string());
  for (int frame = 0; frame < 20; ++frame) {
    prefs.SetInt("frame", frame);
    prefs.FlushIfDirty();
    if (frame % 5 == 0) prefs.Flush();
  }
  prefs.Flush();
  EXPECT_EQ(prefs.GetInt("frame"), 19);
  EXPECT_EQ(warnings, 1);
}

// Runs `body` in a child process and returns its exit status (or 128 + the signal).
template <class Body>
int InChild(Body body) {
  const pid_t child = ::fork();
  if (child == 0) ::_exit(body());
  int status = 0;
  ::waitpid(child, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

TEST_F(PrefsTest, AFullDiskKeepsTheSavedFileWhole) {
  SaveGoodFile();
  const std::string good = ReadFile(file());
  // A file size limit makes writes fail half-way, as a full disk does.
  const int status = InChild([this] {
    ::signal(SIGXFSZ, SIG_IGN);
    const rlimit limit{16, 16};
    ::setrlimit(RLIMIT_FSIZE, &limit);
    Prefs prefs(file());
    prefs.SetString("name", std::string(1000, 'x'));
    prefs.Flush();
    prefs.SetInt("level", 5);
    prefs.Flush();
    return warnings == 1 && prefs.GetInt("level") == 5 ? 0 : 1;
  });
  EXPECT_EQ(status, 0);
  EXPECT_EQ(ReadFile(file()), good);
  EXPECT_FALSE(fs::exists(file() + ".tmp"));
}

TEST_F(PrefsTest, KillingTheProcessAtAnyMomentLeavesAWholeFile) {
  std::mt19937 random(7);
  int mid_write = 0;
  for (int run = 0; run < 40; ++run) {
    const pid_t child = ::fork();
    if (child == 0) {
      Prefs prefs(file());
      for (int n = prefs.GetInt("n");; ++n) {
        // A long text makes each write take a while; its length tells which write it was.
        prefs.SetInt("n", n + 1);
        prefs.SetString("pad",
                        std::string(20000 + (n + 1) % 1000, static_cast<char>('a' + n % 26)));
        prefs.Flush();
      }
    }
    std::this_thread::sleep_for(std::chrono::microseconds(random() % 20000));
    ::kill(child, SIGKILL);
    ::waitpid(child, nullptr, 0);
    if (fs::exists(file() + ".tmp") || fs::exists(file() + ".bak.tmp")) ++mid_write;

    Prefs prefs(file());
    ASSERT_EQ(warnings, 0) << "run " << run;
    if (!prefs.HasKey("n")) continue;  // killed before the first write
    const int n = prefs.GetInt("n");
    const std::string pad = prefs.GetString("pad");
    ASSERT_EQ(pad.size(), 20000u + n % 1000) << "run " << run;
    ASSERT_EQ(pad.find_first_not_of(static_cast<char>('a' + (n - 1) % 26)), std::string::npos);
  }
  std::cout << mid_write << " of 40 kills came in the middle of a write\n";
}

}  // namespace
}  // namespace sw
