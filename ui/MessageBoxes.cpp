/*
 * Shows the window's notices and questions as modal message boxes. Notices share ShowWithOk and
 * yes-or-no questions share AskYesNo, while the three-way question builds its own box for its own
 * buttons. Each box blocks in exec until it is answered. Each is set to plain text, because Qt
 * would otherwise guess the format and could render markup-like characters in a message.
 */
#include "ui/MessageBoxes.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <QPushButton>

#include "ui/QtText.h"

namespace scribant::ui {

namespace {

// A function and not a constant, so that the translation is looked up at each call, after a
// translator may have been installed.
QString InformationCaption() { return QCoreApplication::translate("MessageBoxes", "提示信息"); }

// A box with one button "确定"; returns when the user closes it.
void ShowWithOk(QWidget* parent, QMessageBox::Icon icon, const QString& caption, const QString& text)
{
    QMessageBox box(icon, caption, CrLfToLines(text), QMessageBox::Ok, parent);
    box.setTextFormat(Qt::PlainText);
    box.button(QMessageBox::Ok)->setText(QCoreApplication::translate("MessageBoxes", "确定"));
    box.exec();
}

// A question with "是" and "否", "否" the default and the answer to Escape.
bool AskYesNo(QWidget* parent, const QString& text)
{
    QMessageBox box(QMessageBox::Question, InformationCaption(), CrLfToLines(text), QMessageBox::Yes | QMessageBox::No,
                    parent);
    box.setTextFormat(Qt::PlainText);
    box.button(QMessageBox::Yes)->setText(QCoreApplication::translate("MessageBoxes", "是(&Y)"));
    box.button(QMessageBox::No)->setText(QCoreApplication::translate("MessageBoxes", "否(&N)"));
    box.setDefaultButton(QMessageBox::No);
    box.setEscapeButton(QMessageBox::No);
    // Closing the box counts as pressing the escape button, so only Yes itself gives true.
    return box.exec() == QMessageBox::Yes;
}

}  // namespace

void QtMessageBoxes::Information(QWidget* parent, const QString& text)
{
    ShowWithOk(parent, QMessageBox::Information, InformationCaption(), text);
}

void QtMessageBoxes::Error(QWidget* parent, const QString& caption, const QString& text)
{
    ShowWithOk(parent, QMessageBox::Critical, caption, text);
}

bool QtMessageBoxes::ConfirmDiscard(QWidget* parent, const QString& text) { return AskYesNo(parent, text); }

bool QtMessageBoxes::ConfirmReplace(QWidget* parent, const QString& text) { return AskYesNo(parent, text); }

SaveChoice QtMessageBoxes::AskMergeOrReplace(QWidget* parent, const QString& text)
{
    // Starts without standard buttons, as the three below are added with their own labels and
    // roles.
    QMessageBox box(QMessageBox::Question, InformationCaption(), CrLfToLines(text), QMessageBox::NoButton, parent);
    box.setTextFormat(Qt::PlainText);
    QPushButton* merge = box.addButton(QCoreApplication::translate("MessageBoxes", "合并(&M)"), QMessageBox::AcceptRole);
    QPushButton* replace = box.addButton(QCoreApplication::translate("MessageBoxes", "替换(&R)"), QMessageBox::DestructiveRole);
    QPushButton* cancel = box.addButton(QCoreApplication::translate("MessageBoxes", "取消"), QMessageBox::RejectRole);
    box.setDefaultButton(cancel);
    box.setEscapeButton(cancel);
    box.exec();
    // For added buttons the value exec returns is not a usable answer, so the clicked button is
    // compared instead. Anything other than merge or replace, Escape included, ends as Cancel.
    if (box.clickedButton() == merge) return SaveChoice::Merge;
    return box.clickedButton() == replace ? SaveChoice::Replace : SaveChoice::Cancel;
}

void QtMessageBoxes::About(QWidget* parent, const QString& text)
{
    ShowWithOk(parent, QMessageBox::NoIcon, InformationCaption(), text);
}

}  // namespace scribant::ui
