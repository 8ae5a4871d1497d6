// The settings file keeps its order, reads damaged text safely and never half-writes.
#include "IniFile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>


namespace fs = std::filesystem;

namespace {

// Each test gets its own empty folder under the system temporary directory, named from the run's
// random seed and the test name, so separate tests never share files.
class IniFileTest : public ::testing::Test {
protected:
  IniFileTest() {
    FDir = fs::temp_directory_path() / ("tovik-ini-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                                        ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // Clearing first removes anything left by an earlier run that had the same seed and test name.
    fs::remove_all(FDir);
    fs::create_directories(FDir);
  }
  ~IniFileTest() override {
    // The error_code overload keeps the destructor from throwing when removal fails.
    std::error_code ec;
    fs::remove_all(FDir, ec);
  }
  std::string PathOf(const std::string& name) const { return (FDir / name).string(); }
  void Put(const std::string& name, const std::string& text) const {
    // Binary mode writes the text byte for byte, so CRLF endings and stray bytes reach the file
    // unchanged.
    std::ofstream(PathOf(name), std::ios::binary) << text;
  }
  fs::path FDir;
};

}  // namespace

// Written keys come back grouped by section in first-written order, sections separated by a blank
// line, and lookups ignore the case of section and key names.
TEST_F(IniFileTest, NewFileListsSectionsAndKeysInWrittenOrder) {
  TIniFile ini(PathOf("tovik.ini"));
  EXPECT_FALSE(ini.Existed());
  ini.WriteBool("MainForm", "WndMax", false);
  ini.WriteInteger("MainForm", "Left", -8);
  ini.WriteString("Font", "Name", "宋体");
  ini.WriteInteger("MainForm", "Top", 20);
  ini.WriteBool("Setup", "AutoAnswer", true);
  // Left changes from -8 to 5 but stays second in MainForm, before Top.
  ini.WriteInteger("MainForm", "Left", 5);  // rewriting keeps the key's place
  ASSERT_TRUE(ini.UpdateFile());

  TIniFile again(PathOf("tovik.ini"));
  EXPECT_TRUE(again.Existed());
  EXPECT_EQ(again.Text(), "[MainForm]\nWndMax=0\nLeft=5\nTop=20\n\n[Font]\nName=宋体\n\n[Setup]\nAutoAnswer=1\n");
  EXPECT_EQ(again.ReadString("font", "NAME", ""), "宋体");
  EXPECT_TRUE(again.ReadBool("Setup", "AutoAnswer", false));
}

TEST_F(IniFileTest, ReadsValuesAndDefaults) {
  // CRLF endings, a comment line, spaces around a value and a line without an equals sign all go
  // through the reader.
  Put("a.ini", "; comment\r\n[MainForm]\r\nWidth = 1007 \r\nBad=12x\r\nHex=$FF\r\nColor=0xFF000000\r\nNeg=-3\r\n"
               "Big=99999999999\r\nOn=2\r\nOff=0\r\nnoequals\r\n[Empty]\r\n");
  TIniFile ini(PathOf("a.ini"));
  struct Row {
    const char* key;
    int value;
  };
  // The default 7 comes back wherever no whole int can be read: 12x has trailing text, 99999999999
  // exceeds int, and Missing and noequals have no value; $FF and 0xFF000000 read as hex, the
  // latter as the negative int with those bits.
  const Row rows[] = {{"Width", 1007}, {"Bad", 7}, {"Hex", 255}, {"Color", static_cast<int>(0xFF000000u)},
                      {"Neg", -3}, {"Big", 7}, {"Missing", 7}, {"noequals", 7}};
  for (const Row& r : rows) {
    SCOPED_TRACE(r.key);
    EXPECT_EQ(ini.ReadInteger("MainForm", r.key, 7), r.value);
  }
  // Any nonzero integer, here 2, reads as true.
  EXPECT_TRUE(ini.ReadBool("MainForm", "On", false));
  EXPECT_FALSE(ini.ReadBool("MainForm", "Off", true));
  EXPECT_FALSE(ini.ReadBool("MainForm", "Missing", false));
  // A missing section gives the default even though the key exists in another section.
  EXPECT_EQ(ini.ReadString("Nowhere", "Width", "x"), "x");
}

TEST_F(IniFileTest, DamagedFileReadsWhatItCanAndIsRewrittenWhole) {
  // The first eight bytes hold a NUL, a 0xFF byte and a cut-off section header; then come a doubly
  // bracketed name, an empty key and an invalid UTF-8 lead byte, and only Left=10 under the proper
  // header must be read.
  Put("d.ini", std::string("\x00\xff[MainF", 8) + "orm\n[MainForm]\nLeft=10\n[[x]]=\n=5\n\xc3(\n");
  TIniFile ini(PathOf("d.ini"));
  EXPECT_EQ(ini.ReadInteger("MainForm", "Left", 0), 10);
  ini.WriteInteger("MainForm", "Left", 11);
  ini.WriteInteger("View", "ShowBoard", 1);
  // The save rewrites the whole file, so the reread sees both the changed key and the new section.
  ASSERT_TRUE(ini.UpdateFile());
  TIniFile again(PathOf("d.ini"));
  EXPECT_EQ(again.ReadInteger("MainForm", "Left", 0), 11);
  EXPECT_EQ(again.ReadInteger("View", "ShowBoard", 0), 1);
}

// Guards against replacing a settings file its owner made read-only (the save used to rename
// over it, even for a user who may write everywhere).
TEST_F(IniFileTest, FailedWriteLeavesTheOldFile) {
  Put("k.ini", "[MainForm]\nLeft=1\n");
  TIniFile ini(PathOf("k.ini"));
  EXPECT_TRUE(ini.CanUpdate());
  ini.WriteInteger("MainForm", "Left", 2);
  // Permissions narrow after the object is made, so CanUpdate checks the file at call time rather
  // than reporting what held at load.
  fs::permissions(PathOf("k.ini"), fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  EXPECT_FALSE(ini.CanUpdate());
  EXPECT_FALSE(ini.UpdateFile());
  // The file still reads 1, so the failed save left the old contents in place.
  EXPECT_EQ(TIniFile(PathOf("k.ini")).ReadInteger("MainForm", "Left", 0), 1);
}

// Guards against one fixed temporary name: another copy of the program writing the same
// settings at the same moment wrote into that one file and left a mixed settings file.
TEST_F(IniFileTest, SavesWriteThroughATemporaryFileOfTheirOwn) {
  // A pre-made file at the settings path plus .tmp, with foreign text, shows that the save uses a
  // temporary name of its own and leaves this file untouched.
  Put("k.ini.tmp", "another copy is writing this\n");
  TIniFile ini(PathOf("k.ini"));
  ini.WriteInteger("MainForm", "Left", 3);
  ASSERT_TRUE(ini.UpdateFile());
  EXPECT_EQ(TIniFile(PathOf("k.ini")).ReadInteger("MainForm", "Left", 0), 3);
  std::ifstream other(PathOf("k.ini.tmp"), std::ios::binary);
  std::stringstream text;
  text << other.rdbuf();
  EXPECT_EQ(text.str(), "another copy is writing this\n");
  std::size_t files = 0;
  for ([[maybe_unused]] const auto& entry : fs::directory_iterator(FDir))
    ++files;
  EXPECT_EQ(files, 2u);  // no temporary file is left behind
}

// Two objects on one path save at the same moment twenty times; each save must succeed, and
// afterwards the file must equal one object's whole text, never a blend.
TEST_F(IniFileTest, TwoCopiesSavingAtOnceLeaveOneWholeFile) {
  // Settings files of different lengths, so that a mixture of the two is neither of them.
  TIniFile a(PathOf("t.ini"));
  TIniFile b(PathOf("t.ini"));
  for (int i = 0; i < 2000; ++i) {
    a.WriteInteger("A", "Key" + std::to_string(i), i);
    b.WriteInteger("B", "LongerKey" + std::to_string(i), -i);
  }
  for (int round = 0; round < 20; ++round) {
    SCOPED_TRACE(round);
    bool savedA = false, savedB = false;
    std::thread first([&] { savedA = a.UpdateFile(); });
    std::thread second([&] { savedB = b.UpdateFile(); });
    first.join();
    second.join();
    EXPECT_TRUE(savedA && savedB);
    const std::string text = TIniFile(PathOf("t.ini")).Text();
    // Text() is what each object's save writes, so a match with either proves that one write
    // replaced the file whole.
    EXPECT_TRUE(text == a.Text() || text == b.Text());
  }
}

TEST_F(IniFileTest, WriteIntoMissingFolderFails) {
  TIniFile ini(PathOf("no/such/folder/t.ini"));
  ini.WriteInteger("A", "B", 1);
  // No folder is created for the path, so the save reports failure instead of writing.
  EXPECT_FALSE(ini.UpdateFile());
}
