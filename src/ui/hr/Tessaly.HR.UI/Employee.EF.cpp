/*
 * Builds the employee entry form from tables of field descriptions and keeps it in step with the
 * bound record. The constructor makes the pages and collects widgets in FBindings, detail grids in
 * FDetails and description labels in FLookupTexts; BindEditors later walks FBindings to tie the
 * widgets to a record. From then on ShowRecord rereads the fields after a user's choice, since a
 * rule may have set others, and ShowDerived works out what stands beside them, such as age, EPF
 * wording and which tabs show. RecordChanged rebuilds the grid models and ends in ShowDerived, so
 * code that adds or deletes detail rows calls it.
 */
#include "Employee.EF.h"

#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPlainTextEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QTabWidget>

#include "App.Clock.h"
#include "App.Session.h"
#include "DataSnap.AccessRight.h"
#include "Dialog.Service.h"
#include "Grid.Model.h"
#include "Grid.View.h"
#include "Grid.Editors.h"
#include "HR.Browse.Form.h"
#include "HR.Reads.h"
#include "Edit.Mask.h"
#include "Entry.FormSet.h"
#include "Lookup.Catalog.h"
#include "Lookup.Delegate.h"
#include "Lookup.DocNo.h"
#include "Lookup.Edit.h"
#include "Lookup.Texts.h"
#include "Options.h"
#include "Payroll.AccessRight.h"
#include "Picture.Edit.h"
#include "Rich.Text.Edit.h"
#include "Payroll.MY.Common.h"
#include "Payroll.MY.Visitor.h"
#include "Format.h"
#include "BO.Binding.h"
#include "Payroll.MY.PCBCategory.h"
#include "Payroll.ResStr.Common.h"
#include "Payroll.ResStr.HR.h"
#include "Payroll.ResStr.Reports.h"
#include "Period.h"
#include "UI.Icons.h"
#include "UI.ResStr.h"
#include "SmartCard.Reader.h"
#include "Values.h"
#include "DataSnap.Session.h"
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QTableWidget>

namespace {
// How a field of a page is edited.
enum class TEmpKind { Line, Date, Check, Lookup, Choices, Memo };
// Text is what the box shows. Value becomes the item's data, and it is text even for a field such
// as EISType, which ShowDerived reads as an integer.
struct TEmpChoice {
    const char* Text;
    const char* Value;
};
// One field of a page table. Lookup names the lookup for kind Lookup. Choices may stay empty for
// kind Choices when EmployeeFieldEditor builds the list itself, as it does for EISCategory and
// TaxCategory. An empty Caption gives a field without a label, used for the further lines of an
// address or phone.
struct TEmpField {
    const char* Caption;
    const char* Field;
    TEmpKind Kind = TEmpKind::Line;
    const char* Lookup = nullptr;
    std::vector<TEmpChoice> Choices = {};
};
using TK = TEmpKind;

const std::vector<TEmpChoice> kEmpGender { { "Male", "M" }, { "Female", "F" } };
const std::vector<TEmpChoice> kEmpReligion { { "Islam", "I" }, { "Buddhism", "B" }, { "Hinduism", "H" }, { "Christianity", "C" }, { "Other", "O" } };
const std::vector<TEmpChoice> kEmpSocso { { "First Category", "1" }, { "Second Category", "2" }, { "No SOCSO", "0" } };
// ShowDerived depends on the 0 here: it is the value that brings up the EIS category.
const std::vector<TEmpChoice> kEmpEIS { { "Yes", "1" }, { "No", "0" } };
const std::vector<TEmpChoice> kEmpMarital { { "Single", "S" }, { "Married", "M" }, { "Divorced", "D" }, { "Widow", "W" } };
const std::vector<TEmpChoice> kEmpClassification { { "Organizational Management", "1" }, { "Permanent", "2" }, { "Contract", "3" }, { "Part Time", "4" },
    { "Industrial Trainer", "5" }, { "Other", "6" } };

struct TEmpPage {
    const char* Caption;
    std::vector<TEmpField> Fields;
};

// The order of the pages is the order of their tabs, and the order of the fields is the order in
// which AddFieldPage fills its columns, top to bottom. The table is built on the first call and
// stays, so references into it remain valid. Several field names have code tied to them in
// AddFieldNotes and ShowDerived, so a renamed field must be renamed there too.
const std::vector<TEmpPage>& EmployeeFieldPages()
{
    static const std::vector<TEmpPage> pages {
        { "Personal",
            { { "Gender:", "Gender", TK::Choices, nullptr, kEmpGender }, { "D.O.B:", "DOB", TK::Date }, { "Address:", "Address1" }, { "", "Address2" },
                { "", "Address3" }, { "", "Address4" }, { "PostCode:", "PostCode" }, { "City:", "City" }, { "State:", "State" }, { "Phone:", "Phone1" },
                { "", "Phone2" }, { "Mobile:", "Mobile" }, { "Email:", "Email" }, { "New IC:", "NewIC" }, { "Old IC:", "OldIC" }, { "Passport:", "Passport" },
                { "Expiry Date:", "PassportExpiryDate", TK::Date }, { "Immigration No:", "ImmigrationNo" }, { "Expiry Date:", "ImmigrationExpiryDate", TK::Date },
                { "Permit No:", "PermitNo" }, { "Expiry Date:", "PermitExpiryDate", TK::Date } } },
        { "Grouping",
            { { "Branch:", "Branch", TK::Lookup, "Branch.LP" }, { "HR Group:", "HRGroup", TK::Lookup, "Group.LP" },
                { "Department:", "Department", TK::Lookup, "Department.LP" }, { "Category:", "Category", TK::Lookup, "Category.LP" },
                { "Nationality", "Nationality", TK::Lookup, "Country.LP" }, { "Race:", "Race", TK::Lookup, "Race.LP" },
                { "Religion:", "Religion", TK::Choices, nullptr, kEmpReligion }, { "Project:", "Project", TK::Lookup, "Project.LP" },
                { "Job:", "Job", TK::Lookup, "Job.LP" }, { "Task:", "Task", TK::Lookup, "Task.LP" },
                { "Public Holiday Calendar:", "Calendar", TK::Lookup, "Calendar.LP" }, { "Leave Group:", "LeaveGroup", TK::Lookup, "LeaveGroup.LP" },
                { "Work OT:", "WorkOT", TK::Lookup, "WorkOT.LP" }, { "Attendance Reward:", "AttendanceReward", TK::Lookup, "Script.LP.AttendanceReward" } } },
        { "Family",
            { { "Spouse Name:", "SpouseName" }, { "Spouse Address:", "SpouseAddress1" }, { "", "SpouseAddress2" }, { "", "SpouseAddress3" },
                { "", "SpouseAddress4" }, { "Spouse Phone 1:", "SpousePhone1" }, { "Spouse Phone 2:", "SpousePhone2" }, { "Spouse Mobile:", "SpouseMobile" },
                { "Tax Branch:", "SpouseTaxBranch" }, { "Tax No:", "SpouseTaxNo" }, { "Spouse IC No:", "SpouseICNo" } } },
        { "Payroll Info.",
            { { "Wages Type:", "WagesType", TK::Lookup, "Wages.LP" }, { "Wages:", "Wages" }, { "Bonus Wages:", "BonusWages", TK::Lookup, "Script.LP.BonusWages" },
                { "Contribution:", "Contrib", TK::Lookup, "Contribution.LP" }, { "Frequency:", "Frequency", TK::Lookup, "Frequency.LP" },
                { "Payment Method:", "PaymentMethod", TK::Lookup, "PaymentMethod.LP" }, { "Bank:", "Bank", TK::Lookup, "Bank.LP" },
                { "Bank Account No:", "BankAccNo" }, { "EPF No:", "EPFNo" }, { "NK:", "NK" }, { "Initial:", "Initial" }, { "SOCSO No:", "SOCSONo" },
                { "SOCSO Type:", "SOCSOType", TK::Choices, nullptr, kEmpSocso }, { "EIS Type:", "EISType", TK::Choices, nullptr, kEmpEIS },
                { "EIS Category:", "EISCategory", TK::Choices }, { "Tax Branch:", "TaxBranch" }, { "Tax No:", "TaxNo" },
                { "Marital Status:", "MaritalStatus", TK::Choices, nullptr, kEmpMarital }, { "Spouse Working", "SpouseWorking", TK::Check },
                { "Spouse Disabled", "SpouseDisabled", TK::Check }, { "Self Disabled", "Disabled", TK::Check }, { "Tax Resident", "TaxResident", TK::Check },
                { "Override Tax Category", "OverrideTaxCategory", TK::Check }, { "Tax Category:", "TaxCategory", TK::Choices },
                { "EA Serial No:", "EASerialNo" }, { "Tabung Haji No.", "THNo" }, { "Join Date:", "JoinDate", TK::Date },
                { "Confirm Date:", "ConfirmDate", TK::Date }, { "Resign Date:", "ResignDate", TK::Date }, { "Leave Malaysia", "ResignAttr", TK::Check } } },
    };
    return pages;
}

// A lookup of a package that is not loaded leaves a plain edit.
ILookupPropPtr EmployeeLookupOf(const char* key)
{
    // The factory throws for a key it does not know. The null returned here makes
    // EmployeeFieldEditor fall back to a line edit, so the rest of the form still opens.
    try {
        return TLookupFactory::NewLP(QLatin1String(key));
    } catch (const std::exception&) {
        return nullptr;
    }
}

// A lookup edit that shows its codes (not a text of its own, as the
// scripts' do) has the code's description beside it.
bool EmployeeLookupDescribed(QWidget* w)
{
    // A code the box shows has its words beside it; a lookup whose box
    // shows the words themselves (a bank by its name) needs none.
    const auto* lookup = qobject_cast<TLookupEdit*>(w);
    // Two places depend on this answer: EmployeeSizeField gives a described lookup the narrow box,
    // and AddField puts the description label beside it. The field names are compared without
    // regard to case.
    return lookup && lookup->Lookup() && lookup->Lookup()->ListField().compare(lookup->Lookup()->KeyField(), Qt::CaseInsensitive) == 0
        && lookup->ShowsKey();
}

// The lookups of the details' code columns: the tax items' by the year of
// today.
struct TEmpDetailLookup {
    const char* DataSet;
    const char* Field;
    const char* Lookup;
    // True hands the lookup one parameter, the current year, whenever an editor asks for its
    // parameters; false leaves them alone.
    bool OfTheYear;
};
// DataSet and Field must equal the names given to AddDetailPage, letter case included; an entry
// that matches no column has no effect.
const TEmpDetailLookup kEmpDetailLookups[] = {
    { "Allowance", "PICode", "Allowance.LP", false }, { "Allowance", "TaxCode", "TaxAllowance.LP", true },
    { "Deduction", "PICode", "Deduction.LP", false }, { "Claim", "PICode", "Claim.LP", false }, { "TaxBenefit", "PICode", "TaxBenefit.LP", true },
    { "History", "HistoryType", "History.Type.LP", false }, { "Child", "TaxCode", "TaxDeductChild.LP", true },
};

std::vector<TGridChoice> EmployeeChoices(std::initializer_list<std::pair<int, const char*>> choices)
{
    std::vector<TGridChoice> out;
    for (const auto& [value, text] : choices)
        out.push_back({ TVariant(value), QLatin1String(text), {} });
    return out;
}

// A column of a detail grid: its editor, its choices, whether it starts
// shown.
TGridColumn EmployeeDetailColumn(const QString& dataSet, const QString& field, const QString& caption, TGridModel* model)
{
    // Starts from a plain column and lets each test below change it. A rule that tests the field
    // name alone holds in every detail grid, while one using the helper also needs the data set to
    // match, since names such as PICode and TaxCode occur in more than one.
    TGridColumn c;
    c.FieldName = field;
    c.Caption = caption;
    const auto is = [&](const char* set, const char* name) { return dataSet == QLatin1String(set) && field == QLatin1String(name); };
    if (field == QLatin1String("WorkUnit") || field == QLatin1String("DateFrom") || field == QLatin1String("DateTo"))
        c.Visible = false;
    // The contribution boxes take what a box needs, the texts the rest.
    if (QStringList { "EPF", "SOCSO", "PCB", "PA", "EIS", "OT", "EA", "HRDF" }.contains(field))
        c.Width = 64;
    // Name gets 240, DOB 100, and the rate and the number of children 140 each. TaxCode is given
    // no width here because it fills what is left.
    if (dataSet == QLatin1String("Child") && field != QLatin1String("TaxCode"))
        c.Width = field == QLatin1String("Name") ? 240 : field == QLatin1String("DOB") ? 100 : 140;
    // The rate is stored as a fraction and shown as a percentage: 1 reads 100%, 0.5 reads 50% and
    // 0 reads 0%.
    if (is("Child", "Rate")) {
        c.EditorName = kGridEditor_ImageCombo;
        c.Choices = { { TVariant(Currency::FromUnits(1)), QStringLiteral("100%"), {} }, { TVariant(Currency::Parse(u"0.5")), QStringLiteral("50%"), {} },
            { TVariant(Currency()), QStringLiteral("0%"), {} } };
    } else if (is("Child", "TaxCode")) {
        // The relief's words beside its code, the column taking the room
        // the other columns leave.
        if (const auto reliefs = TLookupTexts::Of(QStringLiteral("TaxDeductChild.LP"), TAppSession::Broker(), { TVariant(TAppClock::Today().Year()) }))
            c.Text = [reliefs](const TVariant& value) {
                // A code that is not among this year's reliefs, as an older record may hold, is
                // shown bare instead of with a dash and no words.
                const QString code = value.AsString();
                return reliefs->Contains(code) ? QStringLiteral("%1 - %2").arg(code, reliefs->Text(code)) : code;
            };
    } else if (is("Child", "NumOfChildren")) {
        // The figure is worked out and not typed, so the column is read-only. The format drops an
        // empty fraction: 1 shows as 1 and a half as 0.5.
        c.ReadOnly = true;
        c.DisplayFormat = QStringLiteral("0.#");
        c.Footer = TGridFooterKind::Sum;
        // What a child counts for is worked out as it is typed in.
        c.SumShown = true;
    } else if (is("Allowance", "AllowanceType")) {
        // The allowance's code gives its kind.
        c.Visible = false;
        c.ReadOnly = true;
        c.EditorName = kGridEditor_ImageCombo;
        c.Choices = EmployeeChoices({ { at_General, "General" }, { at_SOCSO, "SOCSO" }, { at_EIS, "EIS" } });
    } else if (is("Deduction", "DeductionType")) {
        c.Visible = false;
        c.EditorName = kGridEditor_ImageCombo;
        c.Choices = EmployeeChoices({ { dt_General, "General" }, { dt_Zakat, "Zakat" }, { dt_TabungHaji, "Tabung Haji" }, { dt_PTPTN, "PTPTN" } });
    } else if (is("Deduction", "DeductionAttr")) {
        // Only a zakat deduction has a kind of zakat to choose.
        c.Visible = false;
        c.EditorName = kGridEditor_ImageCombo;
        c.Choices = EmployeeChoices({ { da_None, "" }, { da_Pendapatan, "Pendapatan" }, { da_Harta, "Harta" } });
        // Asked for each row with its current values, so changing a row's deduction type to or
        // from zakat opens or closes this cell. A null type counts as not zakat. The function
        // holds the bare model pointer, so the column must not outlive that model; RecordChanged
        // gives the columns to the same model it passes in here.
        c.RowEditable = [model](int row) {
            const TVariant type = model->Value(row, QStringLiteral("DeductionType"));
            return !type.IsNull() && type.AsInteger() == dt_Zakat;
        };
    }
    // A lookup that is not registered is passed over, and the column keeps the editor it already
    // has.
    for (const auto& l : kEmpDetailLookups)
        if (is(l.DataSet, l.Field) && TLookupFactory::IsRegistered(QLatin1String(l.Lookup))) {
            TLookupRowParams params;
            if (l.OfTheYear)
                params = [](ILookupProp& prop, const QModelIndex&) { prop.Params() = { TVariant(TAppClock::Today().Year()) }; };
            c.Editor = NewLookupEditorFactory(QLatin1String(l.Lookup), TAppSession::Broker(), params);
        }
    return c;
}

// The EPF of a contribution group in words, read through the group's
// binding; nothing for a group the company has not. A foreign worker in a
// group of the statutory rates is told where his own are set.
QString EPFRuleOfGroup(const QString& group, TDateTime day, bool foreign)
{
    // Each call that gets past these tests loads the contribution group through the broker, which
    // is why ShowLookupTexts calls it when the group or the foreign flag has changed and not on
    // every refresh.
    const IDataSnapBrokerPtr broker = TAppSession::Broker();
    if (group.isEmpty() || !broker)
        return QString();
    const IBOBindingPtr binding = TBOBinding::New(TPersistenceClass::Single, broker, QStringLiteral("Payroll.Contribution.OPF"));
    binding->Params().Set(QStringLiteral("Code"), TVariant(group));
    const IBOPtr contribution = binding->Load();
    if (!contribution || !contribution->IsFilled())
        return QString();
    const QString employee = contribution->GetFieldValue(QStringLiteral("EE_EPFRate")).AsString();
    const QString employer = contribution->GetFieldValue(QStringLiteral("ER_EPFRate")).AsString();
    QString text = TEF_Employee::EPFRuleText(employee, employer, contribution->GetFieldValue(QStringLiteral("PensionPublicSector")).AsBoolean(),
        day.Year(), day.Month());
    // A rate of "A" stands for the statutory one. One such side is enough for the added line; a
    // group with both rates fixed goes without it even for a foreign worker.
    if (foreign && (employee.trimmed() == QLatin1String("A") || employer.trimmed() == QLatin1String("A")))
        text += QStringLiteral("\n") + LoadResString(rc_ForeignWorkerEPFByContributionGroup);
    return text;
}

// A label's words as a refusal names its box ("Join Date: ..."): without
// the colon it ends with.
QString BindingCaption(QString label)
{
    // The second trim removes a space that stood before the colon, so "Name :" becomes "Name". A
    // caption without a colon, such as "Nationality", comes through unchanged.
    label = label.trimmed();
    if (label.endsWith(QLatin1Char(':')))
        label.chop(1);
    return label.trimmed();
}

QLabel* EmployeeLabel(const QString& text, QWidget* parent)
{
    auto* l = new QLabel(text, parent);
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return l;
}
} // namespace

// Gives 23 codes: one for a single employee, then 0 to 10 children with a spouse not working (11),
// then the same with a spouse working (11). The tax category box uses each code both as its text
// and as its data, so the list also sets what can be stored.
QStringList TEF_Employee::TaxCategoryChoices()
{
    QStringList choices { TPCBCategory::GetTaxCategory(QStringLiteral("M"), QStringLiteral("S"), Currency(), false) };
    for (const bool working : { false, true })
        for (int children = 0; children <= 10; ++children)
            choices << TPCBCategory::GetTaxCategory(QStringLiteral("M"), QStringLiteral("M"), Currency::FromUnits(children), working);
    return choices;
}

// Puts a group's EPF into one sentence for a given month. A rate may be "A" for statutory, a
// percentage, a plain amount or empty. The provider turns each into the rate for that year and
// month, and the text is put together from its answers together with what was entered.
QString TEF_Employee::EPFRuleText(const QString& employeeRate, const QString& employerRate, bool pensionPublicSector, int year, int month)
{
    // An empty rate reads as nothing, one ending in a percent sign is shown as it is, and any
    // other text is parsed as an amount in ringgit a month.
    const auto written = [](const QString& rate) {
        const QString r = rate.trimmed();
        if (r.isEmpty())
            return QStringLiteral("nothing");
        if (r.endsWith(u'%'))
            return r;
        const Currency amount = Currency::Parse(r);
        return QStringLiteral("RM%1 a month").arg(FormatFloat(TDisplayFormat::Amount(), Exact(amount)));
    };
    // Taken from the rates as entered, because the provider's answer may be a plain percentage
    // that no longer tells whether it was statutory.
    const bool employeeAuto = employeeRate.trimmed() == QLatin1String("A");
    const bool employerAuto = employerRate.trimmed() == QLatin1String("A");
    const QString employee = TEPFRateProvider::EmployeeRate(year, month, employeeRate.trimmed(), pensionPublicSector);
    const QString employer = TEPFRateProvider::EmployerRate(year, month, employerRate.trimmed(), pensionPublicSector);
    // Both sides must be statutory for the statutory heading. If one is fixed, the heading speaks
    // of the group's rates, yet the sentence on age further down still appears, as it needs only
    // one statutory side.
    QString text = employeeAuto && employerAuto
        ? (pensionPublicSector ? QStringLiteral("EPF at the statutory rates of the public-sector pension scheme: ") : QStringLiteral("EPF at the statutory rates: "))
        : QStringLiteral("EPF at the group's rates: ");
    text += QStringLiteral("employee %1, employer %2").arg(written(employee), written(employer));
    // Added when the statutory employer rate came out as exactly 12%. A group whose employer rate
    // was entered as 12% does not get it, since that rate is fixed whatever the wages.
    if (employerAuto && !pensionPublicSector && year >= 2012 && employer == QLatin1String("12%"))
        text += QStringLiteral(" (13% on a month's wages up to RM5,000.00)");
    // The wording follows the year: 2019 and later name 0% and 4%, 2013 to 2018 say the rates are
    // halved, and earlier years get no sentence. It is also left out for the public-sector pension
    // scheme and when both rates are fixed.
    if ((employeeAuto || employerAuto) && !pensionPublicSector) {
        if (year >= 2019)
            text += QStringLiteral("; from the month after the 60th birthday the statutory rates are employee 0% and employer 4%, after the 75th nothing");
        else if (year >= 2013)
            text += QStringLiteral("; from the month after the 60th birthday the statutory rates are halved, after the 75th nothing");
    }
    return text + u'.';
}

QString TEF_Employee::ServiceText(TDateTime joinDate, TDateTime resignDate, TDateTime today)
{
    // Without a join date there is no service to count, so the text is empty.
    if (joinDate.IsNull())
        return QString();
    TServiceYear service(joinDate, resignDate);
    // The day to count to is set before the years and months are read from it.
    service.SetCurrentDate(today);
    QStringList parts;
    // A part that is zero is left out: exactly three years shows the years alone, and someone who
    // joined less than a month ago gets an empty text.
    if (service.FYear > 0)
        parts << FormatResString(rc_Yrs, { service.FYear });
    if (service.FMonth > 0)
        parts << FormatResString(rc_Mths, { service.FMonth });
    return parts.join(u' ');
}

namespace {
// The editor of a field of a page, as its kind asks.
QWidget* EmployeeFieldEditor(const TEmpField& f, QWidget* p, const IDataSnapBrokerPtr& broker)
{
    const QString field = QLatin1String(f.Field);
    switch (f.Kind) {
    case TK::Check:
        // The box carries its own caption, which is why AddFieldPage passes AddField an empty one
        // for this kind.
        return new QCheckBox(QLatin1String(f.Caption), p);
    case TK::Choices: {
        auto* combo = new QComboBox(p);
        // Two fields take their list from code instead of the page table. A tax category is its
        // own value, while an EIS category shows a description and keeps its number as text.
        if (field == QLatin1String("TaxCategory"))
            for (const QString& c : TEF_Employee::TaxCategoryChoices())
                combo->addItem(c, c);
        else if (field == QLatin1String("EISCategory"))
            for (const TEISCategory& c : TEISCategories::Instance().GetItems())
                combo->addItem(c.Description, QString::number(c.Value));
        else
            for (const auto& c : f.Choices)
                combo->addItem(QLatin1String(c.Text), QLatin1String(c.Value));
        return combo;
    }
    case TK::Lookup: {
        // Without a broker or the lookup, the code is typed into a line edit. AddField and
        // BindEditors test the type of the widget and not the kind of the field, so they handle
        // either.
        const auto lp = broker ? EmployeeLookupOf(f.Lookup) : nullptr;
        if (!lp)
            return new QLineEdit(p);
        auto* lookup = new TLookupEdit(p);
        lookup->SetLookup(lp, broker);
        return lookup;
    }
    case TK::Date: {
        auto* edit = new QLineEdit(p);
        edit->setPlaceholderText(QStringLiteral("dd/mm/yyyy"));
        // This mark is how BindEditors tells a date from any other line edit. Without it the field
        // would be bound as ordinary text.
        edit->setProperty("EmployeeDate", true);
        return edit;
    }
    case TK::Line:
    case TK::Memo:
        break;
    }
    return new QLineEdit(p);
}

// Fields sized to what they hold.
void EmployeeSizeField(QWidget* w, const TEmpField& f)
{
    const QString field = QLatin1String(f.Field);
    // Widths are multiples of the letter M in the widget's font, so the boxes grow with the font.
    const int em = w->fontMetrics().horizontalAdvance(QLatin1Char('M'));
    switch (f.Kind) {
    case TK::Check:
        break;
    case TK::Date:
        w->setFixedWidth(em * 9);
        break;
    // A lookup that fell back to a line edit does not count as described, so it gets one of the
    // two wider sizes.
    case TK::Lookup:
        // A code's description stands beside its box; a script's
        // name ("Based On Employee Default Wages And Default
        // Allowance") is read whole.
        w->setFixedWidth(em * (EmployeeLookupDescribed(w) ? 9 : QLatin1String(f.Lookup).startsWith(QLatin1String("Script.")) ? 34 : 22));
        break;
    case TK::Choices:
        w->setFixedWidth(em * (field == QLatin1String("TaxCategory") ? 9 : field == QLatin1String("EISCategory") ? 16 : 13));
        break;
    default:
        w->setFixedWidth(em * (field.startsWith(QLatin1String("Address")) || field.startsWith(QLatin1String("SpouseAddress"))
                                        || field == QLatin1String("Email") || field == QLatin1String("SpouseName")
                                    ? 24
                                    : 14));
    }
}
} // namespace

// The order of the calls matters. It sets the order of the tabs; AddChildNotes needs the Child
// page to exist; and ShowDerived comes last because it uses the age, service year and tax category
// widgets without testing them. DOB, JoinDate and TaxCategory must therefore stay in the page
// table, as AddFieldNotes makes those widgets when it meets these fields.
TEF_Employee::TEF_Employee(QWidget* owner)
    : QWidget(owner)
{
    setObjectName(QStringLiteral("EF_Employee"));
    setWindowTitle(QStringLiteral("Employee"));
    const auto session = TAppSession::Current();
    // No session counts as not having the right.
    FShowWages = session && TAccessRight(session).HasRight(QString::fromUtf16(ar_ShowEmployeeWages), kAccessRightsBasic);
    const auto broker = TAppSession::Broker();
    auto* layout = new QVBoxLayout(this);
    AddHeader(layout, broker);

    FPages = new QTabWidget(this);
    FPages->setObjectName(QStringLiteral("pc"));
    layout->addWidget(FPages, 1);

    // The pages of fields, in two columns each.
    for (size_t page = 0; page < EmployeeFieldPages().size(); ++page)
        AddFieldPage(int(page), broker);

    // Each pair is a field and its heading. RecordChanged leaves out a column whose field the data
    // set does not have. The data set name also forms the object names of the grid and its
    // buttons.
    AddDetailPage(QStringLiteral("Allowance"), QStringLiteral("Allowance"), QStringLiteral("Allowance"),
        { { "PICode", "Allowance" }, { "Description", "Description" }, { "AllowanceType", "Allowance Type" }, { "Rate", "Rate" }, { "EPF", "EPF" },
            { "SOCSO", "SOCSO" }, { "PCB", "PCB" }, { "PA", "PCB (A)" }, { "EIS", "EIS" }, { "OT", "OT" }, { "EA", "EA" }, { "HRDF", "HRDF" },
            { "TaxCode", "Tax Code" }, { "WorkUnit", "Work Unit" }, { "DateFrom", "Date From" }, { "DateTo", "Date To" } });
    AddDetailPage(QStringLiteral("Deduction"), QStringLiteral("Deduction"), QStringLiteral("Deduction"),
        { { "PICode", "Deduction" }, { "Description", "Description" }, { "DeductionType", "Deduction Type" }, { "DeductionAttr", "Zakat Type" },
            { "Rate", "Rate" }, { "EPF", "EPF" }, { "SOCSO", "SOCSO" }, { "PCB", "PCB" }, { "PA", "PCB (A)" }, { "EIS", "EIS" }, { "OT", "OT" },
            { "EA", "EA" }, { "HRDF", "HRDF" }, { "WorkUnit", "Work Unit" }, { "DateFrom", "Date From" }, { "DateTo", "Date To" } });
    AddDetailPage(QStringLiteral("Claim Limit"), QStringLiteral("Claim"), QStringLiteral("Claim Limit"),
        { { "PICode", "Claim" }, { "Description", "Description" }, { "YearlyLimit", "Yearly Limit" }, { "MonthlyLimit", "Monthly Limit" } });
    AddDetailPage(QStringLiteral("Tax Benefit"), QStringLiteral("TaxBenefit"), QStringLiteral("Tax Benefit"),
        { { "PICode", "Tax Benefit" }, { "Description", "Description" }, { "Ref1", "Ref 1" }, { "Ref2", "Ref 2" }, { "Amount", "Amount" }, { "PCB", "PCB" },
            { "DateFrom", "Date From" }, { "DateTo", "Date To" } });
    AddNotePage();
    AddMorePage();
    AddDetailPage(QStringLiteral("History"), QStringLiteral("History"), QStringLiteral("History"),
        { { "PostDate", "Post Date" }, { "HistoryType", "Type" }, { "Description", "Description" } });
    AddDetailPage(QStringLiteral("Child"), QStringLiteral("Child"), QStringLiteral("Child"),
        { { "Name", "Name" }, { "DOB", "D.O.B" }, { "TaxCode", "Tax Code" }, { "Rate", "Eligible Rate" }, { "NumOfChildren", "Number of Children" } });
    AddChildNotes();
    // The empty item name makes AddDetailPage build the manager's scope in place of the usual Add
    // and Delete buttons. The caption is also the key by which ShowDerived finds this tab, so the
    // two texts must agree.
    AddDetailPage(QStringLiteral("D ERAR"), QStringLiteral("Manager"), QString(), { { "Branch", "Branch" }, { "Department", "Department" } });

    // Without the wages right the wages and the pages that show amounts of
    // pay are out of sight.
    if (!FShowWages) {
        // The tabs that go with this right are hidden by ShowDerived, which runs below and again
        // on later refreshes.
        FWages->hide();
        if (FWagesLabel)
            FWagesLabel->hide();
    }
    ShowDerived();
}

void TEF_Employee::AddHeader(QVBoxLayout* layout, const IDataSnapBrokerPtr& broker)
{
    auto* header = new QGridLayout();
    header->setColumnStretch(3, 1);
    // Object name and bound field come from the same word, so "Code" gives edCode bound to Code.
    // The width loop further down finds the boxes by these names.
    const auto line = [this](const char* name) {
        auto* e = new QLineEdit(this);
        e->setObjectName(QStringLiteral("ed") + QLatin1String(name));
        FBindings.push_back({ e, QLatin1String(name) });
        return e;
    };
    header->addWidget(EmployeeLabel(QStringLiteral("Code:"), this), 0, 0);
    auto* codeRow = new QHBoxLayout();
    codeRow->setSpacing(4);
    codeRow->addWidget(line("Code"));
    header->addLayout(codeRow, 0, 1);
    // The numbering of a new code: the set chosen previews its next number
    // in the code, which the save takes.
    if (broker) {
        // Created only with a broker; without one FDocNo stays null and the numbering has no
        // binding.
        FDocNo = new TLookupEdit(this);
        FDocNo->setObjectName(QStringLiteral("edDocNoSetKey"));
        FDocNo->setToolTip(QStringLiteral("Numbering of a new code"));
        FDocNo->SetLookup(TLP_SY_DocNo::New(QStringLiteral("EE")), broker);
        FDocNo->setFixedWidth(fontMetrics().horizontalAdvance(QLatin1Char('M')) * 12);
        FBindings.push_back({ FDocNo, QStringLiteral("DocNoSetKey") });
        codeRow->addWidget(FDocNo);
    }
    codeRow->addStretch(1);
    header->addWidget(EmployeeLabel(QStringLiteral("Name:"), this), 1, 0);
    QLineEdit* name = line("Name");
    header->addWidget(name, 1, 1);
    auto* active = new QCheckBox(QStringLiteral("Active"), this);
    active->setObjectName(QStringLiteral("edIsActive"));
    FBindings.push_back({ active, QStringLiteral("IsActive") });
    header->addWidget(active, 1, 2);
    QLineEdit* name2 = line("Name2");
    name2->setPlaceholderText(QStringLiteral("Name 2"));
    header->addWidget(name2, 2, 1);
    header->addWidget(EmployeeLabel(QStringLiteral("Job Title:"), this), 3, 0);
    header->addWidget(line("JobTitle"), 3, 1);
    auto* myKad = new QPushButton(QStringLiteral("Read MyKad"), this);
    myKad->setObjectName(QStringLiteral("btnReadMyKad"));
    // ReadMyKad can throw, for one when the record is not being edited, and an exception must not
    // leave a Qt slot, hence the guard.
    connect(myKad, &QPushButton::clicked, this, [this] { TDialogs::Guard([this] { ReadMyKad(); }); });
    header->addWidget(myKad, 0, 3, Qt::AlignRight);
    auto* flags = new QHBoxLayout();
    for (const char* f : { "IsManager", "IsTraveller" }) {
        // Cutting the first two letters turns IsManager into Manager; the other name gets the
        // Traveller caption.
        auto* box = new QCheckBox(QLatin1String(f).mid(2) == QLatin1String("Manager") ? QStringLiteral("Manager") : QStringLiteral("Traveller"), this);
        box->setObjectName(QStringLiteral("ed") + QLatin1String(f));
        FBindings.push_back({ box, QLatin1String(f) });
        flags->addWidget(box);
    }
    flags->addStretch(1);
    header->addLayout(flags, 3, 2, 1, 2);
    const int em = fontMetrics().horizontalAdvance(QLatin1Char('M'));
    // The result of findChild is used at once, so the four boxes must have been made above under
    // exactly these names.
    for (const auto& [field, ems] : { std::pair { "edCode", 12 }, std::pair { "edName", 30 }, std::pair { "edName2", 30 }, std::pair { "edJobTitle", 24 } })
        findChild<QLineEdit*>(QLatin1String(field))->setFixedWidth(em * ems);
    layout->addLayout(header);
    // Focus given to the form goes to the name box, not to the code above it.
    setFocusProxy(name);
}

void TEF_Employee::AddFieldPage(int index, const IDataSnapBrokerPtr& broker)
{
    const TEmpPage& page = EmployeeFieldPages()[size_t(index)];
    QWidget* p = AddPage(QLatin1String(page.Caption));
    auto* grid = new QGridLayout(p);
    // Long pages in three columns, short ones in two.
    const int columns = page.Fields.size() > 20 ? 3 : 2;
    // Rounds up so that every field finds a place. Personal has 21 fields, so three columns of 7;
    // Payroll Info. has 30, so three of 10; Family has 11, so two columns with 6 rows.
    const int perColumn = int((page.Fields.size() + columns - 1) / columns);
    for (int c = 0; c < columns; ++c)
        grid->setColumnMinimumWidth(c * 3 + 2, 24);
    grid->setColumnStretch(columns * 3, 1);
    grid->setHorizontalSpacing(8);
    int i = 0;
    for (const auto& f : page.Fields) {
        // Each column of fields takes three grid columns: label, editor and a gap. With 7 rows,
        // the field at index 7 (City) lands in row 0, with its label in grid column 3, its editor
        // in 4 and the gap in 5.
        const int row = i % perColumn, column = i / perColumn * 3;
        ++i;
        QWidget* w = EmployeeFieldEditor(f, p, broker);
        EmployeeSizeField(w, f);
        QHBoxLayout* cell = AddField(grid, p, w, QLatin1String(f.Kind != TK::Check ? f.Caption : ""), QLatin1String(f.Field), row, column);
        // The last binding is the one AddField has just added, so nothing may add another between
        // the two calls. A check box gets its caption here as well, although it has no label.
        FBindings.back().Caption = BindingCaption(QLatin1String(f.Caption));
        AddFieldNotes(grid, p, cell, w, QLatin1String(f.Field), row, column, perColumn);
    }
    // The rows perColumn and perColumn + 1 are taken by the EPF rule and the payment note, so the
    // stretch goes to the row after them.
    grid->setRowStretch(perColumn + 2, 1);
}

// Names, binds and places one field, and returns the layout of its cell so that AddFieldNotes can
// put more beside the box. The cell gets no stretch here; AddFieldNotes adds it once the extras
// are in.
QHBoxLayout* TEF_Employee::AddField(QGridLayout* grid, QWidget* p, QWidget* w, const QString& caption, const QString& field, int row, int column)
{
    const int em = w->fontMetrics().horizontalAdvance(QLatin1Char('M'));
    w->setObjectName(QStringLiteral("ed") + field);
    FBindings.push_back({ w, field });
    if (!caption.isEmpty())
        grid->addWidget(EmployeeLabel(caption, p), row, column);
    // A derived figure stands beside its field.
    auto* cell = new QHBoxLayout();
    cell->setSpacing(6);
    cell->addWidget(w);
    // The label has a fixed width, and ShowLookupTexts shortens the description to fit it.
    if (auto* lookup = qobject_cast<TLookupEdit*>(w); lookup && EmployeeLookupDescribed(w)) {
        auto* text = new QLabel(p);
        text->setObjectName(QStringLiteral("lb") + field + QStringLiteral("Text"));
        text->setFixedWidth(em * 16);
        cell->addWidget(text);
        FLookupTexts.push_back({ lookup, text, field });
    }
    grid->addLayout(cell, row, column + 1);
    return cell;
}

// Adds what particular fields carry besides their box and keeps the pointers that ShowDerived and
// ShowLookupTexts work with. It must run after AddField has placed the field, since it finds the
// field's label by its grid position.
void TEF_Employee::AddFieldNotes(QGridLayout* grid, QWidget* p, QHBoxLayout* cell, QWidget* w, const QString& field, int row, int column, int perColumn)
{
    const int em = w->fontMetrics().horizontalAdvance(QLatin1Char('M'));
    if (field == QLatin1String("Contrib")) {
        // The EPF the group gives, in words, under the column of
        // the group's box.
        FEPFRule = new QLabel(p);
        FEPFRule->setObjectName(QStringLiteral("lbEPFRule"));
        FEPFRule->setWordWrap(true);
        FEPFRule->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        FEPFRule->setFixedWidth(em * 30);
        // Room for five lines is the least height; ShowLookupTexts raises it for a longer text.
        FEPFRule->setMinimumHeight(FEPFRule->fontMetrics().lineSpacing() * 5 + 4);
        FEPFRule->setStyleSheet(QStringLiteral("QLabel { color: #008000; }"));
        grid->addWidget(FEPFRule, perColumn, column, 1, 2, Qt::AlignTop | Qt::AlignLeft);
    }
    if (field == QLatin1String("BankAccNo")) {
        FPaymentNote = new QLabel(p);
        FPaymentNote->setObjectName(QStringLiteral("lbPaymentNote"));
        FPaymentNote->setWordWrap(true);
        FPaymentNote->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        FPaymentNote->setFixedWidth(em * 30);
        FPaymentNote->setStyleSheet(QStringLiteral("QLabel { color: #a33a00; }"));
        FPaymentNote->hide();
        grid->addWidget(FPaymentNote, perColumn + 1, column, 1, 2, Qt::AlignTop | Qt::AlignLeft);
    }
    // Adds a caption and an empty value label to the field's own cell and returns the value label,
    // which ShowDerived fills.
    const auto beside = [&](const char* caption, const char* name) {
        auto* value = new QLabel(p);
        value->setObjectName(QLatin1String(name));
        cell->addWidget(new QLabel(QLatin1String(caption), p));
        cell->addWidget(value);
        return value;
    };
    if (field == QLatin1String("DOB"))
        FAge = beside("Age:", "lbAge");
    if (field == QLatin1String("JoinDate"))
        FServiceYear = beside("Service Year:", "lbServiceYear");
    // Added after the age and service year labels, so that they stay next to the box and the free
    // space falls to their right.
    cell->addStretch(1);
    if (field == QLatin1String("Wages")) {
        FWages = w;
        // Relies on Wages having a caption in the page table: without one AddField puts no label
        // at this position and there would be no item to ask. The same holds for EISCategory
        // below.
        FWagesLabel = qobject_cast<QLabel*>(grid->itemAtPosition(row, column)->widget());
    }
    if (field == QLatin1String("EISCategory")) {
        FEISCategory = w;
        FEISCategoryLabel = qobject_cast<QLabel*>(grid->itemAtPosition(row, column)->widget());
        FEISNote = new QLabel(QStringLiteral("No EIS contribution is made for an employee under 18 or aged 60 and over."), p);
        FEISNote->setObjectName(QStringLiteral("lbEISNote"));
        FEISNote->setStyleSheet(QStringLiteral("QLabel { color: #008000; }"));
        // Within its column, so the page keeps to the window's width.
        FEISNote->setWordWrap(true);
        FEISNote->setFixedWidth(em * 28);
        // The note covers the very cells of the category's label and box. ShowDerived shows either
        // the note or those two, so they do not overlap.
        grid->addWidget(FEISNote, row, column, 1, 2);
    }
    if (field == QLatin1String("TaxCategory")) {
        FTaxCategory = w;
        FSysTaxCategory = new QLabel(p);
        FSysTaxCategory->setObjectName(QStringLiteral("lbSysCalcTaxCategory"));
        FSysTaxCategory->setStyleSheet(QStringLiteral("QLabel { color: #008000; font-weight: bold; }"));
        // Position 1 is directly after the box and before the stretch. ShowDerived shows the box
        // when the category is overridden and this label when it is not.
        cell->insertWidget(1, FSysTaxCategory);
    }
}

void TEF_Employee::AddNotePage()
{
    QWidget* note = AddPage(QStringLiteral("Note"));
    auto* h = new QHBoxLayout(note);
    auto* v = new QVBoxLayout();
    v->addWidget(new QLabel(QStringLiteral("Note:"), note));
    auto* text = new TRichTextEdit(note);
    text->setObjectName(QStringLiteral("edNote"));
    FBindings.push_back({ text, QStringLiteral("Note") });
    v->addWidget(text, 1);
    h->addLayout(v, 1);
    // The photo as the record holds it (the rules keep it small); the
    // file is chosen through the dialog service and saved with the
    // record.
    auto* photo = new QVBoxLayout();
    photo->addWidget(new QLabel(QStringLiteral("Photo:"), note));
    FPhoto = new TPictureEdit(note, QSize(240, 180));
    FPhoto->setObjectName(QStringLiteral("edPhoto"));
    photo->addWidget(FPhoto, 1);
    h->addLayout(photo);
    // The photo has no entry in FBindings. LoadPhoto and ClearPhoto write it straight to the
    // record, and ShowDerived puts it back on screen.
    connect(FPhoto, &TPictureEdit::LoadClicked, this, [this] { TDialogs::Guard([this] { LoadPhoto(); }); });
    connect(FPhoto, &TPictureEdit::ClearClicked, this, [this] { TDialogs::Guard([this] { ClearPhoto(); }); });
}

void TEF_Employee::AddMorePage()
{
    QWidget* more = AddPage(QStringLiteral("More"));
    auto* grid = new QGridLayout(more);
    grid->setColumnStretch(1, 1);
    auto* classification = new QComboBox(more);
    for (const auto& c : kEmpClassification)
        classification->addItem(QLatin1String(c.Text), QLatin1String(c.Value));
    classification->setObjectName(QStringLiteral("edClassification"));
    FBindings.push_back({ classification, QStringLiteral("Classification") });
    grid->addWidget(EmployeeLabel(QStringLiteral("Classification"), more), 0, 0);
    grid->addWidget(classification, 0, 1);
    int r = 1;
    for (const auto& [caption, field] : { std::pair { "Retirement Date", "RetirementDate" }, std::pair { "Contract Expiry Date", "ContractExpiryDate" } }) {
        auto* e = new QLineEdit(more);
        e->setObjectName(QStringLiteral("ed") + QLatin1String(field));
        // The same mark as on the dates of the page table, so BindEditors treats these two alike.
        e->setProperty("EmployeeDate", true);
        FBindings.push_back({ e, QLatin1String(field), BindingCaption(QLatin1String(caption)) });
        grid->addWidget(EmployeeLabel(QLatin1String(caption), more), r, 0);
        grid->addWidget(e, r++, 1);
    }
    grid->setRowStretch(r, 1);
}

void TEF_Employee::AddChildNotes()
{
    // The vertical layout is the one AddDetailPage gave the Child page, so that page must have
    // been added first; the notes go below its grid.
    auto* notes = qobject_cast<QVBoxLayout*>(Page(QStringLiteral("Child"))->layout());
    for (const auto& [title, text] :
        { std::pair { "Eligible Rate 50%",
              "Where two or more individuals (husband and wife not living together) are each entitled to claim a deduction for payment made in "
              "respect of the same child, each of those individual is entitled to claim 50% of the whole deduction. Subsection 48(4)." },
            std::pair { "Number of Children",
                "Zero represents the child age doesn't meet the conditions specified by tax code. Please set child Date of Birth field." } }) {
        // The text is escaped so that nothing in it is taken as markup; the bold title is the only
        // formatting meant.
        auto* note = new QLabel(QStringLiteral("<b>%1</b> — %2").arg(QLatin1String(title), QString::fromUtf8(text).toHtmlEscaped()), this);
        note->setWordWrap(true);
        notes->addWidget(note);
    }
}

TEF_Employee::~TEF_Employee()
{
    // The models have no owner but FDetails, so they are deleted here. Each grid lets go of its
    // model first, because the grids are child widgets and live on until the base class destructor
    // runs.
    for (auto& d : FDetails) {
        d.Grid->SetModel(nullptr);
        delete d.Model;
    }
}

QWidget* TEF_Employee::AddPage(const QString& caption)
{
    auto* page = new QWidget();
    // Spaces and full stops are dropped for the object name, so "Payroll Info." becomes
    // tsPayrollInfo. FPageList keeps the caption as given, and Page returns the first match, so
    // captions must differ.
    page->setObjectName(QStringLiteral("ts") + QString(caption).remove(u' ').remove(u'.'));
    FPages->addTab(page, caption);
    FPageList.emplace_back(caption, page);
    return page;
}

// Makes a page in one of two forms: a grid with Add and Delete buttons, or, with an empty item
// name, the manager's scope with its pick lists. Either way the grid is entered in FDetails
// without a model; RecordChanged builds the model once there is a record.
TGridView* TEF_Employee::AddDetailPage(const QString& caption, const QString& dataSet, const QString& itemName,
    const std::vector<std::pair<QString, QString>>& columns)
{
    QWidget* page = AddPage(caption);
    auto* v = new QVBoxLayout(page);
    auto* buttons = new QHBoxLayout();
    TGridView* grid = new TGridView(page);
    grid->setObjectName(QStringLiteral("gv") + dataSet);
    grid->SetColumnsFitWidth(true);
    if (!itemName.isEmpty()) {
        auto* add = new QPushButton(TUIIcons::ThemeIcon(QStringLiteral("Edit.AddRow")), QStringLiteral("Add ") + itemName, page);
        add->setObjectName(QStringLiteral("btnAdd") + dataSet);
        auto* remove = new QPushButton(TUIIcons::ThemeIcon(QStringLiteral("Edit.DeleteRow")), QStringLiteral("Delete ") + itemName, page);
        remove->setObjectName(QStringLiteral("btnDelete") + dataSet);
        buttons->addWidget(add);
        buttons->addWidget(remove);
        buttons->addStretch(1);
        v->addLayout(buttons);
        connect(add, &QPushButton::clicked, this, [this, dataSet] {
            if (!HREditing(FBinder))
                return;
            TDialogs::Guard([&] {
                // The detail is looked up at the moment of the click and not kept, because the
                // binder's record may have been replaced since the page was built.
                const auto detail = FBinder->Record()->Find(dataSet);
                IntfCast<IDataStoreController>(detail)->Append();
                RecordChanged();
            });
        });
        connect(remove, &QPushButton::clicked, this, [this, dataSet, grid] {
            if (!HREditing(FBinder))
                return;
            const std::vector<int> rows = grid->SelectedSourceRows();
            if (rows.empty())
                return;
            TDialogs::Guard([&] {
                const auto detail = FBinder->Record()->Find(dataSet);
                // Delete removes the row the cursor is on, so the cursor is moved to the selected
                // row first. Of several selected rows, the first is deleted.
                detail->DataStore()->Rows()->SetRecNo(rows.front());
                IntfCast<IDataStoreController>(detail)->Delete();
                RecordChanged();
            });
        });
    } else {
        // The manager's scope: the designated branches and departments
        // picked from the active codes, or every employee while it has no
        // rows.
        v->addWidget(new QLabel(QStringLiteral("1. Select manager's designated Branch and Department:"), page));
        auto* picks = new QHBoxLayout();
        const auto pickList = [&](const char* name, THRCodeTable table) {
            auto* list = new QTableWidget(0, 2, page);
            list->setObjectName(QLatin1String(name));
            list->setHorizontalHeaderLabels({ QStringLiteral("Code"), QStringLiteral("Description") });
            list->horizontalHeader()->setStretchLastSection(true);
            list->verticalHeader()->hide();
            list->setEditTriggers(QAbstractItemView::NoEditTriggers);
            list->setSelectionMode(QAbstractItemView::NoSelection);
            // Without a broker the list stays empty, which ScopeRowsToAdd reads as any code.
            if (const auto broker = TAppSession::Broker())
                for (const THRCode& row : ReadActiveHRCodes(*broker, table)) {
                    const int r = list->rowCount();
                    list->insertRow(r);
                    auto* code = new QTableWidgetItem(row.Code);
                    // The code cell can be ticked but not edited; AddScope reads the tick and the
                    // text from this column.
                    code->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
                    code->setCheckState(Qt::Unchecked);
                    list->setItem(r, 0, code);
                    list->setItem(r, 1, new QTableWidgetItem(row.Description));
                }
            list->verticalHeader()->setDefaultSectionSize(list->fontMetrics().height() + 8);
            // Fixes the height at the header plus five rows and the frame; with a font 16 high a
            // row is 24, so the rows take 120. Longer lists scroll.
            list->setFixedHeight(list->horizontalHeader()->sizeHint().height() + 5 * (list->fontMetrics().height() + 8) + 2 * list->frameWidth());
            return list;
        };
        FBranchPicks = pickList("lsBranch", THRCodeTable::Branch);
        FDepartmentPicks = pickList("lsDepartment", THRCodeTable::Department);
        picks->addWidget(FBranchPicks, 1);
        picks->addWidget(new QLabel(QStringLiteral("+"), page));
        picks->addWidget(FDepartmentPicks, 1);
        auto* add = new QPushButton(TUIIcons::ThemeIcon(QStringLiteral("Edit.AddRow")), QStringLiteral("Add"), page);
        add->setObjectName(QStringLiteral("btnAddScope"));
        connect(add, &QPushButton::clicked, this, [this] { TDialogs::Guard([this] { AddScope(); }); });
        picks->addWidget(add, 0, Qt::AlignTop);
        v->addLayout(picks);
        auto* remove = new QPushButton(TUIIcons::ThemeIcon(QStringLiteral("Edit.DeleteRow")), QStringLiteral("Delete"), page);
        remove->setObjectName(QStringLiteral("btnDeleteManager"));
        connect(remove, &QPushButton::clicked, this, [this, grid] {
            const std::vector<int> rows = grid->SelectedSourceRows();
            if (!HREditing(FBinder) || rows.empty())
                return;
            TDialogs::Guard([&] {
                const auto detail = FBinder->Record()->Find(QStringLiteral("Manager"));
                detail->DataStore()->Rows()->SetRecNo(rows.front());
                IntfCast<IDataStoreController>(detail)->Delete();
                RecordChanged();
            });
        });
        auto* scope = new QHBoxLayout();
        scope->addWidget(remove, 0, Qt::AlignTop);
        FAllEmployees = new QLabel(QStringLiteral("All Employees"), page);
        FAllEmployees->setObjectName(QStringLiteral("lbAllEmployees"));
        FAllEmployees->setStyleSheet(QStringLiteral("QLabel { font-weight: bold; }"));
        scope->addWidget(FAllEmployees, 0, Qt::AlignTop);
        scope->addWidget(grid, 1);
        v->addLayout(scope, 1);
        v->addWidget(new QLabel(QStringLiteral("2. Manager authority for (based on selected Branch and Department):"), page));
        // These two belong to the employee record and not to the scope rows, so they are bound
        // like the fields of any other page.
        for (const auto& [caption2, field] : { std::pair { "Can approve", "MgrApproval" }, std::pair { "Can review", "MgrReview" } }) {
            auto* box = new QCheckBox(QLatin1String(caption2), page);
            box->setObjectName(QStringLiteral("ed") + QLatin1String(field));
            FBindings.push_back({ box, QLatin1String(field) });
            v->addWidget(box);
        }
        // Returns early because the grid already sits in the scope's layout; going on would add it
        // to the page a second time.
        FDetails.push_back({ dataSet, grid, nullptr, columns });
        return grid;
    }
    v->addWidget(grid, 1);
    FDetails.push_back({ dataSet, grid, nullptr, columns });
    return grid;
}

TGridView* TEF_Employee::DetailGrid(const QString& dataSet) const
{
    for (const auto& d : FDetails)
        if (d.DataSet == dataSet)
            return d.Grid;
    return nullptr;
}

QWidget* TEF_Employee::Page(const QString& caption) const
{
    for (const auto& [c, page] : FPageList)
        if (c == caption)
            return page;
    return nullptr;
}

bool TEF_Employee::PageShown(const QString& caption) const
{
    // An unknown caption gives a null page, for which indexOf answers -1, so the result is false.
    const int index = FPages->indexOf(Page(caption));
    return index >= 0 && FPages->isTabVisible(index);
}

void TEF_Employee::BindEditors(TEntryFormBinder& binder)
{
    FBinder = &binder;
    // The tests go from the particular to the general. Dates and the new IC number are line edits
    // too, so they must be caught before the last branch, which would bind them without their date
    // handling or mask.
    for (const auto& b : FBindings) {
        if (auto* lookup = qobject_cast<TLookupEdit*>(b.Widget)) {
            binder.Bind(lookup, b.Field,
                TEntryFormBinder::TAccess { [lookup](const QString& text) { lookup->ShowValue(text); }, [lookup] { return lookup->Value(); } });
            // What the value's rules set besides it shows with it (a
            // numbering set picked previews the code; a nationality
            // sets SOCSO and EIS).
            connect(lookup, &TLookupEdit::ValueChanged, this, [this, lookup] {
                // The choice is passed to the binder first. ShowRecord then refreshes the widgets
                // from the record, and done the other way round that would show the old value
                // again.
                if (FBinder)
                    FBinder->WidgetChanged(lookup);
                ShowRecord();
            });
        } else if (auto* date = qobject_cast<QLineEdit*>(b.Widget); date && date->property("EmployeeDate").toBool()) {
            HRBindDate(binder, date, b.Field);
        } else if (auto* note = qobject_cast<TRichTextEdit*>(b.Widget)) {
            note->Bind(binder, b.Field);
        } else if (auto* ic = qobject_cast<QLineEdit*>(b.Widget); ic && b.Field == QLatin1String("NewIC")) {
            TEditMask(kHRNewICMask).Bind(binder, ic, b.Field);
            // The number gives the gender and the date of birth.
            connect(ic, &QLineEdit::editingFinished, this, &TEF_Employee::ShowRecord);
        } else
            binder.Bind(b.Widget, b.Field);
        if (!b.Caption.isEmpty())
            binder.SetCaption(b.Widget, b.Caption);
        // What shows beside a field follows it (after the binder wrote it);
        // what its rules set besides it shows once the clerk chose it (a
        // SOCSO type sets the EIS type and category).
        if (auto* box = qobject_cast<QCheckBox*>(b.Widget)) {
            // The signal toggled also fires when code sets the box, so the derived figures follow
            // the binder's own writes; clicked needs the user, so a refresh does not set off
            // another. The combo's two signals differ in the same way. Qt runs slots in the order
            // they were connected, which is why this comes after Bind.
            connect(box, &QCheckBox::toggled, this, &TEF_Employee::ShowDerived);
            connect(box, &QCheckBox::clicked, this, &TEF_Employee::ShowRecord);
        } else if (auto* combo = qobject_cast<QComboBox*>(b.Widget)) {
            connect(combo, &QComboBox::currentIndexChanged, this, &TEF_Employee::ShowDerived);
            connect(combo, &QComboBox::activated, this, &TEF_Employee::ShowRecord);
        }
        else if (auto* edit = qobject_cast<QLineEdit*>(b.Widget))
            connect(edit, &QLineEdit::editingFinished, this, &TEF_Employee::ShowDerived);
    }
    // The company's own fields, on a page of their own, edit the record as
    // the form's do.
    HRDecorateForm(this, QStringLiteral("HR.Employee.Entry"));
    // On this page the object name of an edit is its field name. A field that already has a widget
    // is passed over, so it is not bound twice.
    if (QWidget* page = findChild<QWidget*>(QStringLiteral("DIYPage")))
        for (QLineEdit* edit : page->findChildren<QLineEdit*>())
            if (!binder.WidgetOf(edit->objectName()))
                binder.Bind(edit, edit->objectName());
    connect(&binder, &TEntryFormBinder::RecordChanged, this, &TEF_Employee::RecordChanged);
    // Back in Browse (saved or cancelled) the scope's pick lists start over.
    if (auto* set = qobject_cast<TEntryFormSet*>(binder.parent()))
        connect(set, &TEntryFormSet::ModeChanged, this, [this](TFormSetMode mode) {
            // The two lists are made together, so testing one covers both.
            if (mode == TFormSetMode::Browse && FBranchPicks)
                for (QTableWidget* list : { FBranchPicks, FDepartmentPicks }) {
                    for (int r = 0; r < list->rowCount(); ++r)
                        list->item(r, 0)->setCheckState(Qt::Unchecked);
                    list->scrollToTop();
                }
            // Runs on every change of mode, not just on Browse, because the photo's buttons and
            // the empty scope grid depend on whether the record is being edited.
            ShowDerived();
        });
    // The first fill of the grids; the signal connected above reports later changes.
    RecordChanged();
}

void TEF_Employee::RecordChanged()
{
    const IBOPtr record = FBinder ? FBinder->Record() : nullptr;
    for (auto& d : FDetails) {
        // The grid must drop its model before the model is deleted. All models are built anew each
        // time, since the details of the previous record may no longer apply.
        d.Grid->SetModel(nullptr);
        delete d.Model;
        d.Model = nullptr;
        // Without a record, or without this detail, the grid is left with no model, and
        // ShowDerived allows for that.
        const IBOPtr detail = record ? record->Find(d.DataSet) : nullptr;
        if (!detail)
            continue;
        d.Model = new TBOGridModel(detail);
        TGridColumns columns;
        const auto rows = detail->DataStore()->Rows();
        for (const auto& [field, caption] : d.Columns) {
            // A field the data set lacks gets no column, so the first column may not be the first
            // one listed.
            if (!rows->FindField(field))
                continue;
            columns.push_back(EmployeeDetailColumn(d.DataSet, field, caption, d.Model));
        }
        // Replaces any footer that column had. In the Child grid the name comes first, so the sum
        // under the number of children is kept.
        if (!columns.empty())
            columns.front().Footer = TGridFooterKind::Count;
        d.Model->SetColumns(columns);
        d.Grid->SetModel(d.Model);
    }
    ShowDerived();
}

void TEF_Employee::ShowLookupTexts()
{
    const IBOPtr record = FBinder ? FBinder->Record() : nullptr;
    const bool filled = record && record->IsFilled();
    for (const auto& t : FLookupTexts) {
        // A code the lookup does not list (an inactive one) shows as stored.
        QString text = t.Edit->Description();
        if (text.isEmpty() && filled && !record->IsNull(t.Field))
            text = record->GetFieldValue(t.Field).AsString();
        // The label may show a shortened text, so the tooltip holds it in full.
        t.Text->setToolTip(text);
        t.Text->setText(t.Text->fontMetrics().elidedText(text, Qt::ElideRight, t.Text->width()));
    }
    if (FEPFRule) {
        const QString group = filled ? record->GetFieldValue(QStringLiteral("Contrib")).AsString().trimmed() : QString();
        const QString nationality = filled ? record->GetFieldValue(QStringLiteral("Nationality")).AsString().trimmed() : QString();
        // An empty nationality does not count as foreign.
        const bool foreign = !nationality.isEmpty() && nationality != QLatin1String("MY");
        const QString shown = group + (foreign ? QStringLiteral("/foreign") : QString());
        // The text is worked out again when the group or the foreign flag changes: group X with
        // nationality SG gives the key "X/foreign", and going to MY gives "X". An empty label is
        // tried again each time, so a group that could not be read gets another chance.
        if (shown != FEPFRuleGroup || FEPFRule->text().isEmpty()) {
            FEPFRuleGroup = shown;
            // The rates of the month the clerk works on.
            FEPFRule->setText(EPFRuleOfGroup(group, TAppSession::WorkingDate(), foreign));
            // Every line of it shows, below the fields of its column.
            FEPFRule->setMinimumHeight(std::max(FEPFRule->fontMetrics().lineSpacing() * 5 + 4, FEPFRule->heightForWidth(FEPFRule->width())));
        }
    }
}

void TEF_Employee::ShowRecord()
{
    // The fields a rule changed besides the one typed; the binder's showing
    // of them does not come back here.
    if (!FBinder || FShowingRecord)
        return;
    // While this is set, a signal that Refresh causes in the widgets ends at the test above
    // instead of starting another refresh. It is cleared before ShowDerived, which runs once for
    // the whole change.
    FShowingRecord = true;
    FBinder->Refresh();
    FShowingRecord = false;
    ShowDerived();
}

void TEF_Employee::LoadPhoto()
{
    if (!HREditing(FBinder))
        return;
    const QByteArray bytes = TPictureEdit::ChoosePicture(QStringLiteral("Photo"));
    // No bytes leaves the stored photo as it is; removing it is left to ClearPhoto.
    if (bytes.isEmpty())
        return;
    FBinder->Record()->SetFieldValue(QStringLiteral("Photo"), TVariant(bytes));
    ShowDerived();
}

void TEF_Employee::ClearPhoto()
{
    if (!HREditing(FBinder))
        return;
    // An empty value clears the field, and ShowDerived then gives the picture box no bytes.
    FBinder->Record()->SetFieldValue(QStringLiteral("Photo"), TVariant());
    ShowDerived();
}

// Brings everything that is worked out from the record up to date. It also runs with no binder or
// an unfilled record, from the constructor for one, so each read of a field first checks that the
// record is filled; the texts then come out empty.
void TEF_Employee::ShowDerived()
{
    ShowLookupTexts();
    HRShowNumbering(FDocNo, FBinder);
    {
        const IBOPtr record = FBinder ? FBinder->Record() : nullptr;
        if (FPhoto)
            FPhoto->SetPicture(record && record->IsFilled() && !record->IsNull(QStringLiteral("Photo"))
                ? record->GetFieldValue(QStringLiteral("Photo")).AsBytes()
                : QByteArray());
        if (FPhoto)
            FPhoto->SetEditable(HREditing(FBinder));
    }
    const IBOPtr record = FBinder ? FBinder->Record() : nullptr;
    const bool filled = record && record->IsFilled();
    // Gives a null date for a missing record or an empty field, which the uses below take as no
    // age, no service and no resignation.
    const auto date = [&](const char* field) {
        return filled && !record->IsNull(QLatin1String(field)) ? record->GetFieldValue(QLatin1String(field)).AsDateTime() : TDateTime();
    };
    // As of the day the clerk works on (a past month's record reads as it
    // stood then), not the computer's.
    const TDateTime today = TAppSession::WorkingDate();
    const TDateTime dob = date("DOB");
    // No birth date (a record not read, or a new one): no age.
    QString age;
    if (!dob.IsNull()) {
        TAge a(dob);
        a.SetCurrentDate(today);
        age = QString::number(a.FYear);
    }
    FAge->setText(age);
    FServiceYear->setText(ServiceText(date("JoinDate"), date("ResignDate"), today));
    if (FPaymentNote) {
        // A bank account with a method of cash or cheque: no bank file
        // pays him.
        QString note;
        const QString account = filled ? record->GetFieldValue(QStringLiteral("BankAccNo")).AsString().trimmed() : QString();
        const QString method = filled ? record->GetFieldValue(QStringLiteral("PaymentMethod")).AsString().trimmed() : QString();
        // The payment method is read only when both an account and a method are set. A pay type of
        // 3, or none, gives no note; 2 picks the cheque wording and any other value the cash
        // wording.
        if (!account.isEmpty() && !method.isEmpty())
            if (const auto values = RecordValuesOf(*record, QStringLiteral("Payroll.PaymentMethod.OPF"), method, { QStringLiteral("PayType"), QStringLiteral("Description") });
                values && !values->at(0).IsNull() && values->at(0).AsInteger() != 3)
                note = FormatResString(rc_NoBankFileEmployee,
                    { LoadResString(values->at(0).AsInteger() == 2 ? rc_NoBankFileCheque : rc_NoBankFileCash), values->at(1).AsString().trimmed() });
        FPaymentNote->setText(note);
        // Every line of it shows.
        FPaymentNote->setMinimumHeight(note.isEmpty() ? 0 : FPaymentNote->heightForWidth(FPaymentNote->width()));
        FPaymentNote->setVisible(!note.isEmpty());
    }
    const bool overridden = filled && record->GetFieldValue(QStringLiteral("OverrideTaxCategory")).AsBoolean();
    // Either the box or the worked-out category shows. Without a filled record it is the label,
    // with no text.
    FTaxCategory->setVisible(overridden);
    FSysTaxCategory->setVisible(!overridden);
    FSysTaxCategory->setText(filled ? record->GetDisplayText(QStringLiteral("SysCalcTaxCategory")) : QString());
    // A contributor to EIS ("Yes") has no category to choose; the note says
    // who is left out.
    const bool noEIS = filled && !record->IsNull(QStringLiteral("EISType")) && record->GetFieldValue(QStringLiteral("EISType")).AsInteger() == 0;
    // Label and box show for a stored 0; for any other value, an empty one or no record, the note
    // takes their place.
    if (FEISCategory) {
        FEISCategory->setVisible(noEIS);
        if (FEISCategoryLabel)
            FEISCategoryLabel->setVisible(noEIS);
        FEISNote->setVisible(!noEIS);
    }
    // The box for leaving Malaysia has a meaning only with a resign date, so it is hidden without
    // one.
    if (QWidget* leave = findChild<QWidget*>(QStringLiteral("edResignAttr")))
        leave->setVisible(!date("ResignDate").IsNull());
    const bool manager = filled && record->GetFieldValue(QStringLiteral("IsManager")).AsBoolean();
    const auto show = [this](const char* caption, bool on) {
        const int index = FPages->indexOf(Page(QLatin1String(caption)));
        if (index >= 0)
            FPages->setTabVisible(index, on);
    };
    show("D ERAR", manager);
    if (FAllEmployees) {
        const TGridView* scope = DetailGrid(QStringLiteral("Manager"));
        const bool none = !scope->Model() || scope->Model()->RowCount() == 0;
        FAllEmployees->setVisible(none);
        // An empty scope grid is hidden while browsing, where the All Employees label says enough,
        // and shown while editing so that rows can be added. The label depends on the rows alone,
        // so both can be visible.
        const_cast<TGridView*>(scope)->setVisible(!none || HREditing(FBinder));
    }
    for (const char* page : { "Allowance", "Deduction", "History" })
        show(page, FShowWages);
}

// Pairs every branch with every department, an empty code standing for any. With A and B ticked
// out of five branches and no department, the pairs are (A, any) and (B, any); if the scope
// already holds "A,", only the second is returned. Exact pairs are compared, so an existing (A,
// any) does not keep out A with a certain department.
std::vector<std::pair<QString, QString>> TEF_Employee::ScopeRowsToAdd(const QStringList& branches, int branchRows, const QStringList& departments,
    int departmentRows, const QStringList& existing, bool& clearAll)
{
    // Nothing ticked, or every row, is any code.
    const auto codes = [](const QStringList& ticked, int rows) { return ticked.isEmpty() || ticked.size() >= rows ? QStringList { QString() } : ticked; };
    const QStringList b = codes(branches, branchRows), d = codes(departments, departmentRows);
    // Any branch with any department is the whole company, which the scope expresses by having no
    // rows. The caller is told to empty it, and no pair is returned.
    clearAll = b == QStringList { QString() } && d == QStringList { QString() };
    std::vector<std::pair<QString, QString>> rows;
    if (clearAll)
        return rows;
    QStringList held = existing;
    for (const QString& branch : b)
        for (const QString& department : d) {
            const QString key = branch + u',' + department;
            if (held.contains(key))
                continue;
            // The new key joins the held ones, so a code listed twice does not give the same row
            // twice.
            held << key;
            rows.emplace_back(branch, department);
        }
    return rows;
}

void TEF_Employee::AddScope()
{
    if (!HREditing(FBinder) || !FBranchPicks)
        return;
    const auto ticked = [](QTableWidget* list) {
        QStringList codes;
        for (int r = 0; r < list->rowCount(); ++r)
            if (list->item(r, 0)->checkState() == Qt::Checked)
                codes << list->item(r, 0)->text();
        return codes;
    };
    const IBOPtr detail = FBinder->Record()->Find(QStringLiteral("Manager"));
    const auto cursor = IntfCast<IDataStoreController>(detail);
    QStringList existing;
    // The key is built as branch, comma, department, the same form ScopeRowsToAdd compares; a
    // change to one needs the same change in the other.
    for (cursor->First(); !cursor->Eof(); cursor->Next())
        existing << detail->GetFieldValue(QStringLiteral("Branch")).AsString() + u',' + detail->GetFieldValue(QStringLiteral("Department")).AsString();
    bool clearAll = false;
    const auto rows = ScopeRowsToAdd(ticked(FBranchPicks), FBranchPicks->rowCount(), ticked(FDepartmentPicks), FDepartmentPicks->rowCount(), existing, clearAll);
    // Delete leaves the cursor on the row that follows, so there is no Next in this loop; with
    // one, every second row would be skipped.
    if (clearAll)
        for (cursor->First(); !cursor->Eof();)
            cursor->Delete();
    for (const auto& [branch, department] : rows) {
        cursor->Append();
        // A side that stands for any code is not written and stays as Append left it.
        if (!branch.isEmpty())
            detail->SetFieldValue(QStringLiteral("Branch"), TVariant(branch));
        if (!department.isEmpty())
            detail->SetFieldValue(QStringLiteral("Department"), TVariant(department));
        cursor->Post();
    }
    RecordChanged();
}

void TEF_Employee::ReadMyKad()
{
    const ISmartCardReaderPtr reader = TSmartCardReaders::Current();
    // The checks go from the machine to the record to the card: an unsupported reader gives a
    // message, a record not being edited raises an error before any card is read, and no card
    // gives a message again.
    if (!reader->Supported()) {
        TDialogs::Current()->ShowMessage(TQuestionKind::Information, LoadResString(rc_SmartCardNotSupported));
        return;
    }
    if (!HREditing(FBinder))
        RaiseResString(rc_SmartCardNotEditing, {});
    const std::vector<TMyKadCard> cards = reader->ReadMyKad();
    if (cards.empty()) {
        TDialogs::Current()->ShowMessage(TQuestionKind::Information, LoadResString(rc_SmartCardNoCard));
        return;
    }
    // With more than one card present the first is used.
    const TMyKadCard& card = cards.front();
    IBO& record = *FBinder->Record();
    // A value the card leaves empty clears the field and does not keep what was there, so a card
    // without an old IC number empties OldIC. The gender is worked out before it gets here: P is
    // stored as F, and anything else as M.
    const auto set = [&](const char* field, const QString& value) { record.SetFieldValue(QLatin1String(field), value.isEmpty() ? TVariant() : TVariant(value)); };
    set("Name", !card.KPTName.isEmpty() ? card.KPTName : !card.GMPCName.isEmpty() ? card.GMPCName : card.OrgName);
    set("Gender", card.Gender == QLatin1String("P") ? QStringLiteral("F") : QStringLiteral("M"));
    // A birth date that is not valid is stored as empty, and the age beside it goes blank.
    record.SetFieldValue(QStringLiteral("DOB"), card.BirthDate.isValid() ? TVariant(TDateTime::FromDate(card.BirthDate)) : TVariant());
    set("NewIC", card.IDNumber);
    set("OldIC", card.OldIDNumber);
    set("Address1", card.Address1);
    set("Address2", card.Address2);
    set("Address3", card.Address3);
    // The card's post code, city and state go on the fourth address line;
    // the record's own post code, city and state stay as they are.
    set("Address4", QStringLiteral("%1 %2 %3").arg(card.PostCode, card.City, card.State).trimmed());
    // Unlike the other fields, the photo stays as it is when the card has none.
    if (!card.Photo.isEmpty())
        record.SetFieldValue(QStringLiteral("Photo"), TVariant(card.Photo));
    // The values went straight to the record, past the widgets, so the widgets must be refreshed
    // to show them.
    FBinder->Refresh();
    ShowDerived();
}
