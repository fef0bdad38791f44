#pragma once

#include <QWidget>

#include "core/Inputs.h"
#include "core/SessionState.h"

class QComboBox;
class QLineEdit;

namespace scribant::ui {

// The tab "工程设置(&P)" (tsSet): the names of the project, unit and form, the
// form caption and the two uses additions, and what the project is for
// (cbProfile: Delphi 7, or Lazarus). Enter in its edits moves the focus on.
class ProjectPage : public QWidget {
    Q_OBJECT

public:
    explicit ProjectPage(QWidget* parent);

    ProjectSettingsInputs Inputs() const;
    // ShowNames: the four names into their edits, and the profile.
    void ShowNames(const ProjectNames& names);

private:
    QLineEdit* edtPrgName_;
    QLineEdit* edtUnitName_;
    QLineEdit* edtFormName_;
    QLineEdit* edtFormCaption_;
    QLineEdit* edtAddUseGlobal_;
    QLineEdit* edtAddUseLocal_;
    QComboBox* cbProfile_;
};

}  // namespace scribant::ui
