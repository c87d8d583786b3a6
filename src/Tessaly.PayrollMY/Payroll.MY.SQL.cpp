/*
 * Builds the SQL clause objects that store payroll data: inserts for the entry tables, insert,
 * update and delete for PT_TRANS, the insert for PT_PROCESS, and a general update by TransKey.
 * Nothing is executed here; a function only answers the clause. The inserts go through TRow, which
 * gathers typed column values and hands out the clause at the end, while updates and deletes set
 * table, values and condition on the clause directly. The PT_TRANS update and delete find their
 * rows by TransKey and PIType together.
 */
#include "Payroll.MY.SQL.h"

#include "SQL.Clauses.h"

namespace {

// Chained builder for one insert. The adders answer the same row, so a whole insert can be one
// expression on a temporary TRow. The temporary lives until the end of that expression, and by
// then Done has answered a shared pointer that keeps the clause alive. A reference answered by an
// adder must not be kept longer than the row itself.
class TRow {
public:
    explicit TRow(const char* table)
        : FInsert(std::make_shared<TSQLInsertClause>(QString::fromLatin1(table)))
    {
    }
    // Keys go in as 64-bit values; passing one through Int would narrow it to int.
    TRow& Key(const char* column, int64_t v) { return Add(column, TValueInt64::New(v)); }
    TRow& Date(const char* column, TDateTime v) { return Add(column, TValueDate::New(v)); }
    TRow& Int(const char* column, int v) { return Add(column, TValueInteger::New(v)); }
    // Takes TBcd, whereas Money takes Currency. The adder called decides the type of the stored
    // value, not the column name.
    TRow& Qty(const char* column, const TBcd& v) { return Add(column, TValueBCD::New(v)); }
    TRow& Money(const char* column, Currency v) { return Add(column, TValueCurrency::New(v)); }
    TRow& Text(const char* column, const QString& v) { return Add(column, TValueString::New(v)); }
    // The common head of the entry tables.
    TRow& Head(int64_t transKey, TDateTime entryDate, TDateTime transDate, TDateTime postDate, int autoPost,
        const QString& employee, const QString& project, const QString& job, const QString& task)
    {
        // The nine columns the entry inserts start with. The PT_TRANS and PT_PROCESS inserts have
        // a different set of columns and so list their own.
        return Key("TransKey", transKey)
            .Date("EntryDate", entryDate)
            .Date("TransDate", transDate)
            .Date("PostDate", postDate)
            .Int("AutoPost", autoPost)
            .Text("Employee", employee)
            .Text("Project", project)
            .Text("Job", job)
            .Text("Task", task);
    }
    ISQLClausePtr Done() const { return FInsert; }

private:
    // All the typed adders end here. TRow does not look for a column that was already added, so a
    // chain has to name each column once.
    TRow& Add(const char* column, const IValuePtr& v)
    {
        FInsert->AddValue(QString::fromLatin1(column), v);
        return *this;
    }
    std::shared_ptr<TSQLInsertClause> FInsert;
};

// The condition TransKey = key AND PIType = type. Update and delete share it so that both reach
// the same rows; with TransKey alone, rows of another type under the same key would be reached as
// well.
ISQLClausePtr TransKeyAndType(int64_t transKey, const QString& piType)
{
    return std::make_shared<TSQLAndBooleanExpr>(std::initializer_list<ISQLClausePtr> {
        std::make_shared<TSQLEqualsPredicate>(QStringLiteral("TransKey"), TValueInt64::New(transKey)),
        std::make_shared<TSQLEqualsPredicate>(QStringLiteral("PIType"), TValueString::New(piType)) });
}

} // namespace

// The amount is stored as given and not worked out from WorkUnit and Rate, so the caller has to
// pass figures that agree with each other.
ISQLClausePtr TMYPayroll_SQL::NewWages(int64_t aTransKey, TDateTime aEntryDate, TDateTime aTransDate, TDateTime aPostDate,
    int aAutoPost, const QString& aEmployee, const QString& aProject, const QString& aJob, const QString& aTask,
    const QString& aCode, const QString& aDescription, const TBcd& aWorkUnit, const TBcd& aTimeInMinute,
    const QString& aUOM, const TBcd& aRate, Currency aAmount, int aContribAttr)
{
    return TRow("PT_WA")
        .Head(aTransKey, aEntryDate, aTransDate, aPostDate, aAutoPost, aEmployee, aProject, aJob, aTask)
        .Text("Code", aCode)
        .Text("Description", aDescription)
        .Qty("WorkUnit", aWorkUnit)
        .Qty("TimeInMinute", aTimeInMinute)
        .Text("UOM", aUOM)
        .Qty("Rate", aRate)
        .Money("Amount", aAmount)
        .Int("ContribAttr", aContribAttr)
        .Done();
}

// WorkUnit, TimeInMinute and Rate are neighbours of the same type, so two swapped arguments still
// compile and land in each other's columns. The order of the signature is the only guide.
ISQLClausePtr TMYPayroll_SQL::NewAllowance(int64_t aTransKey, TDateTime aEntryDate, TDateTime aTransDate,
    TDateTime aPostDate, int aAutoPost, const QString& aEmployee, const QString& aProject, const QString& aJob,
    const QString& aTask, const QString& aCode, const QString& aDescription, int aAllowanceType, const TBcd& aWorkUnit,
    const TBcd& aTimeInMinute, const TBcd& aRate, Currency aAmount, int aContribAttr, const QString& aTaxCode)
{
    return TRow("PT_AL")
        .Head(aTransKey, aEntryDate, aTransDate, aPostDate, aAutoPost, aEmployee, aProject, aJob, aTask)
        .Text("Code", aCode)
        .Text("Description", aDescription)
        .Int("AllowanceType", aAllowanceType)
        .Qty("WorkUnit", aWorkUnit)
        .Qty("TimeInMinute", aTimeInMinute)
        .Qty("Rate", aRate)
        .Money("Amount", aAmount)
        .Int("ContribAttr", aContribAttr)
        .Text("TaxCode", aTaxCode)
        .Done();
}

// The rate is Currency here, not TBcd as for wages, allowances and deductions, and no work unit or
// time is stored.
ISQLClausePtr TMYPayroll_SQL::NewEPF(int64_t aTransKey, TDateTime aEntryDate, TDateTime aTransDate, TDateTime aPostDate,
    int aAutoPost, const QString& aEmployee, const QString& aProject, const QString& aJob, const QString& aTask,
    const QString& aCode, const QString& aDescription, Currency aRate, Currency aAmount)
{
    // A named row is needed because the optional Rate splits the chain. With a rate of 11 the
    // columns end in Description, Rate, Amount; with a rate of 0 they end in Description, Amount.
    TRow row("PT_EP");
    row.Head(aTransKey, aEntryDate, aTransDate, aPostDate, aAutoPost, aEmployee, aProject, aJob, aTask)
        .Text("Code", aCode)
        .Text("Description", aDescription);
    // A fixed-amount contribution has no rate: the column stays empty rather
    // than showing a rate of 0 %.
    if (!aRate.IsZero())
        row.Money("Rate", aRate);
    return row.Money("Amount", aAmount).Done();
}

// Differs from the allowance insert in its two int columns, DeductionType and DeductionAttr, and
// in having no TaxCode. The two ints stand side by side in the signature and are easily swapped.
ISQLClausePtr TMYPayroll_SQL::NewDeduction(int64_t aTransKey, TDateTime aEntryDate, TDateTime aTransDate,
    TDateTime aPostDate, int aAutoPost, const QString& aEmployee, const QString& aProject, const QString& aJob,
    const QString& aTask, const QString& aCode, const QString& aDescription, int aDeductionType, int aDeductionAttr,
    const TBcd& aWorkUnit, const TBcd& aTimeInMinute, const TBcd& aRate, Currency aAmount, int aContribAttr)
{
    return TRow("PT_DE")
        .Head(aTransKey, aEntryDate, aTransDate, aPostDate, aAutoPost, aEmployee, aProject, aJob, aTask)
        .Text("Code", aCode)
        .Text("Description", aDescription)
        .Int("DeductionType", aDeductionType)
        .Int("DeductionAttr", aDeductionAttr)
        .Qty("WorkUnit", aWorkUnit)
        .Qty("TimeInMinute", aTimeInMinute)
        .Qty("Rate", aRate)
        .Money("Amount", aAmount)
        .Int("ContribAttr", aContribAttr)
        .Done();
}

// Only the type and the amount follow the description; neither a rate nor ContribAttr is stored
// for this entry.
ISQLClausePtr TMYPayroll_SQL::NewSOCSO(int64_t aTransKey, TDateTime aEntryDate, TDateTime aTransDate,
    TDateTime aPostDate, int aAutoPost, const QString& aEmployee, const QString& aProject, const QString& aJob,
    const QString& aTask, const QString& aCode, const QString& aDescription, int aSOCSOType, Currency aAmount)
{
    return TRow("PT_SO")
        .Head(aTransKey, aEntryDate, aTransDate, aPostDate, aAutoPost, aEmployee, aProject, aJob, aTask)
        .Text("Code", aCode)
        .Text("Description", aDescription)
        .Int("SOCSOType", aSOCSOType)
        .Money("Amount", aAmount)
        .Done();
}

// There is no item code in this table. The tax category is stored as the text given, without a
// check that TPCBCategory could read it back.
ISQLClausePtr TMYPayroll_SQL::NewPCB(int64_t aTransKey, TDateTime aEntryDate, TDateTime aTransDate, TDateTime aPostDate,
    int aAutoPost, const QString& aEmployee, const QString& aProject, const QString& aJob, const QString& aTask,
    const QString& aDescription, const QString& aTaxCategory, Currency aAmount)
{
    return TRow("PT_PC")
        .Head(aTransKey, aEntryDate, aTransDate, aPostDate, aAutoPost, aEmployee, aProject, aJob, aTask)
        .Text("Description", aDescription)
        .Text("TaxCategory", aTaxCategory)
        .Money("Amount", aAmount)
        .Done();
}

// Ref1 and Ref2 are written even when empty, because Text adds its column whatever the value is.
ISQLClausePtr TMYPayroll_SQL::NewTaxBenefit(int64_t aTransKey, TDateTime aEntryDate, TDateTime aTransDate,
    TDateTime aPostDate, int aAutoPost, const QString& aEmployee, const QString& aProject, const QString& aJob,
    const QString& aTask, const QString& aCode, const QString& aDescription, const QString& aRef1, const QString& aRef2,
    Currency aAmount, int aContribAttr)
{
    return TRow("PT_TB")
        .Head(aTransKey, aEntryDate, aTransDate, aPostDate, aAutoPost, aEmployee, aProject, aJob, aTask)
        .Text("Code", aCode)
        .Text("Description", aDescription)
        .Text("Ref1", aRef1)
        .Text("Ref2", aRef2)
        .Money("Amount", aAmount)
        .Int("ContribAttr", aContribAttr)
        .Done();
}

// The flags go to a column named Attr here, not ContribAttr as for wages, allowances, deductions
// and tax benefits.
ISQLClausePtr TMYPayroll_SQL::NewTaxDeduction(int64_t aTransKey, TDateTime aEntryDate, TDateTime aTransDate,
    TDateTime aPostDate, int aAutoPost, const QString& aEmployee, const QString& aProject, const QString& aJob,
    const QString& aTask, const QString& aCode, const QString& aDescription, Currency aAmount, int aAttr)
{
    return TRow("PT_TD")
        .Head(aTransKey, aEntryDate, aTransDate, aPostDate, aAutoPost, aEmployee, aProject, aJob, aTask)
        .Text("Code", aCode)
        .Text("Description", aDescription)
        .Money("Amount", aAmount)
        .Int("Attr", aAttr)
        .Done();
}

ISQLClausePtr TMYPayroll_SQL::NewPayrollTrans_Insert(int64_t aAutoKey, int64_t aPRKey, int64_t aTransKey,
    const QString& aPIType, const QString& aPICode, const QString& aEmployee, const QString& aProject, const QString& aJob,
    const QString& aTask, Currency aAmount, int aContribAttr)
{
    TRow row("PT_TRANS");
    row.Key("AutoKey", aAutoKey).Key("PRKey", aPRKey).Key("TransKey", aTransKey).Text("PIType", aPIType);
    // An empty code leaves PICode out of the insert, so the database fills in the column's
    // default, which is NULL unless the table declares another.
    if (!aPICode.isEmpty())
        row.Text("PICode", aPICode);
    return row.Text("Employee", aEmployee)
        .Text("Project", aProject)
        .Text("Job", aJob)
        .Text("Task", aTask)
        .Money("Amount", aAmount)
        .Int("ContribAttr", aContribAttr)
        .Done();
}

// TransKey and PIType appear only in the condition, so this update cannot move a row to another
// transaction or type. AutoKey and PRKey are overwritten like ordinary values and therefore have
// to be passed correctly each time.
ISQLClausePtr TMYPayroll_SQL::NewPayrollTrans_Update(int64_t aAutoKey, int64_t aPRKey, int64_t aTransKey,
    const QString& aPIType, const QString& aPICode, const QString& aEmployee, const QString& aProject, const QString& aJob,
    const QString& aTask, Currency aAmount, int aContribAttr)
{
    auto update = std::make_shared<TSQLUpdateClause>();
    update->SetTable(QStringLiteral("PT_TRANS"));
    update->AddValue(QStringLiteral("AutoKey"), TValueInt64::New(aAutoKey))
        .AddValue(QStringLiteral("PRKey"), TValueInt64::New(aPRKey))
        .AddValue(QStringLiteral("PICode"), TValueString::New(aPICode))
        .AddValue(QStringLiteral("Employee"), TValueString::New(aEmployee))
        .AddValue(QStringLiteral("Project"), TValueString::New(aProject))
        .AddValue(QStringLiteral("Job"), TValueString::New(aJob))
        .AddValue(QStringLiteral("Task"), TValueString::New(aTask))
        .AddValue(QStringLiteral("Amount"), TValueCurrency::New(aAmount))
        .AddValue(QStringLiteral("ContribAttr"), TValueInteger::New(aContribAttr));
    update->SetWhere(TransKeyAndType(aTransKey, aPIType));
    return update;
}

// Takes the same key pair as the update. When no row matches, the statement deletes nothing, which
// SQL does not treat as an error.
ISQLClausePtr TMYPayroll_SQL::NewPayrollTrans_Delete(int64_t aTransKey, const QString& aPIType)
{
    auto del = std::make_shared<TSQLDeleteClause>();
    del->SetTable(QStringLiteral("PT_TRANS"));
    del->SetWhere(TransKeyAndType(aTransKey, aPIType));
    return del;
}

// Attr and RowVer are not arguments: a new PT_PROCESS row starts with 0 in both. The flag
// IsMonthEnd is passed and stored as an int.
ISQLClausePtr TMYPayroll_SQL::NewProcess(int64_t aPRKey, TDateTime aProcDate, const QString& aDescription1,
    const QString& aDescription2, const QString& aRef1, const QString& aRef2, const QString& aFrequency, int aFreqSeq,
    TDateTime aDateFrom, TDateTime aDateTo, int aCutOffDay, int aPayMonth, int aPayYear, Currency aUTDContrib,
    int aContribAttr, int aContribAttrEx, int aIsMonthEnd, const QString& aUserName)
{
    return TRow("PT_PROCESS")
        .Key("PRKey", aPRKey)
        .Date("ProcDate", aProcDate)
        .Text("Description1", aDescription1)
        .Text("Description2", aDescription2)
        .Text("Ref1", aRef1)
        .Text("Ref2", aRef2)
        .Text("Frequency", aFrequency)
        .Int("FreqSeq", aFreqSeq)
        .Date("DateFrom", aDateFrom)
        .Date("DateTo", aDateTo)
        .Int("CutOffDay", aCutOffDay)
        .Int("PayMonth", aPayMonth)
        .Int("PayYear", aPayYear)
        .Money("UTDContrib", aUTDContrib)
        .Int("ContribAttr", aContribAttr)
        .Int("ContribAttrEx", aContribAttrEx)
        .Int("IsMonthEnd", aIsMonthEnd)
        .Text("UserName", aUserName)
        .Int("Attr", 0)
        .Int("RowVer", 0)
        .Done();
}

// Updates only the columns listed, in the order given, and leaves the others as they are. The
// condition is TransKey alone, which suits a table where that key names one entry. Used on
// PT_TRANS it would reach the rows of every PIType under the key.
ISQLClausePtr TMYPayroll_SQL::NewUpdateByTransKey(const QString& aTable,
    const std::vector<std::pair<QString, IValuePtr>>& aValues, int64_t aTransKey)
{
    auto update = std::make_shared<TSQLUpdateClause>();
    update->SetTable(aTable);
    for (const auto& [column, value] : aValues) {
        // A null pointer in the list means that the column is to be cleared. It goes in as the
        // expression NULL, so a pair of "Ref1" and a null pointer sets Ref1 = NULL, while leaving
        // the pair out keeps the old content.
        if (value)
            update->AddValue(column, value);
        else
            update->AddExpr(column, QStringLiteral("NULL"));
    }
    update->SetWhere(std::make_shared<TSQLEqualsPredicate>(QStringLiteral("TransKey"), TValueInt64::New(aTransKey)));
    return update;
}
