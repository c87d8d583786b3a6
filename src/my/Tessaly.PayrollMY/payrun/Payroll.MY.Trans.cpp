/*
 * Turns three kinds of source into PT_TRANS statements: entry rows built as inserts, the figures
 * of a computed payroll, and dataset rows. A converter chosen by two-letter item type visits the
 * source and fills an IPayroll_Trans record; a writer then visits the record and builds the
 * insert, update or delete. Payroll figures have a shorter way: Fill notes the figure, and
 * NewInsertSQL writes from it directly unless a record was made. A converter holds one record, so
 * the source must be visited before the record is read. The catalogs of converters are filled at
 * load and shared from then on.
 */
#include "Payroll.MY.Trans.h"

#include <array>

#include "Payroll.Core.MY.h"
#include "Payroll.Intf.MY.Attribute.h"
#include "Payroll.MY.h"
#include "Payroll.MY.SQL.h"
#include "SQL.Clauses.h"

namespace {

IMY_PayrollAttributePtr AttributeOfPayroll(const IPayrollPtr& payroll)
{
    return IntfCast<IMY_PayrollAttribute>(payroll->GetPayrollAttr());
}

// A catalog that remembers its keys in the order registered.
template <class V>
struct TOrderedCatalog {
    // The catalog answers lookups and Keys keeps the order, so both must be extended together; Add
    // does that.
    std::shared_ptr<TCatalog<QString, V>> Catalog = TCatalog<QString, V>::New();
    QStringList Keys;
    TOrderedCatalog& Add(const char* key, V value)
    {
        Catalog->Add(QString::fromLatin1(key), value);
        Keys << QString::fromLatin1(key);
        return *this;
    }
};

// Plain functions that make a converter, so that a catalog can hold one entry per type while each
// call produces a fresh converter for the run key given.
template <class T>
std::shared_ptr<TSQL_To_PayrollTrans> NewS2P(int64_t prKey)
{
    return std::make_shared<T>(prKey);
}
template <class T>
std::shared_ptr<TPayroll_To_PayrollTrans> NewP2P(int64_t prKey)
{
    return std::make_shared<T>(prKey);
}
template <class T>
std::shared_ptr<TDeltaDS_To_PayrollTrans> NewD2P(int64_t prKey)
{
    return std::make_shared<T>(prKey);
}

// EE and ER share a class, as do SE and SR, and IE and IR, because the converter takes the type
// from the row's Code. PC and PA need two classes: PCB rows carry no Code to tell them apart.
const TOrderedCatalog<TS2P_Class>& RowConverters()
{
    static const TOrderedCatalog<TS2P_Class> catalog = [] {
        TOrderedCatalog<TS2P_Class> c;
        c.Add("WA", &NewS2P<TS2P_Wages>)
            .Add("AL", &NewS2P<TS2P_Allowance>)
            .Add("DE", &NewS2P<TS2P_Deduction>)
            .Add("EE", &NewS2P<TS2P_EPF>)
            .Add("ER", &NewS2P<TS2P_EPF>)
            .Add("SE", &NewS2P<TS2P_SOCSO>)
            .Add("SR", &NewS2P<TS2P_SOCSO>)
            .Add("PC", &NewS2P<TS2P_PCB_Normal>)
            .Add("PA", &NewS2P<TS2P_PCB_Additional>)
            .Add("TB", &NewS2P<TS2P_Tax_Benefit>)
            .Add("TD", &NewS2P<TS2P_Tax_Deduction>)
            .Add("IE", &NewS2P<TS2P_EIS>)
            .Add("IR", &NewS2P<TS2P_EIS>);
        return c;
    }();
    return catalog;
}

// These twelve read their figures through IMY_Payroll alone, without the 2008 or 2009 interface,
// so they are not tied to one year's layout.
const TOrderedCatalog<TP2P_Class>& PayrollConverters()
{
    static const TOrderedCatalog<TP2P_Class> catalog = [] {
        TOrderedCatalog<TP2P_Class> c;
        c.Add("WF", &NewP2P<TP2P_RE_Normal_EPF>)
            .Add("WS", &NewP2P<TP2P_RE_Wages_SOCSO>)
            .Add("WP", &NewP2P<TP2P_RE_Normal_PCB>)
            .Add("WI", &NewP2P<TP2P_RE_EIS>)
            .Add("EW", &NewP2P<TP2P_EPF_Employee_Normal>)
            .Add("IE", &NewP2P<TP2P_EIS_Employee>)
            .Add("IR", &NewP2P<TP2P_EIS_Employer>)
            .Add("GP", &NewP2P<TP2P_GrossPay>)
            .Add("GD", &NewP2P<TP2P_GrossDeduct>)
            .Add("GN", &NewP2P<TP2P_GrossNetPay>)
            .Add("AJ", &NewP2P<TP2P_Adjustment>)
            .Add("NP", &NewP2P<TP2P_NetPay>);
        return c;
    }();
    return catalog;
}

// A posting read and written with its converter on the stack: the postings
// of a run are a score per employee, and their converters are spent once the
// insert is made.
template <class T>
ISQLClausePtr PostOnStack(int64_t prKey, const IPayrollPtr& payroll)
{
    T posting(prKey);
    // What payroll->Accept(posting) does, without looking the visitor up.
    posting.VisitPayroll(payroll);
    // No record is made on this route: the visit leaves a pending figure, and NewInsertSQL writes
    // straight from it.
    return posting.NewInsertSQL();
}
using TPostOnStack = ISQLClausePtr (*)(int64_t prKey, const IPayrollPtr& payroll);

// The postings of a year's layout: the catalog of their converters, and the
// same converters by their two-letter item type, found without hashing.
struct TPostings {
    TOrderedCatalog<TP2P_Class> Converters;
    // The braces set all 676 entries to null, which is how InsertOf recognises a type that is not
    // in the layout.
    std::array<TPostOnStack, 26 * 26> ByType {};

    static int Slot(QStringView type)
    {
        // Anything but two letters from A to Z gives -1. EW becomes 4 * 26 + 22 = 126, and ZZ
        // gives 675, the last entry of ByType.
        if (type.size() != 2 || type[0] < u'A' || type[0] > u'Z' || type[1] < u'A' || type[1] > u'Z')
            return -1;
        return (type[0].unicode() - u'A') * 26 + (type[1].unicode() - u'A');
    }
    template <class T>
    TPostings& Add(const char* type)
    {
        // Registering the same class in both places keeps the two ways of asking, by catalog and
        // by table, in agreement.
        Converters.Add(type, &NewP2P<T>);
        const int slot = Slot(QString::fromLatin1(type));
        // The slot is used as an unsigned index next, where -1 would turn into a huge number.
        TESSALY_ASSERT(slot >= 0, "A posting's item type is two capital letters");
        ByType[size_t(slot)] = &PostOnStack<T>;
        return *this;
    }
};

// Twenty postings, of which EA, AF, AP, PA, ZA, TX, XC and RC need a payroll that offers
// IMY_Payroll_2009. The order of the calls is the order GetCatalogKeys reports.
const TPostings& Postings2009()
{
    static const TPostings postings = [] {
        TPostings p;
        p.Add<TP2P_EPF_Employee_Normal>("EW")
            .Add<TP2P_EPF_Employee_Additional>("EA")
            .Add<TP2P_RE_Normal_EPF>("WF")
            .Add<TP2P_RE_Additional_EPF>("AF")
            .Add<TP2P_RE_Wages_SOCSO>("WS")
            .Add<TP2P_RE_Normal_PCB>("WP")
            .Add<TP2P_RE_Additional_PCB>("AP")
            .Add<TP2P_RE_EIS>("WI")
            .Add<TP2P_GrossPay>("GP")
            .Add<TP2P_GrossDeduct>("GD")
            .Add<TP2P_GrossNetPay>("GN")
            .Add<TP2P_Adjustment>("AJ")
            .Add<TP2P_NetPay>("NP")
            .Add<TP2P_PCB_Additional>("PA")
            .Add<TP2P_Zakat>("ZA")
            .Add<TP2P_Tax_Exempted_Allowance>("TX")
            .Add<TP2P_Tax_Exempted_Compensation>("XC")
            .Add<TP2P_Taxable_Compensation>("RC")
            .Add<TP2P_EIS_Employee>("IE")
            .Add<TP2P_EIS_Employer>("IR");
        return p;
    }();
    return postings;
}

// Fourteen postings, of which EB, ED, BF and DF need a payroll that offers IMY_Payroll_2008. IE
// and IR are not part of this layout, though WI is.
const TPostings& Postings2008()
{
    static const TPostings postings = [] {
        TPostings p;
        p.Add<TP2P_EPF_Employee_Normal>("EW")
            .Add<TP2P_EPF_Employee_Bonus>("EB")
            .Add<TP2P_EPF_Employee_Director>("ED")
            .Add<TP2P_RE_Normal_EPF>("WF")
            .Add<TP2P_RE_Bonus_EPF>("BF")
            .Add<TP2P_RE_Director_EPF>("DF")
            .Add<TP2P_RE_Wages_SOCSO>("WS")
            .Add<TP2P_RE_Normal_PCB>("WP")
            .Add<TP2P_RE_EIS>("WI")
            .Add<TP2P_GrossPay>("GP")
            .Add<TP2P_GrossDeduct>("GD")
            .Add<TP2P_GrossNetPay>("GN")
            .Add<TP2P_Adjustment>("AJ")
            .Add<TP2P_NetPay>("NP");
        return p;
    }();
    return postings;
}


// The item type a converter reports must also be known to TMY_Payroll::GetPayrollItemCatalog,
// since Visit looks the sign up there.
const TOrderedCatalog<TD2P_Class>& DeltaConverters()
{
    static const TOrderedCatalog<TD2P_Class> catalog = [] {
        TOrderedCatalog<TD2P_Class> c;
        c.Add("WA", &NewD2P<TD2P_Wages>)
            .Add("AL", &NewD2P<TD2P_Allowance>)
            .Add("DE", &NewD2P<TD2P_Deduction>)
            .Add("AD", &NewD2P<TD2P_Advance_Deduct>)
            .Add("BO", &NewD2P<TD2P_Bonus>)
            .Add("CO", &NewD2P<TD2P_Commission>)
            .Add("OT", &NewD2P<TD2P_Overtime>)
            .Add("CL", &NewD2P<TD2P_Claim>)
            .Add("DT", &NewD2P<TD2P_Director>)
            .Add("LO", &NewD2P<TD2P_Loan>)
            .Add("PL", &NewD2P<TD2P_PaidLeave>)
            .Add("UL", &NewD2P<TD2P_UnpaidLeave>)
            .Add("TP", &NewD2P<TD2P_TaxCP38>)
            .Add("EE", &NewD2P<TD2P_EPF_Employee>)
            .Add("ER", &NewD2P<TD2P_EPF_Employer>)
            .Add("EB", &NewD2P<TD2P_EPF_Employee_Bonus>)
            .Add("ED", &NewD2P<TD2P_EPF_Employee_Director>)
            .Add("SE", &NewD2P<TD2P_SOCSO_Employee>)
            .Add("SR", &NewD2P<TD2P_SOCSO_Employer>)
            .Add("PC", &NewD2P<TD2P_PCB_Normal>)
            .Add("PB", &NewD2P<TD2P_PCB_Bonus>)
            .Add("PD", &NewD2P<TD2P_PCB_Director>)
            .Add("TB", &NewD2P<TD2P_TaxBenefit>)
            .Add("TD", &NewD2P<TD2P_TaxDeduction>)
            .Add("AA", &NewD2P<TD2P_Advance_Paid>)
            .Add("CP", &NewD2P<TD2P_Compensation>);
        return c;
    }();
    return catalog;
}

// The catalogs are built while the package loads, before any run can ask
// for them from a thread of its own.
const bool kCatalogsBuilt = [] {
    // What matters is the calls, not the constant they initialise: a catalog function fills its
    // static on first use and returns the same object afterwards.
    RowConverters();
    PayrollConverters();
    Postings2009();
    Postings2008();
    DeltaConverters();
    TMY_Payroll::GetPayrollItemCatalog();
    return true;
}();

ISQLClausePtr InsertOf(const TPostings& postings, const QString& id, int64_t prKey, const IPayrollPtr& payroll)
{
    const int slot = TPostings::Slot(id);
    // TPostings::Add fills table and catalog together, so a registered type is served here and
    // only an unregistered id goes further.
    if (slot >= 0 && postings.ByType[size_t(slot)])
        return postings.ByType[size_t(slot)](prKey, payroll);
    // Not a type of the layout: the catalog answers as it answers any caller.
    const std::shared_ptr<TPayroll_To_PayrollTrans> posting = postings.Converters.Catalog->GetValue(id)(prKey);
    posting->VisitPayroll(payroll);
    return posting->NewInsertSQL();
}

IMY_Payroll_2009Ptr My2009(const IPayrollPtr& payroll)
{
    return IntfCast<IMY_Payroll_2009>(payroll);
}
IMY_Payroll_2008Ptr My2008(const IPayrollPtr& payroll)
{
    return IntfCast<IMY_Payroll_2008>(payroll);
}

// Takes the value out of a property and throws when the property was never set, instead of going
// through a null pointer. Of the properties written to PT_TRANS only PICode may be missing, and
// ValuesOf handles that one without this function.
template <class V>
typename V::element_type::ValueType Read(const V& value, const char* name)
{
    if (!value)
        throw EIntfCastError(); // a record missing a property cannot be written
    return value->GetValue();
}

} // namespace

// ---- The record ----

void TPayroll_Trans::Accept(const IInterfacePtr& visitor)
{
    // The record does not know how it is written; it passes itself to a visitor, such as the
    // insert, update and delete writers below.
    VisitorOf<IVisitor_Payroll_Trans>(visitor)->VisitPayrollTrans(Self<IPayroll_Trans>(this));
}

IPayroll_TransPtr TPayroll_Trans::New(int64_t aPRKey)
{
    auto trans = std::make_shared<TPayroll_Trans>();
    // AutoKey and PRKey are the only properties set at birth. A converter has to fill the others
    // before an insert or update is written, since Read throws on an unset one.
    trans->SetAutoKey(TValueInt64::New(0));
    trans->SetPRKey(TValueInt64::New(aPRKey));
    return trans;
}

// ---- Row converters ----

TSQL_To_PayrollTrans::TSQL_To_PayrollTrans(int64_t aPRKey)
    : FPRKey(aPRKey)
    , FPayroll_Trans(TPayroll_Trans::New(aPRKey))
{
}

const ICatalog<QString, TS2P_Class>& TSQL_To_PayrollTrans::GetCatalog()
{
    return *RowConverters().Catalog;
}

QStringList TSQL_To_PayrollTrans::GetCatalogKeys()
{
    return RowConverters().Keys;
}

// Stops a missing column at its source, so that no null property reaches the record and fails
// later in a writer.
IValuePtr TSQL_To_PayrollTrans::ValueOf(const ISQLInsertClausePtr& insert, const char* column)
{
    const IValuePtr value = insert->GetValue(QString::fromLatin1(column));
    if (!value)
        throw EIntfCastError(); // not an entry row of the builders
    return value;
}

// Fills the properties common to the entry tables and returns the clause as an insert, from which
// the callers read Amount and their other columns. The row's dates and AutoPost have no place in
// the PT_TRANS statements and are passed over.
ISQLInsertClausePtr TSQL_To_PayrollTrans::ReadHead(const ISQLClausePtr& clause)
{
    const ISQLInsertClausePtr insert = IntfCast<ISQLInsertClause>(clause);
    FPayroll_Trans->SetTransKey(IntfCast<IValueInt64>(ValueOf(insert, "TransKey")));
    FPayroll_Trans->SetEmployee(IntfCast<IValueString>(ValueOf(insert, "Employee")));
    FPayroll_Trans->SetProject(IntfCast<IValueString>(ValueOf(insert, "Project")));
    FPayroll_Trans->SetJob(IntfCast<IValueString>(ValueOf(insert, "Job")));
    FPayroll_Trans->SetTask(IntfCast<IValueString>(ValueOf(insert, "Task")));
    return insert;
}

IValueCurrencyPtr TSQL_To_PayrollTrans::SignedAmount(const ISQLInsertClausePtr& insert, int sign)
{
    return TValueCurrency::New(IntfCast<IValueCurrency>(ValueOf(insert, "Amount"))->GetValue() * sign);
}

namespace {
// Code, Amount and ContribAttr shared with the statement; the type fixed.
void ReadItemRow(const IPayroll_TransPtr& trans, const ISQLInsertClausePtr& insert, const char* piType, int sign)
{
    trans->SetPIType(TValueString::New(QString::fromLatin1(piType)));
    trans->SetPICode(IntfCast<IValueString>(insert->GetValue(QStringLiteral("Code"))));
    const auto amount = IntfCast<IValueCurrency>(insert->GetValue(QStringLiteral("Amount")));
    // With a positive sign the amount object is taken over; otherwise a new one is made, so the
    // entry's own amount keeps its sign. A deduction of 50.00 stays 50.00 in PT_DE and is posted
    // as -50.00.
    trans->SetAmount(sign > 0 ? amount : TValueCurrency::New(amount->GetValue() * sign));
    trans->SetContribAttr(IntfCast<IValueInteger>(insert->GetValue(QStringLiteral("ContribAttr"))));
}
// A contribution row: the row's Code is the item type.
void ReadStatutoryRow(const IPayroll_TransPtr& trans, const ISQLInsertClausePtr& insert, const char* piType, int sign)
{
    // A null piType asks for the type in the row: a PT_EP row with Code ER becomes PIType ER.
    // PICode is not set here, and the insert leaves that column out unless the caller adds a code.
    if (piType)
        trans->SetPIType(TValueString::New(QString::fromLatin1(piType)));
    else
        trans->SetPIType(IntfCast<IValueString>(insert->GetValue(QStringLiteral("Code"))));
    trans->SetAmount(TValueCurrency::New(IntfCast<IValueCurrency>(insert->GetValue(QStringLiteral("Amount")))->GetValue() * sign));
    // PT_EP, PT_SO, PT_PC and PT_TD rows are built without a ContribAttr column, yet the insert
    // and update writers insist on a value, so 0 is set.
    trans->SetContribAttr(TValueInteger::New(0));
}
} // namespace

// ReadHead runs first, as an argument, so the head is in the record by the time the item columns
// are read.
void TS2P_Wages::VisitSQLClause(const ISQLClausePtr& clause)
{
    ReadItemRow(FPayroll_Trans, ReadHead(clause), "WA", 1);
}

void TS2P_Allowance::VisitSQLClause(const ISQLClausePtr& clause)
{
    ReadItemRow(FPayroll_Trans, ReadHead(clause), "AL", 1);
}

// The sign is fixed at -1, so the entry must hold a deduction as a positive amount for it to be
// posted as a negative one.
void TS2P_Deduction::VisitSQLClause(const ISQLClausePtr& clause)
{
    ReadItemRow(FPayroll_Trans, ReadHead(clause), "DE", -1);
}

void TS2P_Tax_Benefit::VisitSQLClause(const ISQLClausePtr& clause)
{
    ReadItemRow(FPayroll_Trans, ReadHead(clause), "TB", 1);
}

void TS2P_EPF::VisitSQLClause(const ISQLClausePtr& clause)
{
    ReadStatutoryRow(FPayroll_Trans, ReadHead(clause), nullptr, -1);
}

void TS2P_SOCSO::VisitSQLClause(const ISQLClausePtr& clause)
{
    ReadStatutoryRow(FPayroll_Trans, ReadHead(clause), nullptr, -1);
}

void TS2P_PCB_Normal::VisitSQLClause(const ISQLClausePtr& clause)
{
    ReadStatutoryRow(FPayroll_Trans, ReadHead(clause), "PC", -1);
}

// Reads the row just as TS2P_PCB_Normal does; only the fixed type differs.
void TS2P_PCB_Additional::VisitSQLClause(const ISQLClausePtr& clause)
{
    ReadStatutoryRow(FPayroll_Trans, ReadHead(clause), "PA", -1);
}

void TS2P_Tax_Deduction::VisitSQLClause(const ISQLClausePtr& clause)
{
    const ISQLInsertClausePtr insert = ReadHead(clause);
    ReadStatutoryRow(FPayroll_Trans, insert, "TD", TPI_Tax_Deduction::GetSign());
    // ReadStatutoryRow leaves PICode alone, so the code is added here; this posting has both a
    // fixed type and an item code.
    FPayroll_Trans->SetPICode(IntfCast<IValueString>(ValueOf(insert, "Code")));
}

// The sign is asked of TPI_EIS, so changing it there also changes these postings. The type, IE or
// IR, is the row's Code.
void TS2P_EIS::VisitSQLClause(const ISQLClausePtr& clause)
{
    ReadStatutoryRow(FPayroll_Trans, ReadHead(clause), nullptr, TPI_EIS::GetSign());
}

// ---- Writers ----

namespace {
// Plain copies of a record's properties, so a later change to one of the record's value objects
// does not reach a statement built from them. ValuesOf fills the members by position, and their
// order must match its list.
struct TTransValues {
    int64_t AutoKey, PRKey, TransKey;
    QString PIType, PICode, Employee, Project, Job, Task;
    Currency Amount;
    int ContribAttr;
};
TTransValues ValuesOf(const IPayroll_TransPtr& t)
{
    // A null PICode turns into an empty text, which the insert leaves out and the update writes.
    return { Read(t->GetAutoKey(), "AutoKey"), Read(t->GetPRKey(), "PRKey"), Read(t->GetTransKey(), "TransKey"),
        Read(t->GetPIType(), "PIType"), t->GetPICode() ? t->GetPICode()->GetValue() : QString(),
        Read(t->GetEmployee(), "Employee"), Read(t->GetProject(), "Project"), Read(t->GetJob(), "Job"),
        Read(t->GetTask(), "Task"), Read(t->GetAmount(), "Amount"), Read(t->GetContribAttr(), "ContribAttr") };
}
} // namespace

void TP2S_InsertSQL::VisitPayrollTrans(const IPayroll_TransPtr& trans)
{
    const TTransValues v = ValuesOf(trans);
    FSQL = TMYPayroll_SQL::NewPayrollTrans_Insert(v.AutoKey, v.PRKey, v.TransKey, v.PIType, v.PICode, v.Employee,
        v.Project, v.Job, v.Task, v.Amount, v.ContribAttr);
}

void TP2S_UpdateSQL::VisitPayrollTrans(const IPayroll_TransPtr& trans)
{
    const TTransValues v = ValuesOf(trans);
    FSQL = TMYPayroll_SQL::NewPayrollTrans_Update(v.AutoKey, v.PRKey, v.TransKey, v.PIType, v.PICode, v.Employee,
        v.Project, v.Job, v.Task, v.Amount, v.ContribAttr);
}

// Reads just the two properties it needs, so a record with nothing else filled in can still be
// deleted.
void TP2S_DeleteSQL::VisitPayrollTrans(const IPayroll_TransPtr& trans)
{
    FSQL = TMYPayroll_SQL::NewPayrollTrans_Delete(Read(trans->GetTransKey(), "TransKey"), Read(trans->GetPIType(), "PIType"));
}

// Posts one entry: the converter for aKey reads the row, then the insert writer reads the
// converter's record. For key ER and a row with Code ER and amount 130.00, the result is a
// PT_TRANS insert with PIType ER, amount -130.00, AutoKey 0 and no PICode.
ISQLClausePtr PostEntrySQL(const QString& aKey, int64_t aPRKey, const ISQLClausePtr& aEntry)
{
    const std::shared_ptr<TSQL_To_PayrollTrans> converter = TSQL_To_PayrollTrans::GetCatalog().GetValue(aKey)(aPRKey);
    // This visit must come before the record is written; until then it holds only AutoKey and
    // PRKey.
    aEntry->Accept(converter);
    auto writer = std::make_shared<TP2S_InsertSQL>();
    converter->GetPayroll_Trans()->Accept(writer);
    return writer->GetSQL();
}

TPayroll_Posting::TPayroll_Posting(int64_t aPRKey)
    : FSQLList(TSQLClauses::New())
    , FPRKey(aPRKey)
{
}

// ---- Payroll converters ----

TPayroll_To_PayrollTrans::TPayroll_To_PayrollTrans(int64_t aPRKey)
    : FPRKey(aPRKey)
{
}

// Makes the record on first use and moves a pending figure into it. The same record is returned
// each time, so changes a caller makes to it last until the next Fill.
const IPayroll_TransPtr& TPayroll_To_PayrollTrans::Record() const
{
    if (!FRecord)
        FRecord = TPayroll_Trans::New(FPRKey);
    if (FFigure) {
        // The figure is taken out and cleared, so a second call does not write it over changes
        // made to the record since.
        const TFigure f = std::move(*FFigure);
        FFigure.reset();
        // A figure belongs to no single entry, hence key 0, no item code and no contribution
        // attribute.
        FRecord->SetTransKey(TValueInt64::New(0));
        FRecord->SetPIType(TValueString::New(f.PIType));
        FRecord->SetPICode(nullptr);
        FRecord->SetEmployee(TValueString::New(f.Employee));
        FRecord->SetProject(TValueString::New(f.Project));
        FRecord->SetJob(TValueString::New(f.Job));
        FRecord->SetTask(TValueString::New(f.Task));
        FRecord->SetContribAttr(TValueInteger::New(0));
        FRecord->SetAmount(TValueCurrency::New(f.Amount));
    }
    return FRecord;
}

ISQLClausePtr TPayroll_To_PayrollTrans::NewInsertSQL() const
{
    // Short way for a figure that was never turned into a record: AutoKey, TransKey and
    // ContribAttr 0 and an empty code are what Record would set, so both ways give the same
    // statement. Once a record exists a caller may have changed it, and it must be the source.
    if (FFigure && !FRecord) {
        const TFigure& f = *FFigure;
        return TMYPayroll_SQL::NewPayrollTrans_Insert(0, FPRKey, 0, f.PIType, QString(), f.Employee, f.Project, f.Job, f.Task,
            f.Amount, 0);
    }
    // Without an earlier Fill the record has no item type or amount, and the writer throws.
    auto writer = std::make_shared<TP2S_InsertSQL>();
    Record()->Accept(writer);
    return writer->GetSQL();
}

const ICatalog<QString, TP2P_Class>& TPayroll_To_PayrollTrans::GetCatalog()
{
    return *PayrollConverters().Catalog;
}

// Notes the figure together with the employee, project, job and task the payroll has at this
// moment; value objects are made only if a record is wanted.
void TPayroll_To_PayrollTrans::Fill(const IPayrollPtr& payroll, const QString& piType, Currency amount)
{
    const IMY_PayrollAttributePtr attribute = AttributeOfPayroll(payroll);
    // A record made before (asked for, or filled by another figure) takes
    // the new figure when it is next read.
    FFigure = TFigure { piType, attribute->GetEmployee(), attribute->GetProject(), attribute->GetJob(), attribute->GetTask(), amount };
    // A record already handed out is brought up to date at once, so its holders see the new figure
    // without asking again.
    if (FRecord)
        Record();
}

void TPayroll_To_PayrollTrans::Fill(const IPayrollPtr& payroll, const char* piType, Currency amount)
{
    Fill(payroll, QString::fromLatin1(piType), amount);
}

void TP2P_RE_Normal_EPF::VisitPayroll(const IPayrollPtr& p) { Fill(p, QStringLiteral("WF"), IntfCast<IMY_Payroll>(p)->GetRE_Normal_EPF()); }
void TP2P_RE_Wages_SOCSO::VisitPayroll(const IPayrollPtr& p) { Fill(p, QStringLiteral("WS"), IntfCast<IMY_Payroll>(p)->GetRE_Wages_SOCSO()); }
void TP2P_RE_Normal_PCB::VisitPayroll(const IPayrollPtr& p) { Fill(p, QStringLiteral("WP"), IntfCast<IMY_Payroll>(p)->GetRE_Normal_PCB()); }
void TP2P_RE_EIS::VisitPayroll(const IPayrollPtr& p) { Fill(p, QStringLiteral("WI"), IntfCast<IMY_Payroll>(p)->GetRE_EIS()); }
// GetSignValue brings the sign along from the payroll item, so none is applied here.
void TP2P_EPF_Employee_Normal::VisitPayroll(const IPayrollPtr& p)
{
    Fill(p, QStringLiteral("EW"), IntfCast<IMY_Payroll>(p)->GetEPF_Employee_Normal()->GetSignValue());
}
void TP2P_EIS_Employee::VisitPayroll(const IPayrollPtr& p) { Fill(p, QStringLiteral("IE"), IntfCast<IMY_Payroll>(p)->GetEIS_Employee()->GetSignValue()); }
void TP2P_EIS_Employer::VisitPayroll(const IPayrollPtr& p) { Fill(p, QStringLiteral("IR"), IntfCast<IMY_Payroll>(p)->GetEIS_Employer()->GetSignValue()); }
void TP2P_GrossPay::VisitPayroll(const IPayrollPtr& p) { Fill(p, QStringLiteral("GP"), IntfCast<IMY_Payroll>(p)->GetGrossPay()); }
// The sign is turned here: a gross deduction of 350.00 is posted as -350.00.
void TP2P_GrossDeduct::VisitPayroll(const IPayrollPtr& p) { Fill(p, QStringLiteral("GD"), IntfCast<IMY_Payroll>(p)->GetGrossDeduct() * -1); }
void TP2P_GrossNetPay::VisitPayroll(const IPayrollPtr& p) { Fill(p, QStringLiteral("GN"), IntfCast<IMY_Payroll>(p)->GetGrossNetPay()); }
// Taken as it is through GetValue, so the adjustment's own sign, up or down, is what gets posted.
void TP2P_Adjustment::VisitPayroll(const IPayrollPtr& p) { Fill(p, QStringLiteral("AJ"), IntfCast<IMY_Payroll>(p)->GetAdjustment()->GetValue()); }
void TP2P_NetPay::VisitPayroll(const IPayrollPtr& p) { Fill(p, QStringLiteral("NP"), IntfCast<IMY_Payroll>(p)->GetNetPay()); }

// From here to TP2P_Taxable_Compensation the payroll must offer IMY_Payroll_2009; the visits after
// that ask for IMY_Payroll_2008.
void TP2P_EPF_Employee_Additional::VisitPayroll(const IPayrollPtr& p)
{
    Fill(p, QStringLiteral("EA"), My2009(p)->GetEPF_Employee_Additional()->GetSignValue());
}
void TP2P_RE_Additional_EPF::VisitPayroll(const IPayrollPtr& p) { Fill(p, QStringLiteral("AF"), My2009(p)->GetRE_Additional_EPF()); }
void TP2P_RE_Additional_PCB::VisitPayroll(const IPayrollPtr& p) { Fill(p, QStringLiteral("AP"), My2009(p)->GetRE_Additional_PCB()); }
void TP2P_PCB_Additional::VisitPayroll(const IPayrollPtr& p) { Fill(p, QStringLiteral("PA"), My2009(p)->GetPCB_Additional()->GetSignValue()); }
void TP2P_Zakat::VisitPayroll(const IPayrollPtr& p) { Fill(p, QStringLiteral("ZA"), My2009(p)->GetZakat()->GetSignValue()); }
void TP2P_Tax_Exempted_Allowance::VisitPayroll(const IPayrollPtr& p)
{
    Fill(p, QStringLiteral("TX"), My2009(p)->GetTax_Exempted_Allowance()->GetSignValue());
}
void TP2P_Tax_Exempted_Compensation::VisitPayroll(const IPayrollPtr& p)
{
    Fill(p, QStringLiteral("XC"), My2009(p)->GetTax_Exempted_Compensation()->GetSignValue());
}
// Uses GetValue where the exempted compensation above uses GetSignValue, so no item sign is
// applied to this figure.
void TP2P_Taxable_Compensation::VisitPayroll(const IPayrollPtr& p) { Fill(p, QStringLiteral("RC"), My2009(p)->GetTaxable_Compensation()->GetValue()); }

void TP2P_RE_Bonus_EPF::VisitPayroll(const IPayrollPtr& p) { Fill(p, QStringLiteral("BF"), My2008(p)->GetRE_Bonus_EPF()); }
void TP2P_RE_Director_EPF::VisitPayroll(const IPayrollPtr& p) { Fill(p, QStringLiteral("DF"), My2008(p)->GetRE_Director_EPF()); }
void TP2P_EPF_Employee_Bonus::VisitPayroll(const IPayrollPtr& p) { Fill(p, QStringLiteral("EB"), My2008(p)->GetEPF_Employee_Bonus()->GetSignValue()); }
void TP2P_EPF_Employee_Director::VisitPayroll(const IPayrollPtr& p)
{
    Fill(p, QStringLiteral("ED"), My2008(p)->GetEPF_Employee_Director()->GetSignValue());
}

const ICatalog<QString, TP2P_Class>& TPayroll_Postings_2009::GetCatalog()
{
    return *Postings2009().Converters.Catalog;
}
QStringList TPayroll_Postings_2009::GetCatalogKeys()
{
    return Postings2009().Converters.Keys;
}
// Does in one call what a user of the catalog does in three steps: make the converter, let it
// visit the payroll, take the insert.
ISQLClausePtr TPayroll_Postings_2009::GetInsertSQL(const QString& aID, int64_t aPRKey, const IPayrollPtr& aPayroll)
{
    return InsertOf(Postings2009(), aID, aPRKey, aPayroll);
}

const ICatalog<QString, TP2P_Class>& TPayroll_Postings_2008::GetCatalog()
{
    return *Postings2008().Converters.Catalog;
}
QStringList TPayroll_Postings_2008::GetCatalogKeys()
{
    return Postings2008().Converters.Keys;
}
ISQLClausePtr TPayroll_Postings_2008::GetInsertSQL(const QString& aID, int64_t aPRKey, const IPayrollPtr& aPayroll)
{
    return InsertOf(Postings2008(), aID, aPRKey, aPayroll);
}

// ---- Delta converters ----

TDeltaDS_To_PayrollTrans::TDeltaDS_To_PayrollTrans(int64_t aPRKey)
    : FPayroll_Trans(TPayroll_Trans::New(aPRKey))
    , FPRKey(aPRKey)
{
}

const ICatalog<QString, TD2P_Class>& TDeltaDS_To_PayrollTrans::GetCatalog()
{
    return *DeltaConverters().Catalog;
}

// Copies the dataset's current row into the record without moving to another row. The subclass
// decides the item type, the amount column and whether Code and ContribAttr are read. Visiting a
// further row with the same converter overwrites the record.
void TDeltaDS_To_PayrollTrans::Visit(IDS& aDataSet)
{
    const QString code = GetPIType();
    const IDSFieldPtr transKey = aDataSet.FieldByName(QStringLiteral("TransKey"));
    // The key ties the posting to its entry and is what the update and delete look for, so a row
    // without it is refused before anything is set.
    if (transKey->IsNull())
        throw EConvertError(QStringLiteral("The row of %1 has no TransKey").arg(code));
    FPayroll_Trans->SetTransKey(TValueInt64::New(transKey->AsInt64()));
    FPayroll_Trans->SetPIType(TValueString::New(code));
    // Types without a code leave PICode null, and the insert then omits the column.
    if (GetHasPICode())
        FPayroll_Trans->SetPICode(TValueString::New(aDataSet.FieldByName(QStringLiteral("Code"))->AsString()));
    FPayroll_Trans->SetEmployee(TValueString::New(aDataSet.FieldByName(QStringLiteral("Employee"))->AsString()));
    FPayroll_Trans->SetProject(TValueString::New(aDataSet.FieldByName(QStringLiteral("Project"))->AsString()));
    FPayroll_Trans->SetJob(TValueString::New(aDataSet.FieldByName(QStringLiteral("Job"))->AsString()));
    FPayroll_Trans->SetTask(TValueString::New(aDataSet.FieldByName(QStringLiteral("Task"))->AsString()));
    // The sign is that of the item type, not of the row: with a sign of -1 an entry of 80.00 is
    // posted as -80.00.
    const int sign = TMY_Payroll::GetPayrollItemCatalog()->GetValue(code).GetSign();
    const IDSFieldPtr amount = aDataSet.FieldByName(GetAmountField());
    // A null amount counts as zero, unlike a null TransKey or an expected ContribAttr, which stops
    // the row.
    FPayroll_Trans->SetAmount(TValueCurrency::New(amount->IsNull() ? Currency() : amount->AsCurrency() * sign));
    int contribAttr = 0;
    // Zero is posted for a type that has no such column. Where the column is expected, a null is
    // an error and is not taken for zero.
    if (GetHasContribAttr()) {
        const IDSFieldPtr field = aDataSet.FieldByName(QStringLiteral("ContribAttr"));
        if (field->IsNull())
            throw EConvertError(QStringLiteral("The row of %1 has no ContribAttr").arg(code));
        contribAttr = field->AsInteger();
    }
    FPayroll_Trans->SetContribAttr(TValueInteger::New(contribAttr));
}
