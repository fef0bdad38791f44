#include "ui/Actions.h"

#include <QAction>

namespace scribant::ui {

namespace {

QAction* MakeAction(QObject* owner, const char* name, const char* text)
{
    auto* action = new QAction(QString::fromUtf8(text), owner);
    action->setObjectName(QString::fromLatin1(name));
    return action;
}

}  // namespace

WindowActions CreateActions(QObject* owner)
{
    return {
        MakeAction(owner, "actGenCode", "生成代码"),
        MakeAction(owner, "actSaveFile", "保存文件"),
        MakeAction(owner, "actDBLinkSet", "数据库连接设置"),
        MakeAction(owner, "actPrgSet", "设置"),
        MakeAction(owner, "actLinkDB", "连接数据库"),
        MakeAction(owner, "actInit", "初始化设置"),
        MakeAction(owner, "actCodeWinStatus", "actCodeWinStatus"),
        MakeAction(owner, "actCodeSaved", "actCodeSaved"),
    };
}

}  // namespace scribant::ui
