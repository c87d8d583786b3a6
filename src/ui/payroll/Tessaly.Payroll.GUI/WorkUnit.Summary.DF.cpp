/*
 * Turns the item datasets of a work-unit summary into grid columns for the payroll summary form it
 * derives from. ItemColumns reads the first rows of PIType, Header and, if there is one, PICode,
 * which share field names, and sorts the fields into units and amounts before pairing them. Rows
 * supplies the dataset "Main" and StyleOf the colour by item type. The derived forms at the end
 * change the window title and nothing else.
 */
#include "WorkUnit.Summary.DF.h"

#include "DB.MemDataSet.h"
#include "Payroll.ResStr.Reports.h"
#include "ResourceString.h"
#include "Options.h"
#include "ValueFormat.h"

namespace {
// Looks the named format up on each call and uses the fallback when none is registered under that
// name.
QString WorkUnitFormat(const char* name, const QString& fallback)
{
    const TValueFormatPtr format = TFormatFactory::Find(QLatin1String(name));
    return format ? format->GetDisplayFormat() : fallback;
}

// The units' pattern with the amounts' zero: a zero reads alike in every
// column of the form, as the payroll summary's amounts read it (a pattern
// is "positive;negative;zero", the zero section being optional).
QString WorkUnitPatternWithZeroOf(const QString& units, const QString& amounts)
{
    // Only the positive and negative sections of the units are kept, so their own zero section is
    // dropped. For example, units "0.0;-0.0;0.0" with amounts "0.00;-0.00;-" give "0.0;-0.0;-".
    QStringList sections = units.split(u';').mid(0, 2);
    // A single section gets a negative one made from it, "0.0" becoming "0.0;-0.0"; without it the
    // zero section added below would land in the negative place.
    if (sections.size() < 2)
        sections << u'-' + sections.front();
    const QStringList zero = amounts.split(u';');
    // Amounts with fewer than three sections have no zero to lend, and the result stays at two
    // sections.
    if (zero.size() >= 3)
        sections << zero[2];
    return sections.join(u';');
}
} // namespace

TDF_WorkUnitSummary::TDF_WorkUnitSummary(QWidget* owner)
    : TPayrollSummaryDF(owner, LoadResString(rc_WorkUnitSummary))
{
}

IMemDataSetPtr TDF_WorkUnitSummary::Rows(const IDataProcessorPtr& processor) const
{
    return processor->GetDataItems().Get(QStringLiteral("Main"));
}

std::vector<TPayrollSummaryDF::TItemColumn> TDF_WorkUnitSummary::ItemColumns(const IDataProcessorPtr& processor) const
{
    const IMemDataSetPtr types = processor->GetDataItems().Get(QStringLiteral("PIType"));
    const IMemDataSetPtr header = processor->GetDataItems().Get(QStringLiteral("Header"));
    // The codes are optional: they are fetched with Find and checked for null at each use, and
    // without them an item's code is empty.
    const IMemDataSetPtr codes = processor->GetDataItems().Find(QStringLiteral("PICode"));
    const TItemCaptions captions(processor);
    const bool showAmount = processor->GetParams().AsBoolean(QStringLiteral("ShowAmount"));
    types->First();
    header->First();
    if (codes)
        codes->First();
    std::vector<TItemColumn> units, amounts;
    // Without a row there are no types to read, so the form gets no item columns.
    if (types->Eof())
        return units;
    const QString amountFormat = WorkUnitFormat("Payroll.Value", TDisplayFormat::Amount());
    const QString unitFormat = WorkUnitPatternWithZeroOf(WorkUnitFormat("Payroll.WorkUnit", TDisplayFormat::Amount()), amountFormat);
    for (const TFieldDef& d : types->FieldDefs()) {
        const IDSFieldPtr type = types->FieldByName(d.Name);
        // A field with a null or blank type is not a pay item and gets no column.
        if (type->IsNull() || type->AsString().trimmed().isEmpty())
            continue;
        const QString code = codes && codes->FindField(d.Name) ? codes->FieldByName(d.Name)->AsString().trimmed() : QString();
        const QString caption = captions.Of(type->AsString().trimmed(), code, header->FindField(d.Name) ? header->FieldByName(d.Name)->AsString() : d.Name);
        TItemColumn item;
        item.Column.FieldName = d.Name;
        item.Column.ReadOnly = true;
        item.Column.Footer = TGridFooterKind::Sum;
        item.Column.NullAsZero = true;
        item.PIType = type->AsString().trimmed();
        item.PICode = code;
        // The field name decides the kind: one starting with C or c holds units, and any other
        // typed field counts as an amount.
        if (d.Name.startsWith(u'C', Qt::CaseInsensitive)) {
            item.Column.Caption = caption;
            item.Column.DisplayFormat = unitFormat;
            units.push_back(item);
        } else {
            item.Column.Caption = QStringLiteral("%1 (Amount)").arg(caption);
            item.Column.DisplayFormat = amountFormat;
            // Amounts are only for the runs that asked for them.
            item.Column.Visible = showAmount;
            item.Column.Customisable = showAmount;
            amounts.push_back(item);
        }
    }
    // Each amount right of the units of its item (same type and code);
    // one without such a column goes last.
    std::vector<TItemColumn> out;
    // Marks the amounts already used, so that each is output once. If two units fields C1 and C2
    // share type and code with two amounts, C1 takes the first amount and C2 the second, in field
    // order.
    std::vector<bool> placed(amounts.size(), false);
    for (const TItemColumn& unit : units) {
        out.push_back(unit);
        for (size_t a = 0; a < amounts.size(); ++a)
            if (!placed[a] && amounts[a].PIType == unit.PIType && amounts[a].PICode == unit.PICode) {
                out.push_back(amounts[a]);
                placed[a] = true;
                // One amount per units column; a further match is left for the next units column
                // or for the loop below.
                break;
            }
    }
    for (size_t a = 0; a < amounts.size(); ++a)
        if (!placed[a])
            out.push_back(amounts[a]);
    return out;
}

// Bold is reset for each type, but the colour is written only for the earning types and "DE"; for
// others the caller's colour stands, so it must be set before the call.
void TDF_WorkUnitSummary::StyleOf(const QString& piType, QColor& color, bool& bold) const
{
    static const QStringList earnings { "WA", "AL", "OT", "CO" };
    bold = false;
    if (earnings.contains(piType))
        color = QColor(0x1a, 0x4f, 0xc4);
    else if (piType == QLatin1String("DE"))
        color = QColor(0xc0, 0x1c, 0x1c);
}

// The base constructor has already run with the general caption, so the title set in the body is
// the one that stays. The four classes below work the same way.
TDF_WorkUnitSummary_Wages::TDF_WorkUnitSummary_Wages(QWidget* owner) : TDF_WorkUnitSummary(owner)
{
    setWindowTitle(LoadResString(rc_WagesWorkUnitSummary));
}
TDF_WorkUnitSummary_Allowance::TDF_WorkUnitSummary_Allowance(QWidget* owner) : TDF_WorkUnitSummary(owner)
{
    setWindowTitle(LoadResString(rc_AllowanceWorkUnitSummary));
}
TDF_WorkUnitSummary_Overtime::TDF_WorkUnitSummary_Overtime(QWidget* owner) : TDF_WorkUnitSummary(owner)
{
    setWindowTitle(LoadResString(rc_OvertimeWorkUnitSummary));
}
TDF_WorkUnitSummary_Commission::TDF_WorkUnitSummary_Commission(QWidget* owner) : TDF_WorkUnitSummary(owner)
{
    setWindowTitle(LoadResString(rc_CommissionWorkUnitSummary));
}
TDF_WorkUnitSummary_Deduction::TDF_WorkUnitSummary_Deduction(QWidget* owner) : TDF_WorkUnitSummary(owner)
{
    setWindowTitle(LoadResString(rc_DeductionWorkUnitSummary));
}
