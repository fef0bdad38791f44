/*
 * Converts between a link's properties and the separate fields of an editor. FieldsFromLink splits
 * the data source into server and port or instance; LinkWithFields joins them again and writes the
 * fields into its own copy of the link. StoredLink builds on that and settles whether the password
 * stays.
 */
#include "db/LinkFields.h"

#include <algorithm>

#include "core/Text.h"
#include "db/ConnectionString.h"

namespace scribant {

namespace {

bool IsPort(const std::string& text)
{
    return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// "host", "host,port" or "host\instance".
std::string DataSourceText(const LinkFields& fields)
{
    if (fields.portOrInstance.empty()) return fields.server;
    // Digits alone make a port: "1433" is joined with a comma, "sales2" with a backslash.
    return fields.server + (IsPort(fields.portOrInstance) ? "," : "\\") + fields.portOrInstance;
}

void SetOrRemove(InitString& link, std::string_view key, const std::string& value)
{
    if (value.empty())
        link.Remove(key);
    else
        link.Set(key, value);
}

}  // namespace

LinkFields FieldsFromLink(const InitString& link)
{
    LinkFields fields;
    fields.provider = link.Get("Provider").value_or(fields.provider);
    if (auto source = link.Get("Data Source"); source && !Trim(*source).empty()) {
        const ServerAddress address = ParseDataSource(*source);
        fields.server = address.host;
        // The one field shows the port when the source names both, the same preference as in
        // MapLinkToOdbc.
        fields.portOrInstance = address.port ? std::to_string(*address.port) : address.instance;
    }
    fields.database = link.Get("Initial Catalog").value_or("");
    fields.user = link.Get("User ID").value_or("");
    fields.password = link.Get("Password").value_or("");
    // A password found in the link counts as saved, even when the flag is missing or false.
    fields.savePassword = link.IsTrue("Persist Security Info") || link.Get("Password").has_value();
    return fields;
}

InitString LinkWithFields(InitString link, const LinkFields& fields)
{
    link.Set("Provider", fields.provider);
    if (DataSourceText(fields) != DataSourceText(FieldsFromLink(link)))
        SetOrRemove(link, "Data Source", DataSourceText(fields));
    SetOrRemove(link, "Initial Catalog", fields.database);
    SetOrRemove(link, "User ID", fields.user);
    SetOrRemove(link, "Password", fields.password);
    link.Set("Persist Security Info", fields.savePassword ? "True" : "False");
    return link;
}

InitString StoredLink(const InitString& link, const LinkFields& fields)
{
    InitString stored = LinkWithFields(link, fields);
    if (!fields.savePassword) stored.Remove("Password");
    return stored;
}

}  // namespace scribant
