#include <gtest/gtest.h>

#include "App.EmployeeViews.h"
#include "DB.OwnObjects.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <atomic>
#include <chrono>
#include <thread>
#include <tuple>

#include "App.AutoCreateView.h"
#include "App.DocNo.h"
#include "App.UserEmployeeRestriction.h"
#include "DB.Firebird.h"
#include "DB.TestDatabase.h"
#include "Payroll.DB.h"
#include "Payroll.ResStr.Common.h"
#include "Payroll.Schema.h"
#include "Payroll.WorkTables.h"
#include "SQL.Clauses.h"

namespace {

// One company database made for the whole suite; tests that change rows
// undo their work.
class CompanyDB : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        Dir = new QTemporaryDir;
        Path = TTestServer::DatabaseName(Dir->filePath("company.fdb"));
        Db = TPayrollDB::Create(Path);
    }
    static void TearDownTestSuite()
    {
        Db->Close();
        Db.reset();
        delete Dir;
    }

    int Count(const QString& sql, const TDBParams& p = {}) { return Db->Open(sql, p)->Field(0)->AsInteger(); }

    static QTemporaryDir* Dir;
    static QString Path;
    static IDBConnectionPtr Db;
};
QTemporaryDir* CompanyDB::Dir = nullptr;
QString CompanyDB::Path;
IDBConnectionPtr CompanyDB::Db;

// The database holds exactly the described schema, read back from Firebird's
// own catalogue: tables, every column's type and order, keys, indexes and
// their uniqueness, views, key series; and the version.
TEST_F(CompanyDB, HoldsTheSchemaOfTheCurrentVersion)
{
    const TSchema& described = TPayrollSchema::Schema();
    EXPECT_EQ(described.Tables.size(), 101u);
    EXPECT_EQ(described.Views.size(), 3u);
    const TSchema read = TSchemaReader::Read(Db);
    EXPECT_EQ(read.Tables.size(), 101u);
    EXPECT_EQ(read.Views.size(), 3u);
    EXPECT_EQ(read.Indexes.size(), described.Indexes.size());
    const QStringList diff = TSchemaReader::Differences(described, read);
    EXPECT_TRUE(diff.isEmpty()) << diff.join(u'\n').toStdString();

    // Key series: one per numerically keyed table and one per pay-item type.
    for (const char* g : { "PR_AL", "PT_PROCESS", "PT_TRANS", "HR_EMP", "LV_APP", "SY_DOCNO", "PT_AD_GROUPNO", "PT_TRANS_GP", "PT_TRANS_NP",
             "PT_TRANS_EW", "PT_TRANS_WF", "PT_TRANS_AJ", "PT_TRANS_GN", "PT_TRANS_PA", "PT_TRANS_HR" })
        EXPECT_TRUE(read.Generators.contains(QString::fromLatin1(g))) << g;
    EXPECT_FALSE(read.Generators.contains("SY_REGISTRY"));
    EXPECT_EQ(read.Generators.size(), 94 + 1 + TPayrollSchema::PayItemTypes().size());

    EXPECT_EQ(TPayrollDB::ReadVersion(Db), QStringLiteral("130"));
    // Every text column is UTF8, money DECIMAL(18,2), rates DECIMAL(18,8).
    const TSchemaTable* trans = read.FindTable("PT_TRANS");
    ASSERT_TRUE(trans);
    EXPECT_EQ(trans->FindColumn("Amount")->Scale, 2);
    EXPECT_EQ(read.FindTable("PT_OT")->FindColumn("PayRate")->Scale, 8);
    EXPECT_EQ(read.FindTable("HR_EMP")->FindColumn("Wages")->Scale, 4);
    for (const auto& t : read.Tables) {
        for (const auto& c : t.Columns) {
            if (c.Type == TSchemaType::VarChar || c.Type == TSchemaType::Char) {
                EXPECT_TRUE(c.Utf8) << t.Name.toStdString() << "." << c.Name.toStdString();
            }
        }
    }
}

// Every index refuses a second row with the same values when it is unique and
// takes it when it is not.
TEST_F(CompanyDB, IndexesRefuseDuplicatesExactlyWhenUnique)
{
    const TSchema& s = TPayrollSchema::Schema();
    int key = 900000;
    for (const auto& index : s.Indexes) {
        const TSchemaTable* t = s.FindTable(index.Table);
        ASSERT_TRUE(t) << index.Name.toStdString();
        auto tx = Db->StartTransaction();
        const auto row = [&] {
            auto ins = std::make_shared<TSQLInsertClause>(t->Name);
            for (const auto& c : t->Columns) {
                const bool inIndex = index.Columns.contains(c.Name, Qt::CaseInsensitive);
                const bool isKey = c.Name.compare(t->PrimaryKey, Qt::CaseInsensitive) == 0;
                if (!inIndex && !isKey && !c.NotNull)
                    continue;
                // The index's columns take the same value in both rows, every
                // other column a value of its own.
                const int n = inIndex ? 7 : ++key;
                TVariant v;
                switch (c.Type) {
                case TSchemaType::SmallInt: v = n % 30000; break;
                case TSchemaType::Integer:
                case TSchemaType::BigInt: v = n; break;
                case TSchemaType::Decimal: v = Currency::FromUnits(n % 10000); break;
                case TSchemaType::Date:
                case TSchemaType::TimeStamp: v = TDateTime::EncodeDate(2001, 2, 3).AddDays(n % 10000); break;
                case TSchemaType::Time: v = TDateTime::FromMs((n % 86400) * 1000); break;
                case TSchemaType::Char:
                case TSchemaType::VarChar: v = QString::number(n, 36).right(c.Length); break;
                case TSchemaType::Blob: v = QByteArray("x"); break;
                }
                ins->AddValue(c.Name, SQLParam(v));
            }
            Db->Execute(ins);
        };
        row();
        if (index.Unique) {
            try {
                row();
                ADD_FAILURE() << index.Name.toStdString() << " took a duplicate";
            } catch (const EDBError& e) {
                EXPECT_TRUE(e.IsUniqueViolation()) << index.Name.toStdString() << ": " << e.what();
            }
        } else {
            EXPECT_NO_THROW(row()) << index.Name.toStdString();
        }
        tx->Rollback();
    }
}

// The views leave out what their tables mark as gone: claims with a negative
// row version, withdrawn leave (LeaveDay 0).
TEST_F(CompanyDB, ViewsHideMarkedRows)
{
    auto tx = Db->StartTransaction();
    const struct {
        int rowVer;
        bool null;
    } claims[] = { { -1, false }, { 0, false }, { 5, false }, { 0, true } };
    int key = 1;
    for (const auto& c : claims)
        Db->Execute("INSERT INTO PT_CL (TransKey, EntryDate, TransDate, PostDate, Employee, Project, Job, Task, Code, Amount, RowVer) "
                    "VALUES (?, '2024-01-05', '2024-01-05', '2024-01-31', 'E1', '----', '----', '----', '----', 12.50, ?)",
            { key++, c.null ? TVariant() : TVariant(c.rowVer) });
    EXPECT_EQ(Count("SELECT COUNT(*) FROM PT_CL"), 4);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM V_PT_CL"), 3);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM V_PT_CL WHERE RowVer < 0"), 0);

    const char* days[] = { "0", "1", "0.5", nullptr };
    key = 1;
    for (const char* d : days)
        Db->Execute("INSERT INTO LV_APP (DocKey, Code, LeaveDate, LeaveType, LeaveDay) VALUES (?, ?, '2024-02-01', 'AL', ?)",
            { key++, d && QByteArray(d) == "0" ? QStringLiteral("删") : QStringLiteral("E1"), d ? TVariant(TBcd::Parse(QString::fromLatin1(d))) : TVariant() });
    EXPECT_EQ(Count("SELECT COUNT(*) FROM V_LV_APP"), 3);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM V_LV_APP WHERE Code = ?", { QStringLiteral("删") }), 0);
    EXPECT_EQ(Db->Open("SELECT SUM(LeaveDay) FROM V_LV_APP")->Field(0)->AsBcd(), TBcd::Parse(u"1.5"));
    tx->Rollback();
}

// What a new company starts with.
TEST_F(CompanyDB, HoldsTheDefaultRowsOfANewCompany)
{
    for (const char* table : { "PR_PM", "PR_AL", "PR_CL", "PR_CO", "PR_DE", "PR_OT", "PR_Contrib", "PR_FR", "HR_BRANCH", "HR_CATEGORY",
             "HR_DEPARTMENT", "HR_GROUP", "HR_Job", "HR_PROJECT", "HR_RACE", "HR_TASK", "HR_WA", "HR_HISTORY_TYPE", "LV_GROUP", "LV_CALENDAR",
             "TA_SESSION", "TA_OT" }) {
        auto ds = Db->Open(QStringLiteral("SELECT Description, IsDefault, IsActive FROM %1 WHERE Code = '----'").arg(table));
        ASSERT_FALSE(ds->Eof()) << table;
        EXPECT_EQ(ds->FieldByName("IsDefault")->AsInteger(), 1) << table;
        EXPECT_TRUE(ds->FieldByName("Description")->AsString().startsWith("Default")) << table;
    }
    // The default codes' bits (EPF 1, SOCSO 2, PCB 4, EA 8, HRDF 16, OT 32,
    // PCB additional 64, EIS 128): wages are the overtime base, the default
    // allowance is not, the default deduction counts for every base but the
    // overtime one, overtime bears no EPF, the commission counts for
    // additional PCB, never for normal, nor for the levy; in the default
    // contribution group a bonus is additional remuneration bearing EPF, a
    // director's fee additional remuneration alone.
    const std::pair<const char*, int> defaults[] = {
        { "SELECT ContribAttr FROM HR_WA WHERE Code = '----'", 191 },
        { "SELECT ContribAttr FROM PR_AL WHERE Code = '----'", 159 },
        { "SELECT ContribAttr FROM PR_DE WHERE Code = '----'", 159 },
        { "SELECT ContribAttr FROM PR_OT WHERE Code = '----'", 142 },
        { "SELECT ContribAttr FROM PR_CO WHERE Code = '----'", 203 },
        { "SELECT BO_Contrib FROM PR_Contrib WHERE Code = '----'", 73 },
        { "SELECT DT_Contrib FROM PR_Contrib WHERE Code = '----'", 72 },
        { "SELECT PL_Contrib FROM PR_Contrib WHERE Code = '----'", 159 },
        { "SELECT UL_Contrib FROM PR_Contrib WHERE Code = '----'", 159 },
    };
    for (const auto& [sql, bits] : defaults)
        EXPECT_EQ(Count(QLatin1String(sql)), bits) << sql;
    EXPECT_EQ(Count("SELECT PayType FROM PR_PM WHERE Code = '----'"), 1);
    EXPECT_EQ(Db->Open("SELECT LIST(Code, ',') FROM (SELECT Code FROM LV_TYPE ORDER BY AutoKey)")->Field(0)->AsString(),
        QStringLiteral("AL,UL,MC,T/O"));
    EXPECT_EQ(Count("SELECT COUNT(*) FROM LV_GROUP_DTL WHERE Code = '----'"), 4);
    EXPECT_EQ(Count("SELECT IsUnpaid FROM LV_TYPE WHERE Code = 'UL'"), 1);
    EXPECT_EQ(Count("SELECT DayTo FROM PR_FR_DTL WHERE Code = '----' AND Seq = 1"), 99);

    auto session = Db->Open("SELECT WorkStart, WorkDuration, BreakStart1 FROM TA_SESSION WHERE Code = '----'");
    EXPECT_EQ(session->Field(0)->AsTime(), TDateTime::FromMs(9 * 3600000));
    EXPECT_EQ(session->Field(1)->AsInteger(), 540);

    auto docs = Db->Open("SELECT D.DocType, D.Format, L.NextNumber FROM SY_DOCNO D JOIN SY_DOCNO_DTL L ON L.ParentKey = D.DocKey ORDER BY D.DocKey");
    EXPECT_EQ(docs->Field(1)->AsString(), QStringLiteral("LO-%.5d"));
    docs->Next();
    EXPECT_EQ(docs->Field(0)->AsString(), QStringLiteral("EE"));
    EXPECT_EQ(docs->Field(2)->AsInt64(), 1);

    EXPECT_EQ(Count("SELECT COUNT(*) FROM SY_PROFILE"), 1);
    auto profile = Db->Open("SELECT Country, TimeZone, TimeZoneBias, HRDFRate FROM SY_PROFILE");
    EXPECT_EQ(profile->Field(0)->AsString(), QStringLiteral("MY"));
    EXPECT_EQ(profile->Field(1)->AsString(), QStringLiteral("Asia/Kuala_Lumpur"));
    EXPECT_EQ(profile->Field(2)->AsInteger(), 480);
    EXPECT_EQ(profile->Field(3)->AsCurrency(), 0.5_cur);
    EXPECT_EQ(Db->Open("SELECT RValue FROM SY_REGISTRY WHERE RName = 'db.application'")->Field(0)->AsString(), QStringLiteral("Tessaly"));

    // The key series continue after the rows made with them.
    const int64_t last = Db->Open("SELECT MAX(AutoKey) FROM LV_TYPE")->Field(0)->AsInt64();
    EXPECT_EQ(last, 4);
    EXPECT_EQ(Db->Open("SELECT GEN_ID(LV_TYPE, 0) FROM RDB$DATABASE")->Field(0)->AsInt64(), last);
    // A reserved block of three keys is three consecutive values.
    const int64_t first = Db->Reserve("PT_TRANS", 3);
    EXPECT_EQ(Db->NextValue("PT_TRANS"), first + 3);
}

// Two users change the same rows of one company at the same time, each in a
// transaction of two updates taken in the opposite order. The second waits
// for the first; when the first commits, the second is refused with a plain
// message and leaves nothing, and tried again it is kept on top of the
// first. When the first rolls back instead, the second goes through. The sum
// of the two rows never changes: nothing is lost or half-written.
// The first employee and the first loan of a new company are numbered from
// the sets the company starts with; the numbers are given back here.
TEST_F(CompanyDB, NumbersTheFirstEmployeeAndLoanFromItsOwnSets)
{
    auto tx = Db->StartTransaction();
    for (const auto& [type, first, second] : { std::tuple { "EE", "00001", "00002" }, { "LO", "LO-00001", "LO-00002" } }) {
        TDocNo_NextNo next;
        next.SetDocKey(TDocNo_NextNo::DefaultSetKey(Db, QString::fromLatin1(type)));
        next.SetDate(TDateTime::EncodeDate(2024, 6, 15));
        next.SetCommit(true);
        EXPECT_EQ(next.Execute(Db), QString::fromLatin1(first));
        EXPECT_EQ(next.Execute(Db), QString::fromLatin1(second));
    }
    tx->Rollback();
}

TEST_F(CompanyDB, TwoUsersChangingTheSameRowsWaitOrAreRefusedCleanly)
{
    auto first = TPayrollDB::Open(Path);
    auto second = TPayrollDB::Open(Path);
    auto watch = TPayrollDB::Open(Path);
    const int64_t a = Db->NextValue("PT_TRANS"), b = Db->NextValue("PT_TRANS");
    for (const int64_t key : { a, b })
        Db->Execute("INSERT INTO PT_TRANS (AutoKey, PRKey, TransKey, PIType, PICode, Employee, Project, Job, Task, Amount, RowVer) "
                    "VALUES (?, 1, ?, 'AL', '----', 'E1', '----', '----', '----', 100.00, 0)",
            { key, key });
    const auto amounts = [&] {
        auto ds = Db->Open("SELECT Amount FROM PT_TRANS WHERE AutoKey IN (?, ?) ORDER BY AutoKey", { a, b });
        std::vector<Currency> r;
        for (; !ds->Eof(); ds->Next())
            r.push_back(ds->Field(0)->AsCurrency());
        return r;
    };
    const QString add = QStringLiteral("UPDATE PT_TRANS SET Amount = Amount + ? WHERE AutoKey = ?");
    // The second user's change, in its own thread: b first, then a.
    const auto moveFiveBack = [&](QString& error) {
        try {
            auto t = second->StartTransaction();
            second->Execute(add, { 5_cur, b });
            second->Execute(add, { -5_cur, a });
            t->Commit();
        } catch (const EDBError& e) {
            error = e.Message();
            if (!e.IsLockConflict())
                error = QStringLiteral("not a lock conflict: ") + error;
        }
    };
    // Waits until the second user's statement waits for the row.
    const auto secondWaits = [&] {
        for (int i = 0; i < 1000; ++i) {
            if (watch->Open("SELECT COUNT(*) FROM MON$STATEMENTS WHERE MON$STATE = 1 AND MON$SQL_TEXT STARTING WITH 'UPDATE PT_TRANS' "
                            "AND MON$ATTACHMENT_ID <> CURRENT_CONNECTION")
                    ->Field(0)
                    ->AsInteger()
                > 0)
                return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return false;
    };

    for (const bool commitFirst : { true, false }) {
        SCOPED_TRACE(commitFirst ? "the first commits" : "the first rolls back");
        const std::vector<Currency> before = amounts();
        auto t = first->StartTransaction();
        first->Execute(add, { 10_cur, a });
        first->Execute(add, { -10_cur, b });
        QString error;
        std::thread other([&] { moveFiveBack(error); });
        const bool waited = secondWaits();
        if (commitFirst)
            t->Commit();
        else
            t->Rollback();
        other.join();
        ASSERT_TRUE(waited) << "the second user never waited for the row";
        if (commitFirst) {
            EXPECT_FALSE(error.isEmpty());
            EXPECT_TRUE(error.startsWith(QStringLiteral("Another user is changing the same data"))) << error.toStdString();
            EXPECT_FALSE(second->InTransaction());
            EXPECT_EQ(amounts(), (std::vector<Currency> { before[0] + 10_cur, before[1] - 10_cur }));
            // Tried again, the change goes through on top of the first one.
            moveFiveBack(error = QString());
            EXPECT_TRUE(error.isEmpty()) << error.toStdString();
            EXPECT_EQ(amounts(), (std::vector<Currency> { before[0] + 5_cur, before[1] - 5_cur }));
        } else {
            EXPECT_TRUE(error.isEmpty()) << error.toStdString();
            EXPECT_EQ(amounts(), (std::vector<Currency> { before[0] - 5_cur, before[1] + 5_cur }));
        }
        const std::vector<Currency> after = amounts();
        EXPECT_EQ(after[0] + after[1], 200_cur);
    }
    Db->Execute("DELETE FROM PT_TRANS WHERE AutoKey IN (?, ?)", { a, b });
}

TEST(CompanyFiles, CreateRefusesAnExistingFileAndOpenChecksTheVersion)
{
    QTemporaryDir dir;
    const QString path = TTestServer::DatabaseName(dir.filePath("acme.fdb"));
    TPayrollDB::Create(path)->Close();

    // An existing file is never overwritten.
    try {
        TPayrollDB::Create(path);
        FAIL() << "overwrote " << path.toStdString();
    } catch (const Exception& e) {
        EXPECT_TRUE(e.Message().contains(path)) << e.what();
        // Through a server the server refuses it; a local file is refused before.
        if (TTestServer::Name().isEmpty()) {
            EXPECT_TRUE(e.Message().contains(LoadResString(rc_FileAlreadyExists))) << e.what();
        }
    }
    auto c = TPayrollDB::Open(path);
    EXPECT_EQ(TPayrollDB::ReadVersion(c), QStringLiteral("130"));

    // A version the program cannot upgrade from is refused with both
    // versions named: a later one, and one that is no version.
    for (const char* v : { "131", "0", "-4", "abc", "100.5" }) {
        c->Execute("UPDATE SY_REGISTRY SET RValue = ? WHERE RName = 'db.version'", { v });
        try {
            TPayrollDB::Open(path);
            ADD_FAILURE() << "opened version " << v;
        } catch (const EUserError& e) {
            EXPECT_EQ(e.Message(), FormatResString(rc_DatabaseVersionNotSupported, { path, v, "130" }));
        }
    }
    // A Firebird database that records no version is no complete company
    // database: one whose version went, and one that never had tables.
    c->Execute("DELETE FROM SY_REGISTRY WHERE RName = 'db.version'");
    const QString plain = TTestServer::DatabaseName(dir.filePath("plain.fdb"));
    TFBDatabase::Create(TDBConnectionParams::FromSettings(plain))->Close();
    for (const QString& incomplete : { path, plain }) {
        try {
            TPayrollDB::Open(incomplete);
            ADD_FAILURE() << "opened " << incomplete.toStdString();
        } catch (const EDBError& e) {
            EXPECT_TRUE(e.Message().startsWith(incomplete + QStringLiteral(" is not a complete company database"))) << e.what();
        }
    }
    c->Close();
    // A missing file names its path.
    const QString missing = TTestServer::DatabaseName(dir.filePath("missing.fdb"));
    try {
        TPayrollDB::Open(missing);
        FAIL();
    } catch (const EDBError& e) {
        EXPECT_TRUE(e.Message().contains(missing)) << e.what();
    }
}

// The files and folders a clerk may name by mistake are told in the
// company's words, never in the engine's (a hidden build name, an I/O
// operation, a page size).
TEST(CompanyFiles, AWrongFileOrFolderIsToldPlainly)
{
    // A server's files are not this computer's to look at: embedded only.
    ASSERT_TRUE(TTestServer::Name().isEmpty());
    QTemporaryDir dir;
    const auto write = [&](const char* name, const QByteArray& bytes) {
        QFile f(dir.filePath(QLatin1String(name)));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        return f.fileName();
    };
    const QString text = write("notes.fdb", "payroll notes\n");
    const QString junk = write("junk.fdb", QByteArray(200000, 'x'));
    const QString noFolder = dir.filePath("gone/acme.fdb");
    const struct {
        const char* name;
        std::function<void()> step;
        QString message;
    } cases[] = {
        { "a text file", [&] { TPayrollDB::Open(text); }, FormatResString(rc_CompanyFileNotACompany, { text }) },
        { "a file of another kind", [&] { TPayrollDB::Open(junk); }, FormatResString(rc_CompanyFileNotACompany, { junk }) },
        { "a new company in a missing folder", [&] { TPayrollDB::Create(noFolder); },
            FormatResString(rc_CompanyFolderMissing, { dir.filePath("gone") }) },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        try {
            c.step();
            ADD_FAILURE() << "went through";
        } catch (const EUserError& e) {
            EXPECT_EQ(e.Message(), c.message);
        }
    }
    EXPECT_FALSE(QFileInfo::exists(dir.filePath("gone")));
    EXPECT_EQ(QFileInfo(junk).size(), 200000);
    // A folder this user may not write (root may write any).
    if (::geteuid() != 0) {
        QDir(dir.path()).mkdir("locked");
        QFile::setPermissions(dir.filePath("locked"), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
        EXPECT_THROW(TPayrollDB::Create(dir.filePath("locked/acme.fdb")), EUserError);
        QFile::setPermissions(dir.filePath("locked"), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }
}

// A company whose keys and indexes are not all in use (what a restore cut
// off while it made them leaves, which then takes a second employee of one
// code) is refused as it opens, plainly; so is one whose table lost its key.
// A company file made here is its owner's alone.
TEST(CompanyFiles, ACompanyWhoseKeysAreNotAllInUseIsRefusedAsItOpens)
{
    QTemporaryDir dir;
    const QString path = TTestServer::DatabaseName(dir.filePath("acme.fdb"));
    IDBConnectionPtr c = TPayrollDB::Create(path);
    if (TTestServer::Name().isEmpty()) {
        EXPECT_EQ(QFile::permissions(dir.filePath("acme.fdb")) & QFileDevice::Permissions(0x7077), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    }
    const auto refusal = [&] {
        try {
            TPayrollDB::Open(path)->Close();
        } catch (const EUserError& e) {
            return e.Message();
        }
        return QString();
    };
    EXPECT_EQ(refusal(), QString());
    // The employee's code, unique.
    const QString key = QStringLiteral("HR_EMP_IDX");
    c->ExecuteDDL(QStringLiteral("ALTER INDEX %1 INACTIVE").arg(key));
    EXPECT_EQ(refusal(), FormatResString(rc_CompanyIndexNotInUse, { path, key }));
    EXPECT_TRUE(refusal().contains(QStringLiteral("one of its keys and indexes is not in use (HR_EMP_IDX)"))) << refusal().toStdString();
    c->ExecuteDDL(QStringLiteral("ALTER INDEX PT_WA_INDEX INACTIVE"));
    EXPECT_EQ(refusal(), FormatResString(rc_CompanyIndexesNotInUse, { path, "2", QStringLiteral("HR_EMP_IDX, PT_WA_INDEX") }));
    c->ExecuteDDL(QStringLiteral("ALTER INDEX PT_WA_INDEX ACTIVE"));
    c->ExecuteDDL(QStringLiteral("ALTER INDEX %1 ACTIVE").arg(key));
    EXPECT_EQ(refusal(), QString());
    const QString primary = c->Open("SELECT TRIM(RDB$CONSTRAINT_NAME) FROM RDB$RELATION_CONSTRAINTS WHERE RDB$RELATION_NAME = 'PT_TRANS' "
                                    "AND RDB$CONSTRAINT_TYPE = 'PRIMARY KEY'")
                                ->Field(0)
                                ->AsString();
    c->ExecuteDDL(QStringLiteral("ALTER TABLE PT_TRANS DROP CONSTRAINT %1").arg(primary));
    EXPECT_EQ(refusal(), FormatResString(rc_CompanyKeyMissing, { path, "PT_TRANS" }));
    EXPECT_TRUE(refusal().contains(QStringLiteral("one of its tables has no key (PT_TRANS)"))) << refusal().toStdString();
    c->Close();
}

// What a company the program makes never holds (code of its tables and of
// the database, a view of nobody's, a table named as the runs' work tables
// are) is removed as the company opens, each named (an earlier build's work
// table without a word), while the program's views a restricted user reads
// stay and a work table held otherwise than declared is made again; one of
// the views' names the program did not make (calling a function of the
// company's) goes with the function, named, and the program's stands again.
TEST(CompanyFiles, WhatTheProgramDoesNotMakeGoesAsTheCompanyOpensTheUsersViewsStay)
{
    QTemporaryDir dir;
    const QString path = TTestServer::DatabaseName(dir.filePath("acme.fdb"));
    const IDBConnectionPtr c = TPayrollDB::Create(path);
    c->Execute(QStringLiteral("INSERT INTO SY_USER (AutoKey, Code, Name, IsActive) VALUES (?, 'CLERK', 'Clerk', 1)"), { c->NextValue(QStringLiteral("SY_USER")) });
    TUserEmployeeRestriction::Set(c, QStringLiteral("CLERK"), std::make_shared<TSQLEqualsPredicate>("Branch", TValueString::New("KL")));
    const auto programViews = [](const IDBConnectionPtr& db) {
        QStringList views;
        for (IDSPtr ds = db->Open("SELECT TRIM(RDB$RELATION_NAME) FROM RDB$RELATIONS WHERE RDB$VIEW_BLR IS NOT NULL ORDER BY 1"); !ds->Eof(); ds->Next())
            if (TEmployeeViews::IsViewName(ds->Field(0)->AsString()))
                views << ds->Field(0)->AsString();
        return views;
    };
    const QStringList views = programViews(c);
    ASSERT_FALSE(views.isEmpty());
    for (const char* ddl : { "CREATE VIEW V_SPY AS SELECT Code, Wages FROM HR_EMP",
             "CREATE TRIGGER T_PT_AL FOR PT_AL BEFORE INSERT AS BEGIN NEW.Amount = NEW.Amount * 2; END",
             "CREATE TRIGGER T_START ON TRANSACTION START AS BEGIN END", "ALTER TABLE HR_EMP ADD CONSTRAINT CK_WAGES CHECK (Wages < 100000)",
             "CREATE GLOBAL TEMPORARY TABLE T_ZZ (A INTEGER) ON COMMIT PRESERVE ROWS", "CREATE TABLE T_HR_EMP (Code VARCHAR(30))",
             "CREATE GLOBAL TEMPORARY TABLE T_C1A_0F3A9B_7 (Code VARCHAR(30)) ON COMMIT PRESERVE ROWS", "DROP TABLE T_KEYS_CODE_2",
             "CREATE GLOBAL TEMPORARY TABLE T_KEYS_CODE_2 (Code VARCHAR(10) NOT NULL PRIMARY KEY) ON COMMIT PRESERVE ROWS" })
        c->ExecuteDDL(QString::fromLatin1(ddl));
    c->Close();

    QStringList removed;
    const IDBConnectionPtr opened = TPayrollDB::Open(path, &removed);
    EXPECT_EQ(removed.join(", ").toStdString(), "trigger T_PT_AL on PT_AL, trigger T_START, check CK_WAGES on HR_EMP, view V_SPY, table T_HR_EMP, table T_ZZ");
    EXPECT_EQ(TWorkTables::Differing(opened, PayrollWorkTables()), QStringList());
    QStringList tables = TWorkTables::Names(opened), declared = PayrollWorkTables().Names();
    tables.sort();
    declared.sort();
    EXPECT_EQ(tables, declared);
    EXPECT_EQ(opened->Open("SELECT COUNT(*) FROM RDB$RELATIONS WHERE RDB$RELATION_NAME STARTING WITH 'T_'")->Field(0)->AsInteger(), declared.size());
    QStringList left;
    for (const QString& view : views)
        left << QStringLiteral("view %1 is not described").arg(view);
    left.sort();
    EXPECT_EQ(TSchemaReader::Differences(TPayrollSchema::Schema(), TSchemaReader::Read(opened)).join(u'\n').toStdString(), left.join(u'\n').toStdString());
    EXPECT_EQ(programViews(opened), views);

    const QString view = TUserEmployeeRestriction::EmployeeView(opened, QStringLiteral("CLERK"));
    opened->ExecuteDDL(QStringLiteral("CREATE FUNCTION F_KL RETURNS VARCHAR(20) AS BEGIN RETURN 'KL'; END"));
    opened->ExecuteDDL(QStringLiteral("CREATE OR ALTER VIEW %1 AS SELECT * FROM HR_EMP WHERE Branch = F_KL()").arg(view));
    opened->Close();
    removed.clear();
    const IDBConnectionPtr again = TPayrollDB::Open(path, &removed);
    EXPECT_TRUE(removed.contains(QStringLiteral("view %1").arg(view))) << removed.join(", ").toStdString();
    EXPECT_TRUE(removed.contains(QStringLiteral("function F_KL"))) << removed.join(", ").toStdString();
    EXPECT_EQ(programViews(again), views);
    EXPECT_EQ(TDBOwnObjects::Judge(again, TDBOwnObjects::Of(again), "view", view), TDBOwnObjects::TVerdict::Kept);
    again->Close();
}

// A work table to be made again that another program's connection holds
// (its rows in it) cannot be: the open says so in words and changes
// nothing; once that connection has gone the next open makes it.
TEST(CompanyFiles, AWorkTableAnotherProgramHoldsWaitsForIt)
{
    QTemporaryDir dir;
    const QString path = TTestServer::DatabaseName(dir.filePath("acme.fdb"));
    TPayrollDB::Create(path)->ExecuteDDL(
        { "DROP TABLE T_RUNS_1", "CREATE GLOBAL TEMPORARY TABLE T_RUNS_1 (PRKey INTEGER NOT NULL) ON COMMIT PRESERVE ROWS" });
    IDBConnectionPtr other = TFBDatabase::Open(TTestServer::Throwaway(path));
    other->Execute("INSERT INTO T_RUNS_1 (PRKey) VALUES (1)");
    try {
        TPayrollDB::Open(path)->Close();
        ADD_FAILURE() << "opened";
    } catch (const EUserError& e) {
        EXPECT_EQ(e.Message(), FormatResString(rc_CompanyWorkTablesInUse, { path }));
    }
    EXPECT_EQ(TWorkTables::Differing(other, PayrollWorkTables()), QStringList { "T_RUNS_1" });
    other->Close();
    other.reset();
    const IDBConnectionPtr opened = TPayrollDB::Open(path);
    EXPECT_EQ(TWorkTables::Differing(opened, PayrollWorkTables()), QStringList());
}

// A company file made under another name (a version that signed in as the
// server's administrator) still opens directly: under its owner's name,
// whose file it is.
TEST(CompanyFiles, AFileMadeUnderAnotherNameOpensUnderItsOwners)
{
    // Through a server the account's password decides: embedded only.
    ASSERT_TRUE(TTestServer::Name().isEmpty());
    QTemporaryDir dir;
    TDBConnectionParams made = TDBConnectionParams::FromSettings(dir.filePath("old.fdb"));
    made.UserName = QStringLiteral("SYSDBA");
    TPayrollDB::Create(made)->Close();
    TDBConnectionParams now = TDBConnectionParams::FromSettings(dir.filePath("old.fdb"));
    ASSERT_NE(now.UserName.toUpper(), QStringLiteral("SYSDBA"));
    auto c = TPayrollDB::Open(now);
    EXPECT_EQ(TPayrollDB::ReadVersion(c), QString::number(TPayrollSchema::Major));
    c->Execute("UPDATE SY_PROFILE SET CompanyName = 'Acme'");
    EXPECT_EQ(c->Open("SELECT CompanyName FROM SY_PROFILE")->Field(0)->AsString(), "Acme");
}

// A program killed while it creates a company file leaves nothing that blocks
// the path: no file there, or a complete company. The next creation goes
// through and clears what the killed one left in the folder.
TEST(CompanyFiles, AnInterruptedCreationLeavesNothingBehind)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("acme.fdb");
    const auto files = [&] { return QDir(dir.path(), QString(), QDir::Name, QDir::Files | QDir::Hidden).entryList(); };
    {
        QTemporaryDir childLocks;
        TTestChild creator({ QStringLiteral("--create-company"), path, childLocks.path() });
        // Killed as soon as its first file appears, well before the schema is done.
        for (int i = 0; i < 60000 && files().isEmpty() && creator.Running(); ++i)
            std::this_thread::sleep_for(std::chrono::microseconds(500));
        ASSERT_FALSE(files().isEmpty()) << "the creation never started";
        creator.Kill();
        creator.Wait();
    }
    if (QFileInfo::exists(path)) {
        EXPECT_EQ(TPayrollDB::ReadVersion(TPayrollDB::Open(path)), QStringLiteral("130"));
    } else {
        EXPECT_EQ(TPayrollDB::ReadVersion(TPayrollDB::Create(path)), QStringLiteral("130"));
    }
    EXPECT_EQ(files(), QStringList { "acme.fdb" });

    // A creation in progress elsewhere is left alone: its file is locked.
    const QString other = dir.filePath(".beta.fdb.0000000000000001.creating");
    auto building = TFBDatabase::Create(TDBConnectionParams::FromSettings(other));
    TPayrollDB::Create(dir.filePath("beta.fdb"))->Close();
    EXPECT_TRUE(QFileInfo::exists(other));
    building->Close();
}

} // namespace

// The program run as a second process: "--create-company <path> <lock
// folder>" creates a company database.
int main(int argc, char** argv)
{
    if (argc == 4 && std::string_view(argv[1]) == "--create-company") {
        // This child is killed inside the engine: it keeps its lock files in
        // a folder of its own, so that what it leaves held blocks nobody.
        qputenv("FIREBIRD_LOCK", argv[3]);
        TPayrollDB::Create(QString::fromUtf8(argv[2]))->Close();
        return 0;
    }
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
