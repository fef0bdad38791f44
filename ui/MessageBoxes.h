#pragma once

#include <QString>

#include "generate/SavePlan.h"

class QWidget;

namespace scribant::ui {

// The window's modal message boxes. Texts may hold CR LF line breaks, as the
// engine writes them; each box shows them as lines.
class MessageBoxes {
public:
    virtual ~MessageBoxes() = default;
    // Caption "提示信息", the information icon, one button "确定".
    virtual void Information(QWidget* parent, const QString& text) = 0;
    // Caption `caption` (the application title), the error icon, one OK button.
    virtual void Error(QWidget* parent, const QString& caption, const QString& text) = 0;
    // A question with Yes and No, No the default; true for Yes.
    virtual bool ConfirmDiscard(QWidget* parent, const QString& text) = 0;
    // The same question before a save replaces files that differ.
    virtual bool ConfirmReplace(QWidget* parent, const QString& text) = 0;
    // The question before a save replaces files that differ when some of
    // them can be merged: merge, replace or cancel, cancel the default.
    virtual SaveChoice AskMergeOrReplace(QWidget* parent, const QString& text) = 0;
    // Caption "提示信息", no icon, one OK button.
    virtual void About(QWidget* parent, const QString& text) = 0;
};

// The boxes shown with QMessageBox.
class QtMessageBoxes : public MessageBoxes {
public:
    void Information(QWidget* parent, const QString& text) override;
    void Error(QWidget* parent, const QString& caption, const QString& text) override;
    bool ConfirmDiscard(QWidget* parent, const QString& text) override;
    bool ConfirmReplace(QWidget* parent, const QString& text) override;
    SaveChoice AskMergeOrReplace(QWidget* parent, const QString& text) override;
    void About(QWidget* parent, const QString& text) override;
};

}  // namespace scribant::ui
