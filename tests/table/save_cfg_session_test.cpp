// What the player is told at start-up about a settings file that was not
// sound, and that such a file is never saved over without a copy.
#include <gtest/gtest.h>

#include <QMessageBox>
#include <cerrno>
#include <cstring>
#include <functional>

#include "modal_script.h"
#include "players/save_cfg_fixture.h"
#include "table/save_cfg_session.h"

namespace {

// Each case names one start-up situation: prepare shapes the settings file, caption is the single
// message box expected, says gives the fragments its text must contain, and writable is the
// expected answer of Writable() after loading.
struct StartCase {
  const char* name;
  std::function<void(const TempDataHome&)> prepare;
  const char* caption;  // nullptr: nothing to tell
  // What the text must hold besides the path of the kept copy (if any).
  std::function<QStringList(const TempDataHome&)> says;
  // When true and a box is shown, the text must also name the kept copy's path.
  bool writable;
};

// A sound file with one field of the first human changed; the cases expect the loader to report it
// as repaired.
Bytes Repairable() {
  HandFile f = ValidHandFile(3, 1);
  PutI32At(f.humans[0], rec::bgColor, 7);
  return f.Build();
}

TEST(SettingsFileAtStart, TellsOnceWhatBecameOfAFileThatWasNotSound) {
  const StartCase cases[] = {
      {"missing", [](const TempDataHome&) {}, nullptr, {}, true},
      {"sound", [](const TempDataHome& h) { WriteBytes(h.File(), ValidHandFile(3, 1).Build()); }, nullptr, {}, true},
      {"damaged", [](const TempDataHome& h) { WriteBytes(h.File(), Bytes(40, 0)); }, "警告",
       [](const TempDataHome&) { return QStringList{"已损坏", "默认设置"}; }, true},
      {"repaired", [](const TempDataHome& h) { WriteBytes(h.File(), Repairable()); }, "消息",
       [](const TempDataHome&) { return QStringList{"超出范围", "修复前"}; }, true},
      {"unreadable", [](const TempDataHome& h) { std::filesystem::create_directory(h.File()); }, "警告",
       [](const TempDataHome& h) {
         // The path is a folder, so the text must carry the path, the system's wording for EISDIR
         // and the note that the file is kept as it is; no copy is made, hence writable false.
         return QStringList{QString::fromStdString(h.File()), QString::fromLocal8Bit(std::strerror(EISDIR)),
                            "保持原样"};
       },
       false},
  };
  for (const StartCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Every case gets a fresh home and data folder so no file from an earlier case is loaded.
    TempDataHome home;
    const std::string dir = InitDataFolder();
    c.prepare(home);
    std::vector<std::pair<QString, QString>> boxes;
    ModalScript script;
    // The script records each message box's caption and text and closes it, so Load does not wait
    // for the user.
    script.CloseOtherMessageBoxes(&boxes).Start();

    SaveCfgSession file(dir);
    SettingsData data;
    const LoadResult r = file.Load(data, nullptr);
    EXPECT_EQ(file.Writable(), c.writable);
    if (!c.caption) {
      EXPECT_TRUE(boxes.empty());
      continue;
    }
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].first, c.caption);
    const QString text = boxes[0].second;
    // A sound-enough folder with something to report must have made a copy, and the text must name
    // it.
    if (c.writable) {
      ASSERT_FALSE(r.keptCopy.empty());
      EXPECT_TRUE(text.contains(QString::fromStdString(r.keptCopy))) << text.toStdString();
    }
    for (const QString& part : c.says(home)) EXPECT_TRUE(text.contains(part)) << text.toStdString();
  }
}

// The file stays as it was for the whole run, and saving it is not a failure to report.
TEST(SettingsFileAtStart, UnreadableFileIsNeverSavedOver) {
  TempDataHome home;
  const std::string dir = InitDataFolder();
  const Bytes original = ValidHandFile(3, 1).Build();
  WriteBytes(home.File(), original);
  // Mode 0 makes reading fail with EACCES, which the one box must quote.
  chmod(home.File().c_str(), 0);
  std::vector<std::pair<QString, QString>> boxes;
  ModalScript script;
  script.CloseOtherMessageBoxes(&boxes).Start();
  ASSERT_TRUE(WithPermissionBits(home, [&] {
    SaveCfgSession file(dir);
    SettingsData data;
    EXPECT_EQ(file.Load(data, nullptr).status, LoadStatus::Unreadable);
    data.rosters.m_humanPlayers.Append(CARDPLAYER{});
    EXPECT_FALSE(file.Save(data, nullptr));
    // Two failing saves still add no box: the only message is the one from loading.
    EXPECT_FALSE(file.Save(data, nullptr));
  }));
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_TRUE(boxes[0].second.contains(QString::fromLocal8Bit(std::strerror(EACCES)))) << boxes[0].second.toStdString();
  // Access is restored only to read the file back: it must hold its original bytes, and the folder
  // no copy beside it.
  chmod(home.File().c_str(), 0600);
  EXPECT_EQ(ReadBytes(home.File()), original);
  EXPECT_EQ(FolderNames(home.SaveDir()), std::set<std::string>{"save.cfg"});
}

TEST(SettingsFileAtStart, NoDataFolderIsToldAndNothingIsWritten) {
  std::vector<std::pair<QString, QString>> boxes;
  ModalScript script;
  script.CloseOtherMessageBoxes(&boxes).Start();
  // An empty data folder: loading must warn once, naming HOME, and saving must report failure.
  SaveCfgSession file("");
  SettingsData data;
  file.Load(data, nullptr);
  EXPECT_FALSE(file.Save(data, nullptr));
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].first, "警告");
  EXPECT_TRUE(boxes[0].second.contains("HOME"));
}

}  // namespace
