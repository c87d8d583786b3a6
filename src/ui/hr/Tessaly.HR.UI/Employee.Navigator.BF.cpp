/*
 * Builds the employee list's columns from one static table, leaves out those the user has no right
 * to or the host's rows do not carry, and colours rows by the bits of a mark field. The
 * constructor settles the wages right, and Columns, which the base runs through BrowseColumns,
 * relies on that answer. BrowseShown works on the grid's model, so the columns must be in place by
 * then for the marks to appear. The reload object made in the constructor is started there too.
 */
#include "Employee.Navigator.BF.h"

#include "App.Session.h"
#include "DataSnap.AccessRight.h"
#include "Grid.Editors.h"
#include "Grid.FieldReload.h"
#include "Grid.Model.h"
#include "Grid.View.h"
#include "Payroll.AccessRight.h"
#include "Payroll.MY.Common.h"

namespace {
using K = THRColumnKind;
// The order here is the order of the grid's columns, and a Field the host's rows do not know drops
// its column. A row of two values takes the defaults of THRBrowseColumn: hidden, plain text, open
// to customising. The last value of Attr makes its column not customisable.
const THRBrowseColumn kNavigatorColumns[] = {
    { "Code", "Code", true }, { "Name", "Name", true }, { "Name 2", "Name2" }, { "Gender", "Gender", false, K::Centred }, { "DOB", "DOB", false, K::Date },
    { "Address 1", "Address1" }, { "Address 2", "Address2" }, { "Address 3", "Address3" }, { "Address 4", "Address4" }, { "Phone 1", "Phone1" },
    { "Phone 2", "Phone2" }, { "Mobile", "Mobile" }, { "Email", "Email" }, { "New IC", "NewIC" }, { "Old IC", "OldIC" }, { "Passport", "Passport" },
    { "Immigration No.", "ImmigrationNo" }, { "Branch", "Branch" }, { "HR Group", "HRGroup" }, { "Department", "Department" }, { "Category", "Category" },
    { "Project", "Project" }, { "Job", "Job" }, { "Task", "Task" }, { "Nationality", "Nationality" }, { "Race", "Race" },
    { "Public Holiday Calendar", "Calendar" }, { "Manager", "IsManager", false, K::Check }, { "Job Title", "JobTitle" },
    { "Join Date", "JoinDate", false, K::Date }, { "Confirm Date", "ConfirmDate", false, K::Date }, { "Resign Date", "ResignDate", false, K::Date },
    { "Marital Status", "MaritalStatus" }, { "Active", "IsActive", false, K::Check }, { "Wages Type", "WagesType" }, { "Wages", "Wages", false, K::Money },
    { "Contrib.", "Contrib" }, { "Frequency", "Frequency" }, { "Payment Method", "PaymentMethod" }, { "Bank Account No.", "BankAccNo" },
    { "EPF No.", "EPFNo" }, { "NK", "NK" }, { "Initial", "Initial" }, { "SOCSO No.", "SOCSONo" }, { "SOCSO Type", "SOCSOType" },
    { "EIS Type", "EISType" }, { "EIS Category", "EISCategory" }, { "Tax Category", "TaxCategory" }, { "Tax Branch", "TaxBranch" },
    { "Tax No.", "TaxNo" }, { "EA Serial No.", "EASerialNo" }, { "Spouse Name", "SpouseName" }, { "Spouse Address 1", "SpouseAddress1" },
    { "Spouse Address 2", "SpouseAddress2" }, { "Spouse Address 3", "SpouseAddress3" }, { "Spouse Address 4", "SpouseAddress4" },
    { "Spouse Phone 1", "SpousePhone1" }, { "Spouse Phone 2", "SpousePhone2" }, { "Spouse Mobile", "SpouseMobile" },
    { "Spouse Tax Branch", "SpouseTaxBranch" }, { "Spouse Tax No", "SpouseTaxNo" }, { "Spouse IC No.", "SpouseICNo" },
    { "Spouse Working", "SpouseWorking", false, K::Check }, { "Leave Group", "LeaveGroup" }, { "Photo", "Photo", false, K::Picture },
    { "Note", "Note", false, K::Note }, { "Attr", "Attr", false, K::Text, true },
};
} // namespace

TEmployee_Navigator_BF::TEmployee_Navigator_BF(QWidget* owner)
    : THRBrowseForm(owner, QStringLiteral("TEmployee_Navigator_BF"), false, QStringLiteral("HR.Employee.Browse"))
{
    // The host reads the code, the name and the row's mark always, the rest
    // while shown, and again when the user shows another column.
    new TGridFieldReload(Grid(), { QStringLiteral("Code"), QStringLiteral("Name"), QStringLiteral("Attr") });
    setWindowTitle(QStringLiteral("Employee"));
    const auto session = TAppSession::Current();
    // Without a session the flag stays false and the wages column is left out. The right is read
    // once, so a later change of it does not reach a form already made.
    FShowWages = session && TAccessRight(session).HasRight(QString::fromUtf16(ar_ShowEmployeeWages), kAccessRightsBasic);
}

// With null rows no field can be checked, so the whole table comes back, less the wages column
// where the right is missing.
TGridColumns TEmployee_Navigator_BF::Columns(const IMemDataSetPtr& rows)
{
    TGridColumns columns;
    for (const auto& c : kNavigatorColumns) {
        // The whole field name is compared, so Wages goes while WagesType stays. The column is not
        // merely hidden, which would let the user bring it back.
        if (!FShowWages && qstrcmp(c.Field, "Wages") == 0)
            continue;
        // The host's rows may lack a field of the record (its "Attr" above
        // all); the column is then left out.
        if (rows && !rows->FindField(QLatin1String(c.Field)))
            continue;
        TGridColumn column = ColumnOf(c);
        // The code keeps its width: the name takes the rest, read whole.
        if (column.FieldName == QLatin1String("Code"))
            column.Width = 80;
        if (column.FieldName == QLatin1String("EISType")) {
            column.EditorName = kGridEditor_ImageCombo;
            column.Choices = { { TVariant(1), QStringLiteral("Yes"), {} }, { TVariant(0), QStringLiteral("No"), {} } };
        } else if (column.FieldName == QLatin1String("EISCategory")) {
            column.EditorName = kGridEditor_ImageCombo;
            // The choices are filled in on every call, since ColumnOf sets an editor but no list
            // of choices.
            for (const TEISCategory& e : TEISCategories::Instance().GetItems())
                column.Choices.push_back({ TVariant(e.Value), e.Description, {} });
        } else if (column.FieldName == QLatin1String("NewIC"))
            column.EditMask = kHRNewICMask;
        else if (column.FieldName == QLatin1String("SpouseWorking")) {
            // A host may hand the flag as "T"/"F"; the record's own number
            // still reads 1 and 0.
            column.CheckedText = QStringLiteral("T");
            column.UncheckedText = QStringLiteral("F");
        }
        columns.push_back(std::move(column));
    }
    return columns;
}

void TEmployee_Navigator_BF::BrowseShown()
{
    // The base may let the customisation package work on the form, so it runs before the reload
    // starts watching and the model is asked for Attr.
    THRBrowseForm::BrowseShown();
    TGridFieldReload::Of(Grid())->Watch();
    TGridModel* model = Grid()->Model();
    if (!model || model->ColumnOf(QStringLiteral("Attr")) < 0)
        return;
    // Attr is read by field name, so the marks work while its column is hidden. An Attr of 3 keeps
    // the text colour and tints column 0, 2 tints it and darkens the text, 1 changes nothing, and
    // 0 only darkens the text.
    model->SetCellStyler([](const TGridModel& m, int row, int column, TGridCellStyle& style) {
        const int attr = m.Value(row, QStringLiteral("Attr")).AsInteger();
        if ((attr & 1) == 0)
            style.Foreground = QColor(48, 48, 48);
        if ((attr & 2) != 0 && column == 0)
            style.Background = QColor(0, 128, 0, 60);
    });
}
