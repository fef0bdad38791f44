/*
 * Converts texts between QString and code-page bytes by way of UTF-16, and between CR LF and LF
 * line breaks.
 */
#include "ui/QtText.h"

#include "core/CodePage.h"

namespace scribant::ui {

QString FromCodePage(const std::string& bytes)
{
    const std::u16string units = DecodeToUtf16(bytes);
    return QString::fromUtf16(units.data(), static_cast<qsizetype>(units.size()));
}

std::string ToCodePage(const QString& text)
{
    // The size is passed explicitly, so an embedded null character does not cut the text short.
    return Utf16ToCodePage(std::u16string_view(reinterpret_cast<const char16_t*>(text.utf16()),
                                               static_cast<size_t>(text.size())));
}

QString FromPath(const std::string& path) { return FromCodePage(SystemTextToCodePage(path)); }

std::string ToPath(const QString& text) { return text.toStdString(); }

QString CrLfToLines(const QString& text)
{
    QString lines = text;
    return lines.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

QString LinesToCrLf(const QString& text)
{
    QString crLf = text;
    // Expects bare LF breaks: "a\r\nb" would become "a\r\r\nb".
    return crLf.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
}

}  // namespace scribant::ui
