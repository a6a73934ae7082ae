#pragma once

#include <QString>
#include <optional>

// Where projects are stored, as the setting "StoreConnection" holds it:
//   (nothing)                                      the SQLite file ERD.db in the user's data folder
//   sqlite:PATH, or a PATH ending in ".db"         that SQLite file
//   postgresql://USER[:PASSWORD]@HOST[:PORT]/DBNAME[?statement_timeout=SECONDS]
//                                                  a PostgreSQL server
// The fields are the ones the options dialog shows: provider, data source, user id, password.
struct DatabaseUrl {
    enum class Provider { SQLite, PostgreSQL };

    Provider provider = Provider::SQLite;
    // SQLite: the file path. PostgreSQL: HOST[:PORT]/DBNAME (an IPv6 host in brackets).
    QString dataSource;
    QString userId;    // PostgreSQL only
    QString password;  // PostgreSQL only; empty lets libpq look in ~/.pgpass or PGPASSWORD
    // PostgreSQL only: how long one statement may run before the server cancels it (and the
    // operation fails with its transaction rolled back); 0 for no limit.
    static constexpr int kDefaultStatementTimeout = 30;
    int statementTimeoutSeconds = kDefaultStatementTimeout;

    // Reads a URL; an empty text gives the default SQLite file. nullopt, with the reason in
    // *error, when the text is not a URL of the forms above.
    static std::optional<DatabaseUrl> parse(const QString& text, QString* error = nullptr);

    // The URL to keep in the setting; user id and password are percent-encoded where needed.
    QString toString() const;
    // The same URL with the password shown as "****", for messages and the status line.
    QString toDisplayString() const;

    // The parts of a PostgreSQL data source; port 0 means the server's default port.
    QString host() const;
    int port() const;
    QString databaseName() const;

    bool operator==(const DatabaseUrl&) const = default;
};

// A message about `url`, as typed, with the URL's password shown as "****" wherever the message
// quotes it.
QString maskPassword(const QString& message, const QString& url);

// The SQLite file used when nothing is configured: ERD.db in the user's application data folder.
QString defaultDatabaseFile();
