/*
 * Shows the employees in a browse grid built from one static table of column definitions, with a
 * search box above it. On each load Columns reads the lookup texts and the dictionaries of the
 * computed columns, then walks the table and gives each column its width, source, choices or mask;
 * the cells later draw on those dictionaries. The wage right is asked in the constructor and kept
 * in FShowWages, which Columns obeys. The search is a row filter on the grid's model, set while
 * typing and set again by BrowseShown after the base class has done its part.
 */
#include "Employee.BF.h"

#include <QtWidgets/QLineEdit>
#include <QtWidgets/QVBoxLayout>

#include "App.Session.h"
#include "DataSnap.AccessRight.h"
#include "Grid.Editors.h"
#include "Grid.FieldReload.h"
#include "Lookup.Texts.h"
#include "Payroll.AccessRight.h"
#include "Payroll.Bank.h"
#include "Payroll.MY.Common.h"

namespace {
using K = THRColumnKind;
// Caption, field, shown, kind; the computed columns name no field of the
// table (their values come by code).
const THRBrowseColumn kEmployeeBrowseColumns[] = {
    { "AutoKey", "AutoKey", false, K::Text, true }, { "Code", "Code", true }, { "Name", "Name", true }, { "Active", "IsActive", true, K::Check },
    { "Gender", "Gender", false, K::Centred }, { "Name 2", "Name2" }, { "DOB", "DOB", false, K::Date }, { "Address 1", "Address1" },
    { "Address 2", "Address2" }, { "Address 3", "Address3" }, { "Address 4", "Address4" }, { "Postcode", "PostCode" }, { "City", "City" },
    { "State", "State" }, { "Phone 1", "Phone1" }, { "Phone 2", "Phone2" }, { "Mobile", "Mobile" }, { "Email", "Email" }, { "New IC", "NewIC", true },
    { "Old IC", "OldIC" }, { "Passport", "Passport" }, { "Passport Expiry Date", "PassportExpiryDate", false, K::Date },
    { "Immigration No", "ImmigrationNo" }, { "Immigration Expiry Date", "ImmigrationExpiryDate", false, K::Date }, { "Permit No", "PermitNo" },
    { "Permit Expiry Date", "PermitExpiryDate", false, K::Date }, { "Branch", "Branch", true }, { "HR Group", "HRGroup" }, { "Department", "Department", true },
    { "Category", "Category" }, { "Project", "Project" }, { "Job", "Job" }, { "Task", "Task" }, { "Nationality", "Nationality" }, { "Race", "Race" },
    { "Public Holiday Calendar", "Calendar" }, { "Job Title", "JobTitle" }, { "Join Date", "JoinDate", true, K::Date },
    { "Confirm Date", "ConfirmDate", false, K::Date }, { "Resign Date", "ResignDate", false, K::Date }, { "Marital Status", "MaritalStatus" },
    { "Wages Type", "WagesType" }, { "Wages", "Wages", false, K::Money }, { "Contrib.", "Contrib" }, { "Frequency", "Frequency" },
    { "P.Method", "PaymentMethod" }, { "Bank Account No.", "BankAccNo" }, { "EPF No.", "EPFNo" }, { "NK", "NK" }, { "Initial", "Initial" },
    { "SOCSO No.", "SOCSONo" }, { "SOCSO Type", "SOCSOType" }, { "EIS Type", "EISType", false, K::Choices }, { "EIS Category", "EISCategory" },
    { "Tax Category", "@TaxCategory" }, { "Tax Branch", "TaxBranch" }, { "Tax No.", "TaxNo" }, { "EA Serial No.", "EASerialNo" },
    { "Disabled", "Disabled", false, K::Check }, { "Tax Resident", "TaxResident", false, K::Check }, { "Spouse Name", "SpouseName" },
    { "Spouse Address 1", "SpouseAddress1" }, { "Spouse Address 2", "SpouseAddress2" }, { "Spouse Address 3", "SpouseAddress3" },
    { "Spouse Address 4", "SpouseAddress4" }, { "Spouse Phone 1", "SpousePhone1" }, { "Spouse Phone 2", "SpousePhone2" },
    { "Spouse Mobile", "SpouseMobile" }, { "Spouse Tax Branch", "SpouseTaxBranch" }, { "Spouse Tax No", "SpouseTaxNo" },
    { "Spouse IC No.", "SpouseICNo" }, { "Spouse Working", "SpouseWorking", false, K::Check }, { "Spouse Disabled", "SpouseDisabled", false, K::Check },
    { "Leave Group", "LeaveGroup" }, { "Work OT", "WorkOT" }, { "Bank", "@Bank" }, { "Manager", "IsManager", false, K::Check },
    { "Religion", "Religion" }, { "Manager Approval", "MgrApproval", false, K::Check }, { "Manager Review", "MgrReview", false, K::Check },
    { "Traveller", "IsTraveller", false, K::Check }, { "Leave Malaysia", "ResignAttr", false, K::Check }, { "Age", "@Age" },
    { "Service Year", "@ServiceYear" }, { "Attendance Reward", "@AttendanceReward" }, { "Classification", "Classification", false, K::Choices },
    { "Retirement Date", "RetirementDate", false, K::Date }, { "Contract Expiry Date", "ContractExpiryDate", false, K::Date },
};
// Stops the build when a column is added or dropped without this count being changed along with
// it.
static_assert(std::size(kEmployeeBrowseColumns) == 88);

// The code columns and the lookups whose texts they show.
const std::pair<const char*, const char*> kEmployeeBrowseLookups[] = {
    { "Branch", "Branch.LP" }, { "HRGroup", "Group.LP" }, { "Department", "Department.LP" }, { "Category", "Category.LP" },
    { "Project", "Project.LP" }, { "Job", "Job.LP" }, { "Task", "Task.LP" }, { "Race", "Race.LP" }, { "Nationality", "Country.LP" },
    { "Calendar", "Calendar.LP" }, { "LeaveGroup", "LeaveGroup.LP" }, { "WagesType", "Wages.LP" }, { "Contrib", "Contribution.LP" },
    { "Frequency", "Frequency.LP" }, { "PaymentMethod", "PaymentMethod.LP" }, { "WorkOT", "WorkOT.LP" },
};

} // namespace

TBF_Employee::TBF_Employee(QWidget* owner)
    : THRBrowseForm(owner, QStringLiteral("TBF_Employee"), true, QStringLiteral("HR.Employee.Browse"))
{
    setWindowTitle(QStringLiteral("BF_Employee"));
    // The list reads the key, code, name, activity and gender always, the
    // other fields only while their column is shown.
    new TGridFieldReload(Grid(),
        { QStringLiteral("AutoKey"), QStringLiteral("Code"), QStringLiteral("Name"), QStringLiteral("IsActive"), QStringLiteral("Gender"), QStringLiteral("NewIC") });
    const auto session = TAppSession::Current();
    // Asked once for the life of the form: a right granted or withdrawn later shows only in a form
    // opened afterwards. With nobody signed in the wages stay out.
    FShowWages = session && TAccessRight(session).HasRight(QString::fromUtf16(ar_ShowEmployeeWages), kAccessRightsBasic);
    FSearch = new QLineEdit(this);
    FSearch->setObjectName(QStringLiteral("edSearch"));
    FSearch->setPlaceholderText(QStringLiteral("Search by code, name or IC number"));
    FSearch->setClearButtonEnabled(true);
    // Position 0 puts the search box above everything the base form has laid out.
    if (auto* box = qobject_cast<QVBoxLayout*>(layout()))
        box->insertWidget(0, FSearch);
    // textChanged also fires when the clear button empties the box or code sets the text, so the
    // filter follows in those cases too.
    connect(FSearch, &QLineEdit::textChanged, this, [this] { ApplySearch(); });
}

// Code and name are compared with the trimmed text as typed, the IC number with dashes and spaces
// taken out on both sides. Searching "12-34" thus finds an IC stored as "0012 3456", because
// "1234" occurs in "00123456", while a code must contain "12-34" itself. Letter case is ignored
// throughout.
bool TBF_Employee::Matches(const QString& search, const QString& code, const QString& name, const QString& newIC)
{
    const QString text = search.trimmed();
    if (text.isEmpty())
        return true;
    if (code.contains(text, Qt::CaseInsensitive) || name.contains(text, Qt::CaseInsensitive))
        return true;
    const QString digits = QString(text).remove(u'-').remove(u' ');
    // A search of only dashes and spaces leaves nothing here, and every string contains the empty
    // one; without the first test a lone "-" would match all employees.
    return !digits.isEmpty() && QString(newIC).remove(u'-').remove(u' ').contains(digits, Qt::CaseInsensitive);
}

void TBF_Employee::ApplySearch()
{
    TGridModel* model = Grid()->Model();
    // Text typed before the grid has a model is not lost: it stays in the box, and BrowseShown
    // applies it.
    if (!model)
        return;
    const QString text = FSearch->text();
    if (text.trimmed().isEmpty()) {
        // An empty search removes the filter altogether instead of running a test on each row that
        // always passes.
        model->SetRowFilter({});
        return;
    }
    // The text is captured by value, so this filter keeps testing the search it was made for until
    // the next change replaces it. The three fields read here are all in the list the constructor
    // gives to TGridFieldReload, so the search does not depend on their columns being shown; a
    // further search field belongs in that list as well.
    model->SetRowFilter([model, text](int row) {
        return Matches(text, model->SourceFieldValue(row, QStringLiteral("Code")).AsString(), model->SourceFieldValue(row, QStringLiteral("Name")).AsString(),
            model->SourceFieldValue(row, QStringLiteral("NewIC")).AsString());
    });
}

void TBF_Employee::BrowseShown()
{
    THRBrowseForm::BrowseShown();
    // A list read again keeps the search typed.
    ApplySearch();
}

namespace {
// A column whose cells come from a dictionary by the row's code.
template <class T>
void EmployeeBrowseComputed(TGridColumn& column, const std::shared_ptr<std::map<QString, T>>& values, TFieldDef def)
{
    // Chooses the row's field whose value is looked up in the dictionary: "@Bank" is found by
    // Bank, "@AttendanceReward" by AttendanceReward, and the others, such as "@Age", by the
    // employee's Code. This has to come before the "@" is cut off below, since a second mid(1)
    // would turn "Bank" into "ank" and the key would fall back to Code.
    column.KeyField = column.FieldName.mid(1) == QLatin1String("Bank") ? QStringLiteral("Bank")
        : column.FieldName.mid(1) == QLatin1String("AttendanceReward")  ? QStringLiteral("AttendanceReward")
                                                                         : QStringLiteral("Code");
    column.FieldName = column.FieldName.mid(1);
    column.LookupDef = std::move(def);
    // The shared pointer is captured by value, so the dictionary lives as long as the column uses
    // it, well after Columns has returned. A key it does not hold gives an empty variant, not an
    // error.
    column.Lookup = [values](const TVariant& key) {
        const auto it = values->find(key.AsString());
        return it == values->end() ? TVariant() : TVariant(it->second);
    };
}
} // namespace

TGridColumns TBF_Employee::Columns(const IMemDataSetPtr&)
{
    ++FLoads;
    const auto broker = TAppSession::Broker();
    // The working date is taken at this moment, so a change of it reaches the computed columns
    // only with the next load.
    const THREmployeeColumnValues values(broker, TAppSession::WorkingDate());
    // Without a broker the dictionaries read through it are left empty and their cells stay blank.
    // The bank aliases are fetched without one and are there in either case.
    const auto ages = std::make_shared<std::map<QString, int>>(broker ? values.Ages() : std::map<QString, int>());
    const auto years = std::make_shared<std::map<QString, Currency>>(broker ? values.ServiceYears() : std::map<QString, Currency>());
    const auto categories = std::make_shared<std::map<QString, QString>>(broker ? values.TaxCategories() : std::map<QString, QString>());
    const auto banks = std::make_shared<std::map<QString, QString>>(THREmployeeColumnValues::BankAliases());
    const auto rewards = std::make_shared<std::map<QString, QString>>(broker ? values.RewardDescriptions() : std::map<QString, QString>());
    // Each lookup read once a load; a lookup no package of the build serves
    // leaves its column showing the codes.
    std::map<QString, TLookupTextsPtr> lookups;
    // Stored under the plain field name, which is how the loop below finds the texts for a column.
    for (const auto& [field, key] : kEmployeeBrowseLookups)
        lookups[QLatin1String(field)] = TLookupTexts::Of(QLatin1String(key), broker);
    std::vector<TGridChoice> eisCategories;
    for (const TEISCategory& c : TEISCategories::Instance().GetItems())
        eisCategories.push_back({ TVariant(c.Value), c.Description, {} });
    // The columns come out in the order of kEmployeeBrowseColumns, 88 of them with the wage right
    // and 87 without it.
    TGridColumns columns;
    for (const auto& c : kEmployeeBrowseColumns) {
        // Without the right the wages are no column at all, not even one the
        // user could show.
        if (!FShowWages && qstrcmp(c.Field, "Wages") == 0)
            continue;
        TGridColumn column = ColumnOf(c);
        // A copy, not a reference: EmployeeBrowseComputed strips the "@" from column.FieldName,
        // while the tests further down must still see the name as the table gives it. It also
        // stays usable when the column is moved away at the end.
        const QString field = column.FieldName;
        // A name and a code's description are read whole; the flags need little.
        for (const auto& [wide, width] : { std::pair { "Name", 220 }, std::pair { "Department", 140 }, std::pair { "Branch", 140 },
                 std::pair { "NewIC", 110 }, std::pair { "IsActive", 60 } })
            if (field == QLatin1String(wide))
                column.Width = width;
        if (field == QLatin1String("@Age"))
            EmployeeBrowseComputed(column, ages, { QStringLiteral("Age"), TFieldType::Integer });
        else if (field == QLatin1String("@ServiceYear")) {
            // The definition carries four decimals, the display at most two, so 2.5000 years read
            // as 2.5.
            TFieldDef def { QStringLiteral("ServiceYear"), TFieldType::Decimal };
            def.Precision = 18;
            def.Scale = 4;
            EmployeeBrowseComputed(column, years, def);
            column.DisplayFormat = QStringLiteral("0.##");
        } else if (field == QLatin1String("@TaxCategory"))
            EmployeeBrowseComputed(column, categories, { QStringLiteral("TaxCategory"), TFieldType::String, 20 });
        else if (field == QLatin1String("@Bank"))
            EmployeeBrowseComputed(column, banks, { QStringLiteral("Bank"), TFieldType::String, 40 });
        else if (field == QLatin1String("@AttendanceReward"))
            EmployeeBrowseComputed(column, rewards, { QStringLiteral("AttendanceReward"), TFieldType::String, 200 });
        // Fields without an entry keep showing their own values. The computed columns never match,
        // as their names still begin with "@" here.
        if (const auto lookup = lookups.find(field); lookup != lookups.end())
            LookupTextColumn(column, lookup->second);
        if (field == QLatin1String("NewIC"))
            column.EditMask = kHRNewICMask;
        // The column table gives this field no kind, so its combo editor is named here along with
        // the choices. EISType and Classification are declared K::Choices in the table and receive
        // only their choices.
        if (field == QLatin1String("EISCategory")) {
            column.EditorName = kGridEditor_ImageCombo;
            column.Choices = eisCategories;
        } else if (field == QLatin1String("EISType"))
            column.Choices = { { TVariant(1), QStringLiteral("Yes"), {} }, { TVariant(0), QStringLiteral("No"), {} } };
        else if (field == QLatin1String("Classification"))
            column.Choices = { { TVariant(1), QStringLiteral("Organizational Management"), {} }, { TVariant(2), QStringLiteral("Permanent"), {} },
                { TVariant(3), QStringLiteral("Contract"), {} }, { TVariant(4), QStringLiteral("Part Time"), {} },
                { TVariant(5), QStringLiteral("Industrial Trainer"), {} }, { TVariant(6), QStringLiteral("Other"), {} } };
        columns.push_back(std::move(column));
    }
    return columns;
}
