// A board that is found but cannot be opened, told apart with the real hidapi: a node this
// user may not open, a node that has gone, and an open that fails otherwise. Only the first is a
// matter of permission and of the udev rule; the command line and the window say each in every
// interface language.
#include <fcntl.h>
#include <grp.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QFile>
#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>

#include "cli/session.h"
#include "config/ui_language.h"
#include "umockdev_window.h"

namespace {

constexpr uid_t kNobody = 65534;
constexpr char kNode[] = "/dev/hidraw41";

struct CliRun {
  int code = -1;
  std::string out;
  std::string err;
};

std::string ReadAll(const std::string& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// korvo-tavrel-cli (`program`) list in the interface language `language` (a LANGUAGE value), as
// root or as nobody; its output goes to files in `folder`.
CliRun ListBoards(const std::string& program, const std::string& folder, const char* language, bool as_nobody) {
  const std::string out_path = folder + "/out", err_path = folder + "/err";
  const pid_t child = ::fork();
  if (child == 0) {
    const int out = ::open(out_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0666);
    const int err = ::open(err_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0666);
    if (out < 0 || err < 0 || ::dup2(out, 1) < 0 || ::dup2(err, 2) < 0) ::_exit(120);
    ::setenv("LANGUAGE", language, 1);
    if (as_nobody && (::setgroups(0, nullptr) != 0 || ::setgid(kNobody) != 0 || ::setuid(kNobody) != 0)) ::_exit(121);
    ::execl(program.c_str(), program.c_str(), "list", static_cast<char*>(nullptr));
    ::_exit(122);
  }
  CliRun run;
  int status = 0;
  if (child > 0 && ::waitpid(child, &status, 0) == child && WIFEXITED(status)) run.code = WEXITSTATUS(status);
  run.out = ReadAll(out_path);
  run.err = ReadAll(err_path);
  return run;
}

// A copy of the program in `folder` (open to every user, as SetNodeMode leaves the testbed's
// root), for a user who may not reach the build tree (CI builds under /root).
std::string CopyForEveryone(const std::string& program, const std::string& folder) {
  namespace fs = std::filesystem;
  const fs::path copy = fs::path(folder) / fs::path(program).filename();
  std::error_code error;
  fs::copy_file(program, copy, fs::copy_options::overwrite_existing, error);
  EXPECT_FALSE(error) << error.message();
  fs::permissions(copy, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                            fs::perms::others_read | fs::perms::others_exec, error);
  return copy.string();
}

struct LanguageRow {
  const char* variable;  // LANGUAGE
  int language;
};
constexpr LanguageRow kLanguages[] = {
    {"en", kEnglish},   {"zh_TW", kTraditionalChinese}, {"zh_CN", kSimplifiedChinese},     {"ja", kJapanese},
    {"ko", kKorean},    {"es", kSpanish},               {"pt_BR", kBrazilianPortuguese},
};

struct FailureCase {
  const char* name;
  OpenRefusal refusal;
  std::function<void(BoardTestbed&, Node&)> prepare;
  bool as_nobody;  // root opens any node: a refusal needs a user that is not root
};

const FailureCase kCases[] = {
    {"NotPermitted", OpenRefusal::NoPermission, [](BoardTestbed& bed, Node& node) { bed.SetNodeMode(node, 0); }, true},
    {"NodeGone", OpenRefusal::NodeGone, [](BoardTestbed& bed, Node& node) { bed.RemoveDeviceFile(node); }, false},
    {"OpenFails", OpenRefusal::Failed, [](BoardTestbed&, Node& node) { node.open_errno = EIO; }, false},
};

}  // namespace

class OpenFailureTest : public UmockdevWindow, public ::testing::WithParamInterface<FailureCase> {
 protected:
  Node& AddBoard() {
    Node& node = bed->AddNode({"hidraw41", 1, Collection::Vendor, &board, 1});
    GetParam().prepare(*bed, node);
    return node;
  }
};

class CliOpenFailure : public OpenFailureTest {};
// The window's test runs as root, whom no mode refuses: the refusal's note has tests of its own.
class WindowOpenFailure : public OpenFailureTest {};

TEST_P(CliOpenFailure, SaysWhyInEveryLanguage) {
  const FailureCase& c = GetParam();
  AddBoard();
  const std::string scratch = QFile::encodeName(folder.path()).toStdString();
  const std::string program = c.as_nobody ? CopyForEveryone(KORVO_CLI_PROGRAM, bed->root()) : KORVO_CLI_PROGRAM;
  const std::string english = OpenFailureSentence(kEnglish, kNode, c.refusal, "\x01");
  for (const LanguageRow& row : kLanguages) {
    SCOPED_TRACE(row.variable);
    const CliRun run = ListBoards(program, scratch, row.variable, c.as_nobody);
    ASSERT_EQ(run.code, 0) << run.err;
    // The sentence of this failure around the system's reason, which only the library knows.
    const std::string expected = OpenFailureSentence(row.language, kNode, c.refusal, "\x01");
    const size_t reason = expected.find('\x01');
    ASSERT_NE(reason, std::string::npos);
    EXPECT_NE(run.out.find(expected.substr(0, reason)), std::string::npos) << run.out;
    EXPECT_NE(run.out.find(expected.substr(reason + 1)), std::string::npos) << run.out;
    if (row.language != kEnglish) {
      EXPECT_NE(expected, english) << "not translated";
    }
  }
  const CliRun run = ListBoards(program, scratch, "en", c.as_nobody);
  const bool refused = c.refusal == OpenRefusal::NoPermission;
  EXPECT_EQ(run.out.find("no permission") != std::string::npos, refused) << run.out;
  EXPECT_EQ(run.out.find("udev rule") != std::string::npos, refused) << run.out;
}

TEST_P(WindowOpenFailure, SaysWhyOnItsInstructionsWithoutUdevAdvice) {
  const FailureCase& c = GetParam();
  AddBoard();
  for (const LanguageRow& row : {kLanguages[0], kLanguages[1]}) {
    SCOPED_TRACE(row.variable);
    dialogs.messages.clear();
    Start(row.language);
    SpinUntil([&] { return !dialogs.messages.isEmpty(); }, 1000);

    EXPECT_EQ(form->board_status(), OpenStatus::NoAccess);
    EXPECT_EQ(MainWindowProbe(*form).board_refusal(), c.refusal) << MainWindowProbe(*form).board_error();
    ASSERT_EQ(dialogs.messages.size(), 1);
    const QString told = dialogs.messages[0];
    EXPECT_EQ(told, OpenFailureNote(c.refusal, kNode, MainWindowProbe(*form).board_error(), ""));
    EXPECT_TRUE(told.contains(kNode)) << told.toStdString();
    EXPECT_FALSE(told.contains("udev")) << told.toStdString();
    EXPECT_FALSE(told.contains(OpenFailureNote(OpenRefusal::NoPermission, kNode, "", "").section('\n', 0, 0)));
    auto* hint = Find<LabelControl>("Interlude_Label_Hint");
    ASSERT_TRUE(hint);
    EXPECT_TRUE(hint->text().endsWith(told)) << hint->text().toStdString();
    Grab(QString("open_failure_%1_%2").arg(c.name, row.variable));
    form.reset();
  }
}

namespace {
std::string CaseName(const ::testing::TestParamInfo<FailureCase>& param) { return param.param.name; }
}  // namespace

INSTANTIATE_TEST_SUITE_P(Kinds, CliOpenFailure, ::testing::ValuesIn(kCases), CaseName);
INSTANTIATE_TEST_SUITE_P(Kinds, WindowOpenFailure, ::testing::ValuesIn(kCases + 1, kCases + 3), CaseName);
