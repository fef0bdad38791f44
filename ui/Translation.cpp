#include "ui/Translation.h"

#include <QCoreApplication>
#include <QLocale>
#include <QTranslator>

#include "core/MessageLocale.h"

namespace scribant::ui {

QString TranslationsDir() { return QCoreApplication::applicationDirPath() + QStringLiteral("/translations"); }

std::unique_ptr<QTranslator> LoadTranslation(const std::string& locale, const QString& directory)
{
    auto translator = std::make_unique<QTranslator>();
    if (MessageLanguageOf(locale) == MessageLanguage::Own)
        return translator->load(QStringLiteral("scribant_zh"), directory) ? std::move(translator) : nullptr;
    // QLocale reads "language_territory.codeset@modifier" without asking the
    // system, so a locale that is not installed is still understood.
    if (translator->load(QLocale(QString::fromStdString(locale)), QStringLiteral("scribant"), QStringLiteral("_"),
                         directory) ||
        translator->load(QStringLiteral("scribant_en"), directory))
        return translator;
    return nullptr;
}

}  // namespace scribant::ui
