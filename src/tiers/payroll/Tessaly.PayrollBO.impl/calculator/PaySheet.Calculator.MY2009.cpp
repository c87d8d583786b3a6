#include "PaySheet.Calculator.MY.h"

#include "BO.Binding.h"
#include "Payroll.DSFactory.h"
#include "Payroll.Intf.MY.Attribute.h"
#include "Payroll.Intf.MY.EIS.h"
#include "Payroll.Intf.MY.Frequency.h"
#include "Payroll.Intf.MY.Items.h"
#include "Payroll.Intf.MY.Payroll.h"
#include "Payroll.Intf.MY.SOCSO.h"
#include "Payroll.MY.Factory.h"
#include "Payroll.MY.h"
#include "Payroll.MY.Tax.Params.h"
#include "Payroll.Trans.BO.MY2009.Intf.h"

namespace {

// The allowance types of borne-allowance rows the calculators value.
constexpr int kPSCalcBorneSOCSO = 2;
constexpr int kPSCalcBorneEIS = 3;

// A row of the sheet and the item the sheet's cache holds for it.
struct TPSCalcRow {
    QString GUID;
    IPayrollItemPtr Item;
};
using TPSCalcRows = std::map<int, TPSCalcRow>;

IDataStoreController& PSCalcCursor(const IBOPtr& rows) { return *IntfCast<IDataStoreController>(rows); }

// The rows of a detail (none when the layout lacks it) by the kind kindOf
// gives them (0: not wanted), only those the cache holds an item for. A
// second row of one kind fails the assertion: the calculator could value
// only one of them and the other would keep a stale amount.
TPSCalcRows PSCalcRowsByKind(IBO_PS& sheet, const char* detail, const std::function<int(IBO&)>& kindOf)
{
    TPSCalcRows found;
    const IBOPtr rows = sheet.Find(QLatin1String(detail));
    if (!rows)
        return found;
    PaySheetCalcWalkRows(rows, [&] {
        const int kind = kindOf(*rows);
        if (kind == 0)
            return;
        const QString guid = rows->GetFieldValue(QStringLiteral("GUID")).AsString();
        const IPayrollItemPtr item = sheet.GetPayrollItem(guid);
        if (!item)
            return;
        TESSALY_ASSERT(found.find(kind) == found.end(), "Assertion failure");
        found.emplace(kind, TPSCalcRow { guid, item });
    });
    return found;
}

// Writes each row's value of the map (by row GUID) through write, posting
// every row it changes.
void PSCalcWriteRows(IBO_PS& sheet, const char* detail, const TPSCalcRows& values, const std::function<void(IBO&, Currency)>& write)
{
    const IBOPtr rows = sheet.Find(QLatin1String(detail));
    if (!rows || values.empty())
        return;
    auto& cursor = PSCalcCursor(rows);
    PaySheetCalcWalkRows(rows, [&] {
        const QString guid = rows->GetFieldValue(QStringLiteral("GUID")).AsString();
        for (const auto& [kind, row] : values)
            if (row.GUID == guid) {
                write(*rows, row.Item->GetValue());
                cursor.Post();
            }
    });
}

// The employee's EPF rate as the information row shows it: the text of a
// percentage or of a fixed amount; any other kind of rate leaves the field.
void PSCalcWriteRate(IBO& info, const char* field, const IValuePtr& rate)
{
    if (Supports<IValuePercent>(rate) || Supports<IValueCurrency>(rate))
        info.SetFieldValue(QLatin1String(field), TVariant(TMY_Payroll::GetEPFText(rate)));
}

// Each item's value by its reference key (the bonus or fee row it belongs to).
std::map<int64_t, Currency> PSCalcByRefKey(const IPayrollItemsPtr& items)
{
    std::map<int64_t, Currency> values;
    for (int i = 0; items && i < items->Count(); ++i) {
        const IPayrollItemPtr item = items->GetItem(i);
        if (const auto key = Supports<IPI_RefKey_Provider>(item))
            values[key->GetRefKey()] = item->GetValue();
    }
    return values;
}

// EPFAmount and PCBAmount of the rows whose TransKey the maps know.
void PSCalcWriteArrearRows(IBO_PS& sheet, const char* detail, const std::map<int64_t, Currency>& epf, const std::map<int64_t, Currency>& pcb)
{
    const IBOPtr rows = sheet.Find(QLatin1String(detail));
    if (!rows)
        return;
    auto& cursor = PSCalcCursor(rows);
    PaySheetCalcWalkRows(rows, [&] {
        const int64_t key = rows->GetFieldValue(QStringLiteral("TransKey")).AsInt64();
        const auto e = epf.find(key);
        const auto p = pcb.find(key);
        if (e == epf.end() && p == pcb.end())
            return;
        if (e != epf.end())
            rows->SetFieldValue(QStringLiteral("EPFAmount"), TVariant(e->second));
        if (p != pcb.end())
            rows->SetFieldValue(QStringLiteral("PCBAmount"), TVariant(p->second));
        cursor.Post();
    });
}

// The data-service factory the PCB of earlier pay years reads through: the
// sheet's own connection; none for a sheet that came through no session.
IDSFactoryPtr PSCalcDSFactory(IBO& sheet)
{
    const IDataSnapBrokerPtr broker = BrokerOf(sheet);
    if (!broker)
        return nullptr;
    return PayrollDSFactoryOf(*broker);
}

// Sets the "Override" parameter of the relief rows' dataset for its
// lifetime, which lets their rules take an amount on an automatic row.
class TPSCalcReliefOverride {
public:
    explicit TPSCalcReliefOverride(IBO_PS& sheet)
        : FRows(sheet.Find(QStringLiteral("D_TaxDeduction")))
    {
        Set(true);
    }
    ~TPSCalcReliefOverride() { Set(false); }
    TPSCalcReliefOverride(const TPSCalcReliefOverride&) = delete;
    TPSCalcReliefOverride& operator=(const TPSCalcReliefOverride&) = delete;

private:
    void Set(bool on)
    {
        if (FRows)
            FRows->DataStore()->Rows()->Params().Set(QStringLiteral("Override"), TVariant(on));
    }
    IBOPtr FRows;
};

const QString& PSCalcReliefCode()
{
    static const QString code = QStringLiteral("TD.8000");
    return code;
}

} // namespace

void PaySheetCalcWalkRows(const IBOPtr& rows, const std::function<void()>& each)
{
    auto& cursor = PSCalcCursor(rows);
    const bool entering = cursor.IsInserting() || cursor.IsEditing();
    const QString current = cursor.Eof() ? QString() : rows->GetFieldValue(QStringLiteral("GUID")).AsString();
    for (cursor.First(); !cursor.Eof(); cursor.Next())
        each();
    cursor.First();
    if (current.isEmpty())
        return;
    while (!cursor.Eof() && rows->GetFieldValue(QStringLiteral("GUID")).AsString() != current)
        cursor.Next();
    if (cursor.Eof())
        cursor.First();
    else if (entering)
        cursor.Edit();
}

IPayrollProcessorFactory_MYPtr TPaySheetCalculator_MY2009Family::StatuteYear(int aYear) const { return NewPayrollProcessorFactory_MY(aYear); }

void TPaySheetCalculator_MY2009Family::CalculateAll(const std::shared_ptr<IBO_PS>& aBO)
{
    const TPaySheetEra2009 era = Era();
    if (era.PastYear)
        IntfCast<IBO_PS_2009>(aBO);
    IntfCast<IBO_PS_2009Base>(aBO);
    IBO_PS& sheet = *aBO;

    // The refusals come before the first step: nothing of the sheet or its
    // payroll has changed when they raise.
    const TPSCalcRows borne = PSCalcRowsByKind(sheet, "D_BorneAllowance", [&](IBO& row) {
        const int type = row.GetFieldValue(QStringLiteral("AllowanceType")).AsInteger();
        if (type == kPSCalcBorneSOCSO || (type == kPSCalcBorneEIS && era.BorneEIS))
            return type;
        return 0;
    });
    const TPSCalcRows reliefs = !era.ReliefSOCSO && !era.ReliefEIS ? TPSCalcRows()
                                                                  : PSCalcRowsByKind(sheet, "D_TaxDeduction", [&](IBO& row) {
                                                                        if (row.GetFieldValue(QStringLiteral("Code")).AsString() != PSCalcReliefCode())
                                                                            return 0;
                                                                        const int attr = row.GetFieldValue(QStringLiteral("Attr")).AsInteger();
                                                                        return (attr == 1 && era.ReliefSOCSO) || (attr == 2 && era.ReliefEIS) ? attr : 0;
                                                                    });

    // What to recompute, decided once from the flags as they stand now.
    const IBOPtr infoRow = sheet.Find(QStringLiteral("D_PT_Info"));
    const auto info = IntfCast<IBO_PSD_Info_2009>(infoRow);
    const bool dirty = sheet.GetDirty();
    const bool taxDirty = sheet.GetTaxDirty();
    const bool doEW = dirty || !info->GetOverrideEW();
    const bool doEA = dirty || !info->GetOverrideEA();
    const bool doER = dirty || !info->GetOverrideER();
    const bool doSE = dirty || !info->GetOverrideSE();
    const bool doSR = dirty || !info->GetOverrideSR();
    const bool doIE = era.EIS && (dirty || !info->GetOverrideIE());
    const bool doIR = era.EIS && (dirty || !info->GetOverrideIR());
    const bool doPC = taxDirty || !info->GetOverridePC();
    const bool doPA = taxDirty || !info->GetOverridePA();

    const auto payroll = IntfCast<IMY_Payroll_2009>(sheet.GetPayroll());
    const auto run = IntfCast<IMY_PayrollFrequencyItem>(payroll->GetFrequency());
    const auto attribute = IntfCast<IMY_PayrollAttribute>(payroll->GetPayrollAttr());
    const IPayrollProcessorFactory_MYPtr factory = StatuteYear(run->GetPayrollYear());
    const auto typed = [&](const char* field) { return sheet.GetFieldValue(QLatin1String(field)).AsCurrency(); };
    const auto put = [&](const char* field, Currency value) { sheet.SetFieldValue(QLatin1String(field), TVariant(value)); };

    {
        // The sheet's rules take the writes below as the calculator's, not
        // the user's: no override flag is raised and Dirty is not set. The
        // hold posts nothing at its end: the sheet stays in the user's edit.
        TBOUpdateHold hold(sheet);

        payroll->Accept(factory->NewPayrollContributionRules());
        if (run->GetCalcSOCSO())
            payroll->Accept(factory->NewPayrollCalculator_SOCSO());
        const Currency socso = doSE ? payroll->GetSOCSO_Employee()->GetValue() : typed("SE");
        Currency eis;
        if (era.EIS) {
            if (run->GetCalcEIS())
                payroll->Accept(factory->NewPayrollCalculator_EIS());
            eis = doIE ? payroll->GetEIS_Employee()->GetValue() : typed("IE");
        }

        // The employer pays the employee's share: the allowance is that share.
        if (const auto b = borne.find(kPSCalcBorneSOCSO); b != borne.end())
            b->second.Item->SetValue(socso);
        if (const auto b = borne.find(kPSCalcBorneEIS); b != borne.end())
            b->second.Item->SetValue(eis);

        if (!reliefs.empty()) {
            const ISOCSOTaxDeductionCalculatorPtr relief = factory->NewSOCSOTaxDeductionCalculator();
            const auto earlier = payroll->GetCurrentMonth_Prev_Auto_TaxDeduction();
            const auto earlierRelief = [&](int attr) { return earlier ? earlier->GetValueOf(PSCalcReliefCode(), attr) : Currency(); };
            if (const auto r = reliefs.find(1); r != reliefs.end())
                r->second.Item->SetValue(relief->ValueOf(socso, payroll->GetSOCSO_Employee()->GetToDateContrib()->GetValue(), earlierRelief(1)));
            if (const auto r = reliefs.find(2); r != reliefs.end())
                r->second.Item->SetValue(relief->ValueOf(eis, payroll->GetEIS_Employee()->GetToDateContrib()->GetValue(), earlierRelief(2)));
        }

        if (run->GetCalcEPF())
            payroll->Accept(factory->NewPayrollCalculator_EPF());
        // PCB is computed on the EPF the user typed.
        if (!doEW)
            payroll->GetEPF_Employee_Normal()->SetValue(typed("EW"));
        if (!doEA)
            payroll->GetEPF_Employee_Additional()->SetValue(typed("EA"));

        payroll->Accept(factory->NewPayrollCalculator_Zakat());

        if (run->GetCalcPCB()) {
            payroll->Accept(factory->NewPayrollCalculator_PCB(attribute->GetSTD2009(), attribute->GetTaxResident(), run->GetIsMonthEnd(), doEW));
            if (era.PastYear)
                payroll->Accept(factory->NewPayrollCalculator_PCB_PastYear(PSCalcDSFactory(sheet)));
        }

        if (doEW)
            put("EW", payroll->GetEPF_Employee_Normal()->GetValue());
        if (doEA)
            put("EA", payroll->GetEPF_Employee_Additional()->GetValue());
        if (doER)
            put("ER", payroll->GetEPF_Employer()->GetValue());
        if (doSE)
            put("SE", payroll->GetSOCSO_Employee()->GetValue());
        if (doSR)
            put("SR", payroll->GetSOCSO_Employer()->GetValue());
        if (doIE)
            put("IE", payroll->GetEIS_Employee()->GetValue());
        if (doIR)
            put("IR", payroll->GetEIS_Employer()->GetValue());
        if (doPC)
            put("PC", payroll->GetPCB_Normal()->GetValue());
        if (doPA)
            put("PA", payroll->GetPCB_Additional()->GetValue());

        if (era.PastYear) {
            PSCalcWriteArrearRows(sheet, "D_Bonus", PSCalcByRefKey(payroll->GetEPF_Employee_Bonus()), PSCalcByRefKey(payroll->GetPCB_Bonus()));
            PSCalcWriteArrearRows(
                sheet, "D_Director", PSCalcByRefKey(payroll->GetEPF_Employee_Director()), PSCalcByRefKey(payroll->GetPCB_Director()));
        }

        put("ZA", payroll->GetZakat()->GetValue());
        put("TX", payroll->GetTax_Exempted_Allowance()->GetValue());
        put("XC", payroll->GetTax_Exempted_Compensation()->GetValue());
        put("RC", payroll->GetTaxable_Compensation()->GetValue());
        put("WF", payroll->GetRE_Normal_EPF());
        put("AF", payroll->GetRE_Additional_EPF());
        put("WS", payroll->GetRE_Wages_SOCSO());
        if (era.EIS)
            put("WI", payroll->GetRE_EIS());
        put("WP", payroll->GetRE_Normal_PCB());
        put("AP", payroll->GetRE_Additional_PCB());
        put("WH", payroll->GetRE_HRDF());

        PSCalcWriteRows(sheet, "D_BorneAllowance", borne,
            [](IBO& row, Currency value) { row.SetFieldValue(QStringLiteral("Rate"), TVariant(TBcd::FromCurrency(value))); });
        if (!reliefs.empty()) {
            const TPSCalcReliefOverride override(sheet);
            PSCalcWriteRows(sheet, "D_TaxDeduction", reliefs, [](IBO& row, Currency value) { row.SetFieldValue(QStringLiteral("Amount"), TVariant(value)); });
        }

        auto& infoCursor = PSCalcCursor(infoRow);
        infoCursor.Edit();
        infoRow->SetFieldValue(QStringLiteral("DF_EE_EPFRate"), TVariant(attribute->GetDefaultEmployeeEPFRate()));
        infoRow->SetFieldValue(QStringLiteral("DF_ER_EPFRate"), TVariant(attribute->GetDefaultEmployerEPFRate()));
        PSCalcWriteRate(*infoRow, "EE_EPFRate", attribute->GetEmployeeEPFRate());
        PSCalcWriteRate(*infoRow, "ER_EPFRate", attribute->GetEmployerEPFRate());
        infoRow->SetFieldValue(QStringLiteral("STD2009"), TVariant(int(attribute->GetSTD2009())));
        // What was recomputed is the statute's again; a typed amount kept
        // keeps its flag, so the next calculation keeps it too.
        if (doEW)
            info->SetOverrideEW(false);
        if (doEA)
            info->SetOverrideEA(false);
        if (doER)
            info->SetOverrideER(false);
        if (doSE)
            info->SetOverrideSE(false);
        if (doSR)
            info->SetOverrideSR(false);
        if (doIE)
            info->SetOverrideIE(false);
        if (doIR)
            info->SetOverrideIR(false);
        if (doPC)
            info->SetOverridePC(false);
        if (doPA)
            info->SetOverridePA(false);
        infoCursor.Post();
    }
    sheet.SetDirty(false);
    sheet.SetTaxDirty(false);
}

TPaySheetEra2009 TPaySheetCalculator_MY2009::Era() const
{
    TPaySheetEra2009 era;
    era.PastYear = true;
    return era;
}
