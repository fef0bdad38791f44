/*
 * Runs a table of form texts through FormSizedToHold and compares the whole result, so line
 * breaks, trailing blanks and the unfilled <#AddControlDfm> mark are checked along with the sizes.
 */
#include "generate/FormSize.h"

#include <gtest/gtest.h>

namespace scribant {
namespace {

const std::string kDelphi = "object Form1: TForm1\r\n  Left = 192\r\n  Top = 114\r\n  Width = 696\r\n  Height = 480\r\n"
                            "  TextHeight = 13<#AddControlDfm>\r\nend\r\n";

// The form's own size only grows, to what it holds, and a form that grew
// moves up and left to stay on a 1024 x 768 screen; child objects and the
// other properties keep their text.
TEST(FormSize, GrowsToHoldItsControlsAndStaysOnTheScreen)
{
    // width and height are the client area needed. Delphi's Width and Height include the frame, so
    // 8 and 34 are added: 1200 becomes 1208 and 600 becomes 634. ClientHeight and LCL sizes take
    // the number as it is. A form moved up ends at 728, frame included: 94 + 634, or 22 + 672 + 34
    // for the LCL. Left stops at 0 when the form is wider than the screen.
    struct Case {
        const char* what;
        int width, height;
        OutputProfile profile;
        std::string form, expected;
    } cases[] = {
        {"fits already", 400, 300, OutputProfile::Delphi7, kDelphi, kDelphi},
        {"taller, a VCL frame added", 400, 600, OutputProfile::Delphi7, kDelphi,
         "object Form1: TForm1\r\n  Left = 192\r\n  Top = 94\r\n  Width = 696\r\n  Height = 634\r\n"
         "  TextHeight = 13<#AddControlDfm>\r\nend\r\n"},
        {"wider than the screen", 1200, 300, OutputProfile::Delphi7, kDelphi,
         "object Form1: TForm1\r\n  Left = 0\r\n  Top = 114\r\n  Width = 1208\r\n  Height = 480\r\n"
         "  TextHeight = 13<#AddControlDfm>\r\nend\r\n"},
        {"an LCL form's size is its client area's", 700, 672, OutputProfile::Lazarus,
         "object Form1: TForm1\r\n  Left = 192\r\n  Height = 480\r\n  Top = 114\r\n  Width = 696\r\n<#AddControlDfm>end\r\n",
         "object Form1: TForm1\r\n  Left = 192\r\n  Height = 672\r\n  Top = 22\r\n  Width = 700\r\n<#AddControlDfm>end\r\n"},
        {"client sizes, and the children untouched", 500, 500, OutputProfile::Delphi7,
         "object F: TF\r\n  ClientHeight = 453 \r\n  ClientWidth = 688 \r\n  object b: TButton\r\n    Width = 10\r\n  end\r\nend\r\n",
         "object F: TF\r\n  ClientHeight = 500 \r\n  ClientWidth = 688 \r\n  object b: TButton\r\n    Width = 10\r\n  end\r\nend\r\n"},
    };
    // All cases share this one expectation, so c.what tells which of them failed.
    for (const Case& c : cases) EXPECT_EQ(FormSizedToHold(c.form, c.width, c.height, c.profile), c.expected) << c.what;
}

}  // namespace
}  // namespace scribant
