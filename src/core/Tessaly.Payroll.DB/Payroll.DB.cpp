#include "Payroll.DB.h"


#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QRandomGenerator>
#include <QtCore/QSet>
#include <algorithm>
#include <map>
#include <set>
#include <tuple>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include "App.AutoCreateView.h"
#include "App.Clock.h"
#include "App.UserEmployeeRestriction.h"
#include "DB.Firebird.h"
#include "DB.OwnObjects.h"
#include "DB.Schema.h"
#include "DB.Schema.Tables.h"
#include "DB.ServerUsers.h"
#include "Payroll.Contrib.Defaults.h"
#include "Payroll.ResStr.Common.h"
#include "Payroll.Schema.h"
#include "Payroll.Upgrade.h"
#include "Payroll.WorkTables.h"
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
constexpr const char* kAnnualLeavePolicy = kShippedAnnualLeavePolicy;
constexpr const char* kMedicalLeavePolicy = kShippedMedicalLeavePolicy;
constexpr const char* kEntitlementProcessor = kShippedEntitlementProcessor;
constexpr const char* kCarryForwardBalance = kShippedCarryForwardBalance;
constexpr const char* kUnpaidLeaveAmount = kShippedUnpaidLeaveAmount;

void Seed(const IDBConnectionPtr& c)
{
    // Payroll setups.
    Default(c, "PR_PM", "Default Payment Method", { { "PayType", 1 } });
    Default(c, "PR_AL", "Default Allowance", { { "AllowanceType", 1 }, { "Rate", 0 }, { "ContribAttr", PayItemDefaultRowContrib(TPayItemKind::Allowance) } });
    Default(c, "PR_CL", "Default Claims");
    Default(c, "PR_CO", "Default Commission", { { "Rate", 0 }, { "ContribAttr", PayItemDefaultRowContrib(TPayItemKind::Commission) } });
    Default(c, "PR_DE", "Default Deduction", { { "DeductionType", 1 }, { "DeductionAttr", 0 }, { "Rate", 0 }, { "ContribAttr", PayItemDefaultRowContrib(TPayItemKind::Deduction) } });
    // Overtime is keyed in hours.
    Default(c, "PR_OT", "Default Overtime", { { "ContribAttr", PayItemDefaultRowContrib(TPayItemKind::Overtime) }, { "Rate", 1 }, { "UnitType", TPayrollDB::DefaultOvertimeUnit } });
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
        TWorkTables::Keep(c, PayrollWorkTables());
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
// engine's text goes to the log, the user is told what the file is not. A
// file another program's engine holds fails with an I/O error too, beside
// its own code: that is told first.
[[noreturn]] void RefuseLocalFile(const TDBConnectionParams& params, const EDBError& error)
{
    constexpr int64_t kBadDatabaseFormat = 335544323, kIOError = 335544344, kAlreadyOpened = 335545107;
    const auto has = [&](int64_t code) { return std::find(error.ErrorCodes().begin(), error.ErrorCodes().end(), code) != error.ErrorCodes().end(); };
    const QFileInfo file(params.Database);
    if (params.IsEmbedded() && file.isFile() && has(kAlreadyOpened)) {
        std::fprintf(stderr, "%s\n", error.what());
        RaiseResString(rc_CompanyFileInUse, { params.Database });
    }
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
        // Its tables first, from the catalogue: the version's own read runs
        // nothing of the company's.
        QStringList gone = RemoveTableCode(c, c->DatabaseName());
        CheckVersion(c);
        // An earlier version's tables may lack the keys of today's; none of
        // its indexes may be out of use, before anything upgrades it.
        CheckKeys(c, false);
        // Nothing of what the program does not make runs: not in the
        // upgrade's steps, not after.
        gone << RemoveForeignObjects(c);
        // A company of an earlier version, or of an earlier build of this
        // one, is brought up to the program's steps first, on a copy of its
        // file.
        if (TPayrollUpgrade::Needed(c)) {
            // On a served company that keeps its users the upgrade is the
            // administrator's: the database refuses another user its steps.
            if (!params.IsEmbedded() && TFBServerUsers::OwnUsers(c) && !TFBServerUsers::IsAdministrator(c))
                RaiseResString(rc_CompanyUpgradeNeedsAdministrator, { c->DatabaseName() });
            c->Close();
            TPayrollUpgrade::UpgradeFile(params);
            c = TFBDatabase::Open(params);
        }
        CheckKeys(c, true);
        // Others may be drawing keys: only a series no company reaches is
        // set back.
        gone << KeepKeySeries(c, c->DatabaseName(), false);
        gone << KeepWorkTables(c, c->DatabaseName());
        // The views restricted users read stand as the program makes them
        // over the tables as they are, made by whoever may make them (on a
        // company that keeps its users on its server, the administrator,
        // whose sign-in keeps them).
        if (params.IsEmbedded() || !TFBServerUsers::OwnUsers(c) || TFBServerUsers::IsAdministrator(c))
            TUserEmployeeRestriction::FollowSchema(c);
        if (removed)
            *removed = gone;
    } catch (...) {
        if (c->Connected())
            c->Close();
        throw;
    }
    return c;
}

QStringList TPayrollDB::KeepWorkTables(const IDBConnectionPtr& c, const QString& company)
{
    // On a served company that keeps its users the work tables are the
    // administrator's to make: another user finds them made.
    if (TFBServerUsers::OwnUsers(c) && !TFBServerUsers::IsAdministrator(c)) {
        if (!TWorkTables::Differing(c, PayrollWorkTables()).isEmpty())
            RaiseResString(rc_CompanyWorkTablesNotMade, { company });
        return {};
    }
    try {
        return TWorkTables::Keep(c, PayrollWorkTables());
    } catch (const EDBError& e) {
        // Another administrator's open made them meanwhile.
        if (TWorkTables::Differing(c, PayrollWorkTables()).isEmpty())
            return {};
        if (e.IsObjectInUse())
            RaiseResString(rc_CompanyWorkTablesInUse, { company });
        throw;
    }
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

namespace {

// A grant the database holds to PUBLIC, to a role or to a user, as the
// catalogue keeps it.
struct TPayrollDBGrant {
    QString Grantee; // PUBLIC, the role's name or the user's
    bool ToRole = false;
    QChar Privilege;
    QString Object;
    int ObjectType = 0;
    QString Field;
    QString Grantor;

    bool ToUser() const { return !ToRole && Grantee != u"PUBLIC"; }
    QString To() const
    {
        return ToRole ? QStringLiteral("role ") + Grantee : ToUser() ? QStringLiteral("user ") + Grantee : Grantee;
    }
    // "grant SELECT on HR_EMP to PUBLIC", "role RDB$ADMIN granted to user
    // MALLORY".
    QString Text() const;
    QString Revoke() const;
};

QString PayrollDBQuoted(const QString& name)
{
    return TFBServerUsers::QuotedName(name);
}

// What a grant of the kind names: "TABLE \"HR_EMP\"" (quoted) or "HR_EMP";
// for the right to make objects of a kind (kept under "SQL$TABLES"),
// "TABLE".
QString PayrollDBGrantObject(const TPayrollDBGrant& g, bool quoted)
{
    return quoted || TFBServerUsers::IsDDLPrivilege(g.Privilege) ? TFBServerUsers::GrantObject(g.Privilege, g.ObjectType, g.Object) : g.Object;
}

QString TPayrollDBGrant::Text() const
{
    if (Privilege == u'M')
        return QStringLiteral("role %1 granted to %2").arg(Object, To());
    const QString field = Field.isEmpty() ? QString() : QStringLiteral(" (%1)").arg(Field);
    if (TFBServerUsers::IsDDLPrivilege(Privilege))
        return QStringLiteral("grant %1 %2 to %3").arg(TFBServerUsers::PrivilegeWord(Privilege), PayrollDBGrantObject(*this, false), To());
    return QStringLiteral("grant %1%2 on %3 to %4").arg(TFBServerUsers::PrivilegeWord(Privilege), field, PayrollDBGrantObject(*this, false), To());
}

QString TPayrollDBGrant::Revoke() const
{
    const QString from = ToRole ? QStringLiteral("ROLE ") + PayrollDBQuoted(Grantee)
        : ToUser()              ? QStringLiteral("USER ") + PayrollDBQuoted(Grantee)
                                : QStringLiteral("PUBLIC");
    // By whoever granted it: a revoke names the revoker's own grants
    // otherwise.
    const QString by = Grantor.isEmpty() ? QString() : QStringLiteral(" GRANTED BY ") + PayrollDBQuoted(Grantor);
    if (Privilege == u'M')
        return QStringLiteral("REVOKE %1 FROM %2%3").arg(PayrollDBQuoted(Object), from, by);
    if (TFBServerUsers::IsDDLPrivilege(Privilege))
        return QStringLiteral("REVOKE %1 %2 FROM %3%4").arg(TFBServerUsers::PrivilegeWord(Privilege), PayrollDBGrantObject(*this, true), from, by);
    const QString field = Field.isEmpty() ? QString() : QStringLiteral(" (%1)").arg(PayrollDBQuoted(Field));
    return QStringLiteral("REVOKE %1%2 ON %3 FROM %4%5").arg(TFBServerUsers::PrivilegeWord(Privilege), field, PayrollDBGrantObject(*this, true), from, by);
}

// The grants named, those of one grantee on one object (or column) as
// one: "grant DELETE, SELECT on HR_EMP to PUBLIC". A user's grants on more
// than a few objects are counted ("41 grants to user CLERK2"): a served
// company's backup holds every user's grants of his rights, which its
// restored copy gives again as its administrator follows the users. A role
// granted to a user is named whatever else he held.
QStringList PayrollDBGrantTexts(const std::vector<TPayrollDBGrant>& grants)
{
    constexpr qsizetype kNamedOfAUser = 3;
    QStringList texts;
    std::vector<QString> of; // the user each text grants to, empty when none
    std::map<QString, qsizetype> at;
    for (const TPayrollDBGrant& g : grants) {
        const QString user = g.ToUser() && g.Privilege != u'M' ? g.Grantee : QString();
        if (g.Privilege == u'M' || TFBServerUsers::IsDDLPrivilege(g.Privilege)) {
            texts << g.Text();
            of.push_back(user);
            continue;
        }
        const QString word = TFBServerUsers::PrivilegeWord(g.Privilege);
        const QString text = g.Text();
        const QString subject = text.mid(text.indexOf(word) + word.size());
        const auto found = at.find(subject);
        if (found == at.end()) {
            at.emplace(subject, texts.size());
            texts << text;
            of.push_back(user);
        } else {
            QString& merged = texts[found->second];
            merged.insert(merged.size() - subject.size(), QStringLiteral(", ") + word);
        }
    }
    std::map<QString, qsizetype> counts;
    for (const QString& user : of)
        if (!user.isEmpty())
            ++counts[user];
    QStringList named;
    std::set<QString> counted;
    for (qsizetype i = 0; i < texts.size(); ++i) {
        const QString& user = of[size_t(i)];
        if (user.isEmpty() || counts[user] <= kNamedOfAUser)
            named << texts[i];
        else if (counted.insert(user).second)
            named << QStringLiteral("%1 grants to user %2").arg(counts[user]).arg(user);
    }
    return named;
}

// The grants to PUBLIC and to roles on what is not the engine's own, and
// with users every grant to a named user and every role granted to one,
// but those of whom owns what they are on (his as its maker, the
// database's owner's on the engine's own).
std::vector<TPayrollDBGrant> PayrollDBGrants(const IDBConnectionPtr& c, bool users)
{
    std::vector<TPayrollDBGrant> grants;
    // PUBLIC's and each role's by the index of grantees, not a scan of
    // every user's grants.
    const QString columns = QStringLiteral("SELECT TRIM(P.RDB$USER), P.RDB$USER_TYPE, TRIM(P.RDB$PRIVILEGE), TRIM(P.RDB$RELATION_NAME), P.RDB$OBJECT_TYPE, "
                                           "TRIM(P.RDB$FIELD_NAME), TRIM(P.RDB$GRANTOR) FROM ");
    const QString notEngines = QStringLiteral(" AND NOT EXISTS (SELECT 1 FROM RDB$RELATIONS S WHERE S.RDB$RELATION_NAME = P.RDB$RELATION_NAME AND S.RDB$SYSTEM_FLAG = 1)");
    const auto add = [&](const IDSPtr& ds) {
        grants.push_back({ ds->Field(0)->AsString(), ds->Field(1)->AsInteger() == 13, ds->Field(2)->AsString().at(0), ds->Field(3)->AsString(),
            ds->Field(4)->AsInteger(), ds->Field(5)->IsNull() ? QString() : ds->Field(5)->AsString(),
            ds->Field(6)->IsNull() ? QString() : ds->Field(6)->AsString() });
    };
    for (IDSPtr ds = c->Open(columns + QStringLiteral("RDB$USER_PRIVILEGES P WHERE P.RDB$USER = 'PUBLIC' AND P.RDB$USER_TYPE = 8") + notEngines
             + QStringLiteral(" UNION ALL ") + columns
             + QStringLiteral("RDB$ROLES R JOIN RDB$USER_PRIVILEGES P ON P.RDB$USER = R.RDB$ROLE_NAME WHERE P.RDB$USER_TYPE = 13 AND COALESCE(R.RDB$SYSTEM_FLAG, 0) <> 0")
             + notEngines + QStringLiteral(" ORDER BY 2, 1, 4, 3, 6"));
         !ds->Eof(); ds->Next())
        add(ds);
    if (!users)
        return grants;
    // Who made an object holds what he holds on it as its maker, and the
    // database's owner the engine's own objects and the right to make them:
    // neither is a grant anybody gave. By the kind a grant names an object
    // by: a table or view 0, a procedure 5, an exception 7, a domain 9, a
    // character set 11, a key series 14, a function 15, a collation 17, a
    // package 18. A role is granted to nobody as its maker.
    static const std::tuple<int, const char*, const char*> kOwned[] = { { 0, "RDB$RELATIONS", "RDB$RELATION_NAME" },
        { 5, "RDB$PROCEDURES", "RDB$PROCEDURE_NAME" }, { 7, "RDB$EXCEPTIONS", "RDB$EXCEPTION_NAME" }, { 9, "RDB$FIELDS", "RDB$FIELD_NAME" },
        { 11, "RDB$CHARACTER_SETS", "RDB$CHARACTER_SET_NAME" }, { 14, "RDB$GENERATORS", "RDB$GENERATOR_NAME" },
        { 15, "RDB$FUNCTIONS", "RDB$FUNCTION_NAME" }, { 17, "RDB$COLLATIONS", "RDB$COLLATION_NAME" }, { 18, "RDB$PACKAGES", "RDB$PACKAGE_NAME" } };
    QString notMakers = QStringLiteral("P.RDB$USER <> (SELECT MON$OWNER FROM MON$DATABASE)");
    for (const auto& [type, table, name] : kOwned)
        notMakers += QStringLiteral(" AND NOT EXISTS (SELECT 1 FROM %1 O WHERE P.RDB$OBJECT_TYPE = %2 AND O.%3 = P.RDB$RELATION_NAME AND O.RDB$OWNER_NAME = P.RDB$USER)")
                         .arg(QLatin1String(table))
                         .arg(type)
                         .arg(QLatin1String(name));
    for (IDSPtr ds = c->Open(columns + QStringLiteral("RDB$USER_PRIVILEGES P WHERE P.RDB$USER_TYPE = 8 AND P.RDB$USER <> 'PUBLIC'") + notEngines
             + QStringLiteral(" AND (P.RDB$PRIVILEGE = 'M' OR (%1)) ORDER BY 1, 4, 3, 6").arg(notMakers));
         !ds->Eof(); ds->Next())
        add(ds);
    return grants;
}

QStringList PayrollDBRoles(const IDBConnectionPtr& c)
{
    QStringList roles;
    for (IDSPtr ds = c->Open(QStringLiteral("SELECT TRIM(RDB$ROLE_NAME) FROM RDB$ROLES WHERE COALESCE(RDB$SYSTEM_FLAG, 0) = 0 ORDER BY 1")); !ds->Eof();
         ds->Next())
        roles << ds->Field(0)->AsString();
    return roles;
}

// Whether the grant is one the server or the program makes: the server's
// on its view of the users a company keeps; the right to raise the
// restricting triggers' exception, which earlier builds gave PUBLIC (the
// triggers are granted it themselves now).
bool PayrollDBOwnGrant(const TPayrollDBGrant& g)
{
    if (g.ToRole || g.ToUser())
        return false;
    if (g.Object.compare(TFBServerUsers::UsersView(), Qt::CaseInsensitive) == 0)
        return true;
    return g.ObjectType == 7 && g.Privilege == u'G' && g.Object == TFBServerUsers::OutsideException();
}

// Whether a relation of the name is in the catalogue.
bool PayrollDBHasRelation(const IDBConnectionPtr& c, const QString& name)
{
    return c->Open(QStringLiteral("SELECT COUNT(*) FROM RDB$RELATIONS WHERE RDB$RELATION_NAME = ?"), { name.toUpper() })->Field(0)->AsInteger() > 0;
}

} // namespace

QStringList TPayrollDB::RemoveTableCode(const IDBConnectionPtr& c, const QString& company)
{
    // A database without the registry is no company: nothing of it is
    // touched.
    if (!PayrollDBHasRelation(c, QStringLiteral("SY_REGISTRY")))
        return {};
    const std::vector<TSchemaTableCode> found = TSchemaTables::Find(c, TPayrollSchema::Schema());
    if (found.empty())
        return {};
    const std::vector<TSchemaTableCode> kept = TSchemaTables::Remove(c, found);
    if (!kept.empty())
        RaiseResString(rc_CompanyTablesNotTheProgramsOwn, { company, TSchemaTables::Names(kept) });
    QStringList names;
    for (const TSchemaTableCode& o : found)
        names << o.Text();
    return names;
}

QStringList TPayrollDB::RemoveForeignObjects(const IDBConnectionPtr& c, const QString& companyName)
{
    const QString company = companyName.isEmpty() ? c->DatabaseName() : companyName;
    const QStringList recorded = RecordedUserViews(c);
    // A company that keeps its own users holds the server's view of them,
    // and so does one its administrator is making so (the server makes its
    // users' table and the view over it as the first user goes in).
    const bool ownUsers = TFBServerUsers::OwnUsers(c);
    const bool serverUsers = ownUsers || PayrollDBHasRelation(c, TFBServerUsers::UsersTable());
    // The program's own triggers and procedures (a served company's
    // restricting triggers, an upgrade's guard) judged by what they are:
    // those of exactly the program's text stay where the company keeps
    // them; what it makes or made but the company does not keep now goes
    // without a word, for its maker to make again; another of the name is
    // foreign.
    const std::vector<TDBOwnObject> own = TDBOwnObjects::Of(c);
    std::map<QString, TDBOwnObjects::TVerdict> verdicts;
    const auto verdict = [&](const TSchemaCode& o) {
        if (o.Kind != u"trigger" && o.Kind != u"procedure" && o.Kind != u"view")
            return TDBOwnObjects::TVerdict::None;
        const QString key = o.Kind + u' ' + o.Name;
        auto at = verdicts.find(key);
        if (at == verdicts.end())
            at = verdicts.emplace(key, TDBOwnObjects::Judge(c, own, o.Kind, o.Name)).first;
        return at->second;
    };
    const auto keep = [&](const TSchemaCode& o) {
        if (o.Kind == u"view" && (recorded.contains(o.Name, Qt::CaseInsensitive) || (serverUsers && o.Name.compare(TFBServerUsers::UsersView(), Qt::CaseInsensitive) == 0)))
            return true;
        return verdict(o) == TDBOwnObjects::TVerdict::Kept;
    };
    // What a served company's copy that keeps its users no longer (a
    // restore into another database) held for them, the server's view of
    // its users, is no code of anyone else's either.
    const auto quiet = [&](const TSchemaCode& o) {
        return verdict(o) == TDBOwnObjects::TVerdict::Retired || (o.Kind == u"view" && o.Name.compare(TFBServerUsers::UsersView(), Qt::CaseInsensitive) == 0);
    };
    QStringList names;
    const std::vector<TSchemaCode> found = TSchemaForeign::Find(c, TPayrollSchema::Schema(), keep);
    if (!found.empty()) {
        std::vector<TSchemaCode> kept = TSchemaForeign::Remove(c, found);
        // One of the program's own that a user who may not drop it finds
        // stays for an administrator's open.
        std::erase_if(kept, [&](const TSchemaCode& o) { return verdict(o) == TDBOwnObjects::TVerdict::Retired; });
        if (!kept.empty())
            RaiseResString(rc_CompanyForeignObjectsKept, { company, TSchemaForeign::Names(kept) });
        for (const TSchemaCode& o : found)
            if (!quiet(o))
                names << o.Text();
    }

    // Grants to PUBLIC or to a role give every user, or whoever takes the
    // role, what no right of his gives; the program grants each user his
    // own. A role of the database's own goes with its grants. So does what
    // a named user holds, a role among it, where the company does not keep
    // its users (a restored copy: its administrator's following gives each
    // user his own again; a file opened directly): whoever signs in under
    // that name would hold it. A company that keeps its users has its
    // users' grants followed at its administrator's sign-in.
    QStringList kept;
    for (const QString& role : PayrollDBRoles(c))
        try {
            c->ExecuteDDL(QStringLiteral("DROP ROLE %1").arg(PayrollDBQuoted(role)));
            names << QStringLiteral("role ") + role;
        } catch (const EDBError&) {
            kept << QStringLiteral("role ") + role;
        }
    // Each grantee's revoked in one transaction (a served company's copy
    // holds every user's grants), one by one where that is refused.
    std::vector<std::pair<QString, std::vector<TPayrollDBGrant>>> byGrantee;
    for (TPayrollDBGrant& g : PayrollDBGrants(c, !ownUsers)) {
        if (PayrollDBOwnGrant(g) && serverUsers && g.Object.compare(TFBServerUsers::UsersView(), Qt::CaseInsensitive) == 0)
            continue;
        // Every user's share of the runs' work tables stays.
        if (!g.ToRole && !g.ToUser() && g.ObjectType == 0 && g.Field.isEmpty() && TWorkTables::IsShareGrant(g.Object, g.Privilege))
            continue;
        if (byGrantee.empty() || byGrantee.back().first != g.To())
            byGrantee.emplace_back(g.To(), std::vector<TPayrollDBGrant> {});
        byGrantee.back().second.push_back(std::move(g));
    }
    std::vector<TPayrollDBGrant> revoked, refused;
    for (const auto& [grantee, grants] : byGrantee) {
        QStringList revokes;
        for (const TPayrollDBGrant& g : grants)
            revokes << g.Revoke();
        bool all = true;
        try {
            c->ExecuteDDL(revokes);
        } catch (const EDBError&) {
            all = false;
        }
        for (const TPayrollDBGrant& g : grants) {
            const bool own = PayrollDBOwnGrant(g);
            bool gone = all;
            if (!all)
                try {
                    c->ExecuteDDL(g.Revoke());
                    gone = true;
                } catch (const EDBError&) {
                }
            // One of the program's own a user who may not revoke it finds
            // stays: it gives nobody more than the program's triggers need.
            if (!own)
                (gone ? revoked : refused).push_back(g);
        }
    }
    kept << PayrollDBGrantTexts(refused);
    if (!kept.isEmpty())
        RaiseResString(rc_CompanyForeignObjectsKept, { company, kept.join(QStringLiteral(", ")) });
    return names << PayrollDBGrantTexts(revoked);
}

namespace {

// The pay-run lines that mirror the rows of a transaction table take its
// keys as theirs.
const std::map<QString, QStringList>& PayrollDBMirroredLines()
{
    static const std::map<QString, QStringList> lines {
        { "PT_WA", { "WA" } }, { "PT_AL", { "AL" } }, { "PT_OT", { "OT" } }, { "PT_CO", { "CO" } }, { "PT_CL", { "CL" } }, { "PT_BO", { "BO" } },
        { "PT_DT", { "DT" } }, { "PT_PL", { "PL" } }, { "PT_UL", { "UL" } }, { "PT_DE", { "DE" } }, { "PT_AD", { "AA", "AD" } }, { "PT_LO", { "LO" } },
        { "PT_TP", { "TP" } }, { "PT_TB", { "TB" } }, { "PT_TD", { "TD" } }, { "PT_CP", { "CP" } }, { "PT_EP", { "EE", "ER" } },
        { "PT_SO", { "SE", "SR" } }, { "PT_PC", { "PC" } },
    };
    return lines;
}

// The table whose rows a series numbers.
QString PayrollDBSeriesTable(const QString& series)
{
    if (series == u"PT_AD_GROUPNO")
        return QStringLiteral("PT_AD");
    if (const TSchemaTable* t = TPayrollSchema::Schema().FindTable(series))
        return t->Name;
    return series.startsWith(u"PT_TRANS_") ? QStringLiteral("PT_TRANS") : QString();
}

} // namespace

int64_t TPayrollDB::HighestKey(const IDBConnectionPtr& c, const QString& series)
{
    const auto highest = [&](const QString& sql, const QStringList& types = {}) {
        TDBParams params;
        for (const QString& t : types)
            params.Add(t);
        return c->Open(sql, params)->Field(0)->AsInt64();
    };
    const auto lines = [&](const QStringList& types) {
        QStringList marks;
        for (qsizetype i = 0; i < types.size(); ++i)
            marks << QStringLiteral("?");
        return highest(QStringLiteral("SELECT COALESCE(MAX(TransKey), 0) FROM PT_TRANS WHERE PIType IN (%1)").arg(marks.join(QStringLiteral(", "))), types);
    };
    if (series == u"PT_AD_GROUPNO")
        return highest(QStringLiteral("SELECT COALESCE(MAX(GroupNo), 0) FROM PT_AD"));
    const TSchemaTable* t = TPayrollSchema::Schema().FindTable(series);
    if (!t)
        return series.startsWith(u"PT_TRANS_") ? lines({ series.mid(9) }) : 0;
    int64_t key = highest(QStringLiteral("SELECT COALESCE(MAX(%1), 0) FROM %2").arg(TSchemaDDL::Identifier(t->PrimaryKey), t->Name));
    const auto mirrored = PayrollDBMirroredLines().find(series);
    if (mirrored != PayrollDBMirroredLines().end())
        key = std::max(key, lines(mirrored->second));
    return key;
}

QStringList TPayrollDB::KeepKeySeries(const IDBConnectionPtr& c, const QString& company, bool exact)
{
    // On a served company that keeps its users the series are the
    // administrator's alone: another user reads none, and his opens leave
    // them to the administrator's.
    if (TFBServerUsers::OwnUsers(c) && !TFBServerUsers::IsAdministrator(c))
        return {};
    QSet<QString> series, tables;
    for (IDSPtr ds = c->Open(QStringLiteral("SELECT TRIM(RDB$GENERATOR_NAME) FROM RDB$GENERATORS WHERE COALESCE(RDB$SYSTEM_FLAG, 0) = 0")); !ds->Eof(); ds->Next())
        series.insert(ds->Field(0)->AsString());
    for (IDSPtr ds = c->Open(QStringLiteral("SELECT TRIM(RDB$RELATION_NAME) FROM RDB$RELATIONS WHERE COALESCE(RDB$SYSTEM_FLAG, 0) = 0")); !ds->Eof(); ds->Next())
        tables.insert(ds->Field(0)->AsString());
    // An earlier version may lack a series or its table: its upgrade makes
    // them.
    QStringList present, reads;
    for (const QString& name : TPayrollSchema::Schema().Generators) {
        const QString table = PayrollDBSeriesTable(name);
        if (series.contains(name.toUpper()) && !table.isEmpty() && tables.contains(table.toUpper())) {
            present << name;
            reads << QStringLiteral("GEN_ID(%1, 0)").arg(name);
        }
    }
    if (present.isEmpty())
        return {};
    // Where they all stand, in one read. A user the company does not let
    // read its series draws from none of them either: an administrator's
    // open sets them.
    std::vector<int64_t> at;
    try {
        const IDSPtr row = c->Open(TFBDatabase::ValueSQL(reads));
        for (int i = 0; i < row->FieldCount(); ++i)
            at.push_back(row->Field(i)->AsInt64());
    } catch (const EDBError&) {
        if (exact)
            throw;
        return {};
    }
    QStringList setBack;
    for (qsizetype i = 0; i < present.size(); ++i) {
        const QString& name = present[i];
        if (!exact && at[size_t(i)] < KeyBound)
            continue;
        const int64_t highest = HighestKey(c, name);
        if (highest >= KeyBound)
            RaiseResString(rc_CompanyKeysBeyondBound, { company, PayrollDBSeriesTable(name), QString::number(highest) });
        if (at[size_t(i)] == highest)
            continue;
        c->Open(TFBDatabase::ValueSQL(QStringLiteral("GEN_ID(%1, %2)").arg(name).arg(highest - at[size_t(i)])))->Field(0)->AsInt64();
        if (at[size_t(i)] >= KeyBound)
            setBack << QStringLiteral("key series %1 set far beyond its last key").arg(name);
    }
    return setBack;
}

QStringList TPayrollDB::CheckRestored(const IDBConnectionPtr& c, const QString& company)
{
    if (!PayrollDBHasRelation(c, QStringLiteral("SY_REGISTRY")))
        return {};
    QStringList removed = RemoveTableCode(c, company);
    removed << RemoveForeignObjects(c, company);
    removed << RemoveLogins(c);
    removed << KeepKeySeries(c, company, true);
    return removed;
}

QStringList TPayrollDB::RemoveLogins(const IDBConnectionPtr& c)
{
    if (TFBServerUsers::OwnUsers(c))
        return {};
    const bool logins = PayrollDBHasRelation(c, TFBServerUsers::UsersTable());
    QStringList names;
    if (logins)
        for (IDSPtr ds = c->Open(QStringLiteral("SELECT TRIM(PLG$USER_NAME) FROM %1 ORDER BY 1").arg(TFBServerUsers::QuotedName(TFBServerUsers::UsersTable())));
             !ds->Eof(); ds->Next())
            names << ds->Field(0)->AsString();
    auto tx = c->StartTransaction();
    if (!names.isEmpty())
        c->Execute(QStringLiteral("DELETE FROM %1").arg(TFBServerUsers::QuotedName(TFBServerUsers::UsersTable())));
    if (PayrollDBHasRelation(c, QStringLiteral("SY_REGISTRY")))
        c->Execute(QStringLiteral("DELETE FROM SY_REGISTRY WHERE RName = ?"), { TVariant(TFBServerUsers::FollowedRecord()) });
    tx->Commit();
    constexpr qsizetype kNamedLogins = 10;
    if (names.isEmpty())
        return {};
    if (names.size() > kNamedLogins)
        return { QStringLiteral("%1 logins").arg(names.size()) };
    return { (names.size() == 1 ? QStringLiteral("login ") : QStringLiteral("logins ")) + names.join(QStringLiteral(", ")) };
}

std::vector<TVariant> TPayrollDB::ProfileValues(const IDBConnectionPtr& connection, const QStringList& columns)
{
    for (const QString& c : columns)
        CheckSQLIdentifier(c);
    // Every user reads the profile without its secrets; a company of an
    // earlier version (before its upgrade) has no such view yet.
    const QString profile = connection->GetFieldDefs(QStringLiteral("V_SY_PROFILE")).empty() ? QStringLiteral("SY_PROFILE") : QStringLiteral("V_SY_PROFILE");
    const IDSPtr row = connection->Open(QStringLiteral("SELECT FIRST 1 %1 FROM %2 ORDER BY AutoKey").arg(columns.join(QStringLiteral(", ")), profile));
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
