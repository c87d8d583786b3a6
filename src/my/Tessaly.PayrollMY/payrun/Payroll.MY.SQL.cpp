/*
 * Builds INSERT, UPDATE and DELETE statements for the payroll tables and returns them as clause
 * objects; nothing is executed here. The insert builders pass their columns in a fixed order to a
 * TRow, which fills an insert based on a TRowShape kept in a function static. The first row
 * through a builder creates the shape, and later rows, from whichever thread, are matched against
 * it by position. Where a column may be absent, the builder keeps two shapes and picks one before
 * the row starts. The updates and the delete use no shape and are put together clause by clause.
 */
#include "Payroll.MY.SQL.h"

#include <atomic>
#include <cstring>
#include <mutex>

#include "SQL.Clauses.h"

namespace {

// The shape of the rows one builder makes (one for each column list it
// writes): made from the names of the first row built, and used by every
// later row that names the same columns, so a row's names are checked and
// its statement text rendered once per process. A row naming other columns
// is built on its own, never with a shape that is not its own.
class TRowShape {
public:
    // Returns the shape for these columns, making it from them if this is the first call. Null
    // means the shape belongs to another table or column list, and the caller must then write an
    // insert of its own. The table, the count and the names in order have to agree, so the same
    // columns in another order do not match.
    TSQLInsertShapePtr For(const char* table, const char* const* names, int count)
    {
        // Threads building their first rows together can all arrive here; one runs the lambda
        // while the others wait and then read the finished fields. If the lambda throws, the flag
        // stays unset and the next call tries again.
        std::call_once(FMade, [&] {
            QStringList columns;
            columns.reserve(count);
            for (int i = 0; i < count; ++i)
                columns << QString::fromLatin1(names[i]);
            FShape = std::make_shared<const TSQLInsertShape>(QString::fromLatin1(table), columns);
            FTable = table;
            // Only the pointers are kept, not the characters, so the table and column names must
            // live as long as the shape, as string literals do.
            FNames.assign(names, names + count);
            // Stored last, with release order, so that a thread that sees true through the acquire
            // load in Made also sees the shape, table and names written above.
            FReady.store(true, std::memory_order_release);
        });
        if (count != int(FNames.size()) || !Same(table, FTable))
            return nullptr;
        for (int i = 0; i < count; ++i)
            if (!Same(names[i], FNames[size_t(i)]))
                return nullptr;
        return FShape;
    }
    // Once the first row has made it, the shape of the table's rows.
    TSQLInsertShapePtr Made(const char* table) const
    {
        // The flag is tested before FTable is touched: until it is set another thread may still be
        // writing the fields, and no lock is taken here.
        if (!FReady.load(std::memory_order_acquire) || !Same(table, FTable))
            return nullptr;
        return FShape;
    }
    // Count and Names read FNames without synchronising, so they may be called only once Made or
    // For has returned a shape.
    int Count() const { return int(FNames.size()); }
    // Whether column i of the shape is named so.
    bool Names(int i, const char* column) const { return i < Count() && Same(column, FNames[size_t(i)]); }

private:
    // The builders name their columns with literals: the same literal is
    // nearly always the same pointer.
    static bool Same(const char* a, const char* b) { return a == b || std::strcmp(a, b) == 0; }

    // Guards the one-time build; FReady repeats its outcome in a form that can be tested without
    // entering call_once.
    std::once_flag FMade;
    std::atomic<bool> FReady { false };
    TSQLInsertShapePtr FShape;
    const char* FTable = nullptr;
    std::vector<const char*> FNames;
};

// Builds one row of a builder. Once its shape is made, each value goes
// straight into the insert of that shape as it is given, its column checked
// against the shape's: one statement object and one block of values per
// row, and no value held anywhere else on the way. The first row of a
// shape collects its columns and values to make the shape; a row whose
// columns leave the shape's is finished as an insert of its own columns.
class TRow {
public:
    // The row's route is settled here. With a shape ready it streams into FInsert; otherwise
    // FInsert stays null and Put collects names and values, even if another thread finishes the
    // shape meanwhile.
    TRow(const char* table, TRowShape& shape)
        : FTable(table)
        , FShape(shape)
    {
        if (TSQLInsertShapePtr made = shape.Made(table))
            FInsert = TSQLInsertClause::New(std::move(made));
    }
    // These wrappers tie a value type to the matching add of the insert, and return the row so
    // that calls can be chained.
    TRow& Key(const char* column, int64_t v) { return Put<int64_t, &TSQLInsertClause::AddInt64>(column, v); }
    TRow& Date(const char* column, TDateTime v) { return Put<TDateTime, &TSQLInsertClause::AddDate>(column, v); }
    TRow& Int(const char* column, int v) { return Put<int32_t, &TSQLInsertClause::AddInt>(column, v); }
    TRow& Qty(const char* column, const TBcd& v) { return Put<TVariant, &TSQLInsertClause::AddParam>(column, TVariant(v)); }
    TRow& Money(const char* column, Currency v) { return Put<Currency, &TSQLInsertClause::AddMoney>(column, v); }
    TRow& Text(const char* column, const QString& v) { return Put<QString, &TSQLInsertClause::AddText>(column, v); }
    // The common head of the entry tables.
    TRow& Head(int64_t transKey, TDateTime entryDate, TDateTime transDate, TDateTime postDate, int autoPost,
        const QString& employee, const QString& project, const QString& job, const QString& task)
    {
        // These nine columns take positions 0 to 8, so a builder's own columns start at 9. Their
        // order is part of the shape and is the same for the eight entry tables.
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
    // Ends the row and gives up the insert by moving it out, so it is called once and the row is
    // not used after it.
    ISQLClausePtr Done()
    {
        if (FInsert) {
            // A column missing in the middle has already been noticed by Streams; this test
            // catches a row that simply stopped early.
            if (FStreamed == FShape.Count())
                return std::move(FInsert);
            LeaveShape(); // fewer columns than the shape
        }
        if (FPlain)
            return std::move(FPlain);
        // Two first rows can both get here. For makes the shape from the names of one and checks
        // the other against it; a null answer sends the row on to the plain insert below.
        if (TSQLInsertShapePtr shape = FShape.For(FTable, FNames.data(), int(FNames.size()))) {
            auto insert = TSQLInsertClause::New(std::move(shape));
            // FValues runs parallel to FNames, and For has just confirmed that those names are the
            // shape's columns, so the values can be added by position alone.
            for (TVariant& value : FValues)
                insert->AddParam(std::move(value));
            return insert;
        }
        auto insert = std::make_shared<TSQLInsertClause>(QString::fromLatin1(FTable));
        insert->Reserve(int(FNames.size()));
        for (size_t i = 0; i < FNames.size(); ++i)
            insert->AddParam(QString::fromLatin1(FNames[i]), std::move(FValues[i]));
        return insert;
    }

private:
    // The value goes straight into the shape's insert, or is collected
    // while the shape is being made. The typed add is a constant of the
    // call, so it is made in place there, not called through a pointer.
    template <class T, TSQLInsertClause& (TSQLInsertClause::*Add)(T)>
    TRow& Put(const char* column, const T& v)
    {
        // Streams has already advanced FStreamed when it returns true, so the value must be added
        // right here to keep the count and the insert in step.
        if (Streams(column))
            (FInsert.get()->*Add)(v);
        else
            Collect(column, TVariant(v));
        return *this;
    }
    // Whether the value of column goes into the shaped insert; if the column
    // is not the shape's next, the row leaves the shape here.
    bool Streams(const char* column)
    {
        if (!FInsert)
            return false;
        // FStreamed is the position of the column expected next. Past the end Names answers false,
        // so a surplus column also makes the row leave the shape.
        if (FShape.Names(FStreamed, column)) {
            ++FStreamed;
            return true;
        }
        LeaveShape();
        return false;
    }
    // The columns streamed so far, with their values, start an insert of the
    // row's own columns; the rest follows them there.
    void LeaveShape()
    {
        // Say a shape has Rate at position 11 and the row goes from Description straight to
        // Amount: the 11 values held, positions 0 to 10, are copied to FPlain under the shape's
        // names. Amount then follows through Collect.
        const QStringList columns = FInsert->Columns();
        FPlain = std::make_shared<TSQLInsertClause>(QString::fromLatin1(FTable));
        for (int i = 0; i < FStreamed; ++i)
            FPlain->AddValue(columns[i], FInsert->GetValue(columns[i]));
        // With FInsert null, Streams turns down the remaining columns and Collect sends them to
        // FPlain, so a row cannot return to its shape.
        FInsert.reset();
    }
    void Collect(const char* column, TVariant v)
    {
        if (FPlain) {
            FPlain->AddParam(QString::fromLatin1(column), std::move(v));
            return;
        }
        FNames.push_back(column);
        FValues.push_back(std::move(v));
    }
    const char* FTable;
    TRowShape& FShape;
    std::shared_ptr<TSQLInsertClause> FInsert; // the shaped insert being filled
    int FStreamed = 0;
    std::shared_ptr<TSQLInsertClause> FPlain; // the row's own insert, once it left its shape
    std::vector<const char*> FNames; // the first row of a shape
    std::vector<TVariant> FValues;
};

// Picks PT_TRANS rows by entry key and item type together. The key alone is not enough: the
// figures of a payroll are built with TransKey 0, and it is the type that tells them apart. PRKey
// plays no part in the condition.
ISQLClausePtr TransKeyAndType(int64_t transKey, const QString& piType)
{
    return std::make_shared<TSQLAndBooleanExpr>(std::initializer_list<ISQLClausePtr> {
        std::make_shared<TSQLEqualsPredicate>(QStringLiteral("TransKey"), TValueInt64::New(transKey)),
        std::make_shared<TSQLEqualsPredicate>(QStringLiteral("PIType"), TValueString::New(piType)) });
}

} // namespace

ISQLClausePtr TMYPayroll_SQL::NewWages(int64_t aTransKey, TDateTime aEntryDate, TDateTime aTransDate, TDateTime aPostDate,
    int aAutoPost, const QString& aEmployee, const QString& aProject, const QString& aJob, const QString& aTask,
    const QString& aCode, const QString& aDescription, const TBcd& aWorkUnit, const TBcd& aTimeInMinute,
    const QString& aUOM, const TBcd& aRate, Currency aAmount, int aContribAttr)
{
    // One shape for all calls of this builder. Each builder needs its own, since a shape serves
    // one table and one column list.
    static TRowShape shape;
    // The row is a temporary that lives until the end of this statement; Done moves the finished
    // insert out before it goes.
    return TRow("PT_WA", shape)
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

// The columns run as for wages up to Description, then comes AllowanceType; there is no UOM, and
// TaxCode closes the row. TS2P_Allowance later finds Code, Amount and ContribAttr by name, so
// renaming one of these columns means changing the converter too.
ISQLClausePtr TMYPayroll_SQL::NewAllowance(int64_t aTransKey, TDateTime aEntryDate, TDateTime aTransDate,
    TDateTime aPostDate, int aAutoPost, const QString& aEmployee, const QString& aProject, const QString& aJob,
    const QString& aTask, const QString& aCode, const QString& aDescription, int aAllowanceType, const TBcd& aWorkUnit,
    const TBcd& aTimeInMinute, const TBcd& aRate, Currency aAmount, int aContribAttr, const QString& aTaxCode)
{
    static TRowShape shape;
    return TRow("PT_AL", shape)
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

ISQLClausePtr TMYPayroll_SQL::NewEPF(int64_t aTransKey, TDateTime aEntryDate, TDateTime aTransDate, TDateTime aPostDate,
    int aAutoPost, const QString& aEmployee, const QString& aProject, const QString& aJob, const QString& aTask,
    const QString& aCode, const QString& aDescription, Currency aRate, Currency aAmount)
{
    // One shape per layout: 13 columns with Rate, 12 without. With a single shape, rows of the
    // other layout would start in it, fail to match at position 11 and be copied to a plain
    // insert.
    static TRowShape withRate, withoutRate;
    // The choice must rest on the same test that decides below whether Rate is written, or rows
    // would keep leaving their shape.
    TRow row("PT_EP", aRate.IsZero() ? withoutRate : withRate);
    row.Head(aTransKey, aEntryDate, aTransDate, aPostDate, aAutoPost, aEmployee, aProject, aJob, aTask)
        .Text("Code", aCode)
        .Text("Description", aDescription);
    // A fixed-amount contribution has no rate: the column stays empty rather
    // than showing a rate of 0 %.
    if (!aRate.IsZero())
        row.Money("Rate", aRate);
    return row.Money("Amount", aAmount).Done();
}

// The amount is stored with the sign it is given. Turning a deduction of 50.00 into -50.00 happens
// in TS2P_Deduction, on the way to PT_TRANS.
ISQLClausePtr TMYPayroll_SQL::NewDeduction(int64_t aTransKey, TDateTime aEntryDate, TDateTime aTransDate,
    TDateTime aPostDate, int aAutoPost, const QString& aEmployee, const QString& aProject, const QString& aJob,
    const QString& aTask, const QString& aCode, const QString& aDescription, int aDeductionType, int aDeductionAttr,
    const TBcd& aWorkUnit, const TBcd& aTimeInMinute, const TBcd& aRate, Currency aAmount, int aContribAttr)
{
    static TRowShape shape;
    return TRow("PT_DE", shape)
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

// For a row that is to be posted, aCode doubles as the item type: TS2P_SOCSO copies it into
// PIType, so it has to be SE or SR. The row has no ContribAttr, and the converter posts 0 for it.
ISQLClausePtr TMYPayroll_SQL::NewSOCSO(int64_t aTransKey, TDateTime aEntryDate, TDateTime aTransDate,
    TDateTime aPostDate, int aAutoPost, const QString& aEmployee, const QString& aProject, const QString& aJob,
    const QString& aTask, const QString& aCode, const QString& aDescription, int aSOCSOType, Currency aAmount)
{
    static TRowShape shape;
    return TRow("PT_SO", shape)
        .Head(aTransKey, aEntryDate, aTransDate, aPostDate, aAutoPost, aEmployee, aProject, aJob, aTask)
        .Text("Code", aCode)
        .Text("Description", aDescription)
        .Int("SOCSOType", aSOCSOType)
        .Money("Amount", aAmount)
        .Done();
}

// With no Code in the row, nothing here tells a normal from an additional PCB; the key given to
// PostEntrySQL, PC or PA, decides that.
ISQLClausePtr TMYPayroll_SQL::NewPCB(int64_t aTransKey, TDateTime aEntryDate, TDateTime aTransDate, TDateTime aPostDate,
    int aAutoPost, const QString& aEmployee, const QString& aProject, const QString& aJob, const QString& aTask,
    const QString& aDescription, const QString& aTaxCategory, Currency aAmount)
{
    static TRowShape shape;
    return TRow("PT_PC", shape)
        .Head(aTransKey, aEntryDate, aTransDate, aPostDate, aAutoPost, aEmployee, aProject, aJob, aTask)
        .Text("Description", aDescription)
        .Text("TaxCategory", aTaxCategory)
        .Money("Amount", aAmount)
        .Done();
}

// Ref1 and Ref2 stay in PT_TB: the converter reads the head, Code, Amount and ContribAttr, and the
// PT_TRANS insert has no reference columns.
ISQLClausePtr TMYPayroll_SQL::NewTaxBenefit(int64_t aTransKey, TDateTime aEntryDate, TDateTime aTransDate,
    TDateTime aPostDate, int aAutoPost, const QString& aEmployee, const QString& aProject, const QString& aJob,
    const QString& aTask, const QString& aCode, const QString& aDescription, const QString& aRef1, const QString& aRef2,
    Currency aAmount, int aContribAttr)
{
    static TRowShape shape;
    return TRow("PT_TB", shape)
        .Head(aTransKey, aEntryDate, aTransDate, aPostDate, aAutoPost, aEmployee, aProject, aJob, aTask)
        .Text("Code", aCode)
        .Text("Description", aDescription)
        .Text("Ref1", aRef1)
        .Text("Ref2", aRef2)
        .Money("Amount", aAmount)
        .Int("ContribAttr", aContribAttr)
        .Done();
}

// aAttr goes into the table's own Attr column and is not posted as the contribution attribute;
// TS2P_Tax_Deduction sets ContribAttr to 0.
ISQLClausePtr TMYPayroll_SQL::NewTaxDeduction(int64_t aTransKey, TDateTime aEntryDate, TDateTime aTransDate,
    TDateTime aPostDate, int aAutoPost, const QString& aEmployee, const QString& aProject, const QString& aJob,
    const QString& aTask, const QString& aCode, const QString& aDescription, Currency aAmount, int aAttr)
{
    static TRowShape shape;
    return TRow("PT_TD", shape)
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
    // Figures of a payroll have no item code and use the 10-column shape, while entries with a
    // code use the 11-column one. PICode sits at position 4, so in a shared shape the other kind
    // of row would break off there.
    static TRowShape withCode, withoutCode;
    TRow row("PT_TRANS", aPICode.isEmpty() ? withoutCode : withCode);
    row.Key("AutoKey", aAutoKey).Key("PRKey", aPRKey).Key("TransKey", aTransKey).Text("PIType", aPIType);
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

// Omitting an empty PICode, as the insert does, would leave the old code standing in the row, so
// the update sets it each time. AutoKey and PRKey are overwritten too, which lets a row move to
// another run.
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

// Removes whatever PT_TRANS rows have this pair, in whichever run they stand.
ISQLClausePtr TMYPayroll_SQL::NewPayrollTrans_Delete(int64_t aTransKey, const QString& aPIType)
{
    auto del = std::make_shared<TSQLDeleteClause>();
    del->SetTable(QStringLiteral("PT_TRANS"));
    del->SetWhere(TransKeyAndType(aTransKey, aPIType));
    return del;
}

ISQLClausePtr TMYPayroll_SQL::NewInfo(int64_t aAutoKey, int64_t aPRKey, const QString& aEmployee, TDateTime aJoinDate,
    const QString& aDF_EE_EPFRate, const QString& aDF_ER_EPFRate, const QString& aEE_EPFRate, const QString& aER_EPFRate,
    int aSOCSOType, int aSTD2009, const QString& aTaxCategory, int aEISType, int aEISCategory, int aTaxResident,
    Currency aRE_Normal_EPF, Currency aRE_Normal_PCB, const QString& aPaymentMethod, int aPayType, TDateTime aChequeDate)
{
    // Only JoinDate is optional, so two shapes cover the rows. The date is tested here and again
    // below, and both tests must agree.
    static TRowShape withJoinDate, withoutJoinDate;
    TRow row("PT_Info", aJoinDate.IsNull() ? withoutJoinDate : withJoinDate);
    row.Key("AutoKey", aAutoKey).Key("PRKey", aPRKey).Text("Employee", aEmployee);
    if (!aJoinDate.IsNull())
        row.Date("JoinDate", aJoinDate);
    return row.Text("DF_EE_EPFRate", aDF_EE_EPFRate)
        .Text("DF_ER_EPFRate", aDF_ER_EPFRate)
        .Text("EE_EPFRate", aEE_EPFRate)
        .Text("ER_EPFRate", aER_EPFRate)
        .Int("SOCSOType", aSOCSOType)
        .Int("STD2009", aSTD2009)
        .Text("TaxCategory", aTaxCategory)
        .Int("EISType", aEISType)
        .Int("EISCategory", aEISCategory)
        .Int("TaxResident", aTaxResident)
        .Money("RE_Normal_EPF", aRE_Normal_EPF)
        .Money("RE_Normal_PCB", aRE_Normal_PCB)
        .Text("PaymentMethod", aPaymentMethod)
        .Int("PayType", aPayType)
        .Date("ChequeDate", aChequeDate)
        .Done();
}

// The seven columns are present in each row, so one shape is enough.
ISQLClausePtr TMYPayroll_SQL::NewInfoChild(int64_t aAutoKey, int64_t aPRKey, int aAutoPost, const QString& aEmployee,
    int64_t aRefKey, const QString& aTaxCode, Currency aRate)
{
    static TRowShape shape;
    return TRow("PT_INFO_CHILD", shape)
        .Key("AutoKey", aAutoKey)
        .Key("PRKey", aPRKey)
        .Int("AutoPost", aAutoPost)
        .Text("Employee", aEmployee)
        .Key("RefKey", aRefKey)
        .Text("TaxCode", aTaxCode)
        .Money("Rate", aRate)
        .Done();
}

// TMY_Payroll_Recalculate_Single_Emp finds the month-end run through PayYear, PayMonth and
// IsMonthEnd = 1, so aIsMonthEnd has to be exactly 1 for such a run.
ISQLClausePtr TMYPayroll_SQL::NewProcess(int64_t aPRKey, TDateTime aProcDate, const QString& aDescription1,
    const QString& aDescription2, const QString& aRef1, const QString& aRef2, const QString& aFrequency, int aFreqSeq,
    TDateTime aDateFrom, TDateTime aDateTo, int aCutOffDay, int aPayMonth, int aPayYear, Currency aUTDContrib,
    int aContribAttr, int aContribAttrEx, int aIsMonthEnd, const QString& aUserName)
{
    static TRowShape shape;
    return TRow("PT_PROCESS", shape)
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

// Expects at least one pair, as an UPDATE needs something to set. The table and column names are
// used as the caller gives them.
ISQLClausePtr TMYPayroll_SQL::NewUpdateByTransKey(const QString& aTable,
    const std::vector<std::pair<QString, IValuePtr>>& aValues, int64_t aTransKey)
{
    auto update = std::make_shared<TSQLUpdateClause>();
    update->SetTable(aTable);
    for (const auto& [column, value] : aValues) {
        // A null pointer becomes the word NULL in the statement, there being no object to bind; an
        // object holding an empty text or a zero is passed on as that value.
        if (value)
            update->AddValue(column, value);
        else
            update->AddExpr(column, QStringLiteral("NULL"));
    }
    update->SetWhere(std::make_shared<TSQLEqualsPredicate>(QStringLiteral("TransKey"), TValueInt64::New(aTransKey)));
    return update;
}
