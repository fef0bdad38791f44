#pragma once

#include <QString>
#include <memory>

class QTranslator;

namespace scribant::ui {

// Where the window's translations (scribant_<language>.qm) lie: translations/
// beside the executable, in the build tree as installed.
QString TranslationsDir();

// The translation of the window's texts for the user's locale
// (MessagesLocale()), read from `directory`. None for a locale that keeps the
// program's own texts (Chinese, C, POSIX, or none set); else the file of the
// locale's language, or the English one when there is none for it. Null too
// when no file can be read, which leaves the own texts.
std::unique_ptr<QTranslator> LoadTranslation(const QString& directory = TranslationsDir());

}  // namespace scribant::ui
