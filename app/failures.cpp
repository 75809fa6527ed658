// What the user is told when the board or the settings file fails, in both languages.
#include <array>

#include "app/main_window.h"
#include "config/tables.h"

namespace {

struct FailureText {
  Failure failure;
  const char* zh;  // UTF-8; %1 console family, %2 profile number, or %1 file, %2 reason
  const char* en;
};

// Each text ends with what will work: choosing a profile reads it again when it was not read,
// and a save, rename or import reads an unread profile before it writes.
constexpr std::array<FailureText, 9> kFailureTexts = {{
    {Failure::ProfileNotRead,
     "無法從設備讀取 %1 的配置 %2。\n請確認設備已連接並處於設定模式，然後再選擇一次該配置。"
     "若仍無法讀取，請拔下設備再重新插上。",
     "Profile %2 of %1 could not be read from the board.\n"
     "Check that the board is connected and in configuration mode, then choose the profile again. "
     "If it still cannot be read, unplug the board and plug it in again."},
    {Failure::SaveNotRead,
     "無法從設備讀取 %1 的配置 %2，因此變更尚未儲存，您的編輯仍然保留。\n請檢查連線，然後再儲存一次。"
     "若仍無法讀取，請拔下設備再重新插上。",
     "Profile %2 of %1 could not be read from the board, so the change was not saved; your edits are kept.\n"
     "Check the connection, then save again. If it still cannot be read, unplug the board and plug it in again."},
    {Failure::NameNotRead,
     "無法從設備讀取 %1 的配置 %2，因此新名稱尚未儲存。\n請檢查連線，然後選擇該配置並再重新命名一次。"
     "若仍無法讀取，請拔下設備再重新插上。",
     "Profile %2 of %1 could not be read from the board, so the new name was not saved.\n"
     "Check the connection, then choose the profile and rename it again. "
     "If it still cannot be read, unplug the board and plug it in again."},
    {Failure::ImportNotRead,
     "無法從設備讀取 %1 的配置 %2，因此檔案尚未寫入。\n請檢查連線，然後選擇該配置並再匯入一次檔案。"
     "若仍無法讀取，請拔下設備再重新插上。",
     "Profile %2 of %1 could not be read from the board, so the file was not written to it.\n"
     "Check the connection, then choose the profile and import the file again. "
     "If it still cannot be read, unplug the board and plug it in again."},
    {Failure::ChangeNotTaken, "設備沒有接受這項變更。\n請檢查連線，然後再儲存一次。",
     "The board did not take the change.\nCheck the connection, then save again."},
    {Failure::NameNotTaken, "設備沒有接受新名稱。\n請檢查連線，然後選擇該配置並再重新命名一次。",
     "The board did not take the new name.\nCheck the connection, then choose the profile and rename it again."},
    {Failure::ImportNotTaken, "設備沒有接受匯入的配置。\n請檢查連線，然後選擇該配置並再匯入一次檔案。",
     "The board did not take the imported profile.\n"
     "Check the connection, then choose the profile and import the file again."},
    {Failure::SwitchNotTaken, "設備沒有切換至 %1 的配置 %2。\n請檢查連線，然後再選擇一次。",
     "The board did not switch to profile %2 of %1.\nCheck the connection, then choose the profile again."},
    {Failure::SettingsNotWritten, "無法儲存設定檔 %1：%2。\n在關閉本工具之前，您的選擇仍然有效。",
     "The settings could not be saved to %1: %2.\nYour choice stays in effect until the tool is closed."},
}};

const FailureText& TextOf(Failure failure) {
  for (const FailureText& text : kFailureTexts)
    if (text.failure == failure) return text;
  return kFailureTexts[0];
}

}  // namespace

void MainWindow::TellFailure(Failure failure, int slot) {
  const FailureText& text = TextOf(failure);
  QString message = QString::fromUtf8(language_ == 1 ? text.zh : text.en);
  if (failure == Failure::SettingsNotWritten) {
    message = message.arg(settings_file_path_, QString::fromLocal8Bit(model_.settings_error.c_str()));
  } else if (slot >= 0 && slot < kSlotCount) {
    const std::string_view family = ConsoleNames[slot / kProfileCount];
    message = message.arg(QString::fromUtf8(family.data(), family.size()), QString::number(slot % kProfileCount + 1));
  }
  dialogs().Message(this, message);
}

void MainWindow::CheckSettingsWrite(bool written) {
  if (written) {
    settings_failure_told_ = false;
    return;
  }
  if (settings_failure_told_) return;
  settings_failure_told_ = true;
  TellFailure(Failure::SettingsNotWritten);
}
