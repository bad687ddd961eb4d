#pragma once
// The store's schema as numbered migrations. Each runs once, in order, inside a transaction
// that also records its number; on PostgreSQL an advisory lock makes instances that start
// together wait for each other instead of applying a migration twice.
#include "server/store/SqlConnection.h"

namespace glimbo::service {

// Brings the schema up to the newest migration. Returns the number of migrations applied.
// Throws, changing nothing, when the store holds a migration newer than this program knows.
int ApplyMigrations(SqlConnection& connection);

// The number of the newest migration this service knows: the schema version it writes.
int NewestMigration();

}  // namespace glimbo::service
