/*
 * Finds the pending months (Status 1) in PT_HRDF and has THRDFSubProcessor compute them one by
 * one, naming each month to the sink first. ProcessAll and ProcessMonth differ only in their query
 * and both end in Run. The ComputeHRDFLevy overloads go through RunHRDFLevyStep, which repeats the
 * whole step after a lock conflict; the query then runs afresh and leaves out months already
 * marked done.
 */
#include "Payroll.MY.HRDF.UI.h"

#include "DataSnap.Connections.h"
#include "DB.Connection.h"
#include "Export.Text.h"
#include "Payroll.ResStr.PayRun.h"

THRDFProcessorUI::THRDFProcessorUI() : FSink(std::make_shared<TNullProgressSink>()) {}

THRDFProcessorUI::THRDFProcessorUI(std::shared_ptr<IProgressSink> aSink) : FSink(std::move(aSink)) {}

QString THRDFProcessorUI::MonthText(int aYear, int aMonth)
{
    return FormatResString(rc_ProcessingMonth, { ExportText::ShortMonthName(aMonth), aYear });
}

void THRDFProcessorUI::ProcessAll(const IDBConnectionPtr& aConn)
{
    Run(aConn,
        aConn->Open(QStringLiteral("SELECT AutoKey, PayYear, PayMonth, Rate FROM PT_HRDF WHERE Status = 1 ORDER BY PayYear, PayMonth")),
        true);
}

void THRDFProcessorUI::ProcessMonth(const IDBConnectionPtr& aConn, int aYear, int aMonth)
{
    Run(aConn,
        aConn->Open(QStringLiteral("SELECT AutoKey, PayYear, PayMonth, Rate FROM PT_HRDF WHERE PayYear = ? AND PayMonth = ? AND Status = 1"),
            { aYear, aMonth }),
        false);
}

void THRDFProcessorUI::Run(const IDBConnectionPtr& aConn, const IDSPtr& aPending, bool aAll)
{
    // With nothing pending, the sink is not told of any progress.
    if (aPending->Eof())
        return;
    struct TPending {
        int64_t AutoKey;
        int Year;
        int Month;
        TBcd Rate;
    };
    // Read to the end first: each month commits on the connection while the
    // list is walked.
    std::vector<TPending> pending;
    for (; !aPending->Eof(); aPending->Next()) {
        pending.push_back({ aPending->Field(0)->AsInt64(), aPending->Field(1)->AsInteger(), aPending->Field(2)->AsInteger(),
            aPending->Field(3)->IsNull() ? TBcd() : aPending->Field(3)->AsBcd() });
        // For a single month only the first row counts, even if the query returns more.
        if (!aAll)
            break;
    }
    aPending->Close();
    TProgressScope progress(*FSink, LoadResString(rc_CalculateHRDF));
    for (const TPending& p : pending) {
        FSink->SetText(MonthText(p.Year, p.Month));
        // A false answer, for a month no longer pending, is passed over. An exception ends the
        // loop, and the months after it stay pending.
        THRDFSubProcessor().Process(aConn, p.AutoKey, p.Year, p.Month, p.Rate);
    }
}

namespace {
void HRDFLevyOf(const IDataSnapBroker& broker, IProgressSink& sink, const std::function<void(THRDFProcessor&, const IDBConnectionPtr&)>& step)
{
    // The sink belongs to the caller, so the deleter does nothing; levy ends with this call and
    // cannot outlive it.
    THRDFProcessorUI levy(std::shared_ptr<IProgressSink>(&sink, [](IProgressSink*) {}));
    RunHRDFLevyStep(levy, TDataSnapConnections::Of(broker), step);
}
} // namespace

void ComputeHRDFLevy(const IDataSnapBroker& broker, IProgressSink& sink)
{
    HRDFLevyOf(broker, sink, [](THRDFProcessor& levy, const IDBConnectionPtr& c) { levy.ProcessAll(c); });
}

void ComputeHRDFLevy(const IDataSnapBroker& broker, IProgressSink& sink, int year, int month)
{
    HRDFLevyOf(broker, sink, [&](THRDFProcessor& levy, const IDBConnectionPtr& c) { levy.ProcessMonth(c, year, month); });
}
