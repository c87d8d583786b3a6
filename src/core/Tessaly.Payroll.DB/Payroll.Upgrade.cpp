#include "Payroll.Upgrade.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QRandomGenerator>
#include <QtCore/QRegularExpression>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "App.UserEmployeeRestriction.h"
#include "App.Users.h"
#include "App.SignIn.h"
#include "DB.Firebird.h"
#include "DB.OwnObjects.h"
#include "DB.Script.h"
#include "DB.ServerUsers.h"
#include "DB.Unicode.h"
#include "DataSnap.ProfileRules.h"
#include "Package.h"
#include "Password.h"
#include "Payroll.Contrib.Defaults.h"
#include "Payroll.DB.h"
#include "Payroll.ResStr.Common.h"
#include "Payroll.ResStr.Menu.h"
#include "Payroll.Schema.h"
#include "Secret.h"
#include "Upgrade.Resource.h"

namespace {

int UpgradeColumnLength(const IDBConnectionPtr& c, const char* table, const char* column)
{
    const IDSPtr ds = c->Open(QStringLiteral("SELECT f.RDB$CHARACTER_LENGTH FROM RDB$RELATION_FIELDS rf JOIN RDB$FIELDS f ON f.RDB$FIELD_NAME = "
                                             "rf.RDB$FIELD_SOURCE WHERE rf.RDB$RELATION_NAME = ? AND rf.RDB$FIELD_NAME = ?"),
        { table, column });
    return ds->Eof() || ds->Field(0)->IsNull() ? 0 : ds->Field(0)->AsInteger();
}

// Only ever wider: a column already as wide (a company made by a later
// build) is left as it is.
void UpgradeWiden(const IDBConnectionPtr& c, const char* table, const char* column, int width)
{
    const int length = UpgradeColumnLength(c, table, column);
    if (length > 0 && length < width)
        c->ExecuteDDL(QStringLiteral("ALTER TABLE %1 ALTER %2 TYPE VARCHAR(%3)").arg(QLatin1String(table), QLatin1String(column)).arg(width));
}

// The contribution settings an upgrade keeps as it finds them (a company
// may have chosen them, and the upgrade cannot tell) but tells the
// administrator of where they differ from a new company's on legal
// grounds: a base of a default row's and why a new company's row counts
// for it or not. Earlier builds and versions left the default overtime
// with EPF (143), the default commission with the levy (219) or with the
// normal PCB in place of the additional one (159).
struct TUpgradeLegalGround {
    const char* Table;
    TPayItemKind Kind;
    int Bit;
    const TResStr& Base;
    const TResStr& Why;
    const TResStr& Screen;
};
const TUpgradeLegalGround kUpgradeLegalGrounds[] = {
    { "PR_OT", TPayItemKind::Overtime, PayrollContribBit::EPF, rc_UpgradeBaseEPF, rc_UpgradeGroundOvertimeEPF, rc_Maintain_Overtime },
    { "PR_CO", TPayItemKind::Commission, PayrollContribBit::HRDF, rc_UpgradeBaseLevy, rc_UpgradeGroundLevyWages, rc_Maintain_Commission },
    { "PR_CO", TPayItemKind::Commission, PayrollContribBit::PCB, rc_UpgradeBasePCB, rc_UpgradeGroundCommissionPCB, rc_Maintain_Commission },
    { "PR_CO", TPayItemKind::Commission, PayrollContribBit::PCBAdditional, rc_UpgradeBasePCBAdditional, rc_UpgradeGroundCommissionPCB,
        rc_Maintain_Commission },
};

// The grounds on which the company's default rows differ from a new
// company's, with each row's description.
std::vector<std::pair<const TUpgradeLegalGround*, QString>> UpgradeDifferingGrounds(const IDBConnectionPtr& c)
{
    std::vector<std::pair<const TUpgradeLegalGround*, QString>> found;
    for (const TUpgradeLegalGround& g : kUpgradeLegalGrounds) {
        const IDSPtr row = c->Open(QStringLiteral("SELECT ContribAttr, Description FROM %1 WHERE Code = '----'").arg(QLatin1String(g.Table)));
        if (row->Eof())
            continue;
        const int bits = row->Field(0)->AsInteger();
        if ((bits & g.Bit) != (PayItemDefaultRowContrib(g.Kind) & g.Bit))
            found.push_back({ &g, row->Field(1)->AsString() });
    }
    return found;
}

// Earlier builds made the default overtime by the day, which the upgrade
// keeps (the company may have keyed days on it); a new company's is by the
// hour. The row's description when it is by the day.
QString UpgradeOvertimeByTheDay(const IDBConnectionPtr& c)
{
    const IDSPtr row = c->Open(QStringLiteral("SELECT UnitType, Description FROM PR_OT WHERE Code = '----'"));
    if (row->Eof() || row->Field(0)->AsString().trimmed() != QLatin1String("D"))
        return QString();
    return row->Field(1)->AsString();
}

[[noreturn]] void RefuseUpgradeVersion(const IDBConnectionPtr& c, const QString& found)
{
    RaiseResString(rc_DatabaseVersionNotSupported, { c->DatabaseName(), found, TPayrollUpgrade::Current().Text() });
}

// A script that the chain needs: its absence is a fault of the build.
QString UpgradeScript(const QString& name)
{
    const auto text = TUpgradeResource::Script(name);
    if (!text)
        RaiseAssertion(QStringLiteral("The upgrade script %1 is not in the program").arg(name), __FILE__, __LINE__);
    return *text;
}

// The framework's own code steps: 79 brings the database to UTF8 by the
// schema of its first script, 84 sets the file's properties as a new
// company's; each then records its version by its last script.
void UpgradeUnicode(const TUpgradeRun& run, const QStringList& names)
{
    TESSALY_ASSERT(names.size() == 2, "The character-set step takes its schema and its version script");
    TDBUnicodeUpgrade::Run(run.Connection, UpgradeScript(names[0]));
    TDBScript::Run(run.Connection, UpgradeScript(names[1]), run.Observer);
}

void UpgradeProperties(const TUpgradeRun& run, const QStringList& names)
{
    TESSALY_ASSERT(names.size() == 1, "The file-properties step takes its version script");
    TFBDatabase::ResetProperties(run.Params);
    TDBScript::Run(run.Connection, UpgradeScript(names[0]), run.Observer);
}

// A code step of a plug-in, called by its exported name.
void UpgradePlugin(const TUpgradeRun& run, const TUpgradeCodeStep& step)
{
    TPackage package(step.Package);
    const auto routine = package.Export<TUpgradeExport>(step.Method.toLatin1().constData());
    if (!routine)
        throw EUserError(QStringLiteral("The package %1 does not carry the upgrade step %2").arg(step.Package, step.Method));
    routine(run.Connection, step.Params, run.Observer);
}

std::function<void(const TUpgradeRun&)> UpgradeRoutine(const TUpgradeCodeStep& step)
{
    if (step.Package == u"Vesk.unicode" && step.Method == u"Upgrade")
        return [names = step.Params](const TUpgradeRun& run) { UpgradeUnicode(run, names); };
    if (step.Package == u"Vesk.core" && step.Method == u"ResetFirebirdDatabaseProperties")
        return [names = step.Params](const TUpgradeRun& run) { UpgradeProperties(run, names); };
    return [step](const TUpgradeRun& run) { UpgradePlugin(run, step); };
}

// A run's copies hold the company's secrets as stored: the owner's alone.
constexpr QFileDevice::Permissions kUpgradeOwnerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner;

// The files a run makes beside the company hold only what the owner may
// read, whatever the account's file mask, for as long as the run lasts.
class TUpgradeOwnerOnlyFiles {
public:
    TUpgradeOwnerOnlyFiles() : FMask(::umask(077)) {}
    ~TUpgradeOwnerOnlyFiles() { ::umask(FMask); }
    TUpgradeOwnerOnlyFiles(const TUpgradeOwnerOnlyFiles&) = delete;
    TUpgradeOwnerOnlyFiles& operator=(const TUpgradeOwnerOnlyFiles&) = delete;

private:
    mode_t FMask;
};

// One upgrade of a company at a time: the run holds this file's lock while
// it lasts, so that a hidden copy nobody holds is one a dead run left.
QString UpgradeRunLockName(const QFileInfo& target)
{
    return target.dir().filePath(QStringLiteral(".%1.upgrade.lock").arg(target.fileName()));
}

// The hidden copies a run makes (UpgradeHiddenName) beside the company,
// and the hidden file of its backup cut short.
QStringList UpgradeLeftovers(const QFileInfo& target)
{
    const QRegularExpression made(QStringLiteral("^\\.%1\\.[0-9a-f]{16}\\.(upgrade\\.fdb|upgrade\\.fbk|upgrading|upgrade\\.fbk\\.[0-9a-f]{16}\\.backup)$")
                                      .arg(QRegularExpression::escape(target.fileName())));
    QStringList files;
    for (const QString& name : target.dir().entryList(QDir::Files | QDir::Hidden))
        if (made.match(name).hasMatch())
            files << target.dir().filePath(name);
    return files;
}

QString UpgradeHiddenName(const QFileInfo& target, const char* what)
{
    return target.dir().filePath(QStringLiteral(".%1.%2.%3")
                                     .arg(target.fileName())
                                     .arg(QRandomGenerator::global()->generate64(), 16, 16, QLatin1Char('0'))
                                     .arg(QLatin1String(what)));
}

QString UpgradeKeptName(const QString& database, TSchemaVersion old)
{
    const QString base = QStringLiteral("%1.v%2.bak").arg(database, old.Text());
    QString name = base;
    for (int n = 1; QFileInfo::exists(name); ++n)
        name = QStringLiteral("%1.%2").arg(base).arg(n);
    return name;
}

int UpgradeOtherAttachments(const IDBConnectionPtr& c)
{
    // A company that keeps its own users is the server's own security
    // database: the server's reading of it, an attachment it makes itself
    // through no network, is nobody's.
    const bool ownUsers = TFBServerUsers::OwnUsers(c);
    const IDSPtr ds = c->Open(QStringLiteral("SELECT COUNT(*) FROM MON$ATTACHMENTS WHERE MON$ATTACHMENT_ID <> CURRENT_CONNECTION "
                                             "AND MON$SYSTEM_FLAG = 0")
        + (ownUsers ? QStringLiteral(" AND MON$REMOTE_PROTOCOL IS NOT NULL") : QString()));
    return ds->Field(0)->AsInteger();
}

// The statements by which the scripts make their guard procedure, each
// text once, the last script's last.
QStringList UpgradeGuardStatements()
{
    const QString head = QStringLiteral("CREATE OR ALTER PROCEDURE UPGRADE_GUARD");
    QStringList statements;
    for (int n = TUpgradeResource::Last; n >= TUpgradeResource::First; --n) {
        const auto script = TUpgradeResource::CodeStep(n) ? std::nullopt : TUpgradeResource::Script(QString::number(n));
        if (!script)
            continue;
        const qsizetype from = script->indexOf(head);
        const qsizetype to = from < 0 ? -1 : script->indexOf(QStringLiteral("END^"), from);
        if (to < 0)
            continue;
        const QString statement = script->mid(from, to + 3 - from);
        if (!statements.contains(statement))
            statements.prepend(statement);
    }
    return statements;
}

// The guard the scripts make for their own run and drop at their end is the
// program's own, which no company keeps between runs: one a run cut off
// left goes without a word as the company opens, and the run's scripts
// make it again.
const bool kUpgradeGuardMaker = [] {
    TDBOwnObjects::Register(QStringLiteral("upgrade guard"), [](const IDBConnectionPtr&) {
        static const QStringList statements = UpgradeGuardStatements();
        std::vector<TDBOwnObject> guard;
        if (!statements.isEmpty())
            guard.push_back({ QStringLiteral("procedure"), QStringLiteral("UPGRADE_GUARD"), QString(), statements.back(),
                statements.mid(0, statements.size() - 1), false });
        return guard;
    });
    return true;
}();

TUpgradeAdministratorSource& UpgradeAdministratorSource()
{
    static TUpgradeAdministratorSource source;
    return source;
}

// The administrator the upgrade of the company makes: asked where the
// program can ask and the company has no user who can sign in; refused
// (the company not upgraded) when asked and not given. Nothing when none is
// to be made.
std::optional<TUpgradeAdministrator> UpgradeAdministrator(const IDBConnectionPtr& c, const QString& database)
{
    const auto& source = UpgradeAdministratorSource();
    if (!source)
        return std::nullopt;
    bool users = false;
    try {
        users = TAppSignIn::HasUsers(c);
    } catch (const EDBError&) {
        // A version whose users' table reads otherwise has none of ours.
    }
    if (users)
        return std::nullopt;
    std::optional<TUpgradeAdministrator> admin = source(database);
    if (!admin)
        RaiseResString(rc_UpgradeNoAdministrator, { database });
    TAppSignIn::CheckUserCode(admin->Code);
    TAppSignIn::CheckPassword(admin->Password);
    return admin;
}

// Makes the administrator, in the caller's transaction (see Apply).
std::function<void(const IDBConnectionPtr&)> UpgradeMakeAdministrator(const std::optional<TUpgradeAdministrator>& admin)
{
    if (!admin)
        return {};
    return [admin = *admin](const IDBConnectionPtr& c) { TAppSignIn::CreateAdministrator(c, admin.Code, admin.Name, admin.Password); };
}

} // namespace

void TPayrollUpgrade::SetAdministratorSource(TUpgradeAdministratorSource source)
{
    UpgradeAdministratorSource() = std::move(source);
}

TSchemaVersion TPayrollUpgrade::ReadVersion(const IDBConnectionPtr& c)
{
    const QString major = TPayrollDB::ReadVersion(c);
    if (major.isEmpty())
        return {};
    TSchemaVersion v;
    bool ok = false;
    v.Major = major.toInt(&ok);
    if (!ok || v.Major < 1)
        RefuseUpgradeVersion(c, major);
    const IDSPtr ds = c->Open(QStringLiteral("SELECT RValue FROM SY_REGISTRY WHERE RName = ?"), { MinorKey });
    v.Minor = ds->Eof() ? 0 : ds->Field(0)->AsString().trimmed().toInt();
    return v;
}

void TPayrollUpgrade::WriteVersion(const IDBConnectionPtr& c, TSchemaVersion v)
{
    c->Execute(QStringLiteral("UPDATE SY_REGISTRY SET RValue = ? WHERE RName = 'db.version'"), { QString::number(v.Major) });
    c->Execute(QStringLiteral("UPDATE OR INSERT INTO SY_REGISTRY (RName, RType, RValue, RowVer) VALUES (?, 3, ?, 0) MATCHING (RName)"),
        { MinorKey, QString::number(v.Minor) });
}

TSchemaVersion TPayrollUpgrade::Current()
{
    return { TPayrollSchema::Major, TPayrollSchema::Minor };
}

const std::vector<TUpgradeStep>& TPayrollUpgrade::Steps()
{
    static const std::vector<TUpgradeStep> steps = [] {
        std::vector<TUpgradeStep> chain;
        for (int n = TUpgradeResource::First; n <= TUpgradeResource::Last; ++n) {
            TUpgradeStep step;
            step.Version = { n, 0 };
            step.Name = QString::number(n);
            if (const auto code = TUpgradeResource::CodeStep(n))
                step.Routine = UpgradeRoutine(*code);
            else
                step.Script = UpgradeScript(step.Name);
            chain.push_back(std::move(step));
        }
        chain.push_back({ { 130, 1 }, QStringLiteral("130.1"), QString(), &TPayrollUpgrade::Step130_1, {} });
        chain.push_back({ { 130, 2 }, QStringLiteral("130.2"), QString(), &TPayrollUpgrade::Step130_2, {} });
        chain.push_back({ { 130, 3 }, QStringLiteral("130.3"), QString(), &TPayrollUpgrade::Step130_3, {} });
        chain.push_back({ { 130, 4 }, QStringLiteral("130.4"), QString(), &TPayrollUpgrade::Step130_4, {} });
        chain.push_back({ { 130, 5 }, QStringLiteral("130.5"), QString(), &TPayrollUpgrade::Step130_5, {} });
        return chain;
    }();
    return steps;
}

bool TPayrollUpgrade::Needed(const IDBConnectionPtr& c, const std::vector<TUpgradeStep>& steps)
{
    const TSchemaVersion found = ReadVersion(c);
    const TSchemaVersion last = steps.empty() ? Current() : steps.back().Version;
    if (found == last)
        return false;
    // A step brings the version before it up; the first step's starting
    // point is the oldest version the chain takes.
    const TSchemaVersion oldest = steps.empty() ? last : (steps.front().Version.Minor ? TSchemaVersion { steps.front().Version.Major, 0 }
                                                                                      : TSchemaVersion { steps.front().Version.Major - 1, 0 });
    if (found > last || found < oldest)
        RefuseUpgradeVersion(c, found.Text());
    return true;
}

TSchemaVersion TPayrollUpgrade::Apply(const IDBConnectionPtr& c, const std::vector<TUpgradeStep>& steps, const TDBConnectionParams& params,
    const std::function<void(const IDBConnectionPtr&)>& lastly)
{
    TSchemaVersion reached = ReadVersion(c);
    if (!Needed(c, steps))
        return reached;
    TUpgradeRun run { c, params, {} };
    if (run.Params.Database.isEmpty())
        run.Params = TFBDatabase::ParamsOf(c);
    for (const TUpgradeStep& step : steps) {
        if (step.Version <= reached)
            continue;
        const auto fail = [&](const QString& detail) {
            throw EUpgradeError(FormatResString(rc_UpgradeStepFailed, { step.Name, reached.Text(), detail }), reached, step.Name, detail);
        };
        const bool last = &step == &steps.back();
        try {
            if (step.Code) {
                auto tx = c->StartTransaction();
                step.Code(c);
                if (last && lastly)
                    lastly(c);
                WriteVersion(c, step.Version);
                tx->Commit();
            } else {
                if (step.Routine)
                    step.Routine(run);
                else
                    TDBScript::Run(c, step.Script);
                if (step.Version.Minor) {
                    // The program's own steps are recorded by the runner.
                    auto tx = c->StartTransaction();
                    if (last && lastly)
                        lastly(c);
                    WriteVersion(c, step.Version);
                    tx->Commit();
                } else if (const TSchemaVersion now = ReadVersion(c); now != step.Version) {
                    // A step of the chain records its version itself, last of all.
                    fail(QStringLiteral("The step left the version at %1.").arg(now.Text()));
                } else if (last && lastly) {
                    // A script that records its own version: straight after it.
                    auto tx = c->StartTransaction();
                    lastly(c);
                    tx->Commit();
                }
            }
        } catch (const EUpgradeError&) {
            throw;
        } catch (const Exception& e) {
            // The version the database stands at after the failure (a
            // script's committed parts stay).
            try {
                reached = ReadVersion(c);
            } catch (const Exception&) {
            }
            fail(e.Message());
        }
        reached = step.Version;
    }
    // A column a step added reaches the restricted users only through their
    // views made again over the tables as they now stand.
    TUserEmployeeRestriction::FollowSchema(c);
    return reached;
}

QString TPayrollUpgrade::UpgradeFile(const TDBConnectionParams& params, const std::vector<TUpgradeStep>& steps)
{
    if (!params.IsEmbedded()) {
        // A server's file cannot be copied or renamed from here: the steps
        // run in place, each committing with its version, once no other
        // user is attached.
        const IDBConnectionPtr c = TFBDatabase::Open(params);
        try {
            const int others = UpgradeOtherAttachments(c);
            if (others > 0)
                RaiseResString(rc_UpgradeUsersAttached, { params.Database, QString::number(others) });
            if (Needed(c, steps)) {
                Apply(c, steps, params, UpgradeMakeAdministrator(UpgradeAdministrator(c, params.Database)));
                TPayrollDB::KeepKeySeries(c, params.Database, true);
            }
        } catch (...) {
            c->Close();
            throw;
        }
        c->Close();
        return QString();
    }
    const QFileInfo target(params.Database);
    const TUpgradeOwnerOnlyFiles ownerOnly;
    // This run's lock, held until it ends (the descriptor closes with the
    // process, however it ends); another run holding it is refused as a
    // user of the file. Copies nobody holds are a dead run's: removed.
    const QByteArray lockPath = QFile::encodeName(UpgradeRunLockName(target));
    const int runLock = ::open(lockPath.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (runLock < 0)
        throw EDBError(QStringLiteral("%1: %2").arg(UpgradeRunLockName(target), QString::fromLocal8Bit(strerror(errno))));
    if (::flock(runLock, LOCK_EX | LOCK_NB) != 0) {
        ::close(runLock);
        RaiseResString(rc_UpgradeUsersAttached, { params.Database, QString::number(1) });
    }
    const auto releaseRun = [&] {
        ::unlink(lockPath.constData());
        ::close(runLock);
    };
    struct TRunEnd {
        std::function<void()> End;
        ~TRunEnd() { End(); }
    } runEnd { releaseRun };
    for (const QString& leftover : UpgradeLeftovers(target))
        QFile::remove(leftover);
    const QString snapshot = UpgradeHiddenName(target, "upgrade.fdb");
    const QString backup = UpgradeHiddenName(target, "upgrade.fbk");
    TDBConnectionParams copy = params;
    copy.Database = UpgradeHiddenName(target, "upgrading");
    const auto discard = [&] {
        QFile::remove(snapshot);
        QFile::remove(backup);
        QFile::remove(copy.Database);
    };
    // The original is never attached, so a failure leaves it byte for byte
    // as it was: while the engine's lock shows that no program has it open,
    // its bytes are copied, and the backup and restore work on that copy.
    {
        const QByteArray path = QFile::encodeName(params.Database);
        const int fd = ::open(path.constData(), O_RDONLY | O_CLOEXEC);
        if (fd < 0)
            throw EDBError(QStringLiteral("%1: %2").arg(params.Database, QString::fromLocal8Bit(strerror(errno))));
        if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
            ::close(fd);
            int others = 1;
            try {
                const IDBConnectionPtr c = TFBDatabase::Open(params);
                others = std::max(1, UpgradeOtherAttachments(c));
                c->Close();
            } catch (const EDBError&) {
            }
            RaiseResString(rc_UpgradeUsersAttached, { params.Database, QString::number(others) });
        }
        // Copied into a file made for the owner alone (a copy takes the
        // original's mode otherwise).
        bool copied = false;
        {
            QFile in(params.Database), out(snapshot);
            if (in.open(QIODevice::ReadOnly) && out.open(QIODevice::WriteOnly | QIODevice::NewOnly) && out.setPermissions(kUpgradeOwnerOnly)) {
                copied = true;
                while (copied && !in.atEnd()) {
                    const QByteArray block = in.read(1 << 20);
                    copied = !block.isEmpty() && out.write(block) == block.size();
                }
                copied = copied && out.flush();
            }
        }
        ::flock(fd, LOCK_UN);
        ::close(fd);
        if (!copied) {
            discard();
            RaiseResString(rc_UpgradeCannotRename, { params.Database, snapshot });
        }
    }
    TSchemaVersion old;
    try {
        TDBConnectionParams snap = params;
        snap.Database = snapshot;
        std::optional<TUpgradeAdministrator> admin;
        {
            const IDBConnectionPtr c = TFBDatabase::Open(snap);
            old = ReadVersion(c);
            bool needed = false;
            try {
                needed = Needed(c, steps);
                if (needed)
                    admin = UpgradeAdministrator(c, params.Database);
            } catch (...) {
                c->Close();
                throw;
            }
            c->Close();
            if (!needed) {
                discard();
                return QString();
            }
        }
        TFBDatabase::Backup(snap, backup);
        QFile::remove(snapshot);
        // Restored in a folder of its own and given its name once it is the
        // owner's alone (the engine makes its files 0660 whatever the mask).
        TFBDatabase::Restore(backup, copy);
        QFile::remove(backup);
        IDBConnectionPtr c = TFBDatabase::Open(copy);
        try {
            Apply(c, steps, copy, UpgradeMakeAdministrator(admin));
            // Nobody else has the copy open: each series follows its last key.
            TPayrollDB::KeepKeySeries(c, params.Database, true);
        } catch (const EUpgradeError& e) {
            c->Close();
            // The copy goes; the company stays at the version it had.
            throw EUpgradeError(FormatResString(rc_UpgradeStepFailed, { e.Step(), old.Text(), e.Detail() }), old, e.Step(), e.Detail());
        } catch (...) {
            c->Close();
            throw;
        }
        c->Close();
        // The copy must open at the new version before the original moves.
        c = TFBDatabase::Open(copy);
        const TSchemaVersion reached = ReadVersion(c);
        c->Close();
        if (reached != steps.back().Version)
            RefuseUpgradeVersion(c, reached.Text());
    } catch (...) {
        discard();
        throw;
    }
    const QString kept = UpgradeKeptName(params.Database, old);
    const QFileDevice::Permissions companyMode = QFile::permissions(params.Database);
    if (!QFile::rename(params.Database, kept)) {
        discard();
        RaiseResString(rc_UpgradeCannotRename, { params.Database, kept });
    }
    // The kept file holds the secrets as the old version stored them.
    QFile::setPermissions(kept, kUpgradeOwnerOnly);
    if (!QFile::rename(copy.Database, params.Database)) {
        QFile::rename(kept, params.Database);
        discard();
        RaiseResString(rc_UpgradeCannotRename, { copy.Database, params.Database });
    }
    // The upgraded company is reached as the original was.
    QFile::setPermissions(params.Database, companyMode);
    return kept;
}

void TPayrollUpgrade::Step130_1(const IDBConnectionPtr& c)
{
    // Every key series stands at least at the highest key it numbers: one
    // the chain made only when its table had rows is made now, and one an
    // earlier program left behind (lines of a run keyed by another series
    // than the rows they mirror) is moved past its keys.
    for (const QString& series : TPayrollSchema::Schema().Generators) {
        // A table a later step makes brings its series with it.
        if (const TSchemaTable* t = TPayrollSchema::Schema().FindTable(series); t && c->GetFieldDefs(t->Name).empty())
            continue;
        const int64_t highest = TPayrollDB::HighestKey(c, series);
        if (!c->Open(QStringLiteral("SELECT COUNT(*) FROM RDB$GENERATORS WHERE RDB$GENERATOR_NAME = ?"), { series })->Field(0)->AsInteger()) {
            // Made at once, in a transaction of its own: the rest of the step
            // takes keys from them. A series made by a step that then fails
            // is what the step made when it runs again.
            QStringList ddl { TSchemaDDL::CreateGenerator(series) };
            if (highest > 0)
                ddl << QStringLiteral("ALTER SEQUENCE %1 RESTART WITH %2").arg(series).arg(highest);
            c->ExecuteDDL(ddl);
            continue;
        }
        const int64_t at = c->Open(QStringLiteral("SELECT GEN_ID(%1, 0) FROM RDB$DATABASE").arg(series))->Field(0)->AsInt64();
        if (at < highest)
            c->Open(QStringLiteral("SELECT GEN_ID(%1, %2) FROM RDB$DATABASE").arg(series).arg(highest - at))->Field(0)->AsInt64();
    }

    // Builds before the secrets were sealed kept them in the clear in
    // narrower columns.
    UpgradeWiden(c, "SY_PROFILE", "GOOGLEMAPSAPIKEY", 160);
    UpgradeWiden(c, "SY_PROFILE", "SMTP_URI", 400);
    for (IDSPtr ds = c->Open(QStringLiteral("SELECT AutoKey, GoogleMapsAPIKey, SMTP_URI FROM SY_PROFILE")); !ds->Eof(); ds->Next()) {
        const int64_t key = ds->Field(0)->AsInt64();
        const QString mapKey = ds->Field(1)->AsString();
        if (!mapKey.isEmpty() && !TSecret::IsProtected(mapKey))
            c->Execute(QStringLiteral("UPDATE SY_PROFILE SET GoogleMapsAPIKey = ? WHERE AutoKey = ?"), { TSecret::Protect(mapKey), key });
        const QString uri = ds->Field(2)->AsString();
        if (!uri.trimmed().isEmpty()) {
            TSMTPSettings smtp = TSMTPSettings::Parse(uri);
            if (!smtp.Password.isEmpty() && !TSecret::IsProtected(smtp.Password)) {
                smtp.Password = TSecret::Protect(smtp.Password);
                c->Execute(QStringLiteral("UPDATE SY_PROFILE SET SMTP_URI = ? WHERE AutoKey = ?"), { smtp.ToURI(), key });
            }
        }
    }
    // The script a new employee's first bonus runs.
    const IDSPtr script = c->Open(QStringLiteral("SELECT COUNT(*) FROM SY_DIY WHERE GUID = ?"), { TPayrollDB::NewEmployeeBonusWagesScript });
    if (script->Field(0)->AsInteger() == 0)
        TPayrollDB::AddBonusWagesScript(c);

    // Users of an earlier program keep passwords in a form of its own, which
    // signs nobody in here: they are removed, so the company asks at its
    // first start for the administrator, as one without users does.
    std::vector<int64_t> unhashed;
    for (IDSPtr ds = c->Open(QStringLiteral("SELECT AutoKey, Passwd FROM SY_USER")); !ds->Eof(); ds->Next())
        if (!ds->Field(1)->IsNull() && !TPasswordHash::IsHash(ds->Field(1)->AsString()))
            unhashed.push_back(ds->Field(0)->AsInt64());
    for (const int64_t key : unhashed)
        c->Execute(QStringLiteral("UPDATE SY_USER SET Passwd = NULL, PasswdHistory = NULL WHERE AutoKey = ?"), { key });
}

void TPayrollUpgrade::Step130_2(const IDBConnectionPtr& c)
{
    // Builds before kept only the bonus-wages script, while the leave
    // groups' lines name the shipped entitlement processor.
    TPayrollDB::AddShippedScripts(c);
}

void TPayrollUpgrade::Step130_3(const IDBConnectionPtr& c)
{
    if (!UpgradeDifferingGrounds(c).empty() || !UpgradeOvertimeByTheDay(c).isEmpty())
        c->Execute(QStringLiteral("UPDATE OR INSERT INTO SY_REGISTRY (RName, RType, RValue, RowVer) VALUES (?, 3, ?, 0) MATCHING (RName)"),
            { NoticeKey, QStringLiteral("130.3") });
}

void TPayrollUpgrade::Step130_4(const IDBConnectionPtr& c)
{
    const TSchema& schema = TPayrollSchema::Schema();
    if (c->GetFieldDefs(QStringLiteral("SY_USER_HELD")).empty()) {
        QStringList ddl { TSchemaDDL::CreateTable(*schema.FindTable(QStringLiteral("SY_USER_HELD"))) };
        for (const TSchemaIndex& i : schema.Indexes)
            if (i.Table.compare(QLatin1String("SY_USER_HELD"), Qt::CaseInsensitive) == 0)
                ddl << TSchemaDDL::CreateIndex(i);
        if (!c->Open(QStringLiteral("SELECT COUNT(*) FROM RDB$GENERATORS WHERE RDB$GENERATOR_NAME = 'SY_USER_HELD'"))->Field(0)->AsInteger())
            ddl << TSchemaDDL::CreateGenerator(QStringLiteral("SY_USER_HELD"));
        c->ExecuteDDL(ddl);
    }
    // The profile as a user whose rights do not name its secrets reads it.
    for (const TSchemaView& v : schema.Views)
        if (v.Name == QLatin1String("V_SY_PROFILE")
            && !c->Open(QStringLiteral("SELECT COUNT(*) FROM RDB$RELATIONS WHERE RDB$RELATION_NAME = 'V_SY_PROFILE'"))->Field(0)->AsInteger())
            c->ExecuteDDL(TSchemaDDL::CreateView(v));
    // Whether a user is asked for a new password moves out of his setting
    // into a column of its own.
    bool hasColumn = false;
    for (const TFieldDef& d : c->GetFieldDefs(QStringLiteral("SY_USER")))
        hasColumn = hasColumn || d.Name.compare(QLatin1String("ChangePassword"), Qt::CaseInsensitive) == 0;
    if (!hasColumn)
        c->ExecuteDDL(QStringLiteral("ALTER TABLE SY_USER ADD ChangePassword SMALLINT"));
    std::vector<std::pair<int64_t, TUserSetting>> users;
    for (IDSPtr ds = c->Open(QStringLiteral("SELECT AutoKey, Setting FROM SY_USER WHERE Setting IS NOT NULL")); !ds->Eof(); ds->Next())
        users.emplace_back(ds->Field(0)->AsInt64(), TUserSetting::FromBytes(ds->Field(1)->AsBytes()));
    for (const auto& [key, setting] : users) {
        const QByteArray bytes = setting.ToBytes();
        c->Execute(QStringLiteral("UPDATE SY_USER SET Setting = ?, ChangePassword = ? WHERE AutoKey = ?"),
            { bytes.isEmpty() ? TVariant() : TVariant(bytes), TVariant(setting.ChangePassword ? 1 : 0), TVariant(key) });
    }
}

void TPayrollUpgrade::Step130_5(const IDBConnectionPtr& c)
{
    // The cloud token leaves the registry, which every user reads, for a
    // secret column of the profile.
    bool hasColumn = false;
    for (const TFieldDef& d : c->GetFieldDefs(QStringLiteral("SY_PROFILE")))
        hasColumn = hasColumn || d.Name.compare(QLatin1String("CloudToken"), Qt::CaseInsensitive) == 0;
    if (!hasColumn)
        c->ExecuteDDL(QStringLiteral("ALTER TABLE SY_PROFILE ADD CloudToken VARCHAR(255)"));
    const IDSPtr token = c->Open(QStringLiteral("SELECT RValue FROM SY_REGISTRY WHERE RName = 'cloud.token'"));
    if (token->Eof())
        return;
    const TVariant sealed = token->Field(0)->IsNull() ? TVariant() : TVariant(token->Field(0)->AsString());
    c->Execute(QStringLiteral("UPDATE SY_PROFILE SET CloudToken = ? WHERE AutoKey = (SELECT MIN(AutoKey) FROM SY_PROFILE)"), { sealed });
    c->Execute(QStringLiteral("DELETE FROM SY_REGISTRY WHERE RName = 'cloud.token'"));
}

QStringList TPayrollUpgrade::KeptSettings(const IDBConnectionPtr& c)
{
    QStringList said;
    for (const auto& [g, row] : UpgradeDifferingGrounds(c)) {
        const bool newCounts = PayItemDefaultRowContrib(g->Kind) & g->Bit;
        said << FormatResString(newCounts ? rc_UpgradeKeptCountsNot : rc_UpgradeKeptCounts, { row, LoadResString(g->Base), LoadResString(g->Why) });
    }
    if (const QString overtime = UpgradeOvertimeByTheDay(c); !overtime.isEmpty())
        said << FormatResString(rc_UpgradeKeptOvertimeByTheDay, { overtime });
    return said;
}

QString TPayrollUpgrade::TakeNotice(const IDBConnectionPtr& c)
{
    auto tx = c->StartTransaction();
    if (c->Open(QStringLiteral("SELECT COUNT(*) FROM SY_REGISTRY WHERE RName = ?"), { NoticeKey })->Field(0)->AsInteger() == 0)
        return QString();
    c->Execute(QStringLiteral("DELETE FROM SY_REGISTRY WHERE RName = ?"), { NoticeKey });
    QStringList screens;
    if (!UpgradeOvertimeByTheDay(c).isEmpty())
        screens << LoadResString(rc_Maintain_Overtime);
    for (const auto& found : UpgradeDifferingGrounds(c)) {
        const QString screen = LoadResString(found.first->Screen);
        if (!screens.contains(screen))
            screens << screen;
    }
    const QStringList kept = KeptSettings(c);
    tx->Commit();
    if (kept.isEmpty())
        return QString();
    return FormatResString(rc_UpgradeKeptSettings, { kept.join(QStringLiteral("\n")), LoadResString(rc_Payroll_Maintenance), screens.join(QStringLiteral(", ")) });
}
