// File dialogs and message boxes, behind a seam so tests answer them without a display.
#pragma once

#include <QString>
#include <QStringList>
#include <optional>

class QWidget;

// Which files a file dialog offers: profile exports ("BIN|*.bin", default extension "bin"),
// whole-board backups ("Board backup (*.json)", default extension "json"), or what the profile
// library imports and exports ("Profiles (*.bin *.json)", default extension "bin").
enum class FileKind { Profile, BoardBackup, LibraryProfile };

class Dialogs {
 public:
  virtual ~Dialogs() = default;
  // Save dialog for the kind of file; the chosen path, or nothing on cancel.
  virtual std::optional<QString> SaveFile(QWidget* parent, const QString& folder, const QString& file_name,
                                          FileKind kind = FileKind::Profile) = 0;
  // Open dialog for the kind of file; the chosen path, or nothing on cancel.
  virtual std::optional<QString> OpenFile(QWidget* parent, const QString& folder,
                                          FileKind kind = FileKind::Profile) = 0;
  // A short message with an OK button.
  virtual void Message(QWidget* parent, const QString& text) = 0;
  // A question with Yes and No; true for Yes.
  virtual bool Confirm(QWidget* parent, const QString& text) = 0;
  // A list to choose one line from, `current` chosen at first; the index chosen, or nothing on
  // cancel. Lines are plain text. A seam that offers no list answers Cancel.
  virtual std::optional<int> Choose(QWidget* parent, const QString& text, const QStringList& lines, int current) {
    (void)parent, (void)text, (void)lines, (void)current;
    return std::nullopt;
  }
  // A line of text to type, `initial` filled in; the text, or nothing on cancel. The question is
  // plain text. A seam that offers no line answers Cancel.
  virtual std::optional<QString> AskText(QWidget* parent, const QString& text, const QString& initial) {
    (void)parent, (void)text, (void)initial;
    return std::nullopt;
  }
};
