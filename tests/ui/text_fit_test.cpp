// Every text of every screen fits its label in every interface language, set in each installed
// stand-in of the label's family: a machine that has only one of the Latin families must show it
// whole too.
#include <QFontDatabase>
#include <QFontInfo>
#include <QImage>
#include <QPainter>
#include <QTextOption>
#include <QFontMetricsF>
#include <functional>

#include "config/ui_language.h"
#include "ui/console_select_screen.h"
#include "ui/name_dialog.h"
#include "ui/interlude_screen.h"
#include "ui/kit.h"
#include "ui/layout_screen.h"
#include "ui/remap_screen.h"
#include "ui/turbo_screen.h"
#include "resources/art.h"
#include "window_fixture.h"

namespace {

// The families a label's font may be drawn in on some machine: each installed family of its
// list, or the family the default font resolves to.
QStringList CandidateFamilies(const QFont& font) {
  QStringList installed;
  for (const QString& family : font.families())
    if (QFontDatabase::hasFamily(family)) installed << family;
  if (installed.isEmpty()) installed << QFontInfo(font).family();
  return installed;
}

// A rectangle grown by `margin` on each side, or by twice that on the side away from the
// alignment's anchor, so that text aligned in it lands where it lands in `box`.
QRectF GrownAboutAnchor(const QRectF& box, Qt::Alignment alignment, qreal margin) {
  const auto grow = [margin](bool low_anchor, bool high_anchor) {
    if (high_anchor) return std::pair{2 * margin, 0.0};
    if (low_anchor) return std::pair{0.0, 2 * margin};
    return std::pair{margin, margin};
  };
  const auto [left, right] = grow(!(alignment & (Qt::AlignRight | Qt::AlignHCenter)), alignment & Qt::AlignRight);
  const auto [top, bottom] = grow(!(alignment & (Qt::AlignBottom | Qt::AlignVCenter)), alignment & Qt::AlignBottom);
  return box.adjusted(-left, -top, right, bottom);
}

// The ink of the label's text drawn in one family, placed as the label places it but not cut
// off at its box (the label's painter cuts it there); relative to the box.
QRect TextInk(const LabelControl& label, const QString& family) {
  constexpr int kMargin = 300;
  QFont font = label.font();
  font.setFamilies({family});
  QImage canvas(label.size() + QSize(2 * kMargin, 2 * kMargin), QImage::Format_ARGB32);
  canvas.fill(Qt::transparent);
  {
    QPainter painter(&canvas);
    painter.setFont(font);
    painter.setPen(Qt::black);
    QTextOption option(label.alignment());
    option.setWrapMode(QTextOption::NoWrap);
    option.setTabStopDistance(8 * QFontMetricsF(font).averageCharWidth());
    const QRectF box(kMargin, kMargin, label.width(), label.height());
    painter.drawText(GrownAboutAnchor(box, label.alignment(), kMargin), label.text(), option);
  }
  QRect ink;
  for (int y = 0; y < canvas.height(); ++y) {
    const auto* row = reinterpret_cast<const QRgb*>(canvas.constScanLine(y));
    for (int x = 0; x < canvas.width(); ++x)
      if (qAlpha(row[x]) > 0) ink |= QRect(x, y, 1, 1);
  }
  return ink.translated(-kMargin, -kMargin);
}

// Visible labels whose text, in one of its families, has ink outside the label's box or outside
// the root (a page reaching past the window's edge, a dialog).
QStringList Overflowing(const QWidget& root) {
  QStringList found;
  for (const LabelControl* label : root.findChildren<LabelControl*>()) {
    if (!label->isVisibleTo(&root) || label->text().isEmpty()) continue;
    for (const QString& family : CandidateFamilies(label->font())) {
      const QRect ink = TextInk(*label, family);
      const QRect ink_in_root = ink.translated(label->mapTo(&root, QPoint(0, 0)));
      if (label->rect().contains(ink) && root.rect().contains(ink_in_root)) continue;
      found << QString("%1 in %2: ink %3,%4 %5x%6, box %7x%8")
                   .arg(label->objectName(), family)
                   .arg(ink.x())
                   .arg(ink.y())
                   .arg(ink.width())
                   .arg(ink.height())
                   .arg(label->width())
                   .arg(label->height());
    }
  }
  return found;
}

struct ScreenState {
  const char* name;
  std::function<void(MainWindow&)> show;
};

const ScreenState kScreens[] = {
    {"instructions", [](MainWindow& f) { f.ShowInterlude(Instructions); }},
    {"instructions_no_rule",
     [](MainWindow& f) {
       MainWindowProbe(f).board_status() = OpenStatus::NoAccess;
       MainWindowProbe(f).board_path() = "/dev/hidraw17";
       MainWindowProbe(f).udev_rule_path().clear();
       f.ShowInterlude(Instructions);
       MainWindowProbe(f).board_status() = OpenStatus::Opened;
     }},
    {"instructions_rule_installed",
     [](MainWindow& f) {
       MainWindowProbe(f).board_status() = OpenStatus::NoAccess;
       MainWindowProbe(f).board_path() = "/dev/hidraw17";
       MainWindowProbe(f).udev_rule_path() = "/usr/lib/udev/rules.d/70-korvo-arcade.rules";
       f.ShowInterlude(Instructions);
       MainWindowProbe(f).board_status() = OpenStatus::Opened;
     }},
    {"loading", [](MainWindow& f) { f.ShowInterlude(Loading); }},
    {"saving", [](MainWindow& f) { f.ShowInterlude(Saving); }},
    {"loading_progress", [](MainWindow& f) { f.ShowProgress(Loading, 12, 12); }},
    {"saving_progress", [](MainWindow& f) { f.ShowProgress(Saving, 12, 12); }},
    {"console_select", [](MainWindow& f) { f.ShowConsoleSelect(2, 0); }},
    {"console_select_stick", [](MainWindow& f) { f.ShowConsoleSelect(0, 1); }},
    {"main", [](MainWindow& f) { f.ShowMainScreen(0, 0, 0); }},
    {"main_console_1", [](MainWindow& f) { f.ShowMainScreen(1, 3, 1); }},
    {"main_console_2", [](MainWindow& f) { f.ShowMainScreen(2, 1, 0); }},
    {"remap", [](MainWindow& f) { MainWindowProbe(f).OpenRemapScreen(); }},
    {"turbo", [](MainWindow& f) { MainWindowProbe(f).OpenTurboScreen(); }},
    {"layout", [](MainWindow& f) { MainWindowProbe(f).OpenLayoutScreen(); }},
};

class TextFitTest : public WindowFixture, public ::testing::WithParamInterface<int> {};

TEST_P(TextFitTest, EveryScreenTextFitsItsLabelInEachStandInFamily) {
  const int ui_language = GetParam();
  const QString language = QString::fromLatin1(LanguageFileName(ui_language));
  StartOnMainScreen(0, 0, ui_language);
  for (const ScreenState& screen : kScreens) {
    screen.show(*form);
    const QWidget& page = *probe().pages()->currentWidget();
    const QStringList overflowing = Overflowing(page);
    EXPECT_TRUE(overflowing.isEmpty()) << screen.name << ":\n" << overflowing.join('\n').toStdString();
    Grab(QString("fit_%1_%2").arg(screen.name, language));
  }
  form->ShowMainScreen(0, 0, 0);
  probe().name_dialog()->Open();
  const QStringList overflowing = Overflowing(*probe().name_dialog());
  EXPECT_TRUE(overflowing.isEmpty()) << "name dialog:\n" << overflowing.join('\n').toStdString();
  probe().name_dialog()->hide();
}

std::vector<int> Languages() { return {AllLanguages().begin(), AllLanguages().end()}; }
std::string LanguageName(const ::testing::TestParamInfo<int>& info) { return LanguageFileName(info.param); }

INSTANTIATE_TEST_SUITE_P(EveryLanguage, TextFitTest, ::testing::ValuesIn(Languages()), LanguageName);

// The hints of the screens drawn on the main background lie inside its header band, above the
// band's bottom line: with the text inside the label, no line touches the band's edge.
TEST_P(TextFitTest, HintsLieInsideTheHeaderBand) {
  const struct {
    const char* hint;
    std::function<void(MainWindow&)> show;
  } screens[] = {
      {"Main_Label_Function_Hint", [](MainWindow& f) { f.ShowMainScreen(0, 0, 0); }},
      {"Remap_Label_Function_Hint", [](MainWindow& f) { MainWindowProbe(f).OpenRemapScreen(); }},
      {"Turbo_Label_Function_Hint", [](MainWindow& f) { MainWindowProbe(f).OpenTurboScreen(); }},
      {"Layout_Label_Function_Hint", [](MainWindow& f) { MainWindowProbe(f).OpenLayoutScreen(); }},
  };
  const QRect inside_band = art::kHeaderBand.toRect().adjusted(1, 1, -1, -2);
  StartOnMainScreen(0, 0, GetParam());
  for (const auto& screen : screens) {
    screen.show(*form);
    const QRect box = Find<LabelControl>(screen.hint)->geometry();
    EXPECT_TRUE(inside_band.contains(box)) << screen.hint << " bottom " << box.bottom();
  }
}

// The caption of a game's profile on the main screen, with a usual program name.
TEST_P(TextFitTest, TheGameCaptionFits) {
  StartOnMainScreen(0, 0, GetParam());
  form->TakeSwitchRequest({WindowRequestKind::Game, 9, "SF6.exe"}, {1, [](const std::string&, bool) { return true; }, nullptr});
  Settle();
  const auto* caption = Find<LabelControl>("Main_Label_Game");
  ASSERT_FALSE(caption->text().isEmpty());
  const QStringList overflowing = Overflowing(*probe().pages()->currentWidget());
  EXPECT_TRUE(overflowing.isEmpty()) << overflowing.join('\n').toStdString();
}

// The longest instructions, with the permission note, stay below the interlude's badge.
TEST_P(TextFitTest, InstructionsStayBelowTheBadge) {
  Start(GetParam());
  for (const char* rule : {"", "/usr/lib/udev/rules.d/70-korvo-arcade.rules"}) {
    MainWindowProbe(*form).board_status() = OpenStatus::NoAccess;
    MainWindowProbe(*form).board_path() = "/dev/hidraw17";
    MainWindowProbe(*form).udev_rule_path() = rule;
    form->ShowInterlude(Instructions);
    const auto* hint = Find<LabelControl>("Interlude_Label_Hint");
    for (const QString& family : CandidateFamilies(hint->font())) {
      const QRect ink = TextInk(*hint, family).translated(hint->pos());
      EXPECT_GE(ink.top(), art::kInterludeBadge.bottom()) << family.toStdString() << " rule " << rule;
    }
  }
}

// The check itself: a text wider or taller than its box is reported, one that fits is not; and
// both Latin stand-ins of each designed family are there to be checked (scripts/setup installs them).
TEST(TextFitCheck, SeesTextOutsideItsBoxWithBothStandInsInstalled) {
  for (const char* family : {"Liberation Sans", "Liberation Mono", "DejaVu Sans", "DejaVu Sans Mono"})
    EXPECT_TRUE(QFontDatabase::hasFamily(family)) << family;
  QWidget page;
  auto* wide = new LabelControl(&page, "Wide", QRect(0, 0, 40, 30), kLeft, Qt::white);
  wide->setFont(LabelFontOf("Arial", 16, false));
  wide->SetText("A text far wider than forty pixels");
  auto* tall = new LabelControl(&page, "Tall", QRect(0, 40, 400, 30), kCentred, Qt::white);
  tall->setFont(LabelFontOf("Arial", 16, false));
  tall->SetText("one\ntwo\nthree");
  auto* fits = new LabelControl(&page, "Fits", QRect(0, 80, 400, 30), kCentred, Qt::white);
  fits->setFont(LabelFontOf("Arial", 16, false));
  fits->SetText("fits");
  const QString found = Overflowing(page).join('\n');
  EXPECT_TRUE(found.contains("Wide in")) << found.toStdString();
  EXPECT_TRUE(found.contains("Tall in")) << found.toStdString();
  EXPECT_FALSE(found.contains("Fits")) << found.toStdString();
}

}  // namespace
