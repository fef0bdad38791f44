#pragma once

#include <string>

namespace scribant {

// The values of the main window's controls, named after the controls; the
// window fills them from its widgets, the command-line generator from its
// options. Texts are code-page bytes, untrimmed as typed.

struct ProjectSettingsInputs {
    std::string edtPrgName = "Project1";
    std::string edtUnitName = "Unit1";
    std::string edtFormName = "Form1";
    std::string edtFormCaption = "Form1";
    std::string edtAddUseGlobal;
    std::string edtAddUseLocal;
};

struct ControlSetInputs {
    int seTLabelNum = 0;
    int seTEditNum = 0;
    int seTButtonNum = 0;
    int seTAdoConNum = 0;
    int seTAdoQryNum = 0;
    int seLeft = 50;
    int seTop = 30;
    int seTEditLeftAdd = 100;
    std::string edtLabelCaption = "Param";
    std::string edtEdtAppend = "Info";
    std::string edtBtnAppend = "Set";
    std::string edtBtnCaption = "\xC9\xE8\xD6\xC3";  // 设置
    std::string edtAdoConName;
    std::string edtAdoQryName;
};

struct DataAccessInputs {
    std::string edtTabName;
    std::string edtFuncQryName = "qry1";
    std::string edtFuncConName = "con1";
};

struct MainWindowInputs {
    ProjectSettingsInputs project;
    ControlSetInputs controls;
    DataAccessInputs dataAccess;
};

}  // namespace scribant
