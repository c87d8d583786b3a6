#include "Payroll.DB.h"

#include "DB.TempTable.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QRandomGenerator>
#include <QtCore/QSet>
#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include "App.AutoCreateView.h"
#include "App.Clock.h"
#include "App.ServerGrants.h"
#include "DB.Firebird.h"
#include "DB.Schema.h"
#include "DB.ServerUsers.h"
#include "Payroll.Contrib.Defaults.h"
#include "Payroll.ResStr.Common.h"
#include "Payroll.Schema.h"
#include "Payroll.Upgrade.h"
#include "SQL.Clauses.h"
#include "Script.Resource.h"

namespace {

struct TSeed {
    const char* Column;
    TVariant Value;
};

// Inserts one row; a table with a numeric key takes it from its own series.
int64_t Insert(const IDBConnectionPtr& c, const char* table, const std::vector<TSeed>& values)
{
    const TSchemaTable* t = TPayrollSchema::Schema().FindTable(QString::fromLatin1(table));
    TESSALY_ASSERT(t, "Seed row for a table the schema lacks");
    auto ins = std::make_shared<TSQLInsertClause>(t->Name);
    int64_t key = 0;
    if (t->FindColumn(t->PrimaryKey)->Type == TSchemaType::BigInt) {
        key = c->NextValue(t->Name);
        ins->AddValue(t->PrimaryKey, TValueInt64::New(key));
    }
    for (const auto& v : values)
        ins->AddValue(QString::fromLatin1(v.Column), SQLParam(v.Value));
    c->Execute(ins);
    return key;
}

// The default row of a setup or code table: code "----", marked as the default.
void Default(const IDBConnectionPtr& c, const char* table, const char* description, std::initializer_list<TSeed> more = {})
{
    std::vector<TSeed> v { { "Code", "----" }, { "Description", description }, { "IsDefault", 1 }, { "IsActive", 1 }, { "RowVer", 0 } };
    v.insert(v.end(), more);
    Insert(c, table, v);
}

// The shipped scripts of the default leave group, by their index GUIDs.
constexpr const char* kAnnualLeavePolicy = "{6CF55F42-6371-47A5-A34C-B2BC5CCD9892}";
constexpr const char* kMedicalLeavePolicy = "{2EE0720F-E676-4696-AB08-45B6F6D493B9}";
constexpr const char* kEntitlementProcessor = "{5E938321-2F20-4E85-8216-2629DCACFC75}";
constexpr const char* kCarryForwardBalance = "{B03AD403-74DE-4358-9875-21887DB58FA8}";
constexpr const char* kUnpaidLeaveAmount = "{071681B0-49FF-434B-A65E-E43C58F57836}";

void Seed(const IDBConnectionPtr& c)
{
    // Payroll setups.
    Default(c, "PR_PM", "Default Payment Method", { { "PayType", 1 } });
    Default(c, "PR_AL", "Default Allowance", { { "AllowanceType", 1 }, { "Rate", 0 }, { "ContribAttr", PayItemDefaultRowContrib(TPayItemKind::Allowance) } });
    Default(c, "PR_CL", "Default Claims");
    Default(c, "PR_CO", "Default Commission", { { "Rate", 0 }, { "ContribAttr", PayItemDefaultRowContrib(TPayItemKind::Commission) } });
    Default(c, "PR_DE", "Default Deduction", { { "DeductionType", 1 }, { "DeductionAttr", 0 }, { "Rate", 0 }, { "ContribAttr", PayItemDefaultRowContrib(TPayItemKind::Deduction) } });
    // Overtime is keyed in hours.
    Default(c, "PR_OT", "Default Overtime", { { "ContribAttr", PayItemDefaultRowContrib(TPayItemKind::Overtime) }, { "Rate", 1 }, { "UnitType", "H" } });
    // Statutory EPF rates, the computerised PCB method, a 26-day month of
    // 8-hour days; bonus, director's fees and leave as new items of their
    // kinds count.
    Default(c, "PR_Contrib", "Default Contribution",
        { { "BO_Contrib", PayItemDefaultRowContrib(TPayItemKind::Bonus) }, { "DT_Contrib", PayItemDefaultRowContrib(TPayItemKind::Director) },
            { "PL_Contrib", PayItemDefaultRowContrib(TPayItemKind::PaidLeave) }, { "UL_Contrib", PayItemDefaultRowContrib(TPayItemKind::UnpaidLeave) },
            { "EE_EPFRate", "A" }, { "ER_EPFRate", "A" }, { "STD2009", 3 }, { "WorkingDayPerMonth", 26 }, { "WorkingHourPerDay", 8 },
            { "WagesAsOTContrib", 1 }, { "Attr", 0 } });
    // A monthly frequency: one period from the first day to the month end,
    // every calculation on.
    Default(c, "PR_FR", "Default Frequency");
    Insert(c, "PR_FR_DTL",
        { { "Code", "----" }, { "Seq", 1 }, { "DayFrom", 1 }, { "DayTo", 99 }, { "UTDContrib", 100 }, { "CalcEPF", 1 }, { "CalcSOCSO", 1 },
            { "CalcPCB", 1 }, { "CalcEIS", 1 }, { "CalcAllowance", 1 }, { "CalcDeduction", 1 }, { "CalcTaxBenefit", 1 }, { "RowVer", 0 } });

    // Human-resource code tables: an employee needs a code of each.
    Default(c, "HR_BRANCH", "Default Branch");
    Default(c, "HR_CATEGORY", "Default Category");
    Default(c, "HR_DEPARTMENT", "Default Department");
    Default(c, "HR_GROUP", "Default Group");
    Default(c, "HR_Job", "Default Job");
    Default(c, "HR_PROJECT", "Default Project");
    Default(c, "HR_RACE", "Default Race");
    Default(c, "HR_TASK", "Default Task");
    Default(c, "HR_WA", "Default Wages", { { "ContribAttr", PayItemDefaultRowContrib(TPayItemKind::Wages) } });
    Default(c, "HR_HISTORY_TYPE", "Default History Type");

    // Leave: the four leave types, the default group holding a line for each
    // (no scripts yet), the default calendar.
    struct {
        const char* code;
        const char* description;
        int isDefault, entitle, unpaid, bf;
    } types[] = {
        { "AL", "Annual Leave", 1, 1, 0, 1 },
        { "UL", "Unpaid Leave", 0, 0, 1, 0 },
        { "MC", "Medical Leave", 0, 1, 0, 0 },
        { "T/O", "Time Off", 0, 0, 0, 0 },
    };
    for (const auto& t : types)
        Insert(c, "LV_TYPE",
            { { "Code", t.code }, { "Description", t.description }, { "IsDefault", t.isDefault }, { "IsActive", 1 }, { "Caption", t.code },
                { "IsEntitle", t.entitle }, { "IsUnpaid", t.unpaid }, { "IsBF", t.bf }, { "RowVer", 0 } });
    // The default group computes with the shipped scripts (AddShippedScripts):
    // annual and medical leave by years of service in proportion to the
    // days served, annual leave's balance carried forward whole, a day of
    // unpaid leave at the default wages over the days of the pay period.
    Default(c, "LV_GROUP", "Default Leave Group");
    struct {
        const char* type;
        const char* policy;
        const char* processor;
        const char* bf;
        const char* amount;
    } lines[] = {
        { "AL", kAnnualLeavePolicy, kEntitlementProcessor, kCarryForwardBalance, nullptr },
        { "UL", nullptr, nullptr, nullptr, kUnpaidLeaveAmount },
        { "MC", kMedicalLeavePolicy, kEntitlementProcessor, nullptr, nullptr },
        { "T/O", nullptr, nullptr, nullptr, nullptr },
    };
    const auto script = [](const char* guid) { return guid ? TVariant(QString::fromLatin1(guid)) : TVariant(); };
    for (const auto& l : lines)
        Insert(c, "LV_GROUP_DTL",
            { { "Code", "----" }, { "LeaveType", l.type }, { "GetEntitlePolicy", script(l.policy) }, { "CalcEntitle", script(l.processor) },
                { "CalcBF", script(l.bf) }, { "CalcAmount", script(l.amount) }, { "RowVer", 0 } });
    Default(c, "LV_CALENDAR", "Default Calendar");

    // Time attendance: a 09:00 day of 540 minutes with one hour's break after
    // four hours; clocking required, no photo or location.
    Default(c, "TA_SESSION", "Default Work Session",
        { { "LogClock", 1 }, { "LogPhoto", 0 }, { "LogGPS", 0 }, { "WorkStart", TDateTime::FromMs(9 * 3600 * 1000) }, { "WorkDuration", 540 },
            { "LateInBuffer", 0 }, { "EarlyOutBuffer", 0 }, { "BreakStart1", 240 }, { "BreakDuration1", 60 } });
    Default(c, "TA_OT", "Default Work OT");

    // Document numbers of loans and employees, never reset.
    struct {
        const char* guid;
        const char* type;
        const char* description;
        const char* format;
    } sets[] = {
        { "{5889AE2F-C864-49DC-B770-2826A2D3FA79}", "LO", "Loan", "LO-%.5d" },
        { "{3FBE9470-F167-4B5A-AB1C-9E6B44DD3FA5}", "EE", "Employee", "%.5d" },
    };
    for (const auto& s : sets) {
        const int64_t key = Insert(c, "SY_DOCNO",
            { { "GUID", s.guid }, { "DocType", s.type }, { "System", 1 }, { "Description", s.description }, { "StateSet", 1 }, { "IsFork", 0 },
                { "Format", s.format }, { "RowVer", 0 } });
        Insert(c, "SY_DOCNO_DTL", { { "ParentKey", key }, { "NextNumber", 1 }, { "RowVer", 0 } });
    }

    // The shipped scripts the records above and those a clerk enters name:
    // the default leave group's, a new employee's bonus wages, the rules a
    // work session or an overtime code is offered.
    TPayrollDB::AddShippedScripts(c);

    // The company profile with Malaysian defaults; the company-wide option set.
    Insert(c, "SY_PROFILE",
        { { "Country", "MY" }, { "TimeZone", "Asia/Kuala_Lumpur" }, { "TimeZoneBias", 480 }, { "HRDFRate", TBcd::Parse(u"0.5") },
            { "MultiApproval", 0 }, { "EmailNotif_Ombrel", 1 }, { "RowVer", 0 } });
    Insert(c, "SY_OPTION", { { "Code", "" }, { "RowVer", 0 } });

    // The registry: the application, and the version last of all.
    Insert(c, "SY_REGISTRY", { { "RName", "db.application" }, { "RType", 1 }, { "RValue", "Tessaly" }, { "RowVer", 0 } });
    Insert(c, "SY_REGISTRY", { { "RName", TPayrollUpgrade::MinorKey }, { "RType", 3 }, { "RValue", QString::number(TPayrollSchema::Minor) }, { "RowVer", 0 } });
    Insert(c, "SY_REGISTRY", { { "RName", "db.version" }, { "RType", 3 }, { "RValue", QString::number(TPayrollSchema::Major) }, { "RowVer", 0 } });
}

// Makes the schema and the default rows in a new database; a failure closes
// it and removes a local file.
IDBConnectionPtr Build(const TDBConnectionParams& params)
{
    IDBConnectionPtr c = TFBDatabase::Create(params);
    try {
        TSchemaDDL::Apply(c, TPayrollSchema::Schema());
        auto t = c->StartTransaction();
        Seed(c);
        t->Commit();
    } catch (...) {
        c->Close();
        if (params.IsEmbedded())
            QFile::remove(params.Database);
        throw;
    }
    return c;
}

// A company file is built under a name of its own in the target's folder
// (".acme.fdb.<random>.creating") and takes its real name only when complete.
QString BuildingName(const QFileInfo& target)
{
    return target.dir().filePath(
        QStringLiteral(".%1.%2.creating").arg(target.fileName()).arg(QRandomGenerator::global()->generate64(), 16, 16, QLatin1Char('0')));
}

// Files of creations of the target that were interrupted. The engine locks a
// file it has open (flock), so a file nobody locks is no longer being built.
void RemoveInterruptedBuilds(const QFileInfo& target)
{
    const QStringList names = target.dir().entryList(
        { QStringLiteral(".%1.*.creating").arg(target.fileName()) }, QDir::Files | QDir::Hidden | QDir::System);
    for (const QString& name : names) {
        const QByteArray path = QFile::encodeName(target.dir().filePath(name));
        const int fd = ::open(path.constData(), O_RDWR | O_CLOEXEC);
        if (fd < 0)
            continue;
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0)
            ::unlink(path.constData());
        ::close(fd);
    }
}

[[noreturn]] void RefuseExisting(const QString& database)
{
    throw EUserError(QStringLiteral("%1: %2").arg(database, LoadResString(rc_FileAlreadyExists)));
}

} // namespace

void TPayrollDB::AddBonusWagesScript(const IDBConnectionPtr& c)
{
    const TScriptTemplateInfo* bonusWages = TScriptResource::FindByName(QStringLiteral("Payroll.BonusWages.DefaultWagesAllowance.pas"));
    TESSALY_ASSERT(bonusWages, "The default bonus-wages template is not in the program");
    Insert(c, "SY_DIY",
        { { "GUID", QString::fromLatin1(TPayrollDB::NewEmployeeBonusWagesScript) }, { "Description", bonusWages->Description }, { "DIYType", 4 }, { "DataVer", 1 },
            { "Data", TScriptResource::Text(bonusWages->Name).toUtf8() }, { "RowVer", 1 } });
    // Filed under the bonus-wages scripts, so that the employee's list of
    // them offers it by its name and his screen shows it so.
    const QString guid = QString::fromLatin1(TPayrollDB::NewEmployeeBonusWagesScript);
    if (c->Open(QStringLiteral("SELECT COUNT(*) FROM SY_DIY_OBJECT WHERE ObjectID = 'PR_BO_WAGES' AND GUID = ?"), { guid })->Field(0)->AsInteger() == 0)
        Insert(c, "SY_DIY_OBJECT", { { "ObjectID", "PR_BO_WAGES" }, { "DIYType", 4 }, { "GUID", guid }, { "RowVer", 1 } });
}

void TPayrollDB::AddShippedScripts(const IDBConnectionPtr& c)
{
    const TScriptTemplateInfo* bonusWages = TScriptResource::FindByName(QStringLiteral("Payroll.BonusWages.DefaultWagesAllowance.pas"));
    TESSALY_ASSERT(bonusWages, "The default bonus-wages template is not in the program");
    for (const TScriptTemplateInfo& t : TScriptResource::Index()) {
        const QString guid = &t == bonusWages ? QString::fromLatin1(NewEmployeeBonusWagesScript) : t.Guid;
        if (c->Open(QStringLiteral("SELECT COUNT(*) FROM SY_DIY WHERE GUID = ?"), { guid })->Field(0)->AsInteger() == 0)
            Insert(c, "SY_DIY",
                { { "GUID", guid }, { "Description", t.Description }, { "DIYType", 4 }, { "DataVer", 1 }, { "Data", TScriptResource::Text(t.Name).toUtf8() },
                    { "RowVer", 1 } });
        if (c->Open(QStringLiteral("SELECT COUNT(*) FROM SY_DIY_OBJECT WHERE ObjectID = ? AND GUID = ?"), { t.ScriptType, guid })->Field(0)->AsInteger() == 0)
            Insert(c, "SY_DIY_OBJECT", { { "ObjectID", t.ScriptType }, { "DIYType", 4 }, { "GUID", guid }, { "RowVer", 1 } });
    }
}

IDBConnectionPtr TPayrollDB::Create(const TDBConnectionParams& params)
{
    // Through a server the file is the server's: it cannot be renamed from
    // here, so the database is built in place and a creation that is cut off
    // leaves a database without a version, which Open refuses as incomplete.
    if (!params.IsEmbedded())
        return Build(params);

    // A local file is built under another name and renamed when its schema,
    // rows and version are committed, so a program killed part-way leaves
    // nothing at the company's path.
    const QFileInfo target(params.Database);
    if (target.exists())
        RefuseExisting(params.Database);
    // Said in the folder's words: the engine would name the hidden file the
    // company is built under.
    const QFileInfo folder(target.absolutePath());
    if (!folder.isDir())
        RaiseResString(rc_CompanyFolderMissing, { folder.filePath() });
    if (!folder.isWritable())
        RaiseResString(rc_CompanyFolderNotWritable, { folder.filePath() });
    RemoveInterruptedBuilds(target);
    TDBConnectionParams building = params;
    building.Database = BuildingName(target);
    Build(building)->Close();
    try {
        // It holds wages and identity numbers once in use: its owner's
        // alone (the engine makes its files 0660 whatever the mask).
        QFile::setPermissions(building.Database, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        if (!TFBDatabase::RenameNoReplace(building.Database, params.Database))
            RefuseExisting(params.Database);
    } catch (...) {
        QFile::remove(building.Database);
        throw;
    }
    return TFBDatabase::Open(params);
}

namespace {

// A local file the engine cannot read as a database ("file is not a valid
// database", or a read past the end of a file smaller than a page): the
// engine's text goes to the log, the user is told what the file is not.
[[noreturn]] void RefuseLocalFile(const TDBConnectionParams& params, const EDBError& error)
{
    constexpr int64_t kBadDatabaseFormat = 335544323, kIOError = 335544344;
    const auto has = [&](int64_t code) { return std::find(error.ErrorCodes().begin(), error.ErrorCodes().end(), code) != error.ErrorCodes().end(); };
    const QFileInfo file(params.Database);
    if (params.IsEmbedded() && file.isFile()) {
        if (!file.isReadable() || !file.isWritable()) {
            std::fprintf(stderr, "%s\n", error.what());
            RaiseResString(rc_CompanyFileUnreadable, { params.Database });
        }
        if (has(kBadDatabaseFormat) || has(kIOError)) {
            std::fprintf(stderr, "%s\n", error.what());
            RaiseResString(rc_CompanyFileNotACompany, { params.Database });
        }
    }
    throw error;
}

} // namespace

namespace {

// The company without its database triggers, which would run before
// anything could look at them; a user whom the server does not let open it
// so (only its owner may) opens it as usual, and cannot remove them either.
IDBConnectionPtr OpenWithoutTriggers(const TDBConnectionParams& params)
{
    constexpr int64_t kTaskDenied = 335544788;
    TDBConnectionParams own = params;
    own.NoDatabaseTriggers = true;
    try {
        return TFBDatabase::Open(own);
    } catch (const EDBError& e) {
        if (std::find(e.ErrorCodes().begin(), e.ErrorCodes().end(), kTaskDenied) == e.ErrorCodes().end())
            throw;
    }
    return TFBDatabase::Open(params);
}

} // namespace

IDBConnectionPtr TPayrollDB::Open(const TDBConnectionParams& params, QStringList* removed)
{
    IDBConnectionPtr c;
    try {
        c = OpenWithoutTriggers(params);
    } catch (const EDBError& e) {
        RefuseLocalFile(params, e);
    }
    // A company file opened directly checks no password, only the rights of
    // the name it is opened under: one made under another name (the
    // server's administrator's, before the company account) is opened under
    // its owner's, whose file it is.
    if (params.IsEmbedded()) {
        const IDSPtr owner = c->Open(QStringLiteral("SELECT TRIM(RDB$OWNER_NAME) FROM RDB$RELATIONS WHERE RDB$RELATION_NAME = 'SY_REGISTRY'"));
        const QString name = owner->Eof() ? QString() : owner->Field(0)->AsString();
        owner->Close();
        if (!name.isEmpty() && name.compare(params.UserName, Qt::CaseInsensitive) != 0) {
            c->Close();
            TDBConnectionParams asOwner = params;
            asOwner.UserName = name;
            c = OpenWithoutTriggers(asOwner);
        }
    }
    try {
        CheckVersion(c);
        // An earlier version's tables may lack the keys of today's; none of
        // its indexes may be out of use, before anything upgrades it.
        CheckKeys(c, false);
        // Nothing of what the program does not make runs: not in the
        // upgrade's steps, not after.
        const QStringList gone = RemoveForeignObjects(c);
        if (removed)
            *removed = gone;
        // A company of an earlier version, or of an earlier build of this
        // one, is brought up to the program's steps first, on a copy of its
        // file.
        if (TPayrollUpgrade::Needed(c)) {
            c->Close();
            TPayrollUpgrade::UpgradeFile(params);
            c = TFBDatabase::Open(params);
        }
        CheckKeys(c, true);
    } catch (...) {
        if (c->Connected())
            c->Close();
        throw;
    }
    // Temporary tables that a program which ended part-way left behind;
    // a live user's tables stay. A sweep that fails waits for the next open.
    try {
        TTempTable::DropOrphans(c);
    } catch (const EDBError&) {
    }
    return c;
}

QString TPayrollDB::ReadVersion(const IDBConnectionPtr& c)
{
    if (c->GetFieldDefs(QStringLiteral("SY_REGISTRY")).empty())
        return QString();
    auto ds = c->Open(QStringLiteral("SELECT RValue FROM SY_REGISTRY WHERE RName = ?"), { "db.version" });
    return ds->Eof() ? QString() : ds->Field(0)->AsString().trimmed();
}

void TPayrollDB::CheckVersion(const IDBConnectionPtr& c)
{
    const QString version = ReadVersion(c);
    if (version.isEmpty())
        throw EDBError(QStringLiteral("%1 is not a complete company database: it records no schema version (a database whose creation "
                                      "was cut off, or one made by another program). Open another company database, or create a new one.")
                           .arg(c->DatabaseName()));
    // An earlier version is brought up by the upgrade chain, which starts
    // at version 1; anything else is no version of this program.
    bool number = false;
    const int major = version.toInt(&number);
    if (!number || major < 1 || major > TPayrollSchema::Major)
        RaiseResString(rc_DatabaseVersionNotSupported, { c->DatabaseName(), version, QString::number(TPayrollSchema::Major) });
}

void TPayrollDB::CheckKeys(const IDBConnectionPtr& c, bool schemaKeys)
{
    QStringList notInUse;
    QSet<QString> keyed;
    for (IDSPtr ds = c->Open(QStringLiteral("SELECT TRIM(I.RDB$RELATION_NAME), TRIM(I.RDB$INDEX_NAME), COALESCE(I.RDB$INDEX_INACTIVE, 0), "
                                            "TRIM(R.RDB$CONSTRAINT_TYPE) FROM RDB$INDICES I "
                                            "LEFT JOIN RDB$RELATION_CONSTRAINTS R ON R.RDB$INDEX_NAME = I.RDB$INDEX_NAME "
                                            "WHERE COALESCE(I.RDB$SYSTEM_FLAG, 0) = 0 ORDER BY I.RDB$INDEX_NAME"));
         !ds->Eof(); ds->Next()) {
        if (ds->Field(2)->AsInteger() != 0)
            notInUse << ds->Field(1)->AsString();
        else if (ds->Field(3)->AsString() == u"PRIMARY KEY")
            keyed.insert(ds->Field(0)->AsString().toUpper());
    }
    if (notInUse.size() == 1)
        RaiseResString(rc_CompanyIndexNotInUse, { c->DatabaseName(), notInUse.front() });
    if (!notInUse.isEmpty())
        RaiseResString(rc_CompanyIndexesNotInUse, { c->DatabaseName(), QString::number(notInUse.size()), notInUse.mid(0, 3).join(QStringLiteral(", ")) });
    if (!schemaKeys)
        return;
    QStringList missing;
    for (const TSchemaTable& t : TPayrollSchema::Schema().Tables)
        if (!t.PrimaryKey.isEmpty() && !keyed.contains(t.Name.toUpper()))
            missing << t.Name;
    if (missing.size() == 1)
        RaiseResString(rc_CompanyKeyMissing, { c->DatabaseName(), missing.front() });
    if (!missing.isEmpty())
        RaiseResString(rc_CompanyKeysMissing, { c->DatabaseName(), QString::number(missing.size()), missing.mid(0, 3).join(QStringLiteral(", ")) });
}

QStringList TPayrollDB::RemoveForeignObjects(const IDBConnectionPtr& c)
{
    const QStringList recorded = RecordedUserViews(c);
    // A company that keeps its own users holds the server's view of them.
    const bool ownUsers = TFBServerUsers::OwnUsers(c);
    // And the triggers by which its database holds a restricted user to
    // his employees.
    const auto keep = [&](const TSchemaCode& o) {
        if (o.Kind == u"trigger")
            return ownUsers && TAppServerGrants::IsRestrictingTrigger(o.Name, o.Table);
        return o.Kind == u"view"
            && (recorded.contains(o.Name, Qt::CaseInsensitive) || (ownUsers && o.Name.compare(TFBServerUsers::UsersView(), Qt::CaseInsensitive) == 0));
    };
    const std::vector<TSchemaCode> found = TSchemaForeign::Find(c, TPayrollSchema::Schema(), keep);
    if (found.empty())
        return {};
    const std::vector<TSchemaCode> kept = TSchemaForeign::Remove(c, found);
    if (!kept.empty())
        RaiseResString(rc_CompanyForeignObjectsKept, { c->DatabaseName(), TSchemaForeign::Names(kept) });
    // What a served company's copy that keeps its users no longer (a
    // restore into another database) held for them, the restricting
    // triggers and the server's view of its users, is no code of anyone
    // else's: gone without a word.
    QStringList names;
    for (const TSchemaCode& o : found)
        if (!(o.Kind == u"trigger" && TAppServerGrants::IsRestrictingTrigger(o.Name, o.Table))
            && !(o.Kind == u"view" && o.Name.compare(TFBServerUsers::UsersView(), Qt::CaseInsensitive) == 0))
            names << o.Text();
    return names;
}

std::vector<TVariant> TPayrollDB::ProfileValues(const IDBConnectionPtr& connection, const QStringList& columns)
{
    for (const QString& c : columns)
        CheckSQLIdentifier(c);
    const IDSPtr row = connection->Open(QStringLiteral("SELECT FIRST 1 %1 FROM SY_PROFILE ORDER BY AutoKey").arg(columns.join(QStringLiteral(", "))));
    std::vector<TVariant> values;
    if (!row->Eof())
        for (int i = 0; i < row->FieldCount(); ++i)
            values.push_back(row->Field(i)->IsNull() ? TVariant() : row->Field(i)->AsVariant());
    return values;
}

QString TPayrollDB::CompanyName(const IDBConnectionPtr& connection)
{
    const std::vector<TVariant> values = ProfileValues(connection, { QStringLiteral("CompanyName") });
    return values.empty() || values[0].IsNull() ? QString() : values[0].AsString().trimmed();
}

TDateTime TPayrollDB::LatestPayRunDate(const IDBConnectionPtr& c)
{
    const IDSPtr latest = c->Open(QStringLiteral("SELECT PayYear, PayMonth FROM PT_PROCESS ORDER BY PayYear DESC, PayMonth DESC ROWS 1"));
    if (latest->Eof() || latest->Field(0)->IsNull() || latest->Field(1)->IsNull())
        return TDateTime();
    const int year = latest->Field(0)->AsInteger();
    const int month = latest->Field(1)->AsInteger();
    if (month < 1 || month > 12)
        return TDateTime();
    const TDateTime today = TAppClock::Today();
    if (today.Year() == year && today.Month() == month)
        return today.DateOnly();
    return TDateTime::EndOfMonth(year, month).DateOnly();
}
