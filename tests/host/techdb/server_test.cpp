#include "ExpectedWarning.h"
#include "MessageCollector.h"
#include "ProjectFixture.h"

#include "PostgresDialect.h"
#include "ServerAddress.h"
#include "SqlConnection.h"
#include "SqlTransaction.h"
#include "Transaction.h"

#include <QProcess>
#include <QSignalSpy>
#include <QSqlDatabase>
#include <QTest>

using TechDB::ServerAddress;
using TechDB::TDatabase;

namespace {

class Server : public ProjectTest {
protected:
    void SetUp() override {
        if (!server) {
            GTEST_SKIP() << "there is no server";
        }
    }

    static void control(const QString& what) {
        ASSERT_EQ(QProcess::execute(qEnvironmentVariable("VORN_TEST_SERVER_CONTROL"), {what}), 0);
    }
    /// Ends every connection to the project but the one that says so.
    void cut() const {
        sql({"SELECT pg_terminate_backend(pid) FROM pg_stat_activity"
             " WHERE datname = current_database() AND pid <> pg_backend_pid()"});
    }
    std::string openingOf(const QString& place) const {
        return failure([&] { TDatabase::open(place); });
    }
};

} // namespace

TEST(ServerAddress, its_parts_reach_the_driver_and_its_password_nobody_else) {
    const ServerAddress address(
        "postgresql://ana%20lyst:se%27c%40ret@db.lab:5433/well%20A?sslmode=verify-full"
        "&password=again&sslrootcert=/etc/it%27s.pem");
    EXPECT_EQ(address.database(), "well A");
    EXPECT_EQ(address.shown().toStdString(),
              "postgresql://ana%20lyst@db.lab:5433/well%20A?sslmode=verify-full&sslrootcert=/etc/it%27s.pem");
    {
        QSqlDatabase connection = QSqlDatabase::addDatabase("QSQLITE", "parts");
        address.aim(connection);
        EXPECT_EQ(connection.hostName(), "db.lab");
        EXPECT_EQ(connection.port(), 5433);
        EXPECT_EQ(connection.userName(), "ana lyst");
        EXPECT_EQ(connection.password(), "se'c@ret");
        EXPECT_EQ(connection.databaseName(), "well A");
        EXPECT_TRUE(connection.connectOptions().contains("sslmode='verify-full'"));
        EXPECT_TRUE(connection.connectOptions().contains("sslrootcert='/etc/it\\'s.pem'"));
    }
    QSqlDatabase::removeDatabase("parts");
    EXPECT_TRUE(ServerAddress::isAddress(" PostgreSQL://x/y"));
    EXPECT_FALSE(ServerAddress::isAddress("/home/postgresql/lab.vornproj"));
    EXPECT_EQ(ServerAddress("postgresql://?service=lab").database(), "");
}

TEST(ServerAddress, what_is_none_is_refused_without_its_password) {
    for (const char* text : {"u:secret@host", "u:secret@host/", "u:secret@[host/db", "u:secret@host:port/db",
                             "u:secret@host/a/b", "u:secret@host/db?a'b=1", "u:secret@host/db?sslmode=a%3Bb",
                             "u:sec ret@h/db"}) {
        const std::string told = failure([&] { ServerAddress(QString("postgresql://") + text); });
        EXPECT_NE(told, "") << text;
        EXPECT_EQ(told.find("sec"), std::string::npos) << told;
    }
    EXPECT_NE(failure([] { ServerAddress("/a/b"); }), "");
}

TEST_F(Server, a_cut_between_two_operations_is_told_once_and_then_work_goes_on) {
    database->addAnalysis("before", {}, ramp());
    cut();
    EXPECT_REFUSED(database->addAnalysis("lost", {}, ramp()), "was cut");
    database->addAnalysis("after", {}, ramp());
    EXPECT_EQ(analysisNames(), QStringList({"before", "after"}));
}

TEST_F(Server, a_cut_within_a_transaction_loses_all_of_it_and_nothing_else) {
    database->addAnalysis("before", {}, ramp());
    {
        TechDB::Transaction transaction(*database);
        database->addAnalysis("first half", {}, ramp());
        cut();
        EXPECT_REFUSED(database->addAnalysis("second half", {}, ramp()), "was cut");
        EXPECT_NE(failure([&] { database->addAnalysis("third half", {}, ramp()); }), "");
        EXPECT_NE(failure([&] { transaction.commit(); }), "");
    }
    EXPECT_EQ(analysisNames(), QStringList("before"));
    database->addAnalysis("after", {}, ramp());
    EXPECT_EQ(analysisNames(), QStringList({"before", "after"}));
}

TEST_F(Server, no_commit_hides_that_the_server_has_given_a_transaction_up) {
    TechDB::SqlConnection connection(TechDB::DatabaseKind::Project, place(),
                                     std::make_unique<TechDB::PostgresDialect>());
    TechDB::SqlTransaction transaction(connection);
    EXPECT_NE(failure([&] { connection.run("SELECT 1 / 0"); }), "");
    EXPECT_NE(failure([&] { transaction.commit(); }), "");
}

TEST_F(Server, a_refused_operation_is_taken_back_alone) {
    TechDB::Transaction transaction(*database);
    database->addAnalysis("A", {}, ramp());
    EXPECT_NE(failure([&] { database->addAnalysis("A", {}, ramp()); }), "") << "a savepoint takes it back";
    database->addAnalysis("B", {}, ramp());
    transaction.commit();
    EXPECT_EQ(analysisNames(), QStringList({"A", "B"}));
}

TEST_F(Server, one_that_is_stopped_and_started_again_needs_no_restart_of_ours) {
    database->addAnalysis("before", {}, ramp());
    control("stop");
    EXPECT_REFUSED(database->analyses(), "was cut");
    EXPECT_REFUSED(database->analyses(), "can't be opened");
    EXPECT_TRUE(says(openingOf(place()), "can't be opened"));
    control("start");
    EXPECT_EQ(analysisNames(), QStringList("before"));
    database->addAnalysis("after", {}, ramp());
}

TEST_F(Server, who_was_cut_off_hears_others_again) {
    const auto other = TDatabase::open(place());
    database->followOthers();
    QSignalSpy heard(database.get(), &TDatabase::changedElsewhere);
    const ExpectedWarning socket("Invalid socket");
    cut();
    QTest::qWait(100);
    EXPECT_REFUSED(other->analyses(), "was cut");
    EXPECT_EQ(database->analyses().size(), 0) << "the listener knows already and makes the connection anew";
    EXPECT_EQ(heard.count(), 1) << "something may have happened meanwhile";
    other->addAnalysis("theirs", {}, ramp());
    EXPECT_TRUE(heard.wait(2000));

    control("stop");
    QTest::qWait(2500);
    control("start");
    EXPECT_TRUE(heard.wait(10000)) << "nobody works here, but looks";
    EXPECT_REFUSED(other->analyses(), "was cut");
    other->addAnalysis("theirs too", {}, ramp());
    EXPECT_TRUE(heard.wait(2000));
}

TEST_F(Server, places_without_a_project_are_refused_in_plain_words) {
    ServerDatabase empty;
    EXPECT_TRUE(says(openingOf(empty.address()), "holds no project"));
    EXPECT_TRUE(says(openingOf(place() + "x"), "can't be opened"));
    EXPECT_REFUSED(TDatabase::create(place()), "holds a project already");
    ServerDatabase::run(empty.address(), "CREATE TABLE project (only_row INTEGER, schema_version INTEGER)");
    EXPECT_TRUE(says(openingOf(empty.address()), "holds no project"));
    sql({"UPDATE project SET schema_version = 999"});
    EXPECT_TRUE(says(openingOf(place()), "newer version"));
}

TEST_F(Server, who_may_only_read_sees_everything_and_is_told_what_is_missing) {
    const qint64 key = database->addAnalysis("A", {}, ramp())->key();
    const QString reader = "reader_" + QUuid::createUuid().toString(QUuid::Id128);
    ServerDatabase::onServer("CREATE ROLE " + reader + " LOGIN");
    sql({"GRANT SELECT ON ALL TABLES IN SCHEMA public TO " + reader});
    MessageCollector log;
    MessageLoggerInterface::setDefaultLogger(&log);
    {
        const auto theirs = TDatabase::open(server->address(reader));
        EXPECT_TRUE(says(log.messages(MessageLevel::Warning).join("|").toStdString(), "but not change it"));
        EXPECT_TRUE(theirs->curve(key).equals(ramp()));
        EXPECT_TRUE(theirs->problems().isEmpty());
        EXPECT_REFUSED(theirs->removeAnalysis(key), "not change it");
        EXPECT_REFUSED(theirs->addWell("D"), "not change it");
        EXPECT_EQ(theirs->analyses().size(), 1);
    }
    sql({"DROP OWNED BY " + reader});
    ServerDatabase::onServer("DROP ROLE " + reader);
}

TEST_F(Server, the_documented_rights_suffice_to_write_and_a_service_file_to_find_the_server) {
    const QString role = "analyst_" + QUuid::createUuid().toString(QUuid::Id128);
    ServerDatabase::onServer("CREATE ROLE " + role + " LOGIN");
    sql({"GRANT SELECT, INSERT, UPDATE, DELETE ON ALL TABLES IN SCHEMA public TO " + role,
         "GRANT USAGE ON ALL SEQUENCES IN SCHEMA public TO " + role});
    const QUrl url(server->address(role));
    const QByteArray service = "[lab]\nhost=" + url.host().toUtf8() +
                               "\nport=" + QByteArray::number(url.port()) + "\nuser=" + role.toUtf8() +
                               "\ndbname=" + url.path().mid(1).toUtf8() + "\n";
    fileWith(path("services"), service);
    qputenv("PGSERVICEFILE", path("services").toUtf8());
    {
        const auto theirs = TDatabase::open("postgresql://?service=lab");
        EXPECT_EQ(theirs->title(), "lab");
        const qint64 well = theirs->addWell("D")->key();
        theirs->addSample(well, "S", {{"r"}, {"c"}, {1.0}, {}});
        EXPECT_TRUE(theirs->curve(theirs->addAnalysis("A", {}, ramp())->key()).equals(ramp()));
    }
    qunsetenv("PGSERVICEFILE");
    EXPECT_EQ(analysisNames(), QStringList("A"));
    sql({"DROP OWNED BY " + role});
    ServerDatabase::onServer("DROP ROLE " + role);
}

TEST_F(Server, a_password_file_and_a_checked_certificate_work_as_the_client_library_has_them) {
    ServerDatabase::onServer("CREATE ROLE keeper LOGIN PASSWORD 'se:cret' IN ROLE vorn");
    EXPECT_TRUE(says(openingOf(server->address("keeper")), "no password supplied"));
    fileWith(path("passwords"), "127.0.0.1:*:*:keeper:se\\:cret\n");
    QFile::setPermissions(path("passwords"), QFile::ReadOwner | QFile::WriteOwner);
    qputenv("PGPASSFILE", path("passwords").toUtf8());
    EXPECT_EQ(openingOf(server->address("keeper")), "");
    qunsetenv("PGPASSFILE");
    ServerDatabase::onServer("DROP ROLE keeper");

    const QString certificate = qEnvironmentVariable("VORN_TEST_SERVER_DATA") + "/server.crt";
    const QString checked = place().replace("127.0.0.1", "localhost") +
                            "?sslmode=verify-full&sslrootcert=" + QUrl::toPercentEncoding(certificate);
    EXPECT_TRUE(says(openingOf(checked), "does not support SSL"));
    ServerDatabase::onServer("ALTER SYSTEM SET ssl = on");
    control("reload");
    QTest::qWait(300);
    EXPECT_EQ(openingOf(checked), "");
    EXPECT_TRUE(
        ServerDatabase::run(checked, "SELECT ssl FROM pg_stat_ssl WHERE pid = pg_backend_pid()").toBool());
    EXPECT_TRUE(
        says(openingOf(QString(checked).replace("localhost", "127.0.0.1")), "does not match host name"));
    ServerDatabase::onServer("ALTER SYSTEM RESET ssl");
    control("reload");
}
