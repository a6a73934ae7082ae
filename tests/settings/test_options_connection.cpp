#include <gtest/gtest.h>

#include "connectionfields.h"

namespace {

using Provider = ConnectionFields::Provider;

struct Reading {
    const char* setting;
    Provider provider;
    const char* dataSource;
    const char* userId;
    const char* password;
    const char* writtenBack;  // what the same fields write
};

class ConnectionReading : public ::testing::TestWithParam<Reading> {};

TEST_P(ConnectionReading, FieldsOfAStoredConnectionAndBack) {
    const Reading& p = GetParam();
    const auto fields = ConnectionFields::fromSetting(QString::fromUtf8(p.setting));
    ASSERT_TRUE(fields.has_value()) << p.setting;
    EXPECT_EQ(fields->provider, p.provider);
    EXPECT_EQ(fields->dataSource, QString::fromUtf8(p.dataSource));
    EXPECT_EQ(fields->userId, QString::fromUtf8(p.userId));
    EXPECT_EQ(fields->password, QString::fromUtf8(p.password));
    const auto written = fields->toSetting();
    ASSERT_TRUE(written.has_value());
    EXPECT_EQ(*written, QString::fromUtf8(p.writtenBack));
    EXPECT_EQ(ConnectionFields::fromSetting(*written), fields) << "a written setting reads back";
}

INSTANTIATE_TEST_SUITE_P(
    Settings, ConnectionReading,
    ::testing::Values(Reading{"", Provider::SQLite, "", "", "", ""},
                      Reading{"  ", Provider::SQLite, "", "", "", ""},
                      Reading{"sqlite:/srv/class/ERD.db", Provider::SQLite, "/srv/class/ERD.db", "",
                              "", "sqlite:/srv/class/ERD.db"},
                      Reading{"SQLITE:///tmp/x.sqlite", Provider::SQLite, "/tmp/x.sqlite", "", "",
                              "sqlite:/tmp/x.sqlite"},
                      Reading{"/home/ann/projects.db", Provider::SQLite, "/home/ann/projects.db",
                              "", "", "sqlite:/home/ann/projects.db"},
                      Reading{"postgresql://teacher@db.school/erd", Provider::PostgreSQL,
                              "db.school/erd", "teacher", "", "postgresql://teacher@db.school/erd"},
                      Reading{"postgres://t:p%3Aw%40d@10.0.0.5:6543/erd", Provider::PostgreSQL,
                              "10.0.0.5:6543/erd", "t", "p:w@d",
                              "postgresql://t:p:w%40d@10.0.0.5:6543/erd"},
                      Reading{"postgresql://%E8%80%81%E5%B8%AB@[::1]:5432/erd",
                              Provider::PostgreSQL, "[::1]:5432/erd", "老師", "",
                              "postgresql://%E8%80%81%E5%B8%AB@[::1]:5432/erd"},
                      Reading{"postgresql://db.school/erd", Provider::PostgreSQL, "db.school/erd",
                              "", "", "postgresql://db.school/erd"}));

TEST(ConnectionFields, SettingsOfNoKnownFormAreNotRead) {
    for (const char* text : {"sqlite:", "mysql://u@h/db", "postgresql://u@h", "postgresql://u@/db",
                             "just words", "postgresql://h/db?sslmode=require"})
        EXPECT_FALSE(ConnectionFields::fromSetting(QString::fromUtf8(text)).has_value()) << text;
}

struct BadServer {
    const char* dataSource;
    const char* problem;
};

class ConnectionWriting : public ::testing::TestWithParam<BadServer> {};

TEST_P(ConnectionWriting, AServerDataSourceNeedsHostAndDatabase) {
    ConnectionFields fields;
    fields.provider = Provider::PostgreSQL;
    fields.dataSource = QString::fromUtf8(GetParam().dataSource);
    fields.userId = "u";
    QString problem;
    EXPECT_FALSE(fields.toSetting(&problem).has_value());
    EXPECT_EQ(problem, QString::fromUtf8(GetParam().problem));
}

const char* const kShape = "PostgreSQL 的 Data Source 應寫成 主機[:埠]/資料庫名稱";
const char* const kPort = "連接埠必須是 1 到 65535 之間的數字";

INSTANTIATE_TEST_SUITE_P(Fields, ConnectionWriting,
                         ::testing::Values(BadServer{"", kShape}, BadServer{"db.school", kShape},
                                           BadServer{"/erd", kShape}, BadServer{"host/", kShape},
                                           BadServer{"host/a/b", kShape},
                                           BadServer{"[::1/erd", kShape},
                                           BadServer{"host:0/erd", kPort},
                                           BadServer{"host:70000/erd", kPort},
                                           BadServer{"host:pg/erd", kPort}));

TEST(ConnectionFields, ServerFieldsAreEncodedIntoTheUrl) {
    ConnectionFields fields;
    fields.provider = Provider::PostgreSQL;
    fields.dataSource = " db.school:5433/erd ";
    fields.userId = "a b";
    fields.password = "p/w#?";
    const auto setting = fields.toSetting();
    ASSERT_TRUE(setting.has_value());
    EXPECT_EQ(*setting, "postgresql://a%20b:p%2Fw%23%3F@db.school:5433/erd");
    const auto back = ConnectionFields::fromSetting(*setting);
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(back->userId, "a b");
    EXPECT_EQ(back->password, "p/w#?");
    EXPECT_EQ(back->dataSource, "db.school:5433/erd");
}

}  // namespace
