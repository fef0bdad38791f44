#include "ui/EngineTexts.h"

#include <QCoreApplication>
#include <QStringList>

#include "generate/SavePlan.h"
#include "ui/QtText.h"

namespace scribant::ui {

namespace {

const QString kCrLf = QStringLiteral("\r\n");

// The engine's fixed texts that are lines of the messages the window shows.
const char* const kFixedTexts[] = {
    QT_TRANSLATE_NOOP("Engine", "连接失败"),
    QT_TRANSLATE_NOOP("Engine", "代码保存成功"),
};

}  // namespace

QString EngineMessage(const std::string& bytes)
{
    QStringList lines = FromCodePage(bytes).split(kCrLf);
    for (QString& line : lines)
        for (const char* text : kFixedTexts)
            if (line == QString::fromUtf8(text)) line = QCoreApplication::translate("Engine", text);
    return lines.join(kCrLf);
}

QString TableCountText(size_t count)
{
    return QCoreApplication::translate("Engine", "数据表数 [ %1 ]").arg(count);
}

QString ReplaceQuestionText(const SavePlan& plan)
{
    QString question = QCoreApplication::translate("Engine", "下列文件已存在，内容与生成的代码不同：");
    QStringList backups;
    for (const SaveTarget& target : plan.targets) {
        if (target.state != TargetState::Differs) continue;
        question += kCrLf + FromPath(target.path);
        if (target.base) question += QCoreApplication::translate("Engine", "（可合并）");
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
    for (const std::string& name : conflicts) names << QString::fromStdString(name);
    return QCoreApplication::translate("Engine", "（%1）").arg(names.join(QCoreApplication::translate("Engine", "、")));
}

}  // namespace

QString SaveConfirmationText(const SaveOutcome& outcome)
{
    QString text = EngineMessage(outcome.confirmation);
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
