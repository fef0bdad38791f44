#pragma once

#include "TsqlLexer.h"

#include <optional>
#include <span>
#include <string>
#include <vector>

namespace scribant::tds {

// The type a value is converted to: a base type's xtype, with its precision
// and scale (for time, datetime2 and datetimeoffset the scale is the
// fractional seconds).
struct ConversionTarget {
    int xtype = 0;
    int prec = 0;
    int scale = 0;
};

// The type a lone literal or parameter (its significant tokens: one, or a
// sign and a number) is written in, as conversion errors name it:
// 'varchar', 'nvarchar', 'int' (a whole number within int's range) or
// 'numeric', and "" for a parameter, whose
// value tells. Nothing for anything else.
std::optional<std::string> LiteralSource(std::span<const SqlToken* const> operand);

// The call of ConversionFunctions.h that converts a lone literal or
// parameter (`operand`, its tokens in full) to `target`: a number is passed
// as text, so that all its digits arrive.
std::vector<SqlToken> LiteralCall(std::span<const SqlToken> operand, const std::string& source,
                                  const ConversionTarget& target, int style);

// The call that converts the value of any other expression.
std::vector<SqlToken> ExpressionCall(std::span<const SqlToken> expression, const ConversionTarget& target, int style);

}  // namespace scribant::tds
