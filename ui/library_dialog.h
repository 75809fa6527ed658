// The profile library dialog of the board menu: the named profiles kept on the computer
// (config/profile_library.h), with save as, load into the current profile, rename, remove,
// import and export. Loading runs as the window's job; the rest is file work done here.
#pragma once

#include <QDialog>
#include <QString>
#include <optional>

#include "config/profile_library.h"

class QLabel;
class QPushButton;
class QTreeWidget;
class ScreenHost;

class LibraryDialog : public QDialog {
  Q_OBJECT
 public:
  LibraryDialog(ScreenHost& host, QWidget* owner);

  // Reads the library again and lists it; the profile of that name is made current when given.
  void Reload(const std::string& current_name = {});

  // The actions of the buttons.
  void SaveAs();
  void Load();
  void Rename();
  void Remove();
  void Import();
  void Export();

 private:
  // The usable entry of the current row; nothing for a bad file or no row.
  const LibraryEntry* Chosen() const;
  void UpdateButtons();
  // A typed name the library can keep and the board can hold; the reason is told otherwise.
  bool NameAccepted(const QString& name);
  // The profile's name as the board's bytes; nothing after the rename's sentence when the board
  // cannot hold it.
  std::optional<std::string> BoardName(const std::string& name);
  void TellNotWritten();

  ScreenHost& host_;
  Library library_;
  QLabel* slot_label_ = nullptr;
  QTreeWidget* list_ = nullptr;
  QPushButton* save_as_ = nullptr;
  QPushButton* load_ = nullptr;
  QPushButton* rename_ = nullptr;
  QPushButton* remove_ = nullptr;
  QPushButton* import_ = nullptr;
  QPushButton* export_ = nullptr;
  QPushButton* close_ = nullptr;
};

// Opens the dialog over the window (window-modal, not waiting for it to close).
void RunLibraryDialog(ScreenHost& host);

// The note on the main screen after a library load: `written` false with no `kept` for a profile
// the slot held already; `kept` the name the slot's own profile was kept in the library under.
void NoteLibraryLoad(ScreenHost& host, const QString& name, int slot, bool written, const std::optional<QString>& kept);
// The slot's own profile could not be kept in the library, so nothing was written.
void TellSlotNotKept(ScreenHost& host, int slot, const QString& folder, const QString& why);
