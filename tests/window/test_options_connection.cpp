#include <gtest/gtest.h>

#include "connectionfields.h"

namespace {

using Provider = DatabaseUrl::Provider;

TEST(ConnectionFields, ShowWhatTheSettingNames) {
    const DatabaseUrl none = connectionFieldsOf("");
    EXPECT_EQ(none.provider, Provider::SQLite);
    EXPECT_EQ(none.dataSource, defaultDatabaseFile());

    const DatabaseUrl server = connectionFieldsOf("postgresql://t:p%3Aw@db.school:5433/erd");
    EXPECT_EQ(server.provider, Provider::PostgreSQL);
    EXPECT_EQ(server.dataSource, "db.school:5433/erd");
    EXPECT_EQ(server.userId, "t");
    EXPECT_EQ(server.password, "p:w");

    const DatabaseUrl unknown = connectionFieldsOf("mysql://u@h/db");
    EXPECT_EQ(unknown.provider, Provider::SQLite);
    EXPECT_EQ(unknown.dataSource, "mysql://u@h/db") << "shown as it stands, to be corrected";
}

struct Written {
    Provider provider;
    const char* dataSource;
    const char* userId;
    const char* password;
    const char* setting;  // nullptr: refused
    const char* problem;
};

class ConnectionWriting : public ::testing::TestWithParam<Written> {};

TEST_P(ConnectionWriting, FieldsBecomeASettingTheStoreReadsBack) {
    const Written& p = GetParam();
    DatabaseUrl fields;
    fields.provider = p.provider;
    fields.dataSource = QString::fromUtf8(p.dataSource);
    fields.userId = QString::fromUtf8(p.userId);
    fields.password = QString::fromUtf8(p.password);
    QString problem;
    const std::optional<QString> setting = connectionSettingOf(fields, &problem);
    if (!p.setting) {
        EXPECT_FALSE(setting.has_value()) << p.dataSource;
        EXPECT_EQ(problem, QString::fromUtf8(p.problem));
        return;
    }
    ASSERT_TRUE(setting.has_value()) << problem.toStdString();
    EXPECT_EQ(*setting, QString::fromUtf8(p.setting));
}

const char* const kShape = "PostgreSQL 的 Data Source 應寫成 主機[:埠]/資料庫名稱";

INSTANTIATE_TEST_SUITE_P(
    Fields, ConnectionWriting,
    ::testing::Values(Written{Provider::SQLite, "", "", "", "", nullptr},
                      Written{Provider::SQLite, "  ", "ignored", "ignored", "", nullptr},
                      Written{Provider::SQLite, "/srv/class/ERD.db", "", "",
                              "sqlite:/srv/class/ERD.db", nullptr},
                      Written{Provider::PostgreSQL, " db.school:5433/erd ", "a b", "p/w#?",
                              "postgresql://a%20b:p%2Fw%23%3F@db.school:5433/erd", nullptr},
                      Written{Provider::PostgreSQL, "db.school/erd", "u", "",
                              "postgresql://u@db.school/erd", nullptr},
                      // Any valid host name, whatever its letters: kept in the form the store
                      // reads.
                      Written{Provider::PostgreSQL, "DB.School:5433/erd", "u", "",
                              "postgresql://u@db.school:5433/erd", nullptr},
                      Written{Provider::PostgreSQL, "資料庫.學校.tw/erd", "u", "",
                              "postgresql://u@xn--1xt27my50b.xn--n9so80a.tw/erd", nullptr},
                      Written{Provider::PostgreSQL, "", "u", "", nullptr, kShape},
                      Written{Provider::PostgreSQL, "db.school", "u", "", nullptr, kShape},
                      Written{Provider::PostgreSQL, "/erd", "u", "", nullptr, kShape},
                      Written{Provider::PostgreSQL, "host:0/erd", "u", "", nullptr, kShape},
                      Written{Provider::PostgreSQL, "host:pg/erd", "u", "", nullptr, kShape}));

TEST(ConnectionFields, TheDefaultFileIsWrittenAsNothing) {
    DatabaseUrl fields;
    fields.dataSource = defaultDatabaseFile();
    EXPECT_EQ(connectionSettingOf(fields), QString());
}

}  // namespace
