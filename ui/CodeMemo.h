#pragma once

#include <QPlainTextEdit>

namespace scribant::ui {

// A code tab's editor: both scroll bars, lines wrapped at the right edge,
// Enter starts a new line, Tab moves the focus on, and Esc does nothing (it
// never reaches the window's close button). Pasting and dropping insert
// plain text only, and nothing when the data holds none.
class CodeMemo : public QPlainTextEdit {
public:
    explicit CodeMemo(QWidget* parent);

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    // Every paste path (keys, context menu, middle click, drop) ends here.
    bool canInsertFromMimeData(const QMimeData* source) const override;
    void insertFromMimeData(const QMimeData* source) override;
};

}  // namespace scribant::ui
