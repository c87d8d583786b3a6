// A company to try the program on, made as the program makes one and
// entered through its own screens' bindings: the company a clerk has at
// the end of 2024 (Scenario.Year.h): its profile with every agency's
// number, a bank transfer and a cheque, a taxable and a tax-exempt
// allowance, six employees of several religions and nationalities (a
// joiner, a leaver, a bonus in June, a foreign worker, a family, a zakat
// deducted from pay, a company car), their leave entitlement computed and
// leave taken through the leave screens, and the twelve month-end runs of
// 2024 made by the month-end wizard. Every year-end screen shows something
// true on it: the EA and EC forms, CP8D, e-Data Praisi, Lampiran B and 2,
// PCB 2(II), the monthly returns with the zakat, the leave balances, the
// payslips, the salary credits.
//
//   Tessaly.DemoCompany <company.fdb>
//
// The company is made in a temporary folder, offscreen, then copied by the
// engine's backup and restore to the file named, which must not exist. Its
// first user is ADMIN, password rahsia-123. Nothing of it is a real
// person's.

#include <QtCore/QFileInfo>
#include <QtCore/QTemporaryDir>
#include <cstdio>

#include "DB.Firebird.h"
#include "Offscreen.Kit.h"
#include "Scenario.Company.h"
#include "Scenario.Year.h"

int main(int argc, char* argv[])
{
    // Made offscreen, whatever display the caller has: the screens it goes
    // through never show.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    TOffscreenKit::App();
    if (argc != 2) {
        std::fprintf(stderr, "Usage: Tessaly.DemoCompany <company.fdb>\n");
        return 2;
    }
    const QString target = QFileInfo(QString::fromLocal8Bit(argv[1])).absoluteFilePath();
    if (QFileInfo::exists(target)) {
        std::fprintf(stderr, "%s exists already: name a new file.\n", qPrintable(target));
        return 2;
    }
    try {
        QTemporaryDir scratch;
        const QString backup = scratch.filePath(QStringLiteral("demo.fbk"));
        TScenarioCompany::TFirstStart start;
        start.Today = TDateTime::EncodeDate(2025, 1, 15);
        // The demonstration is a company file: its users and passwords are
        // the program's, whichever way it is made.
        start.OwnUsers = false;
        int people = 0;
        {
            TScenarioCompany company(start);
            people = int(TScenarioYear::Make().Codes.size());
            TFBDatabase::Backup(TDBConnectionParams::FromSettings(company.DatabaseName()), backup);
        }
        TFBDatabase::Restore(backup, TDBConnectionParams::FromSettings(target));
        std::printf("Made %s: %d employees paid by the month-end runs of January to December 2024. Sign in as %s with the password %s. "
                    "Start the program on it with: scripts/run.sh %s\n",
            qPrintable(target), people, qPrintable(start.User), qPrintable(start.Password), qPrintable(target));
        return 0;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
}
