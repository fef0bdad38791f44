#pragma once

#include <QString>
#include <memory>
#include <string>

#include "core/MessageLocale.h"

class QTranslator;

namespace scribant::ui {

// Where the window's translations (scribant_<language>.qm) lie: translations/
// beside the executable, in the build tree as installed.
QString TranslationsDir();

// The translation for a messages locale, read from `directory`. The window's
// own texts are Chinese and the engine's messages English (their source
// texts), so a locale that keeps the programs' own texts (Chinese, C, POSIX,
// or none set) gets the Chinese file, which translates the engine's messages;
// any other the file of its language, or the English one when there is none
// for it, which translates the window's texts. Null when no file can be read,
// which leaves the source texts.
std::unique_ptr<QTranslator> LoadTranslation(const std::string& locale = MessagesLocale(),
                                             const QString& directory = TranslationsDir());

}  // namespace scribant::ui
