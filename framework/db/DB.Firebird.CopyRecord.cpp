#include "DB.Firebird.CopyRecord.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QRandomGenerator>
#include <QtCore/QRegularExpression>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include "App.Settings.h"
#include "DB.Intf.h"

namespace fbimpl {

TFBServiceSteps::THook& FBStepHook()
{
    static TFBServiceSteps::THook hook;
    return hook;
}

QString FBErrno()
{
    return QString::fromLocal8Bit(std::strerror(errno));
}

QString FBHiddenStem(const QString& name)
{
    return name.startsWith(u'.') ? name : QStringLiteral(".") + name;
}

QString FBHiddenSibling(const QString& path, const char* what)
{
    const qsizetype slash = std::max(path.lastIndexOf(u'/'), path.lastIndexOf(u'\\'));
    return path.left(slash + 1)
        + QStringLiteral("%1.%2.%3")
              .arg(FBHiddenStem(path.mid(slash + 1)))
              .arg(QRandomGenerator::global()->generate64(), 16, 16, QLatin1Char('0'))
              .arg(QLatin1String(what));
}

QStringList FBHiddenSiblings(const QFileInfo& file, const char* what)
{
    const QRegularExpression made(QStringLiteral("^%1\\.[0-9a-f]{16}\\.%2$")
                                      .arg(QRegularExpression::escape(FBHiddenStem(file.fileName())), QRegularExpression::escape(QLatin1String(what))));
    QStringList found;
    for (const QString& name : file.dir().entryList(QDir::Files | QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot))
        if (made.match(name).hasMatch())
            found << file.dir().filePath(name);
    return found;
}

bool FBNobodyHolds(const QString& path)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool free = ::flock(fd, LOCK_EX | LOCK_NB) == 0;
    ::close(fd);
    return free;
}

void FBRemoveRestoreFolder(const QString& folder)
{
    QDir dir(folder);
    for (const QString& name : dir.entryList(QDir::Files | QDir::Hidden | QDir::System))
        QFile::remove(dir.filePath(name));
    dir.rmdir(folder);
}

QString FBRestoreRecordFolder()
{
    return QFileInfo(TAppSettings::FilePath()).absoluteDir().filePath(QStringLiteral("restoring"));
}

bool FBIsRestoreHiddenName(const QString& name)
{
    static const QRegularExpression shape(QStringLiteral("[/\\\\]\\.[^/\\\\]+\\.[0-9a-f]{16}\\.restoring$"));
    return shape.match(name).hasMatch();
}
bool FBIsBackupHiddenName(const QString& name)
{
    static const QRegularExpression shape(QStringLiteral("^/.*/\\.[^/\\\\]+\\.[0-9a-f]{16}\\.backup$"));
    return shape.match(name).hasMatch();
}

TFBCopyRecord::TFBCopyRecord(const QString& hidden)
{
    const QString folder = FBRestoreRecordFolder();
    if (!QDir().mkpath(folder))
        throw EDBError(QStringLiteral("Cannot keep the record of the copy in %1").arg(folder));
    QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    FPath = QDir(folder).filePath(QStringLiteral("%1").arg(QRandomGenerator::global()->generate64(), 16, 16, QLatin1Char('0')));
    FFd = ::open(QFile::encodeName(FPath).constData(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (FFd < 0)
        throw EDBError(QStringLiteral("Cannot keep the record of the copy in %1: %2").arg(folder, FBErrno()));
    ::flock(FFd, LOCK_EX);
    const QByteArray text = hidden.toUtf8();
    if (::write(FFd, text.constData(), size_t(text.size())) != text.size() || ::fsync(FFd) != 0) {
        const QString why = FBErrno();
        End(true);
        throw EDBError(QStringLiteral("Cannot keep the record of the copy in %1: %2").arg(folder, why));
    }
}

void TFBCopyRecord::End(bool remove)
{
    if (FFd < 0)
        return;
    if (remove)
        ::unlink(QFile::encodeName(FPath).constData());
    ::close(FFd);
    FFd = -1;
}

} // namespace fbimpl
