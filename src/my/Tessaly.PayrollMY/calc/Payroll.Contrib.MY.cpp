/*
 * Moves contribution flags between a ContribAttr integer, the attribute list of one pay item and a
 * whole contribution set. A new set builds its seven lists through the item-kind visitors, which
 * add attributes by letter; Add notes the first of each kind, and later reads and writes by kind
 * go through those notes. A list therefore has to be filled before its flags are set, since a flag
 * for a kind it does not hold is dropped. The default visitor then sets the statutory bases and
 * the EPF rates.
 */
#include "Payroll.Contrib.MY.h"

#include "Format.h"
#include "Payroll.Contrib.MY.Visitor.h"

// Names must match exactly, letter case included. PCB means the normal PCB bit; additional PCB and
// EIS have no name here, so asking for them raises the error, and the bits stay as they were.
void TPayroll_Contrib_MY::SetValue(const QString& name, bool value)
{
    static const std::pair<const char16_t*, int> kNames[] = {
        { u"EPF", cb_EPF }, { u"SOCSO", cb_SOCSO }, { u"PCB", cb_PCB_Normal },
        { u"EA", cb_EA }, { u"HRDF", cb_HRDF }, { u"OT", cb_OT },
    };
    for (const auto& [n, bit] : kNames)
        if (name == QStringView(n)) {
            Put(bit, value);
            return;
        }
    throw EArgumentOutOfRange(Format(QStringLiteral("Invalid name: %s"), { name }));
}

int TMY_PayrollItemAttributes::Add(const IPayrollItemAttributePtr& attribute)
{
    const int index = TPayrollItemAttributes::Add(attribute);
    const IPayrollItemAttribute* a = attribute.get();
    // An attribute is of one kind at most (two kinds would make its value
    // ambiguous), so the search stops at the first class it is of.
    TKind kind = k_Count;
    // A null attribute has no kind to note, so only the base list's index is returned.
    if (!a)
        return index;
    if (IntfCastOf<const TPayrollItemAttribute_EPF>(a))
        kind = k_EPF;
    else if (IntfCastOf<const TPayrollItemAttribute_SOCSO>(a))
        kind = k_SOCSO;
    else if (IntfCastOf<const TPayrollItemAttribute_PCB_Normal>(a))
        kind = k_PCB_Normal;
    else if (IntfCastOf<const TPayrollItemAttribute_PCB_Additional>(a))
        kind = k_PCB_Additional;
    else if (IntfCastOf<const TPayrollItemAttribute_Overtime>(a))
        kind = k_Overtime;
    else if (IntfCastOf<const TPayrollItemAttribute_EA>(a))
        kind = k_EA;
    else if (IntfCastOf<const TPayrollItemAttribute_HRDF>(a))
        kind = k_HRDF;
    else if (IntfCastOf<const TPayrollItemAttribute_EIS>(a))
        kind = k_EIS;
    // The first attribute of a kind wins. A second one of that kind stays in the list, but the
    // getters and setters by kind never reach it.
    if (kind != k_Count && !FKinds[kind])
        FKinds[kind] = IntfCast<IValueBoolean>(attribute).get();
    return index;
}

int TMY_PayrollItemAttributes::GetContribAttr() const
{
    // Adding works like OR here, because each kind has its own bit and is added at most once.
    int bits = 0;
    if (GetContribToEPF())
        bits += cb_EPF;
    if (GetContribToSOCSO())
        bits += cb_SOCSO;
    if (GetContribToPCB_Normal())
        bits += cb_PCB_Normal;
    if (GetContribToEA())
        bits += cb_EA;
    if (GetContribToHRDF())
        bits += cb_HRDF;
    if (GetContribToOvertime())
        bits += cb_OT;
    if (GetContribToPCB_Additional())
        bits += cb_PCB_Additional;
    if (GetContribToEIS())
        bits += cb_EIS;
    return bits;
}

// A clear bit switches its kind off, so this replaces the flags rather than adding to them. A list
// holding only normal PCB reads back as cb_PCB_Normal or 0, whatever else was passed in.
void TMY_PayrollItemAttributes::SetContribAttr(int bits)
{
    SetContribToEPF((bits & cb_EPF) != 0);
    SetContribToSOCSO((bits & cb_SOCSO) != 0);
    SetContribToPCB_Normal((bits & cb_PCB_Normal) != 0);
    SetContribToPCB_Additional((bits & cb_PCB_Additional) != 0);
    SetContribToOvertime((bits & cb_OT) != 0);
    SetContribToEA((bits & cb_EA) != 0);
    SetContribToHRDF((bits & cb_HRDF) != 0);
    SetContribToEIS((bits & cb_EIS) != 0);
}

// Each item kind gets a list of its own, so changing the wages flags leaves the bonus flags alone.
// The bonus, director and overtime lists hold no overtime attribute, so setting that flag on them
// does nothing.
TMY_PayrollContribSet::TMY_PayrollContribSet()
    : FBonus(NewItemAttributes<TVisitor_MY_PayrollItemAttr_Bonus>())
    , FWages(NewItemAttributes<TVisitor_MY_PayrollItemAttr_Wages>())
    , FDirector(NewItemAttributes<TVisitor_MY_PayrollItemAttr_Director>())
    , FCommission(NewItemAttributes<TVisitor_MY_PayrollItemAttr_Commission>())
    , FWorkingDayPerMonth(TValueCurrency::New())
    , FWorkingHourPerDay(TValueCurrency::New())
    , FEmployeeEPFRate(TAnyValue::New())
    , FEmployerEPFRate(TAnyValue::New())
    , FOvertime(NewItemAttributes<TVisitor_MY_PayrollItemAttr_Overtime>())
    , FPaidLeave(NewItemAttributes<TVisitor_MY_PayrollItemAttr_PaidLeave>())
    , FUnpaidLeave(NewItemAttributes<TVisitor_MY_PayrollItemAttr_UnpaidLeave>())
    , FOTRate_PO(TValueCurrency::New())
    , FOTRate_PW(TValueCurrency::New())
    , FOTRate_RO(TValueCurrency::New())
    , FOTRate_RW1(TValueCurrency::New())
    , FOTRate_RW2(TValueCurrency::New())
    , FOTRate_WO(TValueCurrency::New())
{
}

void TVisitor_MY_PayrollItemAttr::VisitPayrollItemAttributes(const IPayrollItemAttributesPtr& attributes)
{
    // The letters end at the literal's closing zero, and their order is the order of the list:
    // "ESPAXHI" adds seven attributes, EPF first and EIS last.
    for (const char* k = FKinds; *k; ++k) {
        IPayrollItemAttributePtr a;
        switch (*k) {
        case 'E': a = std::make_shared<TPayrollItemAttribute_EPF>(); break;
        case 'S': a = std::make_shared<TPayrollItemAttribute_SOCSO>(); break;
        case 'P': a = std::make_shared<TPayrollItemAttribute_PCB_Normal>(); break;
        case 'A': a = std::make_shared<TPayrollItemAttribute_PCB_Additional>(); break;
        case 'O': a = std::make_shared<TPayrollItemAttribute_Overtime>(); break;
        case 'X': a = std::make_shared<TPayrollItemAttribute_EA>(); break;
        case 'H': a = std::make_shared<TPayrollItemAttribute_HRDF>(); break;
        case 'I': a = std::make_shared<TPayrollItemAttribute_EIS>(); break;
        default: TESSALY_ASSERT(false, "Unknown contribution attribute kind");
        }
        attributes->Add(a);
    }
}

void TVisitor_MY_PayrollContribSet_Default::VisitContribSet(const IPayrollContribSetPtr& set)
{
    const auto s = IntfCast<IMY_PayrollContribSet>(set);
    const std::pair<IMY_PayrollItemAttributesPtr, TPayItemKind> kinds[] = {
        { s->GetWages(), TPayItemKind::Wages },
        { s->GetBonus(), TPayItemKind::Bonus },
        { s->GetCommission(), TPayItemKind::Commission },
        { s->GetDirector(), TPayItemKind::Director },
        { s->GetOvertime(), TPayItemKind::Overtime },
        { s->GetPaidLeave(), TPayItemKind::PaidLeave },
        { s->GetUnpaidLeave(), TPayItemKind::UnpaidLeave },
    };
    // The statutory bases of each kind as a new item of the kind takes them;
    // only the wages count for the overtime base. EA, HRDF and EIS keep what
    // they had.
    for (const auto& [attributes, kind] : kinds) {
        // Each flag is written whether its bit is on or off, so a base switched on earlier goes
        // off when the kind's defaults lack it.
        const int bits = PayItemDefaultContrib(kind);
        attributes->SetContribToEPF((bits & cb_EPF) != 0);
        attributes->SetContribToSOCSO((bits & cb_SOCSO) != 0);
        attributes->SetContribToPCB_Normal((bits & cb_PCB_Normal) != 0);
        attributes->SetContribToPCB_Additional((bits & cb_PCB_Additional) != 0);
    }
    // Commission, paid leave and unpaid leave hold an overtime attribute too, but theirs is left
    // as it was.
    s->GetWages()->SetContribToOvertime((PayItemDefaultContrib(TPayItemKind::Wages) & cb_OT) != 0);
    // The rates are given in percent, 11 and not 0.11, and replace whatever rate the set held.
    s->GetEmployeeEPFRate()->SetValue(TValuePercent::New(11_cur));
    s->GetEmployerEPFRate()->SetValue(TValuePercent::New(12_cur));
}
