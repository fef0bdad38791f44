#pragma once

#include "core/FragmentBuffers.h"
#include "dataaccess/MethodModel.h"
#include "dataaccess/TableCode.h"

namespace scribant {

// The Lazarus profile's data-access methods, with the names and meaning of
// the Delphi ones, written the way SQLdb is meant to be used: statements
// with parameters (:ID), each value assigned to its parameter with its type,
// and every change committed in the connection's transaction or rolled back.
// The table's SQL names are the quoted ones (QuotedSqlName).
// Each renders its method of the table's model (ModelMethods).
void GenSqldbShowProc(FragmentBuffers& buffers, const MethodTarget& target, const MethodModel& show);
void GenSqldbInsertFunc(FragmentBuffers& buffers, const MethodTarget& target, const MethodModel& insert);
void GenSqldbUpdateFunc(FragmentBuffers& buffers, const MethodTarget& target, const MethodModel& update);
void GenSqldbDelFunc(FragmentBuffers& buffers, const MethodTarget& target, const MethodModel& del);

// The handler every generated connection runs before it connects: the
// password (never written into the project) from the environment variable
// named after the program (PasswordVariable), for scripts and services, or
// else asked for in a dialog; and the DB-Library a Linux user has
// (libsybdb.so.5; SQLdb asks for libsybdb.so, which only FreeTDS's
// development package links). Its declaration closes the form's component
// fields, as Free Pascal wants methods after fields.
void GenBeforeConnectHandler(FragmentBuffers& buffers, std::string_view formClass, std::string_view programName);

// The environment variable a generated program reads its password from:
// the program's name in capitals and _DB_PASSWORD (PROJECT1_DB_PASSWORD).
std::string PasswordVariable(std::string_view programName);

}  // namespace scribant
