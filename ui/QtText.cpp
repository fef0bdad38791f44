/*
 * Converts text between Qt's UTF-16 strings and the engine's bytes, and between LF and CR LF line
 * breaks.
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
    // The view borrows the buffer of text without copying; text outlives the call.
    return Utf16ToCodePage(std::u16string_view(reinterpret_cast<const char16_t*>(text.utf16()),
                                               static_cast<size_t>(text.size())));
}

QString FromPath(const FilePath& path) { return FromCodePage(path.EngineText()); }

FilePath ToPath(const QString& text) { return FilePath::FromUtf8(text.toStdString()); }

QString CrLfToLines(const QString& text)
{
    // replace changes its string in place, so it works on a copy.
    QString lines = text;
    return lines.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

QString LinesToCrLf(const QString& text)
{
    // Expects bare LF: an existing CR LF would come out as CR CR LF.
    QString crLf = text;
    return crLf.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
}

}  // namespace scribant::ui
