#pragma once

#include <string>

#include "db/LinkFile.h"

namespace scribant {

// The connection details a link editor shows, as code-page texts.
struct LinkFields {
    std::string provider = "SQLOLEDB.1";
    std::string server;
    std::string portOrInstance;  // a port number, or an instance name
    std::string database;
    std::string user;
    std::string password;
    bool savePassword = false;  // "Persist Security Info"
};

LinkFields FieldsFromLink(const InitString& link);

// The link with the fields applied, password included (for a test connection).
// Every property the fields do not cover stays as it was, and so does a "Data
// Source" whose server and port or instance were not changed.
InitString LinkWithFields(InitString link, const LinkFields& fields);

// The link as the file stores it: without "save password" no password.
InitString StoredLink(const InitString& link, const LinkFields& fields);

}  // namespace scribant
