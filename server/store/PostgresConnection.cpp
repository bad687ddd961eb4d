#include "server/store/PostgresConnection.h"

#include <map>

#include <pqxx/pqxx>

namespace glimbo::service {
namespace {

// SQLSTATE classes that mean "run the transaction again": serialization failure, deadlock.
bool IsRetryable(const std::string& state) { return state == "40001" || state == "40P01"; }

// The first line of a PostgreSQL error. The lines after it (DETAIL, the statement) can
// hold the values of the row, such as a player's id, which must not reach a log line.
std::string Headline(const char* message) {
  std::string text(message);
  if (const auto end = text.find('\n'); end != std::string::npos) text.resize(end);
  return text;
}

}  // namespace

struct PostgresConnection::Session {
  explicit Session(const std::string& url) : connection(url) {}
  pqxx::connection connection;
  // The store runs the same few statements all day: each is parsed and planned once per
  // connection and then only executed.
  std::map<std::string, std::string, std::less<>> prepared;

  const std::string& PreparedName(std::string_view sql) {
    if (auto found = prepared.find(sql); found != prepared.end()) return found->second;
    std::string name = "glimbo_" + std::to_string(prepared.size() + 1);
    connection.prepare(name, std::string(sql));
    return prepared.emplace(std::string(sql), std::move(name)).first->second;
  }
};

PostgresConnection::PostgresConnection(const std::string& url) {
  try {
    session_ = std::make_unique<Session>(url);
  } catch (const pqxx::broken_connection& error) {
    throw StoreUnavailable(std::string("cannot connect to PostgreSQL: ") + error.what());
  }
}

PostgresConnection::~PostgresConnection() = default;

SqlRows PostgresConnection::Exec(std::string_view sql, const SqlParams& params) {
  if (broken_) throw StoreUnavailable("the PostgreSQL connection was lost");
  // libpq takes every value as text; a NULL is a null pointer.
  std::vector<std::string> texts;
  texts.reserve(params.size());
  for (const SqlValue& value : params) {
    if (const auto* number = std::get_if<std::int64_t>(&value)) texts.push_back(std::to_string(*number));
    else if (const auto* text = std::get_if<std::string>(&value)) texts.push_back(*text);
    else texts.emplace_back();
  }
  std::vector<const char*> pointers;
  pointers.reserve(params.size());
  for (std::size_t i = 0; i < params.size(); ++i) {
    pointers.push_back(std::holds_alternative<std::nullptr_t>(params[i]) ? nullptr : texts[i].c_str());
  }
  try {
    pqxx::nontransaction work(session_->connection);
    // Transaction control goes as plain text; everything else as a prepared statement.
    const bool control = sql == "BEGIN" || sql == "COMMIT" || sql == "ROLLBACK";
    const pqxx::result result =
        control ? work.exec(std::string(sql))
                : work.exec_prepared(session_->PreparedName(sql), pqxx::prepare::make_dynamic_params(pointers));
    SqlRows rows;
    rows.reserve(result.size());
    for (const auto& row : result) {
      std::vector<std::optional<std::string>> fields;
      fields.reserve(row.size());
      for (const auto& field : row) {
        if (field.is_null()) fields.emplace_back(std::nullopt);
        else fields.emplace_back(std::string(field.c_str(), field.size()));
      }
      rows.emplace_back(std::move(fields));
    }
    return rows;
  } catch (const pqxx::broken_connection& error) {
    broken_ = true;
    throw StoreUnavailable(std::string("the PostgreSQL connection was lost: ") + error.what());
  } catch (const pqxx::in_doubt_error& error) {
    broken_ = true;
    throw StoreUnavailable(std::string("a PostgreSQL commit is in doubt: ") + error.what());
  } catch (const pqxx::sql_error& error) {
    if (IsRetryable(error.sqlstate())) throw StoreConflict(Headline(error.what()));
    throw std::runtime_error("PostgreSQL refused a statement: " + Headline(error.what()));
  }
}

}  // namespace glimbo::service
