// The time from a process's start to the shown main window, on a company of
// 10,000 employees, beside the time from a process's start to that company
// opened alone. Both are new processes of this program, started in turns
// (window, open, window, ...) so that load on the machine weighs on both;
// each is timed from its start to the line it writes when ready.
//
//   Tessaly.Startup.Bench [employees] [rounds]       (10000, 5)

#include <QtCore/QCoreApplication>
#include <QtCore/QElapsedTimer>
#include <QtCore/QProcess>
#include <QtCore/QTemporaryDir>
#include <QtCore/QTextStream>
#include <QtWidgets/QApplication>
#include <algorithm>
#include <cstdio>

#include "App.SignIn.h"
#include "DB.Connection.h"
#include "Dialog.Service.h"
#include "Offscreen.Kit.h"
#include "Package.h"
#include "Payroll.DB.h"
#include "Shell.App.h"
#include "Shell.MainWindow.h"
#include "Shell.SignIn.h"
#include "Bench.Result.h"

namespace {

// The seed creates the administrator with these two values and the window child signs in with
// them, so both must use the same pair.
const char* const kStartupBenchUser = "ADMIN";
const char* const kStartupBenchPassword = "bench-password";

// Fills a new company in one transaction. The administrator is created only after the commit, so
// that step runs outside the transaction.
void StartupBenchSeed(const QString& path, int employees)
{
    auto db = TPayrollDB::Create(path);
    auto tx = db->StartTransaction();
    auto emp = db->Prepare(QStringLiteral(
        "INSERT INTO HR_EMP (AutoKey, Code, Name, Gender, Branch, HRGroup, Department, Category, Project, Job, Task, Nationality, Race, Religion, "
        "Calendar, JoinDate, WagesType, Wages, Contrib, Frequency, PaymentMethod, LeaveGroup, WorkOT, RowVer) "
        "VALUES (?, ?, ?, 'F', '----', '----', '----', '----', '----', '----', '----', 'MY', '----', 'I', '----', ?, '----', ?, '----', '----', "
        "'----', '----', '----', 1)"));
    // One call reserves the keys for the whole block, so row i simply takes first + i; with 10,000
    // employees the last key is first + 9999.
    const int64_t first = db->Reserve(QStringLiteral("HR_EMP"), employees);
    // The code is padded to at least five digits: i = 7 gives E00007. From 100000 on it grows to
    // six digits instead of being cut.
    for (int i = 0; i < employees; ++i)
        emp->Execute({ TVariant(first + i), TVariant(QStringLiteral("E%1").arg(i, 5, 10, QLatin1Char('0'))), TVariant(QStringLiteral("Employee %1").arg(i)),
            TVariant(TDateTime::EncodeDate(2020, 1, 1)), TVariant(Currency::FromUnits(3000)) });
    tx->Commit();
    TAppSignIn::CreateAdministrator(db, kStartupBenchUser, QStringLiteral("Administrator"), kStartupBenchPassword);
}

int StartupBenchChildOpen(const QString& path)
{
    auto db = TPayrollDB::Open(path);
    std::printf("ready\n");
    // Output to a pipe is buffered in full, so without the flush the line would arrive only at
    // exit and the parent would time the shutdown too.
    std::fflush(stdout);
    return 0;
}

// Runs the real start with the sign-in form answered by a script. When Start gives no window it
// returns 1 without a "ready" line, which the parent turns into an exception.
int StartupBenchChildWindow(const QString& path, const QString& settings)
{
    TOffscreenKit::App();
    auto dialogs = std::make_shared<TScriptedDialogs>();
    // The answer must be in place before shell.Start(), since the start has nobody at the keyboard
    // to fill in the form.
    dialogs->OnForm(kSignInFormID, [](const IInterfacePtr& element) {
        auto request = std::dynamic_pointer_cast<TSignInRequest>(element);
        request->UserCode = QString::fromLatin1(kStartupBenchUser);
        request->Password = QString::fromLatin1(kStartupBenchPassword);
        return true;
    });
    // Declared before the shell, so it is destroyed after it and the scripted dialogs last as long
    // as the shell does.
    TDialogsOverride scripted(dialogs);
    TShellApp shell({ path, settings, QString() });
    TTessalyMainWindow* window = shell.Start();
    if (!window)
        return 1;
    window->resize(TOffscreenKit::CaptureSize);
    window->show();
    // Handles the events that show() left waiting, so their cost falls inside the measured time.
    TOffscreenKit::ProcessEvents();
    std::printf("ready %s\n", qPrintable(TPackage::LoadedPackages().join(QLatin1Char(' '))));
    std::fflush(stdout);
    return 0;
}

// Milliseconds from the start of a child to its "ready" line.
double StartupBenchTimeChild(const QStringList& arguments, QString& said)
{
    QProcess child;
    // The child's error output goes straight to this process's own, so it never mixes with the
    // text searched for "ready".
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QElapsedTimer t;
    // Started before the child, so that creating the process counts as well.
    t.start();
    child.start(QCoreApplication::applicationFilePath(), arguments);
    // The program may say other things first; the time is that of the line
    // that starts "ready".
    QByteArray out;
    // Matches only at the start of a line: "already" inside a message does not count. The loop
    // also waits for a closing line break, so the package list is not cut in half.
    const auto ready = [&] { return out.startsWith("ready") || out.contains("\nready"); };
    // The wait also ends when the child exits or stays silent for 120 seconds; the limit applies
    // to each wait, not to the whole run.
    while (!(ready() && out.endsWith('\n')) && child.waitForReadyRead(120000))
        out += child.readAllStandardOutput();
    // Read before waiting for the exit, so the child's shutdown is left out.
    const double ms = double(t.nsecsElapsed()) / 1e6;
    child.waitForFinished(120000);
    // For "log\nready A" indexOf gives 3 and the text is taken from 4, "ready A". With no such
    // line, -1 + 1 = 0 keeps the whole output for the error message.
    said = QString::fromUtf8(out.mid(out.startsWith("ready") ? 0 : out.indexOf("\nready") + 1)).trimmed();
    if (!said.startsWith(QLatin1String("ready")))
        throw Exception(QStringLiteral("The child %1 did not start: %2").arg(arguments.join(' '), said));
    return ms;
}

// Takes a copy, so sorting leaves the caller's rounds in order. An even count gives the mean of
// the middle two: 1, 2, 3, 10 gives 2.5. The vector must not be empty.
double StartupBenchMedian(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.size() % 2 ? v[v.size() / 2] : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2;
}

} // namespace

// One program plays three roles. The child modes are tested first and return before any seeding;
// without them the arguments are read as the employee count and the rounds.
int main(int argc, char* argv[])
{
    if (argc >= 3 && QByteArray(argv[1]) == "--open") {
        QCoreApplication app(argc, argv);
        return StartupBenchChildOpen(QString::fromLocal8Bit(argv[2]));
    }
    if (argc >= 4 && QByteArray(argv[1]) == "--window")
        return StartupBenchChildWindow(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]));

    QCoreApplication app(argc, argv);
    const int employees = argc > 1 ? QByteArray(argv[1]).toInt() : 10000;
    const int rounds = argc > 2 ? QByteArray(argv[2]).toInt() : 5;
    // The folder is removed when main returns, and the database and settings go with it. All
    // rounds share both files.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("startup.fdb"));
    const QString settings = dir.filePath(QStringLiteral("settings.ini"));
    QTextStream out(stdout);
    try {
        QElapsedTimer seed;
        seed.start();
        StartupBenchSeed(path, employees);
        out << "Company of " << employees << " employees made in " << seed.elapsed() << " ms" << Qt::endl;
        std::vector<double> window, open, difference;
        QString said;
        for (int r = 0; r < rounds; ++r) {
            const double w = StartupBenchTimeChild({ QStringLiteral("--window"), path, settings }, said);
            // Skips the six characters of "ready ". It must come before the next child is timed,
            // because that call overwrites said.
            if (r == 0)
                out << "Packages loaded when the window shows: " << said.mid(6) << Qt::endl;
            const double o = StartupBenchTimeChild({ QStringLiteral("--open"), path }, said);
            window.push_back(w);
            open.push_back(o);
            difference.push_back(w - o);
            out << QStringLiteral("round %1: window %2 ms, open alone %3 ms, the window's cost %4 ms").arg(r + 1).arg(w, 0, 'f', 0).arg(o, 0, 'f', 0).arg(w - o, 0, 'f', 0)
                << Qt::endl;
        }
        // The median of the differences, not the difference of the medians. Windows of 1000, 1300,
        // 1200 and opens of 400, 500, 600 differ by 600, 800, 600: the cost is 600, where the
        // medians would give 700.
        const double cost = StartupBenchMedian(difference);
        out << QStringLiteral("median: window %1 ms, open alone %2 ms, the window's cost %3 ms (goal: at most 1500 ms): %4")
                   .arg(StartupBenchMedian(window), 0, 'f', 0)
                   .arg(StartupBenchMedian(open), 0, 'f', 0)
                   .arg(cost, 0, 'f', 0)
                   .arg(cost <= 1500 ? QStringLiteral("met") : QStringLiteral("not met"))
            << Qt::endl;
        // BenchResult is given seconds, so 1200 ms becomes 1.2 and the 1500 ms goal becomes 1.5.
        std::vector<double> seconds;
        for (const double ms : difference)
            seconds.push_back(ms / 1000);
        BenchResult("start to the shown window, beyond the company opened alone", employees, seconds, 1.5, "s");
        return 0;
    } catch (const std::exception& e) {
        out << e.what() << Qt::endl;
        return 1;
    }
}
