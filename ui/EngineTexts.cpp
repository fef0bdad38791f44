/*
 * Words the engine's messages and the save dialogs' texts in the language of the installed
 * translation. Engine messages are translated and filled in as code-page bytes and become a
 * QString last, while texts composed here are QStrings throughout. Where no translation is found,
 * Qt returns the source text itself.
 */
#include "ui/EngineTexts.h"

#include <QCoreApplication>
#include <QStringList>

#include "core/Error.h"
#include "generate/SavePlan.h"
#include "ui/QtText.h"

namespace scribant::ui {

namespace {

const QString kCrLf = QStringLiteral("\r\n");

// The message in code-page text, as the arguments are.
std::string TranslatedText(const Message& message)
{
    // The wording goes to the code page before the arguments are put in, so that one string never
    // mixes two encodings.
    return Worded(message, [](MessageId id) {
        return ToCodePage(QCoreApplication::translate(kMessageContext, SourceTextOf(id)));
    });
}

}  // namespace

QString Translated(const Message& message) { return FromCodePage(TranslatedText(message)); }

QString ErrorBoxMessage(const Message& message) { return FromCodePage(ErrorBoxText(TranslatedText(message))); }

QString TableCountText(size_t count)
{
    return QCoreApplication::translate("Engine", "数据表数 [ %1 ]").arg(count);
}

QString ReplaceQuestionText(const SavePlan& plan)
{
    QString question = QCoreApplication::translate("Engine", "下列文件已存在，内容与生成的代码不同：");
    QStringList backups;
    for (const SaveTarget& target : plan.targets) {
        // Only files that differ are listed; if none does, the question names no file and its %1
        // becomes empty.
        if (target.state != TargetState::Differs) continue;
        question += kCrLf + FromPath(target.path);
        if (target.base) question += QCoreApplication::translate("Engine", "（可合并）");
        // Keeps what follows the last slash, as "c" of "a/b/c", since the full path is already
        // listed above.
        backups << FromPath(BackupPath(target.path)).section(QLatin1Char('/'), -1);
    }
    return question + kCrLf +
           QCoreApplication::translate("Engine", "替换这些文件吗？原文件将保存为 %1。")
               .arg(backups.join(QCoreApplication::translate("Engine", "、")));
}

namespace {

// What the conflicts of a file are about: "（edtName.Caption、TForm1.FormCreate）".
QString ConflictNames(const std::vector<std::string>& conflicts)
{
    QStringList names;
    // Reads the names as UTF-8, unlike message texts, which pass through FromCodePage.
    for (const std::string& name : conflicts) names << QString::fromStdString(name);
    return QCoreApplication::translate("Engine", "（%1）").arg(names.join(QCoreApplication::translate("Engine", "、")));
}

}  // namespace

QString SaveConfirmationText(const SaveOutcome& outcome)
{
    QString text = Translated(outcome.confirmation);
    // Each merged file adds a line only if it has kept edits or conflicts, and conflicts take
    // precedence. With two conflicts the line gives the path, the count 2 and then both names in
    // brackets; ConflictNames belongs to that branch alone.
    for (const MergedFile& file : outcome.merged)
        if (file.keptEdits || !file.conflicts.empty())
            text += kCrLf + (file.conflicts.empty()
                             ? QCoreApplication::translate("Engine", "已合并您的修改：%1").arg(FromPath(file.path))
                             : QCoreApplication::translate("Engine", "合并有 %2 处冲突，见文件中的冲突标记：%1")
                                   .arg(FromPath(file.path))
                                   .arg(file.conflicts.size()) +
                                   ConflictNames(file.conflicts));
    return text;
}

}  // namespace scribant::ui
