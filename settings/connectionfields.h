#pragma once

#include <QString>
#include <optional>

// The project store's connection as the options dialog shows it: provider, data source, user id
// and password, read from and written to the setting "StoreConnection":
//   (empty)                                           the SQLite file ERD.db in the user's data
//   folder sqlite:PATH, or a PATH ending in ".db"            that SQLite file
//   postgresql://USER[:PASSWORD]@HOST[:PORT]/DBNAME   a PostgreSQL server
struct ConnectionFields {
    enum class Provider { SQLite, PostgreSQL };

    Provider provider = Provider::SQLite;
    // SQLite: the file, empty for the default one. PostgreSQL: HOST[:PORT]/DBNAME.
    QString dataSource;
    QString userId;    // PostgreSQL only
    QString password;  // PostgreSQL only

    // The fields of a stored connection; nullopt when the text is none of the forms above.
    static std::optional<ConnectionFields> fromSetting(const QString& text);
    // The setting for these fields; nullopt, with the reason in *problem, when they name no
    // usable connection (a PostgreSQL data source without host or database, a bad port).
    std::optional<QString> toSetting(QString* problem = nullptr) const;

    bool operator==(const ConnectionFields&) const = default;
};

// The SQLite file used when nothing is configured.
QString defaultStoreFile();
