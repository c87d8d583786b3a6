/*
 * Turns attendance days into pending payroll items by script, posts those items, and finds
 * employees whose rewards look unposted. A run lists the employees of the summary, then for each
 * one narrows the summary to his rows, copies them with their clock details, executes his script
 * on the copies and collects the rows it wrote. One set of copies serves the whole run: scripters
 * are bound to it once and kept, so it is emptied between employees and not replaced. Posting
 * picks a visitor by the class of each item, appends through one binding, and saves and commits
 * after the last item.
 */
#include "TA.Reward.h"

#include <QtCore/QSet>
#include <typeindex>

#include "DataSnap.Connections.h"
#include "DB.Connection.h"
#include "DataSnap.Session.h"
#include "Payroll.Trans.BO.Intf.Items.h"
#include "Script.DBDataset.h"
#include "Script.Provider.h"
#include "Script.Scripter.h"

TPendingItemPtr TPendingItemFactory::New(const QString& piType)
{
    // The lookup is by exact text, so "AL" is found and "al" is refused. An entry that makes a new
    // class also needs a visitor in TAttendanceRewardPostDB::Execute, which refuses classes it has
    // none for.
    static const std::map<QString, std::function<TPendingItemPtr()>> kinds = {
        { QStringLiteral("AL"), [] { return std::make_unique<TPendingAllowance>(); } },
    };
    const auto it = kinds.find(piType);
    if (it == kinds.end())
        throw Exception(QStringLiteral("Pending item (%1) is not supported.").arg(piType));
    return it->second();
}

namespace {

// Takes type and size from the source field, so a copied value fits the column it lands in. Only
// the name may change, as with ActualClockStatus, which scripts read as ClockStatus.
TFieldDef RewardFieldLike(const IDSPtr& source, const char* sourceName, const char* name)
{
    TFieldDef d = source->FieldByName(QLatin1String(sourceName))->Def();
    d.Name = QLatin1String(name);
    // A script may post a row with most columns unset, for instance one that gives just PIType.
    d.Required = false;
    return d;
}

// The definitions come in by value, so clearing Required leaves the caller's list as it was. The
// clearing matters most for the employee copy, whose definitions arrive straight from the source
// dataset.
IMemDataSetPtr RewardCopy(const QString& name, TFieldDefs defs)
{
    const IMemDataSetPtr ds = TMemDataSet::New(name);
    for (auto& d : defs)
        d.Required = false;
    ds->AddFields(defs);
    return ds;
}

// The four datasets a reward script sees.
struct TRewardCopies {
    IMemDataSetPtr Summary, Detail, Employee, Trans;

    TRewardCopies(IDBConnection& connection, const IDSPtr& summary, const IDSPtr& detail, const IDSPtr& employee)
    {
        TFieldDefs s;
        // There is no Employee column: the copies hold one employee at a time, and his code is in
        // aEmployeeDS. A field added here must also be added to RewardFillDays, or it stays null.
        for (const char* f : { "TransDate", "TotalWork", "TotalOT", "TotalBreakTime", "TotalLateIn", "TotalEarlyOut" })
            s.push_back(RewardFieldLike(summary, f, f));
        s.push_back(RewardFieldLike(summary, "ActualClockStatus", "ClockStatus"));
        s.push_back(RewardFieldLike(summary, "DayType", "DayType"));
        Summary = RewardCopy(QStringLiteral("aSummaryDS"), s);

        // TransDate stands outside DetailNames because it is the link to the summary copy;
        // RewardFillDays copies it separately as well.
        TFieldDefs d { RewardFieldLike(detail, "TransDate", "TransDate") };
        for (const auto& [from, to] : DetailNames())
            d.push_back(RewardFieldLike(detail, qPrintable(from), qPrintable(to)));
        Detail = RewardCopy(QStringLiteral("aDetailDS"), d);

        // Keeps the source's fields in their order, which RewardFillEmployee relies on when it
        // copies by position.
        Employee = RewardCopy(QStringLiteral("aEmployeeDS"), employee->FieldDefs());

        // The output's columns as the tables the items end in hold them.
        const IDSPtr trans = connection.Open(QStringLiteral("SELECT PIType, PICode, Amount FROM PT_TRANS WHERE 1 = 0"));
        // Like the query before it, this one matches no row and is opened for its field
        // definitions alone.
        const IDSPtr al = connection.Open(QStringLiteral("SELECT Description, WorkUnit, Rate FROM PT_AL WHERE 1 = 0"));
        TFieldDefs t;
        for (const char* f : { "TransDate", "PostDate" }) {
            TFieldDef date;
            date.Name = QLatin1String(f);
            date.DataType = TFieldType::Date;
            t.push_back(date);
        }
        t.push_back(RewardFieldLike(trans, "PIType", "PIType"));
        t.push_back(RewardFieldLike(trans, "PICode", "PICode"));
        for (const char* f : { "Description", "WorkUnit", "Rate" })
            t.push_back(RewardFieldLike(al, f, f));
        // Defined by hand as an integer, the type TPendingItem holds it in; the posting visitor
        // converts it to TBcd.
        TFieldDef minutes;
        minutes.Name = QStringLiteral("TimeInMinute");
        minutes.DataType = TFieldType::Integer;
        t.push_back(minutes);
        t.push_back(RewardFieldLike(trans, "Amount", "Amount"));
        Trans = RewardCopy(QStringLiteral("aTransDS"), t);
    }

    // Source field of the clock details to the script's name.
    static const std::vector<std::pair<QString, QString>>& DetailNames()
    {
        // Built on the first call and shared from then on. Both the columns of aDetailDS and the
        // copying in RewardFillDays read this list, so the two cannot drift apart.
        static const std::vector<std::pair<QString, QString>> names = [] {
            std::vector<std::pair<QString, QString>> n;
            for (int i = 1; i <= 4; ++i) {
                // For i = 1 the pairs are InTime1 to In1 and OutTime1 to Out1, while DiffIn1 and
                // DiffOut1 keep their names.
                n.emplace_back(QStringLiteral("InTime%1").arg(i), QStringLiteral("In%1").arg(i));
                n.emplace_back(QStringLiteral("OutTime%1").arg(i), QStringLiteral("Out%1").arg(i));
                n.emplace_back(QStringLiteral("DiffIn%1").arg(i), QStringLiteral("DiffIn%1").arg(i));
                n.emplace_back(QStringLiteral("DiffOut%1").arg(i), QStringLiteral("DiffOut%1").arg(i));
            }
            // Index has to stay in the list, because Link orders a day's details by it.
            for (const char* f : { "InOT", "OutOT", "ClaimableOT", "Index" })
                n.emplace_back(QLatin1String(f), QLatin1String(f));
            return n;
        }();
        return names;
    }

    // While a script stands on a day of the summary, the day's details in
    // their order. Linked once filled: a row being appended has no date yet.
    void Link() { Detail->SetMasterLink(Summary, QStringLiteral("TransDate"), QStringLiteral("TransDate;Index")); }

    // Returns the copies to what RewardFillDays needs, no link and no rows. The dataset objects
    // stay, since the scripters kept for later employees are bound to them.
    void Empty()
    {
        Detail->SetMasterLink(nullptr, QString(), QString());
        Trans->EmptyDataSet();
        Detail->EmptyDataSet();
        Employee->EmptyDataSet();
        Summary->EmptyDataSet();
    }
};

// The summary's rows of one employee are shown by key, never by a filter
// text built from the code; the view goes whatever happens.
class TRewardEmployeeView {
public:
    TRewardEmployeeView(const IMemDataSetPtr& summary, const QString& employee)
        : FSummary(summary)
    {
        FSummary->SetKeyView(QStringLiteral("Employee"), { TVariant(employee) });
    }
    // Also runs when a script or an output row raises, so the caller gets his summary back
    // unfiltered after a failed run.
    ~TRewardEmployeeView() { FSummary->ClearFilter(); }
    // A copy would clear the view at its own end while the first object still needs it.
    TRewardEmployeeView(const TRewardEmployeeView&) = delete;
    TRewardEmployeeView& operator=(const TRewardEmployeeView&) = delete;

private:
    IMemDataSetPtr FSummary;
};

// The caller must have narrowed summary to one employee and linked detail to it. Moving summary
// then moves detail, so the inner loop meets just the clock details of the current day. On return
// summary is past its last row.
void RewardFillDays(TRewardCopies& copies, const IMemDataSetPtr& summary, const IDSPtr& detail)
{
    for (summary->First(); !summary->Eof(); summary->Next()) {
        copies.Summary->Append();
        for (const char* f : { "TransDate", "TotalWork", "TotalOT", "TotalBreakTime", "TotalLateIn", "TotalEarlyOut", "DayType" })
            copies.Summary->SetValue(QLatin1String(f), summary->FieldByName(QLatin1String(f))->AsVariant());
        copies.Summary->SetValue(QStringLiteral("ClockStatus"), summary->FieldByName(QStringLiteral("ActualClockStatus"))->AsVariant());
        copies.Summary->Post();
        for (detail->First(); !detail->Eof(); detail->Next()) {
            copies.Detail->Append();
            copies.Detail->SetValue(QStringLiteral("TransDate"), detail->FieldByName(QStringLiteral("TransDate"))->AsVariant());
            for (const auto& [from, to] : TRewardCopies::DetailNames())
                copies.Detail->SetValue(to, detail->FieldByName(from)->AsVariant());
            copies.Detail->Post();
        }
    }
}

// Copies the row the employee dataset stands on, so the summary must already be back on a row of
// the right employee.
void RewardFillEmployee(TRewardCopies& copies, const IDSPtr& employee)
{
    copies.Employee->Append();
    for (int i = 0; i < employee->FieldCount(); ++i) {
        const IDSFieldPtr f = employee->Field(i);
        // Blob fields, such as a photo, keep their column but stay null in the copy.
        if (f->DataType() != TFieldType::Blob)
            copies.Employee->SetValue(i, f->AsVariant());
    }
    copies.Employee->Post();
}

// Makes one item per row of aTransDS, in dataset order. Organisation fields such as Branch and
// Project come from the employee copy, since the output has no columns for them. The items are
// added to those of earlier employees.
void RewardTakeItems(const TRewardCopies& copies, const QString& code, std::vector<TPendingItemPtr>& result)
{
    const IMemDataSetPtr& t = copies.Trans;
    const IMemDataSetPtr& e = copies.Employee;
    const auto text = [](const IDSPtr& ds, const char* f) { return ds->FieldByName(QLatin1String(f))->AsString(); };
    // A null column leaves the item's field at its initial value. A script that writes 0 to Rate
    // therefore ends up like one that leaves it unset, because posting takes zero as not given.
    const auto given = [&](const char* f) { return !t->FieldByName(QLatin1String(f))->IsNull(); };
    for (t->First(); !t->Eof(); t->Next()) {
        // Comes first in the loop, so an unsupported type raises before the row's other columns
        // are read.
        TPendingItemPtr item = TPendingItemFactory::New(text(t, "PIType"));
        if (given("TransDate"))
            item->TransDate = t->FieldByName(QStringLiteral("TransDate"))->AsDateTime();
        if (given("PostDate"))
            item->PostDate = t->FieldByName(QStringLiteral("PostDate"))->AsDateTime();
        item->Employee = code;
        item->Name = text(e, "Name");
        item->Branch = text(e, "Branch");
        item->Department = text(e, "Department");
        item->HRGroup = text(e, "HRGroup");
        item->Category = text(e, "Category");
        item->Project = text(e, "Project");
        item->Job = text(e, "Job");
        item->Task = text(e, "Task");
        item->PICode = text(t, "PICode");
        item->Description = text(t, "Description");
        if (given("WorkUnit"))
            item->WorkUnit = t->FieldByName(QStringLiteral("WorkUnit"))->AsBcd();
        if (given("TimeInMinute"))
            item->TimeInMinute = t->FieldByName(QStringLiteral("TimeInMinute"))->AsInteger();
        if (given("Rate"))
            item->Rate = t->FieldByName(QStringLiteral("Rate"))->AsBcd();
        if (given("Amount"))
            item->Amount = t->FieldByName(QStringLiteral("Amount"))->AsCurrency();
        result.push_back(std::move(item));
    }
}

} // namespace

std::vector<TPendingItemPtr> TAttendanceRewardProcessorDB::Process(const IDBConnectionPtr& connection, const TAttendanceRewardProcessor& processor,
    const IMemDataSetPtr& summary, const IDSPtr& detail, const IDSPtr& employee)
{
    std::vector<TPendingItemPtr> result;
    QStringList codes;
    // The codes are gathered in a pass of their own, while the summary still shows everybody; the
    // view set later hides the other employees. Rows of E03, E01, E02, E01, E03 give the order
    // E03, E01, E02.
    for (summary->First(); !summary->Eof(); summary->Next()) {
        const QString code = summary->FieldByName(QStringLiteral("Employee"))->AsString();
        if (!codes.contains(code))
            codes << code;
    }
    // With no rows it returns here, before the copies open their queries.
    if (codes.isEmpty())
        return result;

    TRewardCopies copies(*connection, summary, detail, employee);
    std::map<QString, std::unique_ptr<TScripter>> scripters; // by GUID, for the run
    for (const QString& code : codes) {
        {
            // The inner block ends the view before the copies are emptied and the next employee
            // starts.
            TRewardEmployeeView view(summary, code);
            RewardFillDays(copies, summary, detail);
            // RewardFillDays has left the summary at its end, where it stands on no employee.
            summary->First(); // the employee linked to this employee's row
            RewardFillEmployee(copies, employee);
            copies.Link();
            // Trimmed, so a GUID with blanks around it shares the scripter of the same GUID
            // without them. An employee with a blank field is passed over.
            const QString guid = employee->FieldByName(QStringLiteral("AttendanceReward"))->AsString().trimmed();
            if (!guid.isEmpty()) {
                // The first use of a GUID inserts an empty pointer, which marks the script as not
                // loaded yet. The reference stays valid because a std::map does not move its
                // entries.
                std::unique_ptr<TScripter>& s = scripters[guid];
                if (!s) {
                    const TScriptSource source = TScriptProvider::Get(*connection, guid);
                    s = std::make_unique<TScripter>();
                    s->SetScript(source.Text, source.Name);
                    // The range and the allowance code are the same for the whole run, so setting
                    // them once per scripter is enough. Later employees reach the script through
                    // the refilled copies.
                    s->SetVariable(QStringLiteral("aDateFrom"), processor.FDateFrom);
                    s->SetVariable(QStringLiteral("aDateTo"), processor.FDateTo);
                    s->SetVariable(QStringLiteral("aAL"), processor.FAllowance);
                    s->SetDataset(QStringLiteral("aSummaryDS"), ScriptDatasetOf(copies.Summary));
                    s->SetDataset(QStringLiteral("aDetailDS"), ScriptDatasetOf(copies.Detail));
                    s->SetDataset(QStringLiteral("aEmployeeDS"), ScriptDatasetOf(copies.Employee));
                    s->SetDataset(QStringLiteral("aTransDS"), ScriptDatasetOf(copies.Trans));
                }
                // Filling leaves both copies on the last row appended. A script that does not call
                // First itself would otherwise start on the last day.
                copies.Summary->First();
                copies.Employee->First();
                // The exception drops the items collected so far, because result is local to this
                // call.
                if (!s->Execute())
                    throw Exception(s->ErrorText());
                RewardTakeItems(copies, code, result);
            }
        }
        // Done for employees without a script too, as their rows were copied before the script was
        // looked up.
        copies.Empty();
    }
    return result;
}

std::vector<TPendingItemPtr> TAttendanceRewardProcessorDB::Process(const IDataSnapBroker& broker, const TAttendanceRewardProcessor& processor,
    const IMemDataSetPtr& summary, const IDSPtr& detail, const IDSPtr& employee)
{
    return Process(DataSnapWriteConnection(broker), processor, summary, detail, employee);
}

// Zero or empty values are not passed on, so the allowance's own defaults stand. An item with work
// unit 1, rate 20 and amount 0 sets the first two and leaves the amount to the allowance's
// calculation.
void TVisitorPendingAllowanceDB::Visit(TPendingItem& item)
{
    const IBO_AllowancePtr al = IntfCast<IBO_Allowance>(FBinding->Append());
    al->BeginUpdate();
    if (!item.TransDate.IsNull())
        al->SetTransDate(item.TransDate);
    if (!item.PostDate.IsNull())
        al->SetPostDate(item.PostDate);
    al->SetEmployee(item.Employee);
    al->SetPayrollCode(item.PICode);
    al->SetDescription(item.Description);
    if (!item.WorkUnit.IsZero())
        al->SetWorkUnit(item.WorkUnit);
    if (item.TimeInMinute != 0)
        al->SetTimeInMinute(TBcd(item.TimeInMinute));
    if (!item.Rate.IsZero())
        al->SetRate(item.Rate);
    if (item.Amount != Currency())
        al->SetAmount(item.Amount);
    al->EndUpdate();
}

bool TAttendanceRewardPostDB::Execute(const IDataSnapBrokerPtr& broker, const std::vector<TPendingItemPtr>& items)
{
    if (items.empty())
        return false;
    const QString key = QStringLiteral("Payroll.Trans.Allowance.Pending.OPF");
    const IDBTransactionPtr tx = TDataSnapConnections::Of(*broker)->StartTransaction();
    try {
        const IBOBindingPtr binding = TBOBinding::New(TPersistenceClass::Multi, broker, key);
        if (!binding)
            throw Exception(QStringLiteral("No binding %1").arg(key));
        // A window after every date there is: it loads no transaction and
        // serves only to add new ones.
        const TDateTime never = TDateTime::EncodeDateTime(9999, 12, 31, 23, 59, 59, 999);
        binding->Params().Set(QStringLiteral("DateFrom"), TVariant(never)).Set(QStringLiteral("DateTo"), TVariant(never));
        // Keyed by the dynamic class: TPendingItem has a virtual destructor, so typeid of a
        // dereferenced item gives the derived class and not the base.
        std::map<std::type_index, IInterfacePtr> visitors;
        visitors.emplace(typeid(TPendingAllowance), std::make_shared<TVisitorPendingAllowanceDB>(binding));
        for (const TPendingItemPtr& item : items) {
            const auto v = visitors.find(typeid(*item));
            if (v == visitors.end())
                throw Exception(QStringLiteral("No posting for this kind of pending item"));
            TElement<TPendingItem>(*item).Accept(v->second);
        }
        // One save for the whole batch, reached when each item has found its visitor and been
        // appended.
        binding->Save();
        tx->Commit();
    } catch (...) {
        // A failure in Save or Commit ends here as well. The bare throw passes on the original
        // exception with its type and message.
        tx->Rollback();
        throw;
    }
    return true;
}

// An empty result can also mean that there was no connection or that no employees were given, not
// just that everything is posted.
std::vector<TAttendanceRewardNotPosted> TAttendanceRewardNotPosted::Of(const IDBConnectionPtr& connection, const QStringList& employees,
    TDateTime from, TDateTime to, const QString& allowance)
{
    std::vector<TAttendanceRewardNotPosted> out;
    if (!connection || employees.isEmpty())
        return out;
    QString code = allowance.trimmed();
    if (code.isEmpty()) {
        // If several allowances are flagged as default, the first by code is taken; if none is,
        // the code stays empty.
        const IDSPtr d = connection->Open(QStringLiteral("SELECT Code FROM PR_AL WHERE IsDefault = 1 ORDER BY Code"));
        code = d->Eof() ? QString() : d->Field(0)->AsString().trimmed();
    }
    const QSet<QString> chosen(employees.begin(), employees.end());
    // The time of day is cut off, and both ends count. The same pair is bound twice, first for the
    // summary's TransDate and then for the allowance's PostDate.
    const TVariant first(from.DateOnly()), last(to.DateOnly());
    const IDSPtr rows = connection->Open(
        QStringLiteral("SELECT E.Code, E.Name FROM HR_EMP E WHERE COALESCE(TRIM(E.AttendanceReward), '') <> '' "
                       "AND EXISTS (SELECT 1 FROM TA_SUMMARY S WHERE S.Employee = E.Code AND S.TransDate BETWEEN ? AND ?) "
                       "AND NOT EXISTS (SELECT 1 FROM PT_AL A WHERE A.Employee = E.Code AND A.PostDate BETWEEN ? AND ? AND A.Code = ?) "
                       "ORDER BY E.Code"),
        { first, last, first, last, TVariant(code) });
    // The list is applied here and not in the SQL, so the statement keeps its five parameters
    // however many employees are chosen. The comparison is exact, including letter case.
    for (; !rows->Eof(); rows->Next())
        if (chosen.contains(rows->Field(0)->AsString()))
            out.push_back({ rows->Field(0)->AsString(), rows->Field(1)->AsString() });
    return out;
}

std::vector<TAttendanceRewardNotPosted> TAttendanceRewardNotPosted::Of(const IDataSnapBroker& broker, const QStringList& employees, TDateTime from,
    TDateTime to, const QString& allowance)
{
    return Of(DataSnapReadConnection(broker), employees, from, to, allowance);
}
