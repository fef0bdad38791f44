#include "ui/MessageBoxes.h"

#include <QMessageBox>
#include <QPushButton>

#include "ui/QtText.h"

namespace scribant::ui {

namespace {

const QString kInformationCaption = QStringLiteral("提示信息");
const QString kOkText = QStringLiteral("确定");

// A box with one button "确定"; returns when the user closes it.
void ShowWithOk(QWidget* parent, QMessageBox::Icon icon, const QString& caption, const QString& text)
{
    QMessageBox box(icon, caption, CrLfToLines(text), QMessageBox::Ok, parent);
    box.setTextFormat(Qt::PlainText);
    box.button(QMessageBox::Ok)->setText(kOkText);
    box.exec();
}

// A question with "是" and "否", "否" the default and the answer to Escape.
bool AskYesNo(QWidget* parent, const QString& text)
{
    QMessageBox box(QMessageBox::Question, kInformationCaption, CrLfToLines(text), QMessageBox::Yes | QMessageBox::No,
                    parent);
    box.setTextFormat(Qt::PlainText);
    box.button(QMessageBox::Yes)->setText(QStringLiteral("是(&Y)"));
    box.button(QMessageBox::No)->setText(QStringLiteral("否(&N)"));
    box.setDefaultButton(QMessageBox::No);
    box.setEscapeButton(QMessageBox::No);
    return box.exec() == QMessageBox::Yes;
}

}  // namespace

void QtMessageBoxes::Information(QWidget* parent, const QString& text)
{
    ShowWithOk(parent, QMessageBox::Information, kInformationCaption, text);
}

void QtMessageBoxes::Error(QWidget* parent, const QString& caption, const QString& text)
{
    ShowWithOk(parent, QMessageBox::Critical, caption, text);
}

bool QtMessageBoxes::ConfirmDiscard(QWidget* parent, const QString& text) { return AskYesNo(parent, text); }

bool QtMessageBoxes::ConfirmReplace(QWidget* parent, const QString& text) { return AskYesNo(parent, text); }

SaveChoice QtMessageBoxes::AskMergeOrReplace(QWidget* parent, const QString& text)
{
    QMessageBox box(QMessageBox::Question, kInformationCaption, CrLfToLines(text), QMessageBox::NoButton, parent);
    box.setTextFormat(Qt::PlainText);
    QPushButton* merge = box.addButton(QStringLiteral("合并(&M)"), QMessageBox::AcceptRole);
    QPushButton* replace = box.addButton(QStringLiteral("替换(&R)"), QMessageBox::DestructiveRole);
    QPushButton* cancel = box.addButton(QStringLiteral("取消"), QMessageBox::RejectRole);
    box.setDefaultButton(cancel);
    box.setEscapeButton(cancel);
    box.exec();
    if (box.clickedButton() == merge) return SaveChoice::Merge;
    return box.clickedButton() == replace ? SaveChoice::Replace : SaveChoice::Cancel;
}

void QtMessageBoxes::About(QWidget* parent, const QString& text)
{
    ShowWithOk(parent, QMessageBox::NoIcon, kInformationCaption, text);
}

}  // namespace scribant::ui
