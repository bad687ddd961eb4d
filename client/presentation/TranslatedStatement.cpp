/*
 * Turns statements into their member names and back by a linear search of one table, expanded from
 * the same list as the enum, so a new row in the header appears here by itself. The table and the
 * list of all statements are built once, at first use.
 */
#include "client/presentation/TranslatedStatement.h"

#include <utility>

namespace glimbo {
namespace {

const std::vector<std::pair<TranslatedStatement, std::string_view>>& Table() {
  // A row keeps the name and drops the number: X(Level_X, 12) becomes the pair of
  // TranslatedStatement::Level_X and "Level_X".
  static const std::vector<std::pair<TranslatedStatement, std::string_view>> table = {
#define GLIMBO_STATEMENT_ROW(member, value) {TranslatedStatement::member, #member},
      GLIMBO_TRANSLATED_STATEMENTS(GLIMBO_STATEMENT_ROW)
#undef GLIMBO_STATEMENT_ROW
  };
  return table;
}

}  // namespace

const std::vector<TranslatedStatement>& AllTranslatedStatements() {
  static const std::vector<TranslatedStatement> all = [] {
    std::vector<TranslatedStatement> statements;
    for (const auto& row : Table()) statements.push_back(row.first);
    return statements;
  }();
  return all;
}

// An integer cast to the enum that matches no row, such as 304, gives an empty view.
std::string_view TranslatedStatementName(TranslatedStatement statement) {
  for (const auto& [member, name] : Table()) {
    if (member == statement) return name;
  }
  return {};
}

std::optional<TranslatedStatement> TranslatedStatementFromName(std::string_view name) {
  for (const auto& [member, memberName] : Table()) {
    if (memberName == name) return member;
  }
  return std::nullopt;
}

}  // namespace glimbo
