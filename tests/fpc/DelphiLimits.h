// Two limits of the Delphi 7 compiler that Free Pascal does not have, so a
// project Free Pascal compiles may still be refused by Delphi 7:
// - a source line holds at most 1023 characters ("Line too long");
// - a string literal holds at most 255 elements ("String literals may have at
//   most 255 elements"). A literal is a run of quoted pieces and #nn codes with
//   nothing between them: 'it''s'#13'x' is one literal of 6 elements. Each byte
//   of quoted text, each '' inside quotes and each #nn code is one element.
// Literals joined with + are separate literals, each with its own limit.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace scribant::testing {

inline constexpr std::size_t kDelphiMaxLine = 1023;
inline constexpr std::size_t kDelphiMaxLiteral = 255;

// The places in a .dpr or .pas text (code-page bytes, lines ending in CR LF or
// LF) where Delphi 7 stops, one line each in Delphi's own form, e.g.
// "Unit1.pas(12): Line too long: 1024 characters (at most 1023)". Quotes and
// # inside comments ({ }, (* *), //) are not literals. Empty when none.
std::string DelphiLimitFaults(const std::string& fileName, std::string_view text);

}  // namespace scribant::testing
