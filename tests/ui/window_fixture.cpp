/*
 * Runs the main window against a simulated board, scripted dialogs and a clock the fixture holds.
 * A test fills the board and the fixture's options first, because Start copies the options into
 * the window's environment. Clicks and keys are then sent as real Qt events, and Settle ticks the
 * action and job timers by hand until both are idle. Each dialog records what it was offered and
 * takes its answer from a queue, so answers are pushed before the action and records read after
 * it.
 */
#include "window_fixture.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTest>

#include "ui/kit.h"

namespace {

// The first scripted answer; an empty queue answers Cancel.
std::optional<QString> TakeAnswer(std::deque<std::optional<QString>>& answers) {
  std::optional<QString> answer;
  if (answers.empty()) return answer;
  // The front entry may itself be nullopt, a scripted Cancel: it uses up its place in the queue,
  // unlike the Cancel of an empty one.
  answer.swap(answers.front());
  answers.pop_front();
  return answer;
}

}  // namespace

std::optional<QString> ScriptedDialogs::SaveFile(QWidget*, const QString& folder, const QString& file_name,
                                                 FileKind kind) {
  save_offers.push_back({folder, file_name, kind});
  return TakeAnswer(save_answers);
}

std::optional<QString> ScriptedDialogs::OpenFile(QWidget*, const QString& folder, FileKind kind) {
  open_folders << folder;
  open_kinds.push_back(kind);
  // Runs before the answer is taken, so a test can act while the dialog counts as open, or even
  // push the answer from here.
  if (while_open) while_open();
  return TakeAnswer(open_answers);
}

void ScriptedDialogs::Message(QWidget*, const QString& text) { messages << text; }

bool ScriptedDialogs::Confirm(QWidget*, const QString& text) {
  questions << text;
  // With nothing scripted the question is declined, but it still stands in questions.
  if (confirm_answers.empty()) return false;
  const bool answer = confirm_answers.front();
  confirm_answers.pop_front();
  return answer;
}

std::optional<int> ScriptedDialogs::Choose(QWidget*, const QString& text, const QStringList& lines, int current) {
  choose_offers.push_back({text, lines, current});
  std::optional<int> answer;
  if (choose_answers.empty()) return answer;
  answer = choose_answers.front();
  choose_answers.pop_front();
  return answer;
}

std::optional<QString> ScriptedDialogs::AskText(QWidget*, const QString& text, const QString& initial) {
  text_offers.push_back({text, initial});
  std::optional<QString> answer;
  if (text_answers.empty()) return answer;
  answer = text_answers.front();
  text_answers.pop_front();
  return answer;
}

void WindowFixture::SetUp() {
  ASSERT_TRUE(folder.isValid());
  library = QFile::encodeName(folder.filePath("library")).toStdString();
  previous_directory = QDir::currentPath();
  QDir::setCurrent(folder.path());
  transport = board.MakeTransport();
}

void WindowFixture::TearDown() {
  // The hook reaches into form, so it goes before the window does.
  board.on_hotplug = nullptr;
  form.reset();
  QDir::setCurrent(previous_directory);
}

void WindowFixture::StartOnMainScreen(int console, int profile, int ui_language) {
  // Written before Start, so the window finds them when it opens.
  WriteSettings(QString("[ConsoleSelect]\nconsole_type=%1\nprofile_Index=%2\n").arg(console).arg(profile).toUtf8());
  Start(ui_language);
  Settle();
  ASSERT_EQ(Page(), 2);
}

void WindowFixture::Start(int ui_language) {
  Environment env;
  // The window borrows these as plain pointers: the fixture's members must outlive form.
  env.transport = transport.get();
  env.clock = &clock;
  env.dialogs = &dialogs;
  env.ui_language = static_cast<Language>(ui_language);
  env.start_directory = QDir::currentPath();
  env.lock_board = lock_board;
  env.udev_rule_folders = udev_rule_folders;
  env.game_record_path = game_record;
  env.library_folder = library;
  env.hotplug = hotplug;
  form = std::make_unique<MainWindow>(env);
  // Set before form->Start(), so a hotplug event raised during the start already reaches the
  // window.
  board.on_hotplug = [this](const HotplugEvent& e) { form->OnHotplug(e); };
  form->Start();
  form->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
}

void WindowFixture::Click(const char* name) {
  QWidget* control = Find<QWidget>(name);
  ASSERT_NE(control, nullptr) << name;
  // Through the window, so the topmost control under the point takes the click.
  const QPoint at = control->mapTo(form.get(), control->rect().center());
  // childAt passes over hidden widgets and those transparent to the mouse, so the click may land
  // on a control beneath the named one.
  QWidget* target = form->childAt(at);
  ASSERT_NE(target, nullptr) << name;
  QTest::mouseClick(target, Qt::LeftButton, {}, target->mapFrom(form.get(), at));
}

void WindowFixture::DoubleClick(const char* name, const std::function<void()>& between) {
  QWidget* control = Find<QWidget>(name);
  ASSERT_NE(control, nullptr) << name;
  const QPoint at = control->mapTo(form.get(), control->rect().center());
  QWidget* target = form->childAt(at);
  ASSERT_NE(target, nullptr) << name;
  const QPoint local = target->mapFrom(form.get(), at);
  QTest::mousePress(target, Qt::LeftButton, {}, local);
  QTest::mouseRelease(target, Qt::LeftButton, {}, local);
  // Runs between the two clicks; it must leave target alive, since the second click goes to the
  // same widget.
  if (between) between();
  QTest::mouseDClick(target, Qt::LeftButton, {}, local);  // the second press comes as this event alone
  QTest::mouseRelease(target, Qt::LeftButton, {}, local);
}

// Call this before KeyClick or TabTo: Qt has a focus widget only while one of its windows is
// active.
void WindowFixture::UseKeyboard() {
  form->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
}

void WindowFixture::KeyClick(Qt::Key key, Qt::KeyboardModifiers modifiers) {
  QWidget* focus = QApplication::focusWidget();
  ASSERT_NE(focus, nullptr);
  QTest::keyClick(focus, key, modifiers);
}

void WindowFixture::TabTo(const char* name) {
  // Sends no Tab if the control already has focus; the limit ends the search when Tab never
  // reaches it.
  for (int round = 0; round < 60 && Focused() != name; ++round) KeyClick(Qt::Key_Tab);
  ASSERT_EQ(Focused(), name);
}

QString WindowFixture::Focused() const {
  const QWidget* focus = QApplication::focusWidget();
  return focus ? focus->objectName() : QString();
}

bool WindowFixture::Tick(QTimer* timer) {
  return timer->isActive() && probe().RunTick(timer);
}

// The job timer is ticked only in a round where the action timer did nothing. If an action arms a
// job, round 1 runs the action, round 2 the job, and round 3 finds both idle and returns.
void WindowFixture::Settle() {
  for (int round = 0; round < 20; ++round)
    if (!Tick(probe().action_timer()) && !Tick(probe().job_timer())) return;
  ADD_FAILURE() << "the job and action timers keep re-arming each other";
}

bool WindowFixture::Shows(const char* control, std::string_view picture) const {
  const auto* c = Find<PictureControl>(control);
  // Compares pixels, not names; a control that isn't found gives false.
  return c && c->picture().toImage() == NamedPicture(picture).toImage();
}

int WindowFixture::Page() const { return probe().pages()->currentIndex(); }

QString WindowFixture::Grab(const QString& name) const {
  QDir().mkpath(KORVO_SCREENSHOT_DIR);
  const QString path = QString(KORVO_SCREENSHOT_DIR) + "/" + name + ".png";
  form->grab().save(path);
  return path;
}

QString WindowFixture::SettingsPath() const { return folder.path() + "/setting.ini"; }

void WindowFixture::WriteSettings(const QByteArray& text) const {
  // WriteOnly empties an existing file, so text replaces all earlier settings.
  QFile file(SettingsPath());
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(text);
}

// Pass the size of board.requests taken before the action under test, so earlier traffic stays
// out. Byte 1 of a frame is its command; reads and writes both count.
std::vector<Frame> ConfigFrames(const SimulatedBoard& board, size_t from) {
  std::vector<Frame> out;
  for (size_t i = from; i < board.requests.size(); ++i)
    if (board.requests[i][1] == ConfigCommand) out.push_back(board.requests[i]);
  return out;
}
