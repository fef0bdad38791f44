#pragma once

#include "core/Inputs.h"
#include "tests/support/TestText.h"

namespace scribant::testing {

// The window's values at start with these component counts.
inline MainWindowInputs Counts(int labels, int edits, int buttons, int connections, int queries)
{
    MainWindowInputs inputs;
    ControlSetInputs& c = inputs.controls;
    c.seTLabelNum = labels;
    c.seTEditNum = edits;
    c.seTButtonNum = buttons;
    c.seTAdoConNum = connections;
    c.seTAdoQryNum = queries;
    return inputs;
}

// Chinese form, label and button captions on a form with labels, an edit,
// buttons, a connection and a query.
inline MainWindowInputs ChineseCaptions(MainWindowInputs inputs = Counts(2, 1, 2, 1, 1))
{
    inputs.project.edtFormCaption = Cp("员工信息");
    inputs.controls.edtLabelCaption = Cp("参数");
    inputs.controls.edtBtnCaption = Cp("保存");
    return inputs;
}

}  // namespace scribant::testing
