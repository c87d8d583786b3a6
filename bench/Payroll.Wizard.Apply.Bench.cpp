// The month end of March 2024 run from the month-end wizard ("Process"
// pressed over its filled employee frame, the question about February
// answered, the payroll document opened after it) beside the same request saved
// through "Payroll.Processor.OPF" directly, each on a copy of the same
// seeded embedded company, alternately, the order swapped every round.
// Printed: the median and spread of the wizard's time over the request's
// (goal: at most 1.05).
//
// Tessaly.Payroll.Wizard.Apply.Bench [employees] (default 10000;
// TESSALY_BENCH_ROUNDS rounds, default 3).

#include <QtCore/QElapsedTimer>
#include <QtWidgets/QPushButton>
#include <algorithm>
#include <cstdio>
#include <memory>

#include "App.Session.h"
#include "BO.Binding.h"
#include "Bench.PayRun.h"
#include "Bench.Result.h"
#include "DataSnap.Session.h"
#include "Dialog.Service.h"
#include "Form.Factory.h"
#include "Form.Host.h"
#include "Offscreen.Kit.h"
#include "Payroll.DB.h"
#include "Payroll.Trans.BO.Intf.PayRun.h"

namespace {

// The documents the wizard opens, kept until the round is over.
class TApplyBenchDocuments : public TInterfacedObject, public virtual IAppDocuments {
public:
    QWidget* OpenDocument(const QString& formId) override
    {
        Forms.emplace_back(TFormFactoryCatalog::New(formId, nullptr));
        return Forms.back().get();
    }
    QWidget* AddDocument(const QString&, QWidget* form) override
    {
        Forms.emplace_back(form);
        return form;
    }
    std::vector<std::unique_ptr<QWidget>> Forms;
};

IDataSnapBrokerPtr ApplyBenchSignIn(const IDBConnectionPtr& db)
{
    const auto session = TDataSnapSession::Open(db, QStringLiteral("ADMIN"));
    session->SetWorkingDate(TDateTime::EncodeDate(2024, 3, 15));
    const auto broker = TDataSnapBroker::New(db, session);
    TAppSession::SetCurrent(session);
    TAppSession::SetBroker(broker);
    return broker;
}

// The request the wizard sends: every active employee named, as its frame
// has them all ticked.
void ApplyBenchRequest(const IDBConnectionPtr& db)
{
    QStringList employees;
    for (const IDSPtr ds = db->Open(QStringLiteral("SELECT Code FROM HR_EMP WHERE IsActive = 1 ORDER BY Code")); !ds->Eof(); ds->Next())
        employees << ds->Field(0)->AsString();
    const IBOBindingPtr b = TBOBinding::New(TPersistenceClass::Multi, ApplyBenchSignIn(db), QStringLiteral("Payroll.Processor.OPF"));
    const auto r = IntfCast<IBO_PayrollProcessor>(b->Append());
    // As the month-end wizard fills it (its boxes as they start).
    r->SetPayrollYear(2024);
    r->SetPayrollMonth(3);
    r->SetCutOffDay(31);
    r->SetFreqCode(QString());
    r->SetFreqSeq(0);
    r->SetFreqUTDContrib(Currency::FromUnits(100));
    r->SetFreqCalcDateFrom(TDateTime::EncodeDate(2024, 3, 1));
    r->SetFreqCalcDateTo(TDateTime::EncodeDate(2024, 3, 31));
    r->SetFreqProcessDate(TDateTime::EncodeDate(2024, 3, 31));
    r->SetFreqDayFrom(1);
    r->SetFreqDayTo(31);
    r->SetFreqIsMonthEnd(true);
    r->SetFreqCalcOTAmount(false);
    r->SetFreqCalcPaidLeaveAmount(false);
    r->SetFreqCalcUnpaidLeaveAmount(false);
    r->SetAutoCalc(true);
    r->SetCalcAutoTrans_If_HasPending(false);
    r->SetDescription1(QStringLiteral("Month End (03.2024)"));
    r->SetEmployeeList(employees);
    b->Save();
}

// The wizard opened, its month-end run processed; the window and the
// document it opens are closed after the clock stops.
double ApplyBenchWizard(const IDBConnectionPtr& db, const std::shared_ptr<TScriptedDialogs>& dialogs)
{
    ApplyBenchSignIn(db);
    const auto documents = std::make_shared<TApplyBenchDocuments>();
    TAppDocuments::SetCurrent(documents);
    std::unique_ptr<QWidget> wizard(TFormFactoryCatalog::New(QStringLiteral("Form.Payroll.Processor.MonthEnd"), nullptr));
    if (!wizard)
        throw EUserError(QStringLiteral("Form.Payroll.Processor.MonthEnd is not in this build"));
    dialogs->Answer(qb_Yes); // February was not run
    // From the press: the wizard's frame is measured on its own
    // (Tessaly.Payroll.Wizard.Frame.Bench).
    QElapsedTimer t;
    t.start();
    wizard->findChild<QPushButton*>(QStringLiteral("edProcess"))->click();
    const double seconds = double(t.nsecsElapsed()) / 1e9;
    TAppDocuments::SetCurrent(nullptr);
    return seconds;
}

} // namespace

int main(int argc, char** argv)
{
    const int employees = argc > 1 ? std::max(1, std::atoi(argv[1])) : 10000;
    const int rounds = std::max(1, qEnvironmentVariableIntValue("TESSALY_BENCH_ROUNDS") ? qEnvironmentVariableIntValue("TESSALY_BENCH_ROUNDS") : 3);
    qunsetenv("TESSALY_TEST_SERVER"); // an embedded company
    TOffscreenKit::App();
    const auto dialogs = std::make_shared<TScriptedDialogs>();
    TDialogsOverride scripted(dialogs);

    TPayrollSeed seed;
    const QString master = BenchPayRunCompany(seed, employees);
    QTemporaryDir dir;
    {
        // Both sides once, untimed: the packages loaded, the plug-in read.
        const IDBConnectionPtr warm = TPayrollDB::Open(BenchPayRunCopy(master, dir, QStringLiteral("warm.fdb")));
        ApplyBenchWizard(warm, dialogs);
        warm->Close();
        const IDBConnectionPtr warm2 = TPayrollDB::Open(BenchPayRunCopy(master, dir, QStringLiteral("warm.fdb")));
        ApplyBenchRequest(warm2);
        warm2->Close();
    }
    std::vector<double> ratios;
    for (int r = 0; r < rounds; ++r) {
        const IDBConnectionPtr wizardDb = TPayrollDB::Open(BenchPayRunCopy(master, dir, QStringLiteral("wizard.fdb")));
        const IDBConnectionPtr requestDb = TPayrollDB::Open(BenchPayRunCopy(master, dir, QStringLiteral("request.fdb")));
        double wizardTime = 0, requestTime = 0;
        for (int side = 0; side < 2; ++side)
            if ((side == 0) == (r % 2 == 0)) {
                wizardTime = ApplyBenchWizard(wizardDb, dialogs);
            } else {
                QElapsedTimer t;
                t.start();
                ApplyBenchRequest(requestDb);
                requestTime = double(t.nsecsElapsed()) / 1e9;
            }
        const auto count = [](const IDBConnectionPtr& db) { return db->Open(QStringLiteral("SELECT COUNT(*) FROM PT_TRANS"))->Field(0)->AsInteger(); };
        if (count(wizardDb) != count(requestDb) || count(wizardDb) == 0) {
            std::fprintf(stderr, "the two runs wrote different rows (%d and %d): %s\n", count(wizardDb), count(requestDb),
                dialogs->Texts().join(QStringLiteral(" | ")).toStdString().c_str());
            return 1;
        }
        TAppSession::SetBroker(nullptr);
        TAppSession::SetCurrent(nullptr);
        wizardDb->Close();
        requestDb->Close();
        ratios.push_back(wizardTime / requestTime);
        std::printf("  %d employees, round %d: from the wizard %.2f s, the request alone %.2f s, ratio %.3f\n", employees, r + 1, wizardTime, requestTime,
            wizardTime / requestTime);
        std::fflush(stdout);
    }
    BenchResult("month end from the wizard, against the same request sent directly", employees, ratios, 1.05);
    return 0;
}
