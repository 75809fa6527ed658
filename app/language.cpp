// The interface language follows the locale, by the one rule of config/ui_language.h that the
// command line follows too, so both read and write names in the same code page.
#include <QString>

#include "app/main_window.h"
#include "config/ui_language.h"

int UiLanguageFromLocaleName(const QString& name) { return UiLanguageFromLocaleName(name.toStdString()); }

int DetectUiLanguage() { return UiLanguageFromEnvironment(); }
