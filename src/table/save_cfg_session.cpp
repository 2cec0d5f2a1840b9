/*
 * Wraps the settings file's load and write for one run of the game and turns each outcome into a
 * message box. Load sets m_writable from the load result, and Save writes only while it is true,
 * so a file that could not be read or kept is not written over. The constructor sets m_writable
 * for any non-empty folder, so a Save made before Load writes without that check.
 */
#include "table/save_cfg_session.h"

#include <QCoreApplication>
#include <QString>

#include "players/dialogs/message_boxes.h"
#include "widgets/ui_language.h"

// Its texts keep the translation context "SettingsFile", under which
// translations/quillan_en.ts holds their English.

namespace {

QString Path(const std::string& path) { return QString::fromStdString(path); }

// The file stays where it is, and nothing is saved over it in this run.
QString NotKept(const QString& what, int error, const QString& file) {
  return what + QCoreApplication::translate("SettingsFile",
                                           "无法保留该文件（%1），它仍在：\n%2\n为了不覆盖它，本次的记录不会保存。")
                    .arg(SystemErrorText(error), file);
}

}  // namespace

SaveCfgSession::SaveCfgSession(std::string dataDir)
    : m_dataDir(std::move(dataDir)), m_writable(!m_dataDir.empty()) {}

LoadResult SaveCfgSession::Load(SettingsData& data, QWidget* parent) {
  const LoadResult r = LoadSettings(m_dataDir, data);
  // With no data folder, the constructor has already left m_writable false, so every Save returns
  // false.
  if (m_dataDir.empty()) {
    ShowWarning(parent, QCoreApplication::translate("SettingsFile",
                                                    "找不到存放记录的文件夹（没有 HOME 或 XDG_DATA_HOME），"
                                                    "本次的玩家和战绩不会保存。"));
    return r;
  }
  m_writable = r.MayReplaceFile();
  const QString file = Path(SettingsFilePath(m_dataDir));
  if (r.status == LoadStatus::Unreadable) {
    ShowWarning(parent, QCoreApplication::translate("SettingsFile",
                                                    "无法读取设置文件：\n%1\n原因：%2\n"
                                                    "本次使用默认设置；该文件保持原样，本次的记录不会保存。")
                            .arg(file, SystemErrorText(r.readError)));
  } else if (r.status == LoadStatus::Damaged) {
    const QString what =
        QCoreApplication::translate("SettingsFile", "设置文件已损坏，本次使用默认设置，原有的玩家和战绩没有读入。\n");
    // An empty keptCopy means no copy was made, and keepError is shown as the reason.
    if (r.keptCopy.empty())
      ShowWarning(parent, NotKept(what, r.keepError, file));
    else
      ShowWarning(parent,
                  what + QCoreApplication::translate("SettingsFile", "损坏的文件已保留为：\n%1").arg(Path(r.keptCopy)));
  } else if (r.Repaired()) {
    const QString what = QCoreApplication::translate("SettingsFile", "设置文件中有些数值超出范围，已改为默认值。\n");
    if (r.keptCopy.empty())
      ShowWarning(parent, NotKept(what, r.keepError, file));
    else
      ShowMessage(parent,
                  what + QCoreApplication::translate("SettingsFile", "修复前的文件已保留为：\n%1").arg(Path(r.keptCopy)));
  }
  return r;
}

bool SaveCfgSession::Save(const SettingsData& data, QWidget* parent) {
  if (!m_writable) return false;
  const int error = WriteSettings(m_dataDir, data);
  if (error == 0) return true;
  // insert reports true only for a new error code. Three failed saves with the same code show one
  // box, and a different code shows another.
  if (m_toldErrors.insert(error).second)
    ShowWarning(parent, QCoreApplication::translate("SettingsFile",
                                                    "无法保存玩家记录：\n%1\n原因：%2\n游戏继续，原来的文件保持不变。")
                            .arg(Path(SettingsFilePath(m_dataDir)), SystemErrorText(error)));
  return false;
}
