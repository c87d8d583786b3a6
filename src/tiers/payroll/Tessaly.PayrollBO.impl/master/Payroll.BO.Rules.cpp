/*
 * Carries out the field rules that several payroll business objects attach to their fields. Each
 * method first hands the call to its base class and then acts: change rules write a rounded value
 * or dependent fields back to the record, display rules replace the text the base produced, and a
 * validation rule refuses by raising. Eight switch names and an equally long list of bits pair up
 * by position, and this pairing turns a contribution mask into Boolean fields. State kept across
 * calls is the partner-clearing counter of each thread and a lock-guarded table of tax item
 * aliases by year.
 */
#include "Payroll.BO.Rules.h"

#include <algorithm>

#include <QtCore/QHash>
#include <QtCore/QStringList>
#include <mutex>

#include "App.Clock.h"
#include "Format.h"
#include "Options.h"
#include "Payroll.Bank.h"
#include "Payroll.Contrib.MY.h"
#include "Payroll.MY.Common.h"
#include "Payroll.MY.Tax.Items.XML.h"
#include "Payroll.ResStr.Trans.h"

namespace {
const QStringList& ContribSwitchNames()
{
    // The order is a contract with kBits in SetContribSwitches: the name at index i is set from
    // the bit at index i. Adding or moving a name here needs the same change there.
    static const QStringList names { "EPF", "SOCSO", "PCB", "PA", "EA", "HRDF", "OT", "EIS" };
    return names;
}
} // namespace

TBO_Rule_Rate::TBO_Rule_Rate(QString bcdField)
    : FBcdField(std::move(bcdField))
{
}

void TBO_Rule_Rate::DoChange(IBO& bo, const QString& field, const TVariant& value)
{
    TBO_Rule_BcdField::DoChange(bo, field, value);
    if (value.IsNull())
        return;
    // The option counts powers of ten: -2 keeps two decimals.
    const int decimals = std::clamp(-TAppOptions::Current()->GetRoundingPrecision(QStringLiteral("Rate.RoundingPrecision")), 0, 8);
    const TBcd taken = value.AsBcd();
    // With the option at -2, a typed 1.235 becomes 1.24 and -1.235 becomes -1.24. The write below
    // brings 1.24 back into this rule, which then finds nothing left to round and stops. Both
    // sides are normalized, so 1.50 and 1.5 count as the same value.
    const TBcd rounded = taken.RoundTo(decimals, TRoundingMode::HalfAwayFromZero);
    // Storing the same value again would only call this rule once more.
    if (rounded.Normalized().ToExact() != taken.Normalized().ToExact())
        bo.SetFieldValue(FBcdField, TVariant(rounded));
}

void TBO_Rule_Rate::DoGetDisplayText(IBO& bo, const QString& field, QString& text)
{
    TBO_Rule_BcdField::DoGetDisplayText(bo, field, text);
    if (!bo.IsNull(field))
        text = FormatFloat(GetDisplayFormat(), bo.GetFieldValue(field).AsBcd().ToExact());
}

QString TBO_Rule_Rate::GetDisplayFormat() const { return TAppOptions::Current()->GetDisplayFormat(QStringLiteral("RateDisplayFormat")); }

void TBO_Rule_WorkUnit::DoGetDisplayText(IBO& bo, const QString& field, QString& text)
{
    TBO_Rule_BcdField::DoGetDisplayText(bo, field, text);
    if (!bo.IsNull(field))
        text = FormatFloat(GetDisplayFormat(), bo.GetFieldValue(field).AsBcd().ToExact());
}

QString TBO_Rule_WorkUnit::GetDisplayFormat() const { return TAppOptions::Current()->GetDisplayFormat(QStringLiteral("WorkUnitDisplayFormat")); }

TBO_Rule_PC_PA::TBO_Rule_PC_PA(QString relationField)
    : FRelationField(std::move(relationField))
{
}

void TBO_Rule_PC_PA::DoChange(IBO& bo, const QString& field, const TVariant& value)
{
    TRule_Value::DoChange(bo, field, value);
    // Set while a partner is being cleared: the partner's own rule then
    // does not act back. The object's update bracket would do the same but
    // posts the record when it closes, half typed as it may be.
    static thread_local int clearing = 0;
    if (bo.IsUpdating() || clearing > 0 || value.IsNull() || !value.AsBoolean())
        return;
    // A partner that is already off is not written, so ticking one switch of a clear pair touches
    // no second field.
    if (!bo.GetFieldValue(FRelationField).AsBoolean())
        return;
    ++clearing;
    try {
        bo.SetFieldValue(FRelationField, TVariant(false));
    } catch (...) {
        // The count must come down on failure too: left above zero, it would switch this rule off
        // for every record on the thread.
        --clearing;
        throw;
    }
    --clearing;
}

bool TBO_Allowance_Rule_TaxCode::AliasOf(int year, const QString& id, QString& alias)
{
    // id -> alias of each year asked for, in catalogue order (first id wins).
    static std::mutex lock;
    static QHash<int, QHash<QString, QString>> byYear;
    // Held while the catalogue is read as well, so a second thread asking for the same year waits
    // and then finds the finished list.
    std::lock_guard g(lock);
    auto it = byYear.find(year);
    if (it == byYear.end()) {
        QHash<QString, QString> aliases;
        const auto items = TMY_Payroll_TaxItem::GetTaxAllowanceXML(year);
        for (int i = 0; i < items->Count(); ++i) {
            const auto item = items->Get_Taxitem(i);
            const QString itemId = item->Get_Id();
            if (!aliases.contains(itemId))
                aliases.insert(itemId, item->Get_Alias());
        }
        // Stored only once the list is complete: if reading throws, nothing is kept for the year
        // and the next call tries again. A year without items is kept as an empty list.
        it = byYear.insert(year, aliases);
    }
    const auto found = it->constFind(id);
    if (found == it->constEnd())
        return false;
    alias = *found;
    return true;
}

void TBO_Allowance_Rule_TaxCode::DoGetDisplayText(IBO& bo, const QString& field, QString& text)
{
    TRule_Value::DoGetDisplayText(bo, field, text);
    // Today's calendar year, not the pay year: the screen lists the codes
    // the company can choose now.
    QString alias;
    if (AliasOf(TAppClock::Today().Year(), bo.GetFieldValue(field).AsString(), alias))
        text = alias;
}

void TBO_Rule_Bank::DoGetDisplayText(IBO& bo, const QString& field, QString& text)
{
    TRule_Value::DoGetDisplayText(bo, field, text);
    const QString code = bo.GetFieldValue(field).AsString();
    QString alias;
    // The alias counts only when the lookup succeeds; otherwise the code replaces whatever text
    // the base rule gave.
    text = TBankCatalog::FindAlias(code, alias) ? alias : code;
}

void SetContribSwitches(IBO& bo, int bits, const QString& prefix)
{
    static const int kBits[] = { cb_EPF, cb_SOCSO, cb_PCB_Normal, cb_PCB_Additional, cb_EA, cb_HRDF, cb_OT, cb_EIS };
    const QStringList& names = ContribSwitchNames();
    // A mask of cb_PCB_Normal | cb_EA turns PCB and EA on and writes false to the other six, so
    // earlier settings do not survive. With the prefix "BO_" the first field written is "BO_EPF".
    for (int i = 0; i < names.size(); ++i)
        bo.SetFieldValue(prefix + names[i], TVariant((bits & kBits[i]) != 0));
}

void TBO_Rule_DisableEdit_ContribAttr::DoValidate(IBO& bo, const QString& field, TVariant& value)
{
    TRule_Value::DoValidate(bo, field, value);
    RaiseResString(rc_YouAreNotAllowedToChange, { QStringLiteral("ContribAttr") });
}

void TBO_Deduction_Rule_DeductionType::DoChange(IBO& bo, const QString& field, const TVariant& value)
{
    TRule_Value::DoChange(bo, field, value);
    const int type = value.AsInteger();
    // Written for every type, so moving from zakat to another type takes the income mark off
    // again. Choosing general leaves the switches as they stand and does not bring back ones an
    // earlier type turned off.
    bo.SetFieldValue(QStringLiteral("DeductionAttr"), TVariant(int(type == dt_Zakat ? da_Pendapatan : da_None)));
    if (type != dt_General)
        for (const auto& name : ContribSwitchNames())
            bo.SetFieldValue(name, TVariant(false));
}
