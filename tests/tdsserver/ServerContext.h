#pragma once

#include "ServerIdentity.h"
#include "SqlEngine.h"
#include "TdsTestServer.h"
#include "TextCodec.h"
#include "TokenWriter.h"

#include <atomic>
#include <mutex>
#include <stdexcept>
#include <string>
#include <vector>

namespace scribant::tds {

// The collation locale the server announces for a code page option; throws
// std::runtime_error for a code page it has no collation for.
inline uint32_t CollationLocaleOption(const std::string& codePage)
{
    if (codePage.empty()) return kCollationLocale;
    if (std::optional<uint32_t> locale = CollationLocaleOf(codePage)) return *locale;
    throw std::runtime_error("no collation for code page " + codePage);
}

// What every session of one server shares.
class ServerContext {
public:
    explicit ServerContext(const ServerOptions& options)
        : user(options.user), password(options.password), rowDelayMs(options.rowDelayMs),
          identity(IdentityOf(options.catalogueMode)), stalledAttention(options.stalledAttention),
          dateFormat(options.dateFormat), collationLocale(CollationLocaleOption(options.codePage)),
          engine(options.fixtureSql, options.user, options.catalogueMode, options.codePage), fault_(options.fault),
          stallSql_(options.stallSqlContaining), stallsLeft_(options.stallRequests)
    {
    }

    const std::string user;
    const std::string password;
    const int rowDelayMs;
    const ServerIdentity& identity;
    const StalledAttention stalledAttention;
    const DateOrder dateFormat;      // each session's date order at login
    const uint32_t collationLocale;  // of the collation announced at login and for text columns
    SqlEngine engine;

    Fault CurrentFault() const { return fault_.load(); }
    void SetFault(Fault fault) { fault_.store(fault); }

    // Whether a request with this SQL text is to stall; each stall it takes
    // leaves one fewer for later requests.
    bool TakeStall(const std::string& sql)
    {
        if (stallSql_.empty() || sql.find(stallSql_) == std::string::npos) return false;
        int left = stallsLeft_.load();
        while (left > 0 && !stallsLeft_.compare_exchange_weak(left, left - 1)) {
        }
        return left > 0;
    }

    void RecordSql(std::string sql)
    {
        std::lock_guard lock(sqlMutex_);
        receivedSql_.push_back(std::move(sql));
    }

    std::vector<std::string> ReceivedSql() const
    {
        std::lock_guard lock(sqlMutex_);
        return receivedSql_;
    }

private:
    std::atomic<Fault> fault_;
    const std::string stallSql_;
    std::atomic<int> stallsLeft_;
    mutable std::mutex sqlMutex_;
    std::vector<std::string> receivedSql_;
};

}  // namespace scribant::tds
