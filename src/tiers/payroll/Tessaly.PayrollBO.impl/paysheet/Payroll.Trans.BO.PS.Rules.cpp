#include "Payroll.Trans.BO.PS.Rules.h"

#include <optional>

#include "BO.Binding.h"
#include "DataSnap.Client.h"
#include "Errors.h"
#include "Options.h"
#include "Payroll.BO.Intf.h"
#include "Payroll.MY.PCBCategory.h"
#include "Payroll.MY.Script.h"
#include "Payroll.ResStr.Trans.h"
#include "PaySheet.Calculator.h"

namespace {

template <class I> I& PaySheetAs(IInterface& obj)
{
    auto* p = dynamic_cast<I*>(&obj);
    if (!p)
        throw EIntfCastError();
    return *p;
}

IBO_PS& PaySheetOf(IBO& bo) { return PaySheetAs<IBO_PS>(bo); }

// A total the layout's main record may lack (EIS before 2016) reads as 0.
Currency PaySheetTotal(IBO& bo, const char* field)
{
    const QString name = QLatin1String(field);
    return bo.DataStore()->Rows()->FindField(name) ? bo.GetFieldValue(name).AsCurrency() : Currency();
}

// The rows of a detail object, from the first.
void ForEachPaySheetRow(const IBOPtr& detail, const std::function<void()>& fn)
{
    auto& rows = PaySheetAs<IDataStoreController>(*detail);
    for (rows.First(); !rows.Eof(); rows.Next())
        fn();
    // Back on a row, so that the detail is edited where a screen shows it.
    rows.First();
}

IBOPtr PaySheetDetail(IBO& bo, const QString& name)
{
    const IBOPtr detail = bo.Find(name);
    if (!detail)
        throw Exception(QStringLiteral("The pay sheet has no detail %1").arg(name));
    return detail;
}

// The rounding script read for one recalculation of a sheet: the
// calculator sets one figure after another, and each works the totals out
// again, so the payment method is read once for them all rather than once a
// figure. The next recalculation reads it again (the method may have been
// changed meanwhile).
struct TPaySheetRoundingHeld {
    const void* Sheet = nullptr;
    QString Method;
    QString Script;
    bool Read = false;
};
thread_local TPaySheetRoundingHeld* tPaySheetRounding = nullptr;

// The name of the net-pay rounding script of the sheet's payment method;
// empty when the method has none or the sheet came through no session.
QString PaySheetRoundingScript(IBO& bo)
{
    const auto broker = BrokerOf(bo);
    const auto info = Supports<IBO_PSD_Info>(bo.Find(QStringLiteral("D_PT_Info")));
    if (!broker || !info || !info->IsFilled())
        return QString();
    const QString code = info->GetPaymentMethod();
    TPaySheetRoundingHeld* held = tPaySheetRounding;
    if (held && held->Sheet == dynamic_cast<const void*>(&bo) && held->Read && held->Method == code)
        return held->Script;
    const auto binding = TBOBinding::New(TPersistenceClass::Single, broker, QStringLiteral("Payroll.PaymentMethod.OPF"));
    if (!binding)
        return QString();
    binding->Params().Set(QStringLiteral("Code"), TVariant(code));
    const auto method = Supports<IBO_PR_PaymentMethod>(binding->Load());
    const QString script = method && method->IsFilled() ? method->GetNetPay().trimmed() : QString();
    if (held && held->Sheet == dynamic_cast<const void*>(&bo)) {
        held->Method = code;
        held->Script = script;
        held->Read = true;
    }
    return script;
}

// Holds the rounding script for the recalculation of one sheet (an inner
// recalculation of the same sheet shares the outer one's).
class TPaySheetRoundingHold {
public:
    explicit TPaySheetRoundingHold(IBO& sheet)
    {
        FHeld.Sheet = dynamic_cast<const void*>(&sheet);
        if (!tPaySheetRounding || tPaySheetRounding->Sheet != FHeld.Sheet) {
            FOuter = tPaySheetRounding;
            tPaySheetRounding = &FHeld;
            FOwn = true;
        }
    }
    ~TPaySheetRoundingHold()
    {
        if (FOwn)
            tPaySheetRounding = FOuter;
    }
    TPaySheetRoundingHold(const TPaySheetRoundingHold&) = delete;
    TPaySheetRoundingHold& operator=(const TPaySheetRoundingHold&) = delete;

private:
    TPaySheetRoundingHeld FHeld;
    TPaySheetRoundingHeld* FOuter = nullptr;
    bool FOwn = false;
};

} // namespace

// ---- Record rule ---------------------------------------------------------------

void TBO_PS_Rule::DoBeforeEdit(IBO& bo)
{
    TRule_BO::DoBeforeEdit(bo);
    PaySheetOf(bo).ClearPayrollItems();
    for (const char* detail : { "D_Wages", "D_Allowance", "D_Overtime", "D_Commission", "D_Claim", "D_PaidLeave", "D_Director", "D_Bonus", "D_BorneAllowance",
             "D_Loan", "D_Deduction", "D_CP38", "D_UnpaidLeave" })
        DoRefresh(QLatin1String(detail), bo);
}

void TBO_PS_Rule::DoRefresh(const QString& detail, IBO& bo)
{
    const IBOPtr rows = bo.Find(detail);
    if (!rows)
        return;
    IBO_PS& sheet = PaySheetOf(bo);
    const ILoad_PI_FactoryPtr factory = sheet.NewLoad_PI_Factory();
    if (!factory)
        return;
    ForEachPaySheetRow(rows, [&] {
        const ILoad_PIPtr loader = factory->New(rows);
        if (!loader)
            return;
        const IPayrollItemsPtr items = loader->New();
        const QString key = rows->GetFieldValue(QStringLiteral("GUID")).AsString();
        for (int i = 0; items && i < items->Count(); ++i)
            sheet.AddPayrollItem(key, items->GetItem(i));
    });
}

void TBO_PS_Rule::DoBeforeApplyUpdates(IBO& bo)
{
    TRule_BO::DoBeforeApplyUpdates(bo);
    PaySheetAs<IDataStoreController>(bo).Edit();
    Validate(bo);

    // Children check: the child rows must count the children the run's tax
    // category claims relief for.
    const auto info = IntfCast<IBO_PSD_Info>(PaySheetDetail(bo, QStringLiteral("D_PT_Info")));
    const IBOPtr children = PaySheetDetail(bo, QStringLiteral("D_PT_Info_Child"));
    Currency counted;
    ForEachPaySheetRow(children, [&] { counted += IntfCast<IBO_PSD_Child>(children)->GetNumOfChildren(); });
    const Currency expected = TPCBCategory::ChildrenOf(info->GetTaxCategory());
    if (counted != expected)
        throw EUserError(FormatResString(rc_TotalNumOfChildrenMustEqual, { expected.ToString() }));

    // The run-information row the sheet was read with (its key, and its
    // version as the last save left it) goes with every save, also one that
    // only adds rows: the server refuses the save once that row is no longer
    // the one read, as when another user computed the employee again, which
    // writes a new row. The row's values stand until the first save; the
    // server hands back the version each save leaves, which the next one
    // carries.
    if (const auto client = FindBOProperty<IDataSnapClient>(bo)) {
        const auto infoRows = PaySheetDetail(bo, QStringLiteral("D_PT_Info"))->DataStore()->Rows();
        const std::pair<const char*, const char*> carried[] = { { "AutoKey", "PT_InfoKey" }, { "RowVer", "PT_InfoRowVer" } };
        for (const auto& [field, param] : carried)
            if (infoRows->FindField(QLatin1String(field)) && client->OptionalParam(QLatin1String(param)).IsNull())
                client->SetOptionalParam(QLatin1String(param), infoRows->FieldByName(QLatin1String(field))->AsVariant());
    }

    // A save with nothing to send neither finalises the sheet nor marks the
    // run.
    if (!bo.DataStore()->Rows()->HasChanges())
        return;
    if (TAppOptions::Current()->GetText(QStringLiteral("FinalizePaySheet")) == QLatin1String("1")) {
        info->SetFinalize(true);
        PaySheetAs<IDataStoreController>(*info).Post();
    }
    const IBOPtr run = PaySheetDetail(bo, QStringLiteral("D_ProcessInfo"));
    run->SetFieldValue(QStringLiteral("Dirty"), TVariant(true));
    PaySheetAs<IDataStoreController>(*run).Post();
}

// ---- Totals ----------------------------------------------------------------------

void TBO_PS_Rule_Value::DoChange(IBO& bo, const QString& field, const TVariant& value)
{
    TRule_Value::DoChange(bo, field, value);
    CalculateTotals(bo);
}

void TBO_PS_Rule_Value::CalculateTotals(IBO& bo)
{
    const auto t = [&](const char* f) { return PaySheetTotal(bo, f); };
    const Currency gp = t("WA") + t("AL") + t("OT") + t("CO") + t("CL") + t("DT") + t("BO") + t("AA") + t("OtherPay");
    const Currency gd = t("LO") + t("DE") + t("TP") + t("UL") + t("AD") + t("EE") + t("SE") + t("TotalPCB") + t("IE");
    const Currency gn = gp - gd;
    // The rounding runs before anything is written: a script that fails
    // leaves every total as it was.
    const QString script = PaySheetRoundingScript(bo);
    const std::optional<Currency> rounded
        = script.isEmpty() ? std::nullopt : std::optional<Currency>(TMY_Payroll_CalcNetPay::GetAmount(BrokerOf(bo), script, gn));
    bo.SetFieldValue(QStringLiteral("GP"), TVariant(gp));
    bo.SetFieldValue(QStringLiteral("GD"), TVariant(gd));
    bo.SetFieldValue(QStringLiteral("GN"), TVariant(gn));
    if (!rounded) {
        bo.SetFieldValue(QStringLiteral("NP"), TVariant(gn + t("AJ")));
        return;
    }
    bo.SetFieldValue(QStringLiteral("NP"), TVariant(*rounded));
    bo.SetFieldValue(QStringLiteral("AJ"), TVariant(*rounded - gn));
}

void TBO_PS_Rule_PI::DoChange(IBO& bo, const QString& field, const TVariant& value)
{
    const IBOPtr detail = PaySheetDetail(bo, FID);
    if (!detail->IsUpdating()) {
        auto& rows = PaySheetAs<IDataStoreController>(*detail);
        rows.DeleteAll();
        const Currency amount = value.AsCurrency();
        if (!amount.IsZero()) {
            rows.Append();
            if (const auto wages = Supports<IBO_Wages>(detail))
                wages->SetRate(TBcd::FromCurrency(amount));
            IntfCast<IBO_PayrollItem>(detail)->SetAmount(amount);
            rows.Post();
        }
    }
    TBO_PS_Rule_Value::DoChange(bo, field, value);
}

void TBO_PS_Rule_Statutory::DoChange(IBO& bo, const QString& field, const TVariant& value)
{
    const IBOPtr detail = PaySheetDetail(bo, DetailName());
    if (!detail->IsUpdating() && detail->IsFilled()) {
        PaySheetAs<IDataStoreController>(*detail).Edit();
        detail->SetFieldValue(QStringLiteral("Amount"), TVariant(value.AsCurrency()));
    }
    TBO_PS_Rule_Value::DoChange(bo, field, value);
}

void TBO_PS_Rule_AJ::DoChange(IBO& bo, const QString& field, const TVariant& value)
{
    TRule_Value::DoChange(bo, field, value);
    bo.SetFieldValue(QStringLiteral("NP"), TVariant(PaySheetTotal(bo, "GN") + value.AsCurrency()));
}

void TBO_PS_Rule_AD::DoValidate(IBO& bo, const QString& field, TVariant& value)
{
    TRule_Value::DoValidate(bo, field, value);
    if (BORuleWriting(bo))
        return;
    const IBOPtr rows = bo.Find(QStringLiteral("D_AdvanceDeduct"));
    if (rows && rows->IsUpdating())
        return;
    throw EUserError(LoadResString(rc_AdvanceDeductAlreadyProcessed_EditIsNotAllowed));
}

void TBO_PS_Rule_LO::DoChange(IBO& bo, const QString& field, const TVariant& value)
{
    TRule_Value::DoChange(bo, field, value);
    const IBOPtr loans = PaySheetDetail(bo, QStringLiteral("D_Loan"));
    if (loans->IsUpdating())
        return;
    ForEachPaySheetRow(loans, [&] {
        if (loans->GetFieldValue(QStringLiteral("HR_LO_TransNo")).AsInt64() > 0)
            throw EUserError(LoadResString(rc_ThereIsRecordPostedFromLoan));
    });
}

// ---- Recalculation -----------------------------------------------------------------

void TBO_PS_Rule_Dirty::DoChange(IBO& bo, const QString& field, const TVariant& value)
{
    TRule_Value::DoChange(bo, field, value);
    IBO_PS& sheet = PaySheetOf(bo);
    sheet.SetTaxDirty(value.AsBoolean());
    if (value.AsBoolean())
        Recalculate(sheet);
}

void TBO_PS_Rule_Dirty::Recalculate(IBO_PS& sheet)
{
    // The calculator of the sheet's pay year (the nearest era at or below
    // it); one that fails leaves both flags set.
    const int year = sheet.GetPayroll()->GetFrequency()->GetPayrollYear();
    const TPaySheetRoundingHold rounding(PaySheetAs<IBO>(sheet));
    TPaySheetCalculatorFactory::New(year)->CalculateAll(Self<IBO_PS>(&sheet));
}

void TBO_PS_Rule_TaxDirty::DoChange(IBO& bo, const QString& field, const TVariant& value)
{
    TRule_Value::DoChange(bo, field, value);
    IBO_PS& sheet = PaySheetOf(bo);
    if (value.AsBoolean() && !sheet.GetDirty())
        TBO_PS_Rule_Dirty::Recalculate(sheet);
}
