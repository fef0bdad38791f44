#pragma once

class QAction;
class QObject;

namespace scribant::ui {

// The window's commands, each an action named after it; a button bound to
// an action keeps its own caption, so the action texts are never shown.
struct WindowActions {
    QAction* actGenCode;
    QAction* actSaveFile;
    QAction* actDBLinkSet;
    QAction* actPrgSet;
    QAction* actLinkDB;
    QAction* actInit;
    QAction* actCodeWinStatus;
    QAction* actCodeSaved;
};

WindowActions CreateActions(QObject* owner);

}  // namespace scribant::ui
