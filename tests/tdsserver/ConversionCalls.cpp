/*
 * Builds the token sequences that stand in for a conversion in SQLite's SQL. LiteralSource
 * classifies the operand, and its answer is the source that LiteralCall expects; ExpressionCall
 * takes operands it gives nothing for. The added Word tokens hold whole fragments, parentheses and
 * commas included, so only their joined text is valid SQL.
 */
#include "ConversionCalls.h"

namespace scribant::tds {

namespace {

using Kind = SqlToken::Kind;

bool IsSign(const SqlToken& token)
{
    return token.kind == Kind::Symbol && (token.text == "-" || token.text == "+");
}

bool IsParameter(const SqlToken& token)
{
    // The second character keeps out names such as @@version, which are not parameters.
    return token.kind == Kind::Word && token.text.size() > 1 && token.text[0] == '@' && token.text[1] != '@';
}

std::string Arguments(const ConversionTarget& target, int style)
{
    return ", " + std::to_string(target.xtype) + ", " + std::to_string(target.prec) + ", " +
           std::to_string(target.scale) + ", " + std::to_string(style);
}

// SQL Server types a whole number beyond int's range as numeric.
bool FitsInt(const std::string& digits)
{
    // With ten digits on both sides, text order equals numeric order: "2147483648" compares
    // greater, so it is numeric.
    return digits.size() < 10 || (digits.size() == 10 && digits <= "2147483647");
}

}  // namespace

std::optional<std::string> LiteralSource(std::span<const SqlToken* const> operand)
{
    // The sign is dropped only for classifying; LiteralCall needs the operand with its sign.
    if (operand.size() == 2 && IsSign(*operand[0])) operand = operand.subspan(1);
    if (operand.size() != 1) return std::nullopt;
    const SqlToken& token = *operand[0];
    switch (token.kind) {
    case Kind::String: return "varchar";
    case Kind::NString: return "nvarchar";
    case Kind::Number: return token.text.find('.') == std::string::npos && FitsInt(token.text) ? "int" : "numeric";
    default: return IsParameter(token) ? std::optional<std::string>("") : std::nullopt;
    }
}

std::vector<SqlToken> LiteralCall(std::span<const SqlToken> operand, const std::string& source,
                                  const ConversionTarget& target, int style)
{
    std::vector<SqlToken> call{{Kind::Word, "scribant_convert("}};
    if (source == "int" || source == "numeric") {
        // Joining only significant tokens turns "-", a space and "1.50" into '-1.50'.
        std::string number;
        for (const SqlToken& token : operand)
            if (token.IsSignificant()) number += token.text;
        call.push_back({Kind::String, "'" + number + "'"});
    } else {
        call.insert(call.end(), operand.begin(), operand.end());
    }
    // For xtype 106, precision 10, scale 2, style 0 and an int source this appends ", 106, 10, 2,
    // 0, 'int')".
    call.push_back({Kind::Word, Arguments(target, style) + ", '" + source + "')"});
    return call;
}

std::vector<SqlToken> ExpressionCall(std::span<const SqlToken> expression, const ConversionTarget& target, int style)
{
    std::vector<SqlToken> call{{Kind::Word, "scribant_convert_value("}};
    call.insert(call.end(), expression.begin(), expression.end());
    call.push_back({Kind::Word, Arguments(target, style) + ")"});
    return call;
}

}  // namespace scribant::tds
