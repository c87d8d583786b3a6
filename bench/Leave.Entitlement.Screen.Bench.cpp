// The leave entitlement processor screen over a company of 10,000 employees
// (the company of Tessaly.Leave.Entitlement.Bench) beside the processor
// called directly on the same employees: the screen's Process of a year
// already processed, "Overwrite" answered, which runs the year and opens its
// entitlement grid with every employee's row, against the processor's run of
// the same year through the same broker. Alternately in one process, the
// order swapped every round; printed: each round's times and the median
// ratio of the screen to the direct run (the goal is 1.2 at most).
//
// Tessaly.Leave.Entitlement.Screen.Bench [employees] (default 10000;
// TESSALY_BENCH_ROUNDS rounds, default 3).

#include <QtWidgets/QSpinBox>
#include <QtWidgets/QWidget>

#include "App.Clock.h"
#include "App.Session.h"
#include "Bench.Measure.h"
#include "Bench.Result.h"
#include "DataSnap.Session.h"
#include "Dialog.Service.h"
#include "Grid.Model.h"
#include "Leave.Entitlement.Bench.Seed.h"
#include "Leave.Processor.fm.h"
#include "Offscreen.Kit.h"
#include "Report.FormSet.Screens.h"

int main(int argc, char** argv)
{
    const int employees = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 10000;
    const int rounds = BenchRounds(3);
    TOffscreenKit::App();
    TAppClockOverride clock(TDateTime::EncodeDate(2024, 3, 15));
    TPayrollSeed seed;
    QHash<QString, TScriptSource> scripts;
    SeedEntitleCompany(seed, employees, scripts);
    TLVEntitlementProcessor_DB::Process(*seed.Db, TLVEntitlementProcessor(2023, {}, true));
    TLVEntitlementProcessor_DB::Process(*seed.Db, TLVEntitlementProcessor(2024, {}, true));

    const TDataSnapSessionPtr session = TDataSnapSession::Open(seed.Db, QStringLiteral("ADMIN"));
    session->SetWorkingDate(TDateTime::EncodeDate(2024, 3, 15));
    const IDataSnapBrokerPtr broker = TDataSnapBroker::New(seed.Db, session);
    TAppSession::SetCurrent(session);
    TAppSession::SetBroker(broker);
    const auto dialogs = std::make_shared<TScriptedDialogs>();
    TDialogsOverride dialogsScope(dialogs);

    int shown = 0;
    auto screen = [&] {
        TfmLeaveProcessor form;
        form.Year()->setValue(2024);
        dialogs->Answer(1); // Overwrite
        QElapsedTimer t;
        t.start();
        form.btnProcessClick();
        std::unique_ptr<QWidget> grid(form.Opened());
        const double s = BenchSeconds(t);
        auto* set = dynamic_cast<TGridFormSet*>(grid.get());
        shown = set && set->Model() ? set->Model()->RowCount() : -1;
        return s;
    };
    auto direct = [&] {
        QElapsedTimer t;
        t.start();
        TLVEntitlementProcessor_DB::Process(broker, TLVEntitlementProcessor(2024, {}, true));
        return BenchSeconds(t);
    };
    std::vector<double> ratios;
    for (int r = 0; r < rounds; ++r) {
        double a = 0, b = 0;
        if (r % 2 == 0) {
            a = screen();
            b = direct();
        } else {
            b = direct();
            a = screen();
        }
        ratios.push_back(a / b);
        std::printf("round %d: screen %.2f s (grid of %d rows), processor %.2f s, ratio %.2f\n", r + 1, a, shown, b, a / b);
    }
    std::printf("median ratio %.2f (goal 1.2 at most); %d employees\n", BenchMedian(ratios), employees);
    BenchResult("leave entitlement processor screen with its grid, against the processor alone", employees, ratios, 1.2);
    TAppSession::SetBroker(nullptr);
    TAppSession::SetCurrent(nullptr);
    return shown > 0 && dialogs->Texts().size() == qsizetype(rounds) ? 0 : 1;
}
