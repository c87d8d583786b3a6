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

#include "DB.Firebird.h"
#include "DB.Script.h"
#include "DataSnap.ProfileRules.h"
#include "Payroll.DB.h"
#include "Payroll.ResStr.Common.h"
#include "Payroll.Schema.h"
#include "Secret.h"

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

// Contribution bits of the default commission: a build before the
// correction gave it every base (159); a new company's are a new
// commission's (additional PCB in place of PCB). A row the user changed
// keeps its bits.
constexpr int kUpgradeOldCommission = 159, kUpgradeCommission = PayItemDefaultContrib(TPayItemKind::Commission);

[[noreturn]] void RefuseUpgradeVersion(const IDBConnectionPtr& c, TSchemaVersion found)
{
    RaiseResString(rc_DatabaseVersionNotSupported, { c->DatabaseName(), found.Text(), TPayrollUpgrade::Current().Text() });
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

// The hidden copies a run makes (UpgradeHiddenName) beside the company.
QStringList UpgradeLeftovers(const QFileInfo& target)
{
    const QRegularExpression made(QStringLiteral("^\\.%1\\.[0-9a-f]{16}\\.(upgrade\\.fdb|upgrade\\.fbk|upgrading)$")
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
    const IDSPtr ds = c->Open(QStringLiteral("SELECT COUNT(*) FROM MON$ATTACHMENTS WHERE MON$ATTACHMENT_ID <> CURRENT_CONNECTION "
                                             "AND MON$SYSTEM_FLAG = 0"));
    return ds->Field(0)->AsInteger();
}

} // namespace

TSchemaVersion TPayrollUpgrade::ReadVersion(const IDBConnectionPtr& c)
{
    const QString major = TPayrollDB::ReadVersion(c);
    if (major.isEmpty())
        return {};
    TSchemaVersion v;
    v.Major = major.toInt();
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
    static const std::vector<TUpgradeStep> steps {
        { { 130, 1 }, QStringLiteral("130.1"), QString(), &TPayrollUpgrade::Step130_1 },
        { { 130, 2 }, QStringLiteral("130.2"), QString(), &TPayrollUpgrade::Step130_2 },
    };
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
        RefuseUpgradeVersion(c, found);
    return true;
}

TSchemaVersion TPayrollUpgrade::Apply(const IDBConnectionPtr& c, const std::vector<TUpgradeStep>& steps)
{
    TSchemaVersion reached = ReadVersion(c);
    if (!Needed(c, steps))
        return reached;
    for (const TUpgradeStep& step : steps) {
        if (step.Version <= reached)
            continue;
        try {
            if (!step.Script.isEmpty()) {
                TDBScript::Run(c, step.Script);
                auto tx = c->StartTransaction();
                WriteVersion(c, step.Version);
                tx->Commit();
            } else {
                auto tx = c->StartTransaction();
                step.Code(c);
                WriteVersion(c, step.Version);
                tx->Commit();
            }
        } catch (const EDBScriptError& e) {
            throw EUpgradeError(FormatResString(rc_UpgradeStepFailed, { step.Name, reached.Text(), e.Message() }), reached);
        } catch (const Exception& e) {
            throw EUpgradeError(FormatResString(rc_UpgradeStepFailed, { step.Name, reached.Text(), e.Message() }), reached);
        }
        reached = step.Version;
    }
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
            Apply(c, steps);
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
        {
            const IDBConnectionPtr c = TFBDatabase::Open(snap);
            old = ReadVersion(c);
            bool needed = false;
            try {
                needed = Needed(c, steps);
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
        TFBDatabase::Restore(backup, copy);
        // The engine gives a database it makes a mode of its own, whatever
        // the mask: the copy is made the owner's before the steps run.
        QFile::setPermissions(copy.Database, kUpgradeOwnerOnly);
        QFile::remove(backup);
        IDBConnectionPtr c = TFBDatabase::Open(copy);
        try {
            Apply(c, steps);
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
            RefuseUpgradeVersion(c, reached);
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
    c->Execute(QStringLiteral("UPDATE PR_CO SET ContribAttr = ? WHERE Code = '----' AND ContribAttr = ?"), { kUpgradeCommission, kUpgradeOldCommission });
}

void TPayrollUpgrade::Step130_2(const IDBConnectionPtr& c)
{
    // Builds before kept only the bonus-wages script, while the leave
    // groups' lines name the shipped entitlement processor.
    TPayrollDB::AddShippedScripts(c);
}
