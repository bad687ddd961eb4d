#pragma once
// The PostgreSQL backend, through libpqxx: statements run one by one outside libpqxx's own
// transaction objects, so the store's BEGIN and COMMIT frame them exactly as on SQLite.
#include <memory>
#include <string>

#include "server/store/SqlConnection.h"

namespace glimbo::service {

class PostgresConnection final : public SqlConnection {
 public:
  // Throws StoreUnavailable when the database cannot be reached.
  explicit PostgresConnection(const std::string& url);
  ~PostgresConnection() override;

  SqlDialect Dialect() const override { return SqlDialect::Postgres; }
  SqlRows Exec(std::string_view sql, const SqlParams& params = {}) override;
  bool IsBroken() const override { return broken_; }

 private:
  struct Session;  // the libpqxx connection, kept out of this header
  std::unique_ptr<Session> session_;
  bool broken_ = false;
};

}  // namespace glimbo::service
