#pragma once

#include "SqlEngine.h"
#include "TdsTestServer.h"

#include <atomic>
#include <mutex>
#include <string>
#include <vector>

namespace scribant::tds {

// What every session of one server shares.
class ServerContext {
public:
    explicit ServerContext(const ServerOptions& options)
        : user(options.user), password(options.password), rowDelayMs(options.rowDelayMs),
          engine(options.fixtureSql, options.user), fault_(options.fault)
    {
    }

    const std::string user;
    const std::string password;
    const int rowDelayMs;
    SqlEngine engine;

    Fault CurrentFault() const { return fault_.load(); }
    void SetFault(Fault fault) { fault_.store(fault); }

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
    mutable std::mutex sqlMutex_;
    std::vector<std::string> receivedSql_;
};

}  // namespace scribant::tds
