// Text from outside (board names, values from files) is shown as it is wherever the window shows
// it: in tooltips, accessible names, the name dialog and message boxes, never read as markup.
#include <QAction>
#include <QApplication>
#include <QFile>
#include <QMenu>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTextDocument>
#include <QTimer>

#include "app/application.h"
#include "ui/name_dialog.h"
#include "ui/kit.h"
#include "window_fixture.h"

namespace {

// A tooltip as Qt shows it: read as rich text when it looks like markup.
QString ShownToolTip(const QWidget* control) {
  const QString tip = control->toolTip();
  if (!Qt::mightBeRichText(tip)) return tip;
  QTextDocument document;
  document.setHtml(tip);
  return document.toPlainText();
}

constexpr const char* kHostileTexts[] = {"<u>x</u>", "<img src=\"nothing.png\">", "<b>A&amp;B</b>", "a<br>b"};

}  // namespace

class OutsideTextTest : public WindowFixture {};

TEST_F(OutsideTextTest, MarkupLookingNamesAndValuesComeOutLiterally) {
  for (const char* hostile : kHostileTexts) {
    SCOPED_TRACE(hostile);
    const QString text = QString::fromUtf8(hostile);
    board.SetName(8, hostile);  // og/1
    StartOnMainScreen(2, 0);
    for (const char* control : {"Main_Image_Profile1", "Main_Label_Profile1"}) {
      EXPECT_EQ(ShownToolTip(Find<QWidget>(control)), "Profile 1: " + text) << control;
    }
    EXPECT_EQ(ShownToolTip(Find<QWidget>("Main_Label_ProfileName")), text);
    EXPECT_EQ(Find<QWidget>("Main_Image_Profile1")->accessibleName(), "Profile 1: " + text);

    Click("Main_Image_Edit");
    Settle();
    EXPECT_EQ(probe().name_dialog()->Edit1->text(), text);
    probe().name_dialog()->hide();

    const QString file = folder.path() + "/bad.json";
    QFile out(file);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(QByteArray("{\"format\": \"korvo-arcade-backup\", \"version\": ") + hostile + "}");
    out.close();
    dialogs.messages.clear();
    dialogs.open_answers.push_back(file);
    probe().board_menu()->findChild<QAction*>("Main_Menu_Restore")->trigger();
    QCoreApplication::processEvents();
    Settle();
    ASSERT_EQ(dialogs.messages.size(), 1);
    EXPECT_TRUE(dialogs.messages[0].startsWith("This backup cannot be used: the file is not valid JSON"))
        << qPrintable(dialogs.messages[0]);
  }
}

// The message boxes themselves: whatever the text, Qt is told it is plain.
TEST(MessageBoxes, ShowTheirTextAsPlainText) {
  const std::unique_ptr<Dialogs> dialogs = MakeQtDialogs();
  QList<Qt::TextFormat> formats;
  QTimer closer;
  closer.setInterval(10);
  QObject::connect(&closer, &QTimer::timeout, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box) return;
    formats << box->textFormat();
    EXPECT_EQ(box->text(), "<u>x</u> <img src=nothing.png>");
    QAbstractButton* button = box->button(QMessageBox::Yes) ? box->button(QMessageBox::Yes) : box->button(QMessageBox::Ok);
    button->click();
  });
  closer.start();
  // Plain text is never read as markup, so no picture is loaded (a name may name /dev/zero).
  dialogs->Message(nullptr, "<u>x</u> <img src=nothing.png>");
  EXPECT_TRUE(dialogs->Confirm(nullptr, "<u>x</u> <img src=nothing.png>"));
  EXPECT_EQ(formats, (QList<Qt::TextFormat>{Qt::PlainText, Qt::PlainText}));
}
