#include <gtest/gtest.h>

#include <QStandardPaths>

#include "databaseurl.h"
#include "storedvalues.h"

namespace {

struct UrlCase {
    const char* text;
    DatabaseUrl::Provider provider;
    const char* dataSource;
    const char* user;
    const char* password;
};

class ParseUrl : public testing::TestWithParam<UrlCase> {};

TEST_P(ParseUrl, GivesTheConnectionFields) {
    const UrlCase& c = GetParam();
    QString error;
    const auto url = DatabaseUrl::parse(QString::fromUtf8(c.text), &error);
    ASSERT_TRUE(url) << error.toStdString();
    EXPECT_EQ(url->provider, c.provider);
    EXPECT_EQ(url->dataSource, QString::fromUtf8(c.dataSource));
    EXPECT_EQ(url->userId, QString::fromUtf8(c.user));
    EXPECT_EQ(url->password, QString::fromUtf8(c.password));
    // What the formatter writes reads back as the same fields.
    const auto again = DatabaseUrl::parse(url->toString(), &error);
    ASSERT_TRUE(again) << url->toString().toStdString() << ": " << error.toStdString();
    EXPECT_EQ(*again, *url);
}

using P = DatabaseUrl::Provider;
INSTANTIATE_TEST_SUITE_P(
    Forms, ParseUrl,
    testing::Values(
        UrlCase{"sqlite:/var/lib/relvane/ERD.db", P::SQLite, "/var/lib/relvane/ERD.db", "", ""},
        UrlCase{"sqlite:///srv/class.sqlite", P::SQLite, "/srv/class.sqlite", "", ""},
        UrlCase{"sqlite:projects", P::SQLite, "projects", "", ""},
        UrlCase{"/home/ann/my projects.db", P::SQLite, "/home/ann/my projects.db", "", ""},
        UrlCase{"  ./ERD.DB ", P::SQLite, "./ERD.DB", "", ""},
        UrlCase{"homework/alice.relvane", P::SQLite, "homework/alice.relvane", "", ""},
        UrlCase{"class.sqlite3", P::SQLite, "class.sqlite3", "", ""},
        UrlCase{"postgresql://relvane@127.0.0.1:55432/relvane_test", P::PostgreSQL,
                "127.0.0.1:55432/relvane_test", "relvane", ""},
        UrlCase{"postgres://ann:s3cret@db.school.example/erd", P::PostgreSQL,
                "db.school.example/erd", "ann", "s3cret"},
        UrlCase{"postgresql://ann:p%40ss%3Aw%2Frd@host:5433/erd", P::PostgreSQL, "host:5433/erd",
                "ann", "p@ss:w/rd"},
        UrlCase{"postgresql://teacher@[::1]:5432/class", P::PostgreSQL, "[::1]:5432/class",
                "teacher", ""},
        UrlCase{"postgresql://host/erd", P::PostgreSQL, "host/erd", "", ""}));

TEST(DatabaseUrl, TheStatementTimeoutIsThirtySecondsUnlessTheUrlSaysOtherwise) {
    const auto plain = DatabaseUrl::parse("postgresql://u@host/erd");
    ASSERT_TRUE(plain);
    EXPECT_EQ(plain->statementTimeoutSeconds, 30);
    EXPECT_EQ(plain->toString(), "postgresql://u@host/erd");
    for (const int seconds : {0, 5, 86400}) {
        const auto url = DatabaseUrl::parse(
            QStringLiteral("postgresql://u@host/erd?statement_timeout=%1").arg(seconds));
        ASSERT_TRUE(url) << seconds;
        EXPECT_EQ(url->statementTimeoutSeconds, seconds);
        EXPECT_EQ(DatabaseUrl::parse(url->toString()), url) << url->toString().toStdString();
    }
}

class RejectUrl : public testing::TestWithParam<const char*> {};

TEST_P(RejectUrl, WithAReason) {
    QString error;
    EXPECT_FALSE(DatabaseUrl::parse(QString::fromUtf8(GetParam()), &error));
    EXPECT_FALSE(error.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Malformed, RejectUrl,
                         testing::Values("mysql://root@localhost/erd", "postgresql://user@host",
                                         "postgresql://user@host/", "postgresql:///erd",
                                         "postgresql://u@host:99999/erd",
                                         "postgresql://u@host/erd?sslmode=require",
                                         "postgresql://u@host/erd?statement_timeout=soon",
                                         "postgresql://u@host/erd?statement_timeout=-1", "sqlite:",
                                         "ERD.mdb", "Provider=OraOLEDB.Oracle.1;Data Source=x"));

TEST(DatabaseUrl, AMistypedUrlIsRefusedWithoutItsPassword) {
    for (const char* typed : {"postgresql://ann:s3cret@db.school:99999/erd",
                              "postgresql://ann:s3cret%@db.school/erd", "ann:s3cret@db.school"}) {
        QString error;
        EXPECT_FALSE(DatabaseUrl::parse(QString::fromUtf8(typed), &error));
        EXPECT_FALSE(error.contains("s3cret")) << error.toStdString();
    }
}

TEST(DatabaseUrl, NothingConfiguredMeansErdDbInTheUsersDataFolder) {
    const auto url = DatabaseUrl::parse(QString());
    ASSERT_TRUE(url);
    EXPECT_EQ(url->provider, DatabaseUrl::Provider::SQLite);
    EXPECT_EQ(url->dataSource,
              QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + "/ERD.db");
}

TEST(DatabaseUrl, DisplayFormMasksOnlyThePassword) {
    DatabaseUrl url;
    url.provider = DatabaseUrl::Provider::PostgreSQL;
    url.dataSource = "db.school.example:5432/erd";
    url.userId = "ann";
    url.password = "s3cret";
    EXPECT_EQ(url.toDisplayString(), "postgresql://ann:****@db.school.example:5432/erd");
    EXPECT_EQ(url.toString(), "postgresql://ann:s3cret@db.school.example:5432/erd");
    EXPECT_EQ(url.host(), "db.school.example");
    EXPECT_EQ(url.port(), 5432);
    EXPECT_EQ(url.databaseName(), "erd");
}

TEST(StoredValues, FloatsAreWrittenInTheirShortestDecimalForm) {
    EXPECT_EQ(shortestFloatText(1440.0f), "1440");
    EXPECT_EQ(shortestFloatText(1234.5f), "1234.5");
    EXPECT_EQ(shortestFloatText(0.1f), "0.1");
    EXPECT_EQ(shortestFloatText(-72.25f), "-72.25");
    EXPECT_EQ(storedReal(0.1f), 0.1);
    for (const float f : {0.1f, 1234.5f, 16777217.0f, 3.4e38f, -1e-38f, 104.7f})
        EXPECT_EQ(float(storedReal(f)), f) << f;
}

TEST(StoredValues, ColoursAreSigned32BitDecimals) {
    EXPECT_EQ(colourText(0xFFFFFF), "16777215");
    EXPECT_EQ(colourText(kSystemWindowText), "-2147483640");
    EXPECT_EQ(colourFromText("-2147483640"), kSystemWindowText);
    EXPECT_EQ(colourFromText(" 255 "), 255u);
    EXPECT_FALSE(colourFromText("red"));
    EXPECT_FALSE(colourFromText("99999999999"));
}

}  // namespace
