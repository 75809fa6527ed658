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

constexpr std::array<FailureText, 4> kFailureTexts = {{
    {Failure::ProfileNotRead,
     "無法從設備讀取 %1 的配置 %2。\n請確認設備處於設定模式，然後拔下設備再重新插上。",
     "Profile %2 of %1 could not be read from the board.\n"
     "Check that the board is in configuration mode, then unplug it and plug it in again."},
    {Failure::ChangeNotTaken, "設備沒有接受這項變更。\n請檢查連線，然後再儲存一次。",
     "The board did not take the change.\nCheck the connection, then save again."},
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
