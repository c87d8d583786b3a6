// The Tessaly program: a thin shell that registers which package serves which
// name and hands over to the application object. Until the application shell
// exists it opens the company database (making a new one on first use) and
// reports what it holds.

#include <QtCore/QCommandLineParser>
#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtCore/QStandardPaths>
#include <QtCore/QTextStream>

#include "Host.Names.h"
#include "Package.h"
#include "Payroll.DB.h"

namespace {
QString DefaultCompanyPath()
{
    const QString dir = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    QDir().mkpath(dir);
    return QDir(dir).filePath(QStringLiteral("company.fdb"));
}
} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("tessaly"));
    QCoreApplication::setApplicationVersion(QStringLiteral(TESSALY_VERSION));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Payroll, HR, leave and time attendance for Malaysian employers."));
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addPositionalArgument(QStringLiteral("company"),
        QStringLiteral("Company database: a file path (opened in-process) or host:/path on a Firebird server."));
    parser.process(app);

    QTextStream out(stdout);
    QTextStream err(stderr);
    QString company = parser.positionalArguments().value(0, DefaultCompanyPath());
    try {
        for (const QString& name : StartUpPackageNames())
            TPackage(name).Load();
        IDBConnectionPtr db;
        TDBConnectionParams where;
        where.Database = company;
        const bool local = where.IsEmbedded();
        // A local file is named by its full path from here on, in messages too;
        // a relative one is found from the folder the program was started in.
        if (local)
            company = QFileInfo(company).absoluteFilePath();
        if (local && !QFileInfo::exists(company)) {
            out << "Creating company database " << company << "\n";
            db = TPayrollDB::Create(company);
        } else {
            db = TPayrollDB::Open(company);
        }
        out << "Tessaly " << TESSALY_VERSION << "\n"
            << "Company database: " << db->DatabaseName() << " (version " << TPayrollDB::ReadVersion(db) << ")\n";
        auto ds = db->Open(QStringLiteral("SELECT COUNT(*) FROM HR_EMP"));
        out << "Employees: " << ds->Field(0)->AsInt64() << "\n"
            << "Plug-in directory: " << TPackage::PluginDirectory() << "\n";
        out.flush();
        return 0;
    } catch (const std::exception& e) {
        err << e.what() << "\n";
        return 1;
    }
}
