#pragma once

#include <QWidget>

#include "core/Inputs.h"

class QCheckBox;
class QLineEdit;
class QPushButton;

namespace scribant::ui {

// The tab "数据库设置(&D)" (tsDB): the database kind with the connect and
// link-editing buttons, the chosen table, the component names the
// data-access routines use, and whether the form gets the table's buttons.
class DatabasePage : public QWidget {
    Q_OBJECT

public:
    explicit DatabasePage(QWidget* parent);

    DataAccessInputs Inputs() const;
    void ShowChosenTable(const QString& name);
    void ShowTableButtons(bool checked);
    QPushButton* LinkButton() const { return btnLinkDB_; }
    QPushButton* LinkSetButton() const { return btnDBLinkSet_; }

private:
    void MakeCodeSettings();

    QLineEdit* edtFuncQryName_ = nullptr;
    QLineEdit* edtFuncConName_ = nullptr;
    QCheckBox* cbTableButtons_ = nullptr;
    QLineEdit* edtTabName_ = nullptr;
    QPushButton* btnLinkDB_ = nullptr;
    QPushButton* btnDBLinkSet_ = nullptr;
};

}  // namespace scribant::ui
