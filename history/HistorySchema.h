#pragma once

// The history's tables, and the migrations that bring a file of any earlier version to the
// current one. Each step runs inside the caller's transaction.

#include <QSqlDatabase>
#include <QString>

//Create the current schema in an empty database and set its version. False with error set on
//failure.
bool CreateHistorySchema(QSqlDatabase& db, QString& error);
//Bring a database of the given earlier version to the current one. False with error set on
//failure; the caller rolls back.
bool MigrateHistorySchema(QSqlDatabase& db, int fromVersion, QString& error);
