// Export and import of the current profile through the (scripted) file dialogs.
#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPainter>
#include <QStandardPaths>
#include <QTimer>

#include "app/main_window.h"
#include "config/codepage.h"
#include "device/commands.h"
#include "ui/kit.h"
#include "window_fixture.h"

namespace {

QByteArray ReadAll(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

}  // namespace

class ExportImportTest : public WindowFixture {
 protected:
  // Slot 9 (console 2, profile 1): a Chinese name, key 6 sending A with turbo at speed 50.
  void StartOnProfile(int ui_language) {
    board.SetName(9, Utf8ToNarrow("格鬥 Pro", ui_language));
    for (int k = 0; k < 24; ++k) board.SetKey(9, k, k, false, 50);
    board.SetKey(9, 6, 14, true, 50);
    StartOnMainScreen(2, 1, ui_language);
  }
  void Export(const std::optional<QString>& answer) {
    dialogs.save_answers.push_back(answer);
    Click("Main_Image_Expro");
    Settle();
  }
  // An import through the open dialog, answering the question before the write with `yes`.
  void Import(const std::optional<QString>& answer, bool yes = true) {
    dialogs.open_answers.push_back(answer);
    dialogs.confirm_answers.push_back(yes);
    Click("Main_Image_Import");
    Settle();
    dialogs.confirm_answers.clear();
  }
  QString InFolder(const QString& name) const { return folder.path() + "/" + name; }
  // The window with the question as the Qt dialogs ask it, over its centre, saved as a screenshot.
  void GrabQuestion(const QString& question, const QString& name) {
    bool grabbed = false;
    QTimer::singleShot(0, [&] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      if (!box) return;
      QPixmap shot = form->grab();
      const QPixmap over = box->grab();
      QPainter(&shot).drawPixmap((shot.width() - over.width()) / 2, (shot.height() - over.height()) / 2, over);
      QDir().mkpath(KORVO_SCREENSHOT_DIR);
      grabbed = shot.save(QString(KORVO_SCREENSHOT_DIR) + "/" + name + ".png");
      box->reject();
    });
    EXPECT_FALSE(MakeQtDialogs()->Confirm(form.get(), question));
    EXPECT_TRUE(grabbed) << qPrintable(name);
  }
};

// The dialogs open in Documents (the home folder without one), then in the folder of the last
// file chosen, whichever of the four dialogs chose it.
TEST_F(ExportImportTest, DialogsOpenInDocumentsThenInTheLastFolderChosen) {
  const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  const QString first = !documents.isEmpty() && QDir(documents).exists() ? documents : QDir::homePath();
  StartOnProfile(1);
  Import(std::nullopt);  // cancelled: nothing remembered
  Export(std::nullopt);
  ASSERT_TRUE(QDir(folder.path()).mkdir("chosen"));
  Export(InFolder("chosen/one.bin"));
  Import(InFolder("chosen/one.bin"));
  dialogs.save_answers.push_back(std::nullopt);
  probe().board_menu()->findChild<QAction*>("Main_Menu_Backup")->trigger();
  QCoreApplication::sendPostedEvents(form.get(), QEvent::MetaCall);
  ASSERT_EQ(dialogs.save_offers.size(), 3u);
  ASSERT_EQ(dialogs.open_folders.size(), 2);
  EXPECT_EQ(dialogs.open_folders[0], first);
  EXPECT_EQ(dialogs.save_offers[0].folder, first);
  EXPECT_EQ(dialogs.save_offers[1].folder, first);
  EXPECT_EQ(dialogs.open_folders[1], InFolder("chosen"));
  EXPECT_EQ(dialogs.save_offers[2].folder, InFolder("chosen"));
}

TEST_F(ExportImportTest, RoundTripRestoresTheProfileOnModelAndBoard) {
  StartOnProfile(1);
  const ProfileStatus original = form->model().CurrentProfile();
  Export(InFolder("backup"));  // no extension typed: ".bin" is added
  ASSERT_EQ(dialogs.save_offers.size(), 1u);
  EXPECT_NE(dialogs.save_offers[0].folder, folder.path()) << "not the folder the tool started in";
  EXPECT_EQ(dialogs.save_offers[0].file_name, QString::fromUtf8("格鬥 Pro"));
  EXPECT_TRUE(Shows("Main_Image_Expro", "PNG_BUTTON_IMPORT"));
  const QByteArray file = ReadAll(InFolder("backup.bin"));
  ASSERT_EQ(file.size(), 109);
  EXPECT_TRUE(file.startsWith("Korvo"));
  EXPECT_EQ(file[36 + 3 * 6], 14);
  EXPECT_EQ(file[36 + 3 * 6 + 1], 50);
  EXPECT_EQ(file[36 + 3 * 6 + 2], 1);

  // Change the profile on the board and in the model, then bring the file back.
  board.SetKey(9, 6, 6, false, 20);
  board.SetName(9, "Other");
  form->model().CurrentProfile().profile_name = "Other";
  form->model().CurrentProfile().keys[6].mapped_code = 6;
  const size_t before = board.requests.size();
  Import(InFolder("backup.bin"));
  EXPECT_TRUE(Shows("Main_Image_Import", "PNG_BUTTON_EXPRO"));
  EXPECT_EQ(Page(), 2);
  EXPECT_TRUE(dialogs.messages.isEmpty());
  ASSERT_EQ(dialogs.questions.size(), 1);
  for (const char* named : {"格鬥 Pro", "backup.bin", "Xbox Original", "Other"})
    EXPECT_TRUE(dialogs.questions[0].contains(QString::fromUtf8(named))) << named << qPrintable(dialogs.questions[0]);
  auto* note = Find<QLabel>("Main_Label_Note");
  EXPECT_TRUE(note->isVisible());
  EXPECT_TRUE(note->accessibleName().contains(QString::fromUtf8("格鬥 Pro"))) << qPrintable(note->accessibleName());

  const ProfileStatus& now = form->model().CurrentProfile();
  EXPECT_EQ(now.profile_name, original.profile_name);
  for (int k = 0; k < 24; ++k) {
    EXPECT_EQ(now.keys[k].mapped_code, original.keys[k].mapped_code) << k;
    EXPECT_EQ(now.keys[k].turbo_on, original.keys[k].turbo_on) << k;
    EXPECT_EQ(now.keys[k].turbo_speed, original.keys[k].turbo_speed) << k;
  }
  // Key pages, then the name, then the slot selection, all for slot 9.
  const std::vector<Frame> sent = ConfigFrames(board, before);
  ASSERT_EQ(sent.size(), 5u);
  for (int page = 0; page < 3; ++page) {
    EXPECT_EQ(sent[page][2], kDirWrite);
    EXPECT_EQ(sent[page][3], 9);
    EXPECT_EQ(sent[page][4], page);
  }
  EXPECT_EQ(sent[3][4], kNameSection);
  EXPECT_EQ(sent[4][2], kDirRead);
  EXPECT_EQ(board.records[9][6][1], 0x40);  // A's bit
  EXPECT_EQ(board.records[9][6][2], 0x80);  // turbo
  EXPECT_EQ(board.records[9][6][3], 50);
  EXPECT_EQ(QString::fromStdString(NarrowToUtf8(form->model().CurrentProfile().profile_name, 1)),
            QString::fromUtf8("格鬥 Pro"));
}

// The question before an import names the file's profile and the one it replaces; No writes nothing.
TEST_F(ExportImportTest, ImportAsksFirstAndNoWritesNothing) {
  for (const auto& [language, shot] : {std::pair{2, "import_question"}, std::pair{4, "import_question_ja"}}) {
    StartOnProfile(language);
    Tavrel_Key_Data source;
    source.CurrentProfile().profile_name = "Tekken 8";
    ASSERT_EQ(source.WriteProfileFile(InFolder("tekken.bin").toStdString()), ProfileFileResult::Written);
    const size_t before = board.requests.size();
    dialogs.open_answers.push_back(InFolder("tekken.bin"));
    Click("Main_Image_Import");
    Settle();
    ASSERT_EQ(dialogs.questions.size(), 1);
    GrabQuestion(dialogs.questions[0], shot);
    if (language == 2) {
      // The name as Windows-1252 holds it.
      EXPECT_EQ(dialogs.questions[0].toStdString(),
                "Import the profile “Tekken 8” from tekken.bin?\nIt replaces Xbox Original profile 2, “?? Pro”, on the board.");
    }
    EXPECT_TRUE(ConfigFrames(board, before).empty()) << "answered No";
    EXPECT_EQ(board.Name(9), Utf8ToNarrow("格鬥 Pro", language));
    dialogs.questions.clear();
    form.reset();
  }
}

TEST_F(ExportImportTest, CancelledExportWritesNothing) {
  StartOnProfile(2);
  Export(std::nullopt);
  EXPECT_TRUE(Shows("Main_Image_Expro", "PNG_BUTTON_IMPORT"));
  EXPECT_EQ(probe().pending_action(), 0);
  EXPECT_FALSE(probe().action_timer()->isActive());
  EXPECT_EQ(QDir(folder.path()).entryList({"*.bin"}, QDir::Files).size(), 0);
}

TEST_F(ExportImportTest, ExportThatCannotBeWrittenSaysSoAndKeepsTheOldFile) {
  StartOnProfile(2);
  const QString target = InFolder("missing-folder/backup.bin");
  Export(target);
  ASSERT_EQ(dialogs.messages.size(), 1);
  EXPECT_EQ(dialogs.messages[0], "The profile could not be saved to this file.");
  EXPECT_FALSE(QFileInfo::exists(target));
}

TEST_F(ExportImportTest, OfferedFileNameHasNoSeparatorsOrControlCharacters) {
  board.SetName(8, "a/b\x01..c");
  StartOnMainScreen(2, 0);
  Export(std::nullopt);
  ASSERT_EQ(dialogs.save_offers.size(), 1u);
  EXPECT_EQ(dialogs.save_offers[0].file_name, "ab..c");
}

struct RejectedFile {
  const char* name;
  QByteArray content;  // empty name: no file at all
  const char* message;
};

class RejectedImportTest : public ExportImportTest, public ::testing::WithParamInterface<int> {};

TEST_P(RejectedImportTest, LeavesModelAndBoardUntouched) {
  QByteArray good(109, '\0');
  good.replace(0, 5, "Korvo");
  QByteArray bad_code = good;
  bad_code[36 + 3 * 2] = 24;
  const RejectedFile cases[] = {
      {"absent.bin", QByteArray(), "The file could not be opened."},
      {"short.bin", good.left(108), "This file is too short to be a profile file."},
      {"magic.bin", QByteArray("korvo") + good.mid(5), "This is not a Korvo profile file."},
      {"code.bin", bad_code, "The profile file holds a key function this board does not know."},
      {"big.bin", good + QByteArray(4 * 1024, '\0'), "This file is too large to be a profile file, which is 109 bytes."},
      {"board.json", QByteArray("{\n  \"format\": \"korvo-arcade-backup\",\n") + QByteArray(20000, ' '),
       "This is a backup of the whole board, not a profile file.\nTo write it to the board, choose \u201cRestore the "
       "whole board\u2026\u201d in the menu (right click)."},
  };
  const RejectedFile& c = cases[GetParam()];
  if (!c.content.isEmpty()) {
    QFile f(InFolder(c.name));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(c.content);
  }
  StartOnProfile(2);
  const ProfileStatus before_profile = form->model().CurrentProfile();
  const size_t before = board.requests.size();
  Import(InFolder(c.name));
  EXPECT_EQ(form->model().CurrentProfile(), before_profile);
  EXPECT_TRUE(ConfigFrames(board, before).empty());
  EXPECT_FALSE(probe().job_timer()->isActive());
  EXPECT_EQ(Page(), 2);
  ASSERT_EQ(dialogs.messages.size(), 1);
  EXPECT_EQ(dialogs.messages[0], c.message);
}

INSTANTIATE_TEST_SUITE_P(Files, RejectedImportTest, ::testing::Range(0, 6));

TEST_F(ExportImportTest, RejectedImportIsExplainedInChinese) {
  StartOnProfile(1);
  Import(InFolder("absent.bin"));
  ASSERT_EQ(dialogs.messages.size(), 1);
  EXPECT_EQ(dialogs.messages[0], QString::fromUtf8("無法開啟檔案。"));
}

// The load may fail while the file dialog is open (the board unplugged and plugged in again, the
// new load unanswered): a file confirmed then goes to no profile that was not read.
TEST_F(ExportImportTest, AnImportConfirmedAfterAReloadFailedWritesNothing) {
  StartOnProfile(2);
  ASSERT_TRUE(form->model().CurrentProfile().profile_name.size() > 0);
  Tavrel_Key_Data source;
  source.CurrentProfile().profile_name = "Imported";
  ASSERT_EQ(source.WriteProfileFile(InFolder("in.bin").toStdString()), ProfileFileResult::Written);
  // As a failed reload leaves it: the slot unread and the board not answering, so the read the
  // import tries first fails too.
  dialogs.while_open = [this] {
    form->model().slot_read[9] = false;
    board.silent = true;
  };
  const size_t from = board.requests.size();
  Import(InFolder("in.bin"));
  for (const Frame& f : ConfigFrames(board, from)) EXPECT_NE(f[2], kDirWrite) << "slot " << int(f[3]);
  ASSERT_EQ(dialogs.messages.size(), 1);
  EXPECT_TRUE(dialogs.messages[0].contains("Xbox Original")) << qPrintable(dialogs.messages[0]);
  EXPECT_EQ(board.Name(9), Utf8ToNarrow("格鬥 Pro", 2));
}
