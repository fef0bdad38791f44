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

QString ReplaceQuestionText(const std::vector<std::string>& differing)
{
    QString question = QCoreApplication::translate("Engine", "下列文件已存在，内容与生成的代码不同：");
    QStringList backups;
    for (const std::string& path : differing) {
        question += kCrLf + FromPath(path);
        backups << FromPath(BackupPath(path)).section(QLatin1Char('/'), -1);
    }
    return question + kCrLf +
           QCoreApplication::translate("Engine", "替换这些文件吗？原文件将保存为 %1。")
               .arg(backups.join(QCoreApplication::translate("Engine", "、")));
}

}  // namespace scribant::ui
