/*
 * Creates the window's actions as children of the given owner, which deletes them with itself, so
 * the returned struct holds plain pointers that own nothing.
 */
#include "ui/Actions.h"

#include <QAction>
#include <QCoreApplication>

namespace scribant::ui {

namespace {

// `text` is translated where it is marked for translation.
QAction* MakeAction(QObject* owner, const char* name, const char* text)
{
    auto* action = new QAction(QCoreApplication::translate("Actions", text), owner);
    action->setObjectName(QString::fromLatin1(name));
    return action;
}

}  // namespace

WindowActions CreateActions(QObject* owner)
{
    // The values fill WindowActions by position, so this order must match its fields; two swapped
    // lines would still compile, as both are QAction*.
    return {
        MakeAction(owner, "actGenCode", QT_TRANSLATE_NOOP("Actions", "生成代码")),
        MakeAction(owner, "actSaveFile", QT_TRANSLATE_NOOP("Actions", "保存文件")),
        MakeAction(owner, "actDBLinkSet", QT_TRANSLATE_NOOP("Actions", "数据库连接设置")),
        MakeAction(owner, "actPrgSet", QT_TRANSLATE_NOOP("Actions", "设置")),
        MakeAction(owner, "actLinkDB", QT_TRANSLATE_NOOP("Actions", "连接数据库")),
        MakeAction(owner, "actInit", QT_TRANSLATE_NOOP("Actions", "初始化设置")),
        MakeAction(owner, "actCodeWinStatus", "actCodeWinStatus"),
        MakeAction(owner, "actCodeSaved", "actCodeSaved"),
    };
}

}  // namespace scribant::ui
