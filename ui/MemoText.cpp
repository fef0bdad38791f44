#include "ui/MemoText.h"

#include <QTextBlock>
#include <QTextDocument>
#include <algorithm>
#include <string_view>

#include "core/CodePage.h"

namespace scribant::ui {

namespace {

// The texts are converted a slice at a time, so that no copy of a whole
// text in another encoding is made beside the result.
constexpr size_t kSlice = 64 * 1024;

// Where the slice from `from` ends: after the first LF from kSlice bytes on.
// A LF is never part of a multi-byte character, so each slice decodes as it
// would within the whole text, and a CR LF is never cut.
size_t SliceEnd(std::string_view bytes, size_t from)
{
    if (bytes.size() - from <= kSlice) return bytes.size();
    const size_t lf = bytes.find('\n', from + kSlice);
    return lf == std::string_view::npos ? bytes.size() : lf + 1;
}

// The separator each CR LF becomes in turn: a line separator, and a
// paragraph separator after every n-th line.
class Separators {
public:
    explicit Separators(qsizetype lines) : linesPerParagraph_((lines + kMemoParagraphs - 1) / kMemoParagraphs) {}
    QChar Next() { return ++line_ % linesPerParagraph_ == 0 ? QChar::ParagraphSeparator : QChar::LineSeparator; }

private:
    qsizetype linesPerParagraph_;
    qsizetype line_ = 0;
};

// Writes the units at `out`, each CR LF as one separator; returns the end.
QChar* WriteLines(std::u16string_view units, Separators& separators, QChar* out)
{
    for (size_t i = 0; i < units.size(); ++i) {
        if (units[i] == u'\r' && i + 1 < units.size() && units[i + 1] == u'\n') {
            *out++ = separators.Next();
            ++i;
        } else {
            *out++ = QChar(units[i]);
        }
    }
    return out;
}

}  // namespace

QString MemoTextFromCodePage(const std::string& bytes)
{
    Separators separators(static_cast<qsizetype>(std::count(bytes.begin(), bytes.end(), '\n')) + 1);
    // No byte decodes to more than one UTF-16 unit, and the text is never
    // longer than its units.
    QString text(static_cast<qsizetype>(bytes.size()), Qt::Uninitialized);
    QChar* out = text.data();
    for (size_t from = 0; from < bytes.size();) {
        const size_t end = SliceEnd(bytes, from);
        out = WriteLines(DecodeToUtf16(std::string_view(bytes).substr(from, end - from)), separators, out);
        from = end;
    }
    text.truncate(out - text.constData());
    return text;
}

// Each slice ends at a line break, so it never parts a surrogate pair.
std::string CodePageFromMemo(const QTextDocument& document)
{
    std::string bytes;
    std::u16string slice;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        if (block != document.begin()) slice += u"\r\n";
        for (const QChar c : block.text()) {
            if (c == QChar::LineSeparator)
                slice += u"\r\n";
            else
                slice += c.unicode();
        }
        if (slice.size() >= kSlice) {
            bytes += Utf16ToCodePage(slice);
            slice.clear();
        }
    }
    return bytes + Utf16ToCodePage(slice);
}

}  // namespace scribant::ui
