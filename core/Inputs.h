#pragma once

#include <string>
#include <string_view>

#include "core/OutputProfile.h"

namespace scribant {

// What every input holds until the user changes it: the structs below, the
// session, the window's controls and the command line's usage text all start
// from these. Texts are code-page bytes.
inline constexpr std::string_view kDefaultPrgName = "Project1";
inline constexpr std::string_view kDefaultUnitName = "Unit1";
inline constexpr std::string_view kDefaultFormName = "Form1";
inline constexpr std::string_view kDefaultFormCaption = "Form1";
inline constexpr int kDefaultLeft = 50;
inline constexpr int kDefaultTop = 30;
inline constexpr int kDefaultEditLeftAdd = 100;
inline constexpr std::string_view kDefaultLabelCaption = "Param";
inline constexpr std::string_view kDefaultEditSuffix = "Info";
inline constexpr std::string_view kDefaultButtonSuffix = "Set";
inline constexpr std::string_view kDefaultButtonCaption = "\xC9\xE8\xD6\xC3";  // 设置
inline constexpr std::string_view kDefaultQueryName = "qry1";
inline constexpr std::string_view kDefaultConnectionName = "con1";

// The values of the main window's controls, named after the controls; the
// window fills them from its widgets, the command-line generator from its
// options. Texts are code-page bytes, untrimmed as typed.

struct ProjectSettingsInputs {
    std::string edtPrgName{kDefaultPrgName};
    std::string edtUnitName{kDefaultUnitName};
    std::string edtFormName{kDefaultFormName};
    std::string edtFormCaption{kDefaultFormCaption};
    std::string edtAddUseGlobal;
    std::string edtAddUseLocal;
    OutputProfile cbProfile = OutputProfile::Delphi7;
};

// The control set: how many of each component, where, and the texts their
// names and captions are built from.
struct ControlSetInputs {
    int seTLabelNum = 0;
    int seTEditNum = 0;
    int seTButtonNum = 0;
    int seTAdoConNum = 0;
    int seTAdoQryNum = 0;
    int seLeft = kDefaultLeft;
    int seTop = kDefaultTop;
    int seTEditLeftAdd = kDefaultEditLeftAdd;
    std::string edtLabelCaption{kDefaultLabelCaption};
    std::string edtEdtAppend{kDefaultEditSuffix};
    std::string edtBtnAppend{kDefaultButtonSuffix};
    std::string edtBtnCaption{kDefaultButtonCaption};
    std::string edtAdoConName;
    std::string edtAdoQryName;
};

struct DataAccessInputs {
    std::string edtTabName;
    std::string edtFuncQryName{kDefaultQueryName};
    std::string edtFuncConName{kDefaultConnectionName};
    // Buttons on the form that run the table's methods from its edits.
    bool cbTableButtons = false;
};

struct MainWindowInputs {
    ProjectSettingsInputs project;
    ControlSetInputs controls;
    DataAccessInputs dataAccess;
    // Not a control: read from the link file by the front end, for the
    // connections of a Lazarus project.
    ConnectionDefaults connection;
};

}  // namespace scribant
