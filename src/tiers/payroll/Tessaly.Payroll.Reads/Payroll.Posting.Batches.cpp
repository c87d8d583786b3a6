/*
 * Reads a pay run in two stages. PostingRunOf makes a first pass for the head, the employee codes
 * and the row version, and ForEachPostingBatch then hands over either the processor kept from that
 * pass or a new one for each slice of the codes. TPostingRun carries the state from one to the
 * other, so it has to be filled by PostingRunOf first.
 */
#include "Payroll.Posting.Batches.h"

#include "Errors.h"
#include "Payroll.ResStr.Trans.h"
#include "ResourceString.h"

using namespace Accounting;

namespace {

// The row version of the run a processor read ("Main" on its run).
TVariant PostingRowVer(const IDataProcessorPtr& dp)
{
    const IMemDataSetPtr main = dp->GetDataItems().Get(QStringLiteral("Main"));
    const IDSFieldPtr rowVer = main->FindField(QStringLiteral("RowVer"));
    return main->IsEmpty() || !rowVer ? TVariant() : rowVer->AsVariant();
}

// The key travels as decimal text in a list of one; both passes build it here and so ask for the
// same run.
IValueListPtr PostingRunKey(int64_t prKey)
{
    const IValueListPtr list = TValueList::New();
    list->Add(TValueString::New(QString::number(prKey)));
    return list;
}

} // namespace

TPostingRun PostingRunOf(const std::function<IDataProcessorPtr()>& newProcessor, const IDataProcessorBrokerPtr& broker, int64_t prKey, int batchSize)
{
    // The batch size is also the step of the loop in ForEachPostingBatch, which would never end
    // with a step of 0.
    TESSALY_ASSERT(batchSize > 0, "A batch holds an employee at least");
    const IDataProcessorPtr dp = newProcessor();
    dp->GetParams().Set(QStringLiteral("PRKey"), PostingRunKey(prKey));
    dp->GetParams().Set(QStringLiteral("BatchSize"), TValueInteger::New(batchSize));
    dp->Execute(broker);
    TPostingRun run;
    run.PRKey = prKey;
    run.BatchSize = batchSize;
    const TDataItems& items = dp->GetDataItems();
    const IMemDataSetPtr main = items.Get(QStringLiteral("Main"));
    // An unknown key is no error: Found stays false and ForEachPostingBatch then hands over
    // nothing.
    if (main->IsEmpty())
        return run;
    main->First();
    run.Found = true;
    run.Head.PayYear = main->FieldByName(QStringLiteral("PayYear"))->AsInteger();
    run.Head.PayMonth = main->FieldByName(QStringLiteral("PayMonth"))->AsInteger();
    run.Head.ProcDate = main->FieldByName(QStringLiteral("ProcDate"))->AsDateTime();
    run.Head.Description = main->FieldByName(QStringLiteral("Description1"))->AsString();
    run.RowVer = PostingRowVer(dp);
    if (const IMemDataSetPtr profile = items.Find(QStringLiteral("Profile")); profile && !profile->IsEmpty())
        run.CompanyName = profile->FieldByName(QStringLiteral("CompanyName"))->AsString();
    const IMemDataSetPtr info = items.Get(QStringLiteral("EmployeeInfo"));
    const IDSFieldPtr employee = info->FieldByName(QStringLiteral("Employee"));
    for (info->First(); !info->Eof(); info->Next())
        run.Employees << employee->AsString();
    // The transactions being there is the sign that the first pass read the whole run; keeping the
    // processor saves reading it again.
    if (items.Find(QStringLiteral("EmployeeTrans")))
        run.Whole = dp;
    return run;
}

void ForEachPostingBatch(const std::function<IDataProcessorPtr()>& newProcessor, const IDataProcessorBrokerPtr& broker, const TPostingRun& run,
    const std::function<void(const TPayrollProcess&)>& batch)
{
    const auto handOver = [&](const IDataProcessorPtr& dp) {
        const IEnumerator_PayrollProcessPtr e = IntfCast<IEnumerable_PayrollProcess>(dp)->GetGenericEnumerator();
        while (e->MoveNext())
            batch(*e->GetCurrent());
    };
    if (!run.Found)
        return;
    // No version check is needed here, as the version and the data come from the same Execute.
    if (run.Whole) {
        handOver(run.Whole);
        return;
    }
    // With 25,000 employees and batches of 10,000, first is 0, 10,000 and 20,000, and mid cuts the
    // last slice to 5,000.
    for (qsizetype first = 0; first < run.Employees.size(); first += run.BatchSize) {
        const IValueListPtr codes = TValueList::New();
        for (const QString& code : run.Employees.mid(first, run.BatchSize))
            codes->Add(TValueString::New(code));
        const IDataProcessorPtr dp = newProcessor();
        dp->GetParams().Set(QStringLiteral("PRKey"), PostingRunKey(run.PRKey));
        dp->GetParams().Set(QStringLiteral("Employee"), codes);
        dp->Execute(broker);
        // Checked before the hand-over, so a batch read after a change never reaches the callback.
        // Earlier batches have already been handed over by then, so the caller must be ready to
        // discard them when this raises.
        if (PostingRowVer(dp) != run.RowVer)
            RaiseResString(rc_PayrollAccountingRunChangedWhilePosted);
        handOver(dp);
    }
}
