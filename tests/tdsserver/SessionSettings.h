#pragma once

#include "SessionState.h"
#include "TokenWriter.h"

#include <optional>
#include <string_view>

namespace scribant::tds {

// Carries out a SET statement for the session. NOCOUNT ON|OFF, DATEFORMAT
// (mdy, dmy, ymd, ydm, myd or dym) and LANGUAGE (a name or alias from SQL
// Server's syslanguages, such as us_english, British, Deutsch, Français or
// 简体中文, which brings its date order) change what later statements do;
// other options are accepted without effect. An unknown date order or
// language is SQL Server's error 2741 or 2740 and changes nothing.
std::optional<ServerMessage> ApplySetStatement(std::string_view tsql, SessionState& session);

}  // namespace scribant::tds
